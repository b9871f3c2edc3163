// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/scaledpicture.h"

#include "ui/controls/erisim.h"

#include <QPainter>

ScaledPicture::ScaledPicture(const QIcon &simge, QWidget *parent)
    : QWidget(parent)
    , resim(simge)
{
    erisimTanit<ScaledPicture, QAccessibleWidget, QAccessible::Graphic>();
}

void ScaledPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    resim.paint(&painter, rect());
}
