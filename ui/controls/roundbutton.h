// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;
class QPainterPath;

// A flat button shaped as a rectangle with rounded corners (the corner
// ellipse is a quarter of the width across). At rest it shows no outline.
// Under the pointer, with no mouse button held, it gets a raised 1 px outline
// and its caption takes the hot-track colour. While any mouse button is held
// on it, the outline is sunken and the caption moves one pixel right and down,
// until the button is released, wherever the pointer is by then. Releasing
// the left button over it is a click.
class RoundButton : public QAbstractButton {
    Q_OBJECT

public:
    RoundButton(const QString &metin, QColor zeminRengi, QColor normalYaziRengi, QColor vurguluYaziRengi,
                QWidget *parent = nullptr);

    bool uzerinde() const { return imlecUzerinde; }
    bool basili() const { return tusBasili; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Kenar { Yok, Kabarik, Gomuk };
    Kenar kenar() const;
    void kenarCiz(QPainter &painter, const QPainterPath &halka, QColor ust, QColor alt) const;

    QColor zemin;
    QColor yaziRengi;
    QColor vurguRengi;
    bool imlecUzerinde = false;
    bool tusBasili = false;
};
