// SPDX-License-Identifier: GPL-3.0-or-later
// The ground-state electron configurations of the neutral atoms, 1 to 118.
//
// Written as Turkish chemistry textbooks print them: the subshells in the
// order they fill (1s 2s 2p 3s 3p 4s 3d 4p 5s 4d 5p 6s 4f 5d 6p 7s 5f 6d 7p),
// each with its electron count raised ("3d⁶", "4f¹⁴"), one blank between
// them; in full up to calcium, as a student writes them by hand, and from
// scandium on after the noble gas that closes the period before, in brackets
// ("[Ar] 4s² 3d⁶"). Where the measured
// ground state leaves a subshell empty that the filling order would use
// (palladium has no 5s electron, lawrencium no 6d, lanthanum no 4f), that
// subshell is not written: "[Kr] 4d¹⁰", not "[Kr] 5s⁰ 4d¹⁰".
//
// Sources:
//  - 1 to 103: W. C. Martin, A. Musgrove, S. Kotochigova and J. E. Sansonetti,
//    "Ground Levels and Ionization Energies for the Neutral Atoms", NIST
//    Physical Reference Data (version of October 2004, the ground states of
//    the NIST Atomic Spectra Database), as printed in the table "Electron
//    Configuration and Ionization Energy of Neutral Atoms in the Ground
//    State" (W. C. Martin) in section 1 of the CRC Handbook of Chemistry and
//    Physics, 97th edition (W. M. Haynes, ed., CRC Press, 2016); H to U also
//    as NIST's "Atomic Reference Data for Electronic Structure Calculations"
//    gives them. Lawrencium is 7s² 7p¹ as NIST gives it, not the older 6d¹;
//    its ionization energy, measured by T. K. Sato et al. (Nature 520, 209,
//    2015), agrees with it.
//  - 104 to 118, never measured: the predictions of relativistic
//    calculations, B. Fricke, "Superheavy Elements: A Prediction of Their
//    Chemical and Physical Properties", Structure and Bonding 21, 89-144
//    (Springer, 1975), and for rutherfordium the CRC table above: the 6d
//    subshell fills from rutherfordium (6d² 7s²) to copernicium (6d¹⁰ 7s²)
//    with two 7s electrons throughout, darmstadtium 6d⁸ 7s² and roentgenium
//    6d⁹ 7s² unlike platinum and gold above them, then the 7p subshell from
//    nihonium (7p¹) to oganesson (7p⁶).

#include "data/elektrondizilisi.h"

