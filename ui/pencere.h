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

// The window's commands (its actions) and their keys. A command's key is
// taken as a key press that reaches the window, not as a toolkit shortcut:
// a shortcut is matched before the toolkit hands the key to a screen reader,
// which then could not hold it back (its learn mode, its pass-through, its
// own keys). A held key runs its command once: an auto-repeated Esc closes one
// window, not the one below it too. While a modal window blocks the window,
// its commands are switched off: a modal window that has just come up takes
// the activation only a moment later, and a key pressed in that moment must
// not run a command of the window below.
void pencereKomutlariniKur(QWidget *pencere);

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
