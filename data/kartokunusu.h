// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// How a screen reader should say the element card: its texts as a Turkish
// voice reads them right, with units and symbols in words. The card's visible
// texts stay as they are; these are their spoken forms. UTF-8.

// The card itself, by the element it shows: "Demir" -> "Demir kartı".
std::string kartOkunusu(std::string_view elementAdi);

// A caption of the card, without its closing blank and with its
// abbreviations written out: "Prt.ve Elek.Sayısı " -> "Proton ve elektron
// sayısı".
std::string altBaslikOkunusu(std::string_view altBaslik);

// A value of the card, by its form, whatever the element:
//  - "55,845 akb" -> "55,845 atomik kütle birimi"; a mass number
//    "(294) akb" -> "kütle numarası 294, en uzun ömürlü izotopu";
//  - a neutron count with its isotope, "34 (⁶³Cu)" -> "34, bakır altmış üç
//    izotopu";
//  - a temperature "1535 °C (1808,15 K; 2795 °F)" -> "1535 derece Celsius,
//    1808,15 kelvin, 2795 derece Fahrenheit", a minus sign as "eksi";
//  - "g/cm³", "g/L" and "atm" in words, "(tahmini)" as ", tahmini", and any
//    other parenthesised remark after a comma;
//  - no semicolon, and no hyphen between names ("Antoine Jérôme"): a
//    screen reader names them;
//  - raised and lowered digits and charges in formulas as numbers: "H₂O" ->
//    "H iki O", "Fe²⁺" -> "Fe iki artı".
// Everything else, words and plain figures, is left as it stands. The
// electron configuration has its own spoken form (dizilisOkunusu).
std::string degerOkunusu(std::string_view deger);
