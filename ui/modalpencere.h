// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/pencere.h"

#include <QDialog>

// A secondary window. The caller fills its controls, then calls ShowModal() as
// the last step of its handler; the window takes all input of the program
// until it is closed. Closing (Esc, its close button, the title bar's close
// box) only hides it, ready for the next showing.
class ModalPencere : public QDialog {
    Q_OBJECT

public:
    int ShowModal();

protected:
    ModalPencere(QSize istemciBoyu, KucultmeKutusu kucultme, QWidget *parent);

    // Runs each time the window is about to be shown, before it is placed.
    virtual void FormShow();
    // Gives the window the current title of the main window, its parent.
    void anaBasligiKopyala();

    void showEvent(QShowEvent *event) override;

private:
    void sahibiBelirle();

    IlkYerlesim *yerlesim;
};
