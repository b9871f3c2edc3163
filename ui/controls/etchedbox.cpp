// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/etchedbox.h"

#include "ui/gorunum.h"

#include <QPainter>
#include <qdrawutil.h>

EtchedBox::EtchedBox(QColor zemin, QWidget *parent)
    : QWidget(parent)
{
    renkVer(this, QPalette::Window, zemin);
    setAutoFillBackground(true);
}

void EtchedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect cerceve = rect().adjusted(0, fontMetrics().height() / 2 - 1, 0, 0);
    qDrawShadeRect(&painter, cerceve, palette(), true, 1);
}
