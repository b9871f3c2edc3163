// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QScreen;
class QWidget;

// Frame rules shared by the four windows: a single fixed border, a title bar
// with the window menu, a close box, an optional minimise box and never a
// working maximise box; the application icon comes from the application.
enum class KucultmeKutusu { Var, Yok };
void sabitCerceveUygula(QWidget *pencere, QSize istemciBoyu, KucultmeKutusu kucultme);

// Switches a window's keyboard commands off while a modal window blocks it.
// Shortcuts are matched against the active window, and a modal window that
// has just come up takes the activation only a moment later: without this, a
// key pressed in that moment would still run a command of the window below.
void komutlariEngellenincePasifYap(QWidget *pencere);

// The screen the main window opens on: the primary one, or the one under the
// pointer where the desktop names none.
QScreen *anaPencereEkrani();

// Centres a window by its outer frame in the available area of one screen
// the first time it is shown: the main window on the primary screen, a
// window with an owner on its owner's. Afterwards it stays where the user put it.
// Call gosterilirken() from the window's showEvent, after its FormShow.
class IlkYerlesim : public QObject {
public:
    explicit IlkYerlesim(QWidget *sahipPencere);
    void gosterilirken();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ortala();

    QWidget *pencere;
    QScreen *ekran = nullptr;
    bool yerlesti = false;
    bool cerceveBekleniyor = false;
};