#include "data/adlar.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr std::array<std::string_view, 118> dizilisler{
    "1s¹",                     // 1 H
    "1s²",                     // 2 He
    "1s² 2s¹",                 // 3 Li
    "1s² 2s²",                 // 4 Be
    "1s² 2s² 2p¹",             // 5 B
    "1s² 2s² 2p²",             // 6 C
    "1s² 2s² 2p³",             // 7 N
    "1s² 2s² 2p⁴",             // 8 O
    "1s² 2s² 2p⁵",             // 9 F
    "1s² 2s² 2p⁶",             // 10 Ne
    "1s² 2s² 2p⁶ 3s¹",         // 11 Na
    "1s² 2s² 2p⁶ 3s²",         // 12 Mg
    "1s² 2s² 2p⁶ 3s² 3p¹",     // 13 Al
    "1s² 2s² 2p⁶ 3s² 3p²",     // 14 Si
    "1s² 2s² 2p⁶ 3s² 3p³",     // 15 P
    "1s² 2s² 2p⁶ 3s² 3p⁴",     // 16 S
    "1s² 2s² 2p⁶ 3s² 3p⁵",     // 17 Cl
    "1s² 2s² 2p⁶ 3s² 3p⁶",     // 18 Ar
    "1s² 2s² 2p⁶ 3s² 3p⁶ 4s¹", // 19 K
    "1s² 2s² 2p⁶ 3s² 3p⁶ 4s²", // 20 Ca
    "[Ar] 4s² 3d¹",            // 21 Sc
    "[Ar] 4s² 3d²",            // 22 Ti
    "[Ar] 4s² 3d³",            // 23 V
    "[Ar] 4s¹ 3d⁵",            // 24 Cr
    "[Ar] 4s² 3d⁵",            // 25 Mn
    "[Ar] 4s² 3d⁶",            // 26 Fe
    "[Ar] 4s² 3d⁷",            // 27 Co
    "[Ar] 4s² 3d⁸",            // 28 Ni
    "[Ar] 4s¹ 3d¹⁰",           // 29 Cu
    "[Ar] 4s² 3d¹⁰",           // 30 Zn
    "[Ar] 4s² 3d¹⁰ 4p¹",       // 31 Ga
    "[Ar] 4s² 3d¹⁰ 4p²",       // 32 Ge
    "[Ar] 4s² 3d¹⁰ 4p³",       // 33 As
    "[Ar] 4s² 3d¹⁰ 4p⁴",       // 34 Se
    "[Ar] 4s² 3d¹⁰ 4p⁵",       // 35 Br
    "[Ar] 4s² 3d¹⁰ 4p⁶",       // 36 Kr
    "[Kr] 5s¹",                // 37 Rb
    "[Kr] 5s²",                // 38 Sr
    "[Kr] 5s² 4d¹",            // 39 Y
    "[Kr] 5s² 4d²",            // 40 Zr
    "[Kr] 5s¹ 4d⁴",            // 41 Nb
    "[Kr] 5s¹ 4d⁵",            // 42 Mo
    "[Kr] 5s² 4d⁵",            // 43 Tc
    "[Kr] 5s¹ 4d⁷",            // 44 Ru
    "[Kr] 5s¹ 4d⁸",            // 45 Rh
    "[Kr] 4d¹⁰",               // 46 Pd
    "[Kr] 5s¹ 4d¹⁰",           // 47 Ag
    "[Kr] 5s² 4d¹⁰",           // 48 Cd
    "[Kr] 5s² 4d¹⁰ 5p¹",       // 49 In
    "[Kr] 5s² 4d¹⁰ 5p²",       // 50 Sn
    "[Kr] 5s² 4d¹⁰ 5p³",       // 51 Sb
    "[Kr] 5s² 4d¹⁰ 5p⁴",       // 52 Te
    "[Kr] 5s² 4d¹⁰ 5p⁵",       // 53 I
    "[Kr] 5s² 4d¹⁰ 5p⁶",       // 54 Xe
    "[Xe] 6s¹",                // 55 Cs
    "[Xe] 6s²",                // 56 Ba
    "[Xe] 6s² 5d¹",            // 57 La
    "[Xe] 6s² 4f¹ 5d¹",        // 58 Ce
    "[Xe] 6s² 4f³",            // 59 Pr
    "[Xe] 6s² 4f⁴",            // 60 Nd
    "[Xe] 6s² 4f⁵",            // 61 Pm
    "[Xe] 6s² 4f⁶",            // 62 Sm
    "[Xe] 6s² 4f⁷",            // 63 Eu
    "[Xe] 6s² 4f⁷ 5d¹",        // 64 Gd
    "[Xe] 6s² 4f⁹",            // 65 Tb
    "[Xe] 6s² 4f¹⁰",           // 66 Dy
    "[Xe] 6s² 4f¹¹",           // 67 Ho
    "[Xe] 6s² 4f¹²",           // 68 Er
    "[Xe] 6s² 4f¹³",           // 69 Tm
    "[Xe] 6s² 4f¹⁴",           // 70 Yb
    "[Xe] 6s² 4f¹⁴ 5d¹",       // 71 Lu
    "[Xe] 6s² 4f¹⁴ 5d²",       // 72 Hf
    "[Xe] 6s² 4f¹⁴ 5d³",       // 73 Ta
    "[Xe] 6s² 4f¹⁴ 5d⁴",       // 74 W
    "[Xe] 6s² 4f¹⁴ 5d⁵",       // 75 Re
    "[Xe] 6s² 4f¹⁴ 5d⁶",       // 76 Os
    "[Xe] 6s² 4f¹⁴ 5d⁷",       // 77 Ir
    "[Xe] 6s¹ 4f¹⁴ 5d⁹",       // 78 Pt
    "[Xe] 6s¹ 4f¹⁴ 5d¹⁰",      // 79 Au
    "[Xe] 6s² 4f¹⁴ 5d¹⁰",      // 80 Hg
    "[Xe] 6s² 4f¹⁴ 5d¹⁰ 6p¹",  // 81 Tl
    "[Xe] 6s² 4f¹⁴ 5d¹⁰ 6p²",  // 82 Pb
    "[Xe] 6s² 4f¹⁴ 5d¹⁰ 6p³",  // 83 Bi
    "[Xe] 6s² 4f¹⁴ 5d¹⁰ 6p⁴",  // 84 Po
    "[Xe] 6s² 4f¹⁴ 5d¹⁰ 6p⁵",  // 85 At
    "[Xe] 6s² 4f¹⁴ 5d¹⁰ 6p⁶",  // 86 Rn
    "[Rn] 7s¹",                // 87 Fr
    "[Rn] 7s²",                // 88 Ra
    "[Rn] 7s² 6d¹",            // 89 Ac
    "[Rn] 7s² 6d²",            // 90 Th
    "[Rn] 7s² 5f² 6d¹",        // 91 Pa
    "[Rn] 7s² 5f³ 6d¹",        // 92 U
    "[Rn] 7s² 5f⁴ 6d¹",        // 93 Np
    "[Rn] 7s² 5f⁶",            // 94 Pu
    "[Rn] 7s² 5f⁷",            // 95 Am
    "[Rn] 7s² 5f⁷ 6d¹",        // 96 Cm
    "[Rn] 7s² 5f⁹",            // 97 Bk
    "[Rn] 7s² 5f¹⁰",           // 98 Cf
    "[Rn] 7s² 5f¹¹",           // 99 Es
    "[Rn] 7s² 5f¹²",           // 100 Fm
    "[Rn] 7s² 5f¹³",           // 101 Md
    "[Rn] 7s² 5f¹⁴",           // 102 No
    "[Rn] 7s² 5f¹⁴ 7p¹",       // 103 Lr
    "[Rn] 7s² 5f¹⁴ 6d²",       // 104 Rf
    "[Rn] 7s² 5f¹⁴ 6d³",       // 105 Db
    "[Rn] 7s² 5f¹⁴ 6d⁴",       // 106 Sg
    "[Rn] 7s² 5f¹⁴ 6d⁵",       // 107 Bh
    "[Rn] 7s² 5f¹⁴ 6d⁶",       // 108 Hs
    "[Rn] 7s² 5f¹⁴ 6d⁷",       // 109 Mt
    "[Rn] 7s² 5f¹⁴ 6d⁸",       // 110 Ds
    "[Rn] 7s² 5f¹⁴ 6d⁹",       // 111 Rg
    "[Rn] 7s² 5f¹⁴ 6d¹⁰",      // 112 Cn
    "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p¹",  // 113 Nh
    "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p²",  // 114 Fl
    "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p³",  // 115 Mc
    "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p⁴",  // 116 Lv
    "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p⁵",  // 117 Ts
    "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p⁶",  // 118 Og
};

