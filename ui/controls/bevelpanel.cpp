// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/bevelpanel.h"

#include <QPainter>
#include <qdrawutil.h>

void inceKenarCiz(QPainter &painter, QRect &alan, KenarTuru tur, const QPalette &renkler)
{
    if (tur == KenarTuru::Yok)
        return;
    const QColor isik = renkler.color(QPalette::Light);
    const QColor golge = renkler.color(QPalette::Dark);
    const QColor ust = tur == KenarTuru::Kabarik ? isik : golge;
    const QColor alt = tur == KenarTuru::Kabarik ? golge : isik;
    // The top row and the left column but their far ends, then the whole
    // bottom row and right column over the two corners they share.
    painter.fillRect(alan.left(), alan.top(), alan.width() - 1, 1, ust);
    painter.fillRect(alan.left(), alan.top(), 1, alan.height() - 1, ust);
    painter.fillRect(alan.left(), alan.bottom(), alan.width(), 1, alt);
    painter.fillRect(alan.right(), alan.top(), 1, alan.height(), alt);
    alan.adjust(1, 1, -1, -1);
}

void panelKenariCiz(QPainter &painter, const QRect &alan, KenarTuru tur, const QPalette &renkler)
{
    if (painter.device()->devicePixelRatio() == 1) {
        QRect kenar = alan;
        inceKenarCiz(painter, kenar, tur, renkler);
    } else if (tur != KenarTuru::Yok) {
        qDrawShadePanel(&painter, alan, renkler, tur == KenarTuru::Cukur, 1);
    }
}

BevelPanel::BevelPanel(KenarTuru kenarTuru, QWidget *parent)
    : QWidget(parent)
    , kenar(kenarTuru)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect alan = rect();
    inceKenarCiz(painter, alan, kenar, palette());
    painter.fillRect(alan, palette().color(QPalette::Button));
}
