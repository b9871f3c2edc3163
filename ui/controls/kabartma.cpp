// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/kabartma.h"

#include <QPainter>
#include <QPalette>

namespace {

// One ring: `ustSol` along the top and left edges, `altSag` along the bottom and right.
void halka(QPainter &painter, int x, int y, int w, int h, const QColor &ustSol, const QColor &altSag)
{
    painter.fillRect(x, y, w - 1, 1, ustSol);
    painter.fillRect(x, y + 1, 1, h - 2, ustSol);
    painter.fillRect(x, y + h - 1, w, 1, altSag);
    painter.fillRect(x + w - 1, y, 1, h - 1, altSag);
}

} // namespace

void dugmeKabartmasiCiz(QPainter &painter, const QRect &alan, const QPalette &renkler, bool basili)
{
    int x = alan.x();
    int y = alan.y();
    int w = alan.width();
    int h = alan.height();
    if (w < 2 || h < 2)
        return;

    const qreal oran = painter.device()->devicePixelRatio();
    const bool olcekli = oran != 1;
    if (olcekli) {
        painter.save();
        painter.scale(1 / oran, 1 / oran);
        x = qRound(x * oran);
        y = qRound(y * oran);
        w = qRound(w * oran);
        h = qRound(h * oran);
    }

    const QColor &acik = renkler.color(QPalette::Light);
    const QColor &golge = renkler.color(QPalette::Shadow);
    const QColor &yuz = renkler.color(QPalette::Button);
    const QColor &koyu = renkler.color(QPalette::Dark);
    halka(painter, x, y, w, h, basili ? golge : acik, basili ? acik : golge);
    if (w > 4 && h > 4) {
        halka(painter, x + 1, y + 1, w - 2, h - 2, basili ? koyu : yuz, basili ? yuz : koyu);
        painter.fillRect(x + 2, y + 2, w - 4, h - 4, renkler.brush(QPalette::Button));
    }

    if (olcekli)
        painter.restore();
}
