// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/yardimmetinleri.h"
#include "ui/metinpenceresi.h"

// The help window: the keys of the window it was opened from, in the class
// window's look, modal over that window. It is built the first time it is
// asked for.
class Tyardimf : public MetinPenceresi {
    Q_OBJECT

public:
    explicit Tyardimf(QWidget *parent);
    ~Tyardimf() override;

    // Fills the window with the help of `konu` and shows it modally.
    void yardimGoster(YardimKonusu konu);
};

extern Tyardimf *yardimf;

// Gives `pencere` the command that opens its help, on F1.
void yardimKomutuEkle(QWidget *pencere, YardimKonusu konu);