// The raised digits 0 to 9, UTF-8.
constexpr std::string_view ustRakamlar[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// "[Ar]" said as the configuration of its element, named as on its card:
// what the bracket stands for. Not "argon çekirdeği": to a student the
// nucleus (çekirdek) holds no electrons.
std::string cekirdekOkunusu(std::string_view cekirdek)
{
    const std::string_view sembol = cekirdek.substr(1, cekirdek.size() - 2);
    for (const ElementAdi &ad : elementAdlari)
        if (ad.Sembol == sembol)
            return std::string(ad.Ad) + " dizilişi";
    return std::string(sembol);
}

// The atomic number of the element whose symbol stands in brackets, "[Ar]";
// 0 if none has it.
int cekirdekAtomNo(std::string_view cekirdek)
{
    const std::string_view sembol = cekirdek.substr(1, cekirdek.size() - 2);
    for (std::size_t i = 0; i < elementAdlari.size(); ++i)
        if (elementAdlari[i].Sembol == sembol)
            return static_cast<int>(i) + 1;
    return 0;
}

// "3d¹⁰" read as shell 3, kind d, 10 electrons.
AltKatman altKatmanOku(std::string_view parca)
{
    AltKatman altKatman{parca[0] - '0', parca[1], 0};
    parca.remove_prefix(2);
    while (!parca.empty()) {
        const auto bulunan = std::find_if(std::begin(ustRakamlar), std::end(ustRakamlar),
                                          [parca](std::string_view r) { return parca.starts_with(r); });
        if (bulunan == std::end(ustRakamlar))
            break;
        altKatman.elektron = altKatman.elektron * 10 + static_cast<int>(bulunan - std::begin(ustRakamlar));
        parca.remove_prefix(bulunan->size());
    }
    return altKatman;
}

// "3d¹⁰" said as "3d 10".
std::string altKabukOkunusu(std::string_view altKabuk)
{
    std::string okunus;
    bool sayida = false;
    while (!altKabuk.empty()) {
        const auto bulunan = std::find_if(std::begin(ustRakamlar), std::end(ustRakamlar),
                                          [altKabuk](std::string_view r) { return altKabuk.starts_with(r); });
        if (bulunan == std::end(ustRakamlar)) {
            okunus += altKabuk.front();
            altKabuk.remove_prefix(1);
            continue;
        }
        if (!sayida)
            okunus += ' ';
        sayida = true;
        okunus += static_cast<char>('0' + (bulunan - std::begin(ustRakamlar)));
        altKabuk.remove_prefix(bulunan->size());
    }
    return okunus;
}

} // namespace

