// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QIcon>

// A raised tool bar button of 35 x 36: its picture above its caption on the
// button face, inside a 2 px raised edge that sinks while the button is held
// down. It shows the hand pointer; Tab reaches it, and Space, Return or Enter
// click it.
class BarButton : public QAbstractButton {
    Q_OBJECT

public:
    BarButton(const QString &metin, const QIcon &resim, const QString &ipucu, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A tool bar: a strip of one colour holding buttons in a row, each after an
// 8 px gap and 2 px below the top edge.
class ButtonBar : public QWidget {
    Q_OBJECT

public:
    explicit ButtonBar(QColor zemin, QWidget *parent = nullptr);

    BarButton *dugmeEkle(const QString &metin, const QIcon &resim, const QString &ipucu);

private:
    int siradakiSol;
};
