// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPainter;

// A 1 px edge: raised (highlight above and left, shadow below and right),
// sunken (the other way round) or none.
enum class KenarTuru { Yok, Kabarik, Cukur };

// Draws the edge `tur` along the inside of `alan` in the button-highlight and
// button-shadow colours of `renkler`, then shrinks `alan` by the edge.
void inceKenarCiz(QPainter &painter, QRect &alan, KenarTuru tur, const QPalette &renkler);

// Draws the edge `tur` along the inside of `alan` with the pixels of Qt's
// 1 px panel frame (qDrawShadePanel, as QFrame::Panel draws it): at 1x as
// inceKenarCiz's four rectangles, which cost less than Qt's lines; on other
// scales, where the corners of Qt's wider lines differ, by Qt itself.
void panelKenariCiz(QPainter &painter, const QRect &alan, KenarTuru tur, const QPalette &renkler);

// A plain panel: the button face inside one 1 px edge.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    explicit BevelPanel(KenarTuru kenarTuru, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KenarTuru kenar;
};
