// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

// An element cell: an opaque push button with a raised edge and a bold,
// two-line caption centred both ways. Pressed, it is drawn sunken with the
// caption moved one pixel right and down. Only the left button clicks it.
class CellButton : public QAbstractButton {
    Q_OBJECT

public:
    CellButton(const QString &ustSatir, const QString &altSatir, QColor yaziRengi, QWidget *parent = nullptr);

    QString ustSatir() const { return ust; }
    QString altSatir() const { return alt; }
    QColor yaziRengi() const { return renk; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString ust;
    QString alt;
    QColor renk;
};
