// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <utility>

class QWidget;

// True while a modal window above the window of `kontrol` takes the
// program's input. Qt keeps the mouse and the keyboard from such a window,
// but not assistive technology's actions nor a programmatic click().
bool modalAltinda(const QWidget *kontrol);

// Connects a control's click signal to a handler that runs only while no
// modal window lies over the control's window, by whatever path the click
// came: the mouse, a key, assistive technology or a call of click().
template<typename Kontrol, typename Sinyal, typename Isleyici>
QMetaObject::Connection tiklaninca(Kontrol *kontrol, Sinyal sinyal, const QObject *alici, Isleyici isleyici)
{
    return QObject::connect(kontrol, sinyal, alici, [kontrol, isleyici = std::move(isleyici)] {
        if (!modalAltinda(kontrol))
            isleyici();
    });
}
