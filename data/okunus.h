// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Numbers as a Turkish voice should say them, in words: a speech synthesiser
// reads "4." as "dört", not as the ordinal a textbook means by it.

// A whole number 0 to 999 999 in words: "yüz on sekiz".
std::string sayiOkunusu(int sayi);

// The ordinal of a number 1 to 999 999 in words: "birinci", "dördüncü",
// "on sekizinci", "yüzüncü".
std::string siraOkunusu(int sayi);