std::string_view elektronDizilisi(int atomNo)
{
    if (atomNo < 1 || atomNo > static_cast<int>(dizilisler.size()))
        return {};
    return dizilisler[static_cast<std::size_t>(atomNo - 1)];
}

std::string dizilisOkunusu(std::string_view dizilis)
{
    std::string okunus;
    while (!dizilis.empty()) {
        const std::string_view parca = dizilis.substr(0, dizilis.find(' '));
        if (!okunus.empty())
            okunus += ", ";
        okunus += parca.starts_with('[') ? cekirdekOkunusu(parca) : altKabukOkunusu(parca);
        dizilis.remove_prefix(std::min(dizilis.size(), parca.size() + 1));
    }
    return okunus;
}

std::vector<AltKatman> altKatmanlar(int atomNo)
{
    std::vector<AltKatman> liste;
    std::string_view dizilis = elektronDizilisi(atomNo);
    while (!dizilis.empty()) {
        const std::string_view parca = dizilis.substr(0, dizilis.find(' '));
        if (parca.starts_with('['))
            liste = altKatmanlar(cekirdekAtomNo(parca));
        else
            liste.push_back(altKatmanOku(parca));
        dizilis.remove_prefix(std::min(dizilis.size(), parca.size() + 1));
    }
    return liste;
}

std::vector<int> katmanDizilimi(int atomNo)
{
    std::vector<int> katmanlar;
    for (const AltKatman &altKatman : altKatmanlar(atomNo)) {
        if (katmanlar.size() < static_cast<std::size_t>(altKatman.katman))
            katmanlar.resize(static_cast<std::size_t>(altKatman.katman));
        katmanlar[static_cast<std::size_t>(altKatman.katman - 1)] += altKatman.elektron;
    }
    return katmanlar;
}

std::string katmanDizilimiMetni(int atomNo)
{
    std::string metin;
    for (const int sayi : katmanDizilimi(atomNo)) {
        if (!metin.empty())
            metin += ", ";
        metin += std::to_string(sayi);
    }
    return metin;
}

int orbitalSayisi(char tur)
{
    switch (tur) {
    case 's': return 1;
    case 'p': return 3;
    case 'd': return 5;
    case 'f': return 7;
    default: return 0;
    }
}

std::vector<int> orbitalKutulari(const AltKatman &altKatman)
{
    const int kutu = orbitalSayisi(altKatman.tur);
    std::vector<int> kutular(static_cast<std::size_t>(kutu));
    for (int i = 0; i < kutu; ++i) // the first electron of each box, then the second
        kutular[static_cast<std::size_t>(i)] = (altKatman.elektron > i) + (altKatman.elektron > kutu + i);
    return kutular;
}

std::string altKatmanYazisi(const AltKatman &altKatman)
{
    std::string yazi{static_cast<char>('0' + altKatman.katman), altKatman.tur};
    for (const char rakam : std::to_string(altKatman.elektron))
        yazi += ustRakamlar[rakam - '0'];
    return yazi;
}

int soygazCekirdegi(int atomNo)
{
    const std::string_view dizilis = elektronDizilisi(atomNo);
    return dizilis.starts_with('[') ? cekirdekAtomNo(dizilis.substr(0, dizilis.find(' '))) : 0;
}

std::vector<AltKatman> dolmaSirasiylaAltKatmanlar(int atomNo)
{
    // Lower n + l first, then lower n (Madelung's rule).
    static constexpr std::string_view dolmaSirasi[] = {"1s", "2s", "2p", "3s", "3p", "4s", "3d", "4p", "5s", "4d",
                                                       "5p", "6s", "4f", "5d", "6p", "7s", "5f", "6d", "7p"};
    std::vector<AltKatman> liste;
    int kalan = elektronDizilisi(atomNo).empty() ? 0 : atomNo;
    for (const std::string_view ad : dolmaSirasi) {
        if (kalan == 0)
            break;
        const int sayi = std::min(kalan, 2 * orbitalSayisi(ad[1]));
        liste.push_back({ad[0] - '0', ad[1], sayi});
        kalan -= sayi;
    }
    return liste;
}

bool dizilisTahmini(int atomNo)
{
    return atomNo >= 104 && atomNo <= static_cast<int>(dizilisler.size());
}
