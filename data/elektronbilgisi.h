// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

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
