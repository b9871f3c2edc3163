// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct AltKatman;

// What an element's electrons tell a student, as the electrons window says
// it: the block, the valence electrons, how the period and group follow from
// the configuration, the Lewis symbol and the exceptions to the filling order.

// A sentence as it is shown and as a screen reader should say it: ordinals
// and numbers in words, subshell counts in plain digits.
struct Anlatim {
    std::string yazi;
    std::string okunus;
};

// The block of the element: 's', 'p', 'd' or 'f'. The lanthanide and
// actinide rows are the f block; elsewhere the kind of the last subshell of
// the configuration.
char blok(int atomNo);

// The element's period, from its configuration: the highest shell holding
// electrons, or the period after the noble gas of its core.
int periyot(int atomNo);

// Whether the element belongs to an A group (the s and p blocks).
bool anaGrupElementi(int atomNo);

// The valence electrons: for an A group the electrons of the last shell, for
// the d block those of the period's s and the d subshell below it; 0 for the
// f block, whose valence a grade-9 book does not count.
int degerlikElektronu(int atomNo);

// The group as the table's header names it ("1A", "8B"), from the valence
// electrons; the f block stands under "3B".
std::string grupAdiBul(int atomNo);

// One or two sentences: the block, then how the period and the group follow
// ("Son alt katmanı 3s: s bloğu. ...").
Anlatim blokAnlatimi(int atomNo);

// For an element whose configuration leaves the filling order, one line:
// the element, why, and the subshells as they are ("Krom: yarı dolu d
// orbitali daha kararlı olduğu için 4s¹ 3d⁵"). Empty for any other element.
Anlatim istisnaAnlatimi(int atomNo);

// The dots of the Lewis symbol of an A-group element on each side of its
// symbol: top, right, bottom, left. One dot a side before any side takes a
// second; helium's pair stands on one side. All zero for other elements.
std::array<int, 4> lewisNoktalari(int atomNo);

// What the Bohr picture shows, for the ear: "Çekirdekte 26 proton ve 30
// nötron. Birinci katmanda 2, ikinci katmanda 8, üçüncü katmanda 14,
// dördüncü katmanda 2 elektron." A negative neutron count is left unsaid.
std::string katmanAnlatimi(int atomNo, int notron);

// The noble gas whose configuration the orbital boxes leave out, by atomic
// number: none (0) up to krypton, whose boxes a student draws in full, then
// the core of the configuration.
int kutuCekirdegi(int atomNo);

// The subshells the orbital boxes show: all of them, or those after the core.
std::vector<AltKatman> kutuSatirlari(int atomNo);

// What one row of boxes shows: "3d alt katmanında 6 elektron: 4 orbitalde
// tek, 1 orbitalde çift".
std::string altKatmanAnlatimi(const AltKatman &altKatman);

// What the whole box diagram shows: the core said first, then each row,
// parted by semicolons, ending in a full stop.
std::string kutuAnlatimi(int atomNo);

// What the Lewis symbol shows: "Na simgesinin çevresinde 1 nokta: 1 değerlik
// elektronu." Empty where there is none.
std::string lewisAnlatimi(int atomNo);
