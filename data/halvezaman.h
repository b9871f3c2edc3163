// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The table at a chosen temperature and in a chosen year, from the card's own
// figures: its melting and boiling points (at 1 atm) and its year of
// recognition.

enum class SicaklikHali { Kati, Sivi, Gaz, Bilinmiyor };

// The state of element n at `celsius` degrees and 1 atm. Unknown where a
// figure it needs is unknown or only estimated: the program guesses no state.
// An element that sublimes goes from solid straight to gas.
SicaklikHali sicakliktakiHal(int atomNo, double celsius);

struct HalSayilari {
    int kati = 0;
    int sivi = 0;
    int gaz = 0;
    int bilinmiyor = 0;
};
HalSayilari halSayilari(double celsius);
// "Katı 90, Sıvı 2, Gaz 11, Bilinmiyor 15".
std::string halSayilariMetni(double celsius);

// Whether element n had been recognised by the end of `yil`; the elements
// known since antiquity count from the start.
bool yilindaBiliniyor(int atomNo, int yil);
int bilinenElementSayisi(int yil);
// "1869: 63 element biliniyordu".
std::string bilinenlerMetni(int yil);
