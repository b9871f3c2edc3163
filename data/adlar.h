// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The names and symbols of the elements, the one list that the cells, their
// tool tips and the element card read.
//
// Symbols: IUPAC, "Nomenclature of Inorganic Chemistry, IUPAC Recommendations
// 2005" (the Red Book), with the names of 113, 115, 117 and 118 of "Names and
// symbols of the elements with atomic numbers 113, 115, 117 and 118 (IUPAC
// Recommendations 2016)", Pure Appl. Chem. 88 (2016) 1389, and those of 114 and
// 116 of the 2012 recommendations, Pure Appl. Chem. 84 (2012) 1669.
// Turkish names: as TÜBİTAK's "Elementlerin Periyodik Tablosu" (Bilim ve
// Teknik, 2017 edition, the first with all 118 names) prints them; where the
// table had another form that Turkish chemistry books also use (Stronsiyum,
// Teknesyum, Rutenyum, Rodyum, Tantal, Renyum), that form stays, and the
// poster's "Kurçatovyum" and "Siborgiyum", "Metneryum" give way to the IUPAC
// names Rutherfordiyum, Seaborgiyum, Meitneriyum. Where the Turkish Language
// Association's dictionary (TDK, Güncel Türkçe Sözlük) has a name in another
// form, its spelling: Cıva, Astatin, Paladyum (not "Palladyum"), Lavrensiyum
// (not "Lorentiyum", a form no Turkish source writes). "Disprozyum" as
// Turkish chemistry texts write it (the poster's "Disprosyum" keeps the
// English s).
// Checked against the Turkish word list of hunspell-tr: no name is another
// spelling, one letter off, of one of its words but "Teknesyum", which the
// list writes "teknetyum"; the table keeps the Turkish chemistry texts' form.

struct ElementAdi {
    std::string_view Ad;
    std::string_view Sembol;
};

inline constexpr int elementSayisi = 118;

// Ordered by atomic number: elementAdlari[n - 1] names element n.
// clang-format off
inline constexpr std::array<ElementAdi, elementSayisi> elementAdlari{{
    {"Hidrojen", "H"},        {"Helyum", "He"},        {"Lityum", "Li"},        {"Berilyum", "Be"},
    {"Bor", "B"},             {"Karbon", "C"},         {"Azot", "N"},           {"Oksijen", "O"},
    {"Flor", "F"},            {"Neon", "Ne"},          {"Sodyum", "Na"},        {"Magnezyum", "Mg"},
    {"Alüminyum", "Al"},      {"Silisyum", "Si"},      {"Fosfor", "P"},         {"Kükürt", "S"},
    {"Klor", "Cl"},           {"Argon", "Ar"},         {"Potasyum", "K"},       {"Kalsiyum", "Ca"},
    {"Skandiyum", "Sc"},      {"Titanyum", "Ti"},      {"Vanadyum", "V"},       {"Krom", "Cr"},
    {"Mangan", "Mn"},         {"Demir", "Fe"},         {"Kobalt", "Co"},        {"Nikel", "Ni"},
    {"Bakır", "Cu"},          {"Çinko", "Zn"},         {"Galyum", "Ga"},        {"Germanyum", "Ge"},
    {"Arsenik", "As"},        {"Selenyum", "Se"},      {"Brom", "Br"},          {"Kripton", "Kr"},
    {"Rubidyum", "Rb"},       {"Stronsiyum", "Sr"},    {"İtriyum", "Y"},        {"Zirkonyum", "Zr"},
    {"Niyobyum", "Nb"},       {"Molibden", "Mo"},      {"Teknesyum", "Tc"},     {"Rutenyum", "Ru"},
    {"Rodyum", "Rh"},         {"Paladyum", "Pd"},      {"Gümüş", "Ag"},         {"Kadmiyum", "Cd"},
    {"İndiyum", "In"},        {"Kalay", "Sn"},         {"Antimon", "Sb"},       {"Tellür", "Te"},
    {"İyot", "I"},            {"Ksenon", "Xe"},        {"Sezyum", "Cs"},        {"Baryum", "Ba"},
    {"Lantan", "La"},         {"Seryum", "Ce"},        {"Praseodim", "Pr"},     {"Neodim", "Nd"},
    {"Prometyum", "Pm"},      {"Samaryum", "Sm"},      {"Evropiyum", "Eu"},     {"Gadolinyum", "Gd"},
    {"Terbiyum", "Tb"},       {"Disprozyum", "Dy"},    {"Holmiyum", "Ho"},      {"Erbiyum", "Er"},
    {"Tulyum", "Tm"},         {"İterbiyum", "Yb"},     {"Lutesyum", "Lu"},      {"Hafniyum", "Hf"},
    {"Tantal", "Ta"},         {"Tungsten", "W"},       {"Renyum", "Re"},        {"Osmiyum", "Os"},
    {"İridyum", "Ir"},        {"Platin", "Pt"},        {"Altın", "Au"},         {"Cıva", "Hg"},
    {"Talyum", "Tl"},         {"Kurşun", "Pb"},        {"Bizmut", "Bi"},        {"Polonyum", "Po"},
    {"Astatin", "At"},        {"Radon", "Rn"},         {"Fransiyum", "Fr"},     {"Radyum", "Ra"},
    {"Aktinyum", "Ac"},       {"Toryum", "Th"},        {"Protaktinyum", "Pa"},  {"Uranyum", "U"},
    {"Neptünyum", "Np"},      {"Plütonyum", "Pu"},     {"Amerikyum", "Am"},     {"Küriyum", "Cm"},
    {"Berkelyum", "Bk"},      {"Kaliforniyum", "Cf"},  {"Aynştaynyum", "Es"},   {"Fermiyum", "Fm"},
    {"Mendelevyum", "Md"},    {"Nobelyum", "No"},      {"Lavrensiyum", "Lr"},   {"Rutherfordiyum", "Rf"},
    {"Dubniyum", "Db"},       {"Seaborgiyum", "Sg"},   {"Bohriyum", "Bh"},      {"Hassiyum", "Hs"},
    {"Meitneriyum", "Mt"},    {"Darmstadtiyum", "Ds"}, {"Röntgenyum", "Rg"},    {"Kopernikyum", "Cn"},
    {"Nihonyum", "Nh"},       {"Flerovyum", "Fl"},     {"Moskovyum", "Mc"},     {"Livermoryum", "Lv"},
    {"Tenesin", "Ts"},        {"Oganesson", "Og"},
}};
// clang-format on
