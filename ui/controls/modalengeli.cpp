// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/modalengeli.h"

#include <QApplication>
#include <QWidget>

bool modalAltinda(const QWidget *kontrol)
{
    const QWidget *ustteki = QApplication::activeModalWidget();
    return ustteki && ustteki != kontrol->window();
}
