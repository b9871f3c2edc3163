// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/bevel.h"

#include <QPainter>

Bevel::Bevel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int yari = height() / 2;
    painter.fillRect(0, 0, width(), yari, palette().color(QPalette::Dark));
    painter.fillRect(0, yari, width(), height() - yari, palette().color(QPalette::Light));
}
