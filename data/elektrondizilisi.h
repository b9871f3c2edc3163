// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ground-state electron configuration of the element with atomic number
// atomNo, 1 <= atomNo <= 118, as Turkish textbooks print it: subshells in
// filling order with raised counts, one blank between them, in full up to
// calcium and after the noble-gas core from scandium on ("[Ar] 4s² 3d⁶").
// UTF-8. Empty for any other number.
std::string_view elektronDizilisi(int atomNo);

// How a screen reader should say a configuration: the core by its element's
// name, then each subshell and its count in plain digits, parted by commas
// ("[Ar] 4s² 3d⁶" -> "Argon dizilişi, 4s 2, 3d 6"). Empty for an empty text.
std::string dizilisOkunusu(std::string_view dizilis);

// One subshell of a configuration: its shell (1 to 7), its kind ('s', 'p',
// 'd' or 'f') and the electrons it holds.
struct AltKatman {
    int katman;
    char tur;
    int elektron;
};

// The subshells of the element's configuration in filling order, the
// noble-gas core written out. Empty for a number outside 1 to 118.
std::vector<AltKatman> altKatmanlar(int atomNo);

// The electrons in each shell of the element, the first shell first: iron
// has {2, 8, 14, 2}. Empty for a number outside 1 to 118.
std::vector<int> katmanDizilimi(int atomNo);

// The shell counts as the card shows them: "2, 8, 14, 2".
std::string katmanDizilimiMetni(int atomNo);

// The orbitals of a subshell of kind tur: 1 for s, 3 for p, 5 for d, 7 for f.
int orbitalSayisi(char tur);

// The electrons in each orbital box of a subshell, 0, 1 (one arrow up) or
// 2 (a pair), left to right: one in each box before any box takes a second
// (Hund's rule), never more than two (the Pauli principle). 3d⁶ gives
// {2, 1, 1, 1, 1}.
std::vector<int> orbitalKutulari(const AltKatman &altKatman);

// A subshell written as the configuration writes it: "3d⁶".
std::string altKatmanYazisi(const AltKatman &altKatman);

// The atomic number of the noble gas in brackets at the head of the
// element's configuration ("[Ar]" gives 18); 0 for a configuration in full.
int soygazCekirdegi(int atomNo);

// The configuration the element would have if its electrons followed the
// filling order alone, subshell by subshell.
std::vector<AltKatman> dolmaSirasiylaAltKatmanlar(int atomNo);

// Whether the configuration is a prediction, never measured (104 to 118).
bool dizilisTahmini(int atomNo);
