// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in element table.
//
// Texts are UTF-8, with numbers as Turkish writes them (decimal comma; see
// data/sayibicimi.h). Names and symbols come from data/adlar.h, electron
// configurations, uses and ways of obtaining from their own tables.
//
// The figures follow these references:
//  - Atomic masses, in "akb" (atomik kütle birimi) as Turkish chemistry
//    textbooks write the unit: IUPAC standard atomic weights as tabulated
//    around 1997-1999 (Commission on Atomic Weights, reviews of 1997 and
//    1999), the generation of the card's fixed figures 1,00794 (H), 6,941
//    (Li) and 55,845 (Fe): e.g. C 12,0107, N 14,00674, S 32,066, Cl 35,4527,
//    Ge 72,61, Kr 83,80, Xe 131,29 (before the 2001 revision).
//  - Elements without a standard atomic weight (43, 61, 84-89, 93-118) carry
//    the mass number of their longest-lived isotope, in parentheses: Tc 98,
//    Pm 145, Po 209, At 210, Rn 222, Fr 223, Ra 226, Ac 227 as before; from
//    93 on as NUBASE2020 gives them (F. G. Kondev, M. Wang, W. J. Huang,
//    S. Naimi, G. Audi, "The NUBASE2020 evaluation of nuclear physics
//    properties", Chinese Physics C 45 (2021) 030001): Np 237, Pu 244,
//    Am 243, Cm 247, Bk 247, Cf 251, Es 252, Fm 257, Md 258, No 259, Lr 266,
//    Rf 267, Db 268, Sg 269, Bh 270, Hs 269 (271 may live longer, but its
//    half-life rests on a few decays), Mt 278, Ds 281, Rg 282, Cn 285,
//    Nh 286, Fl 289, Mc 290, Lv 293, Ts 294, Og 294. The neutron count is
//    that isotope's.
//  - Melting points, boiling points and densities: CRC Handbook of Chemistry
//    and Physics, 97th edition (W. M. Haynes, ed., CRC Press, 2016), section
//    4: "The Elements" (C. R. Hammond) and "Physical Constants of Inorganic
//    Compounds"; the 95th (2014) and 96th (2015) editions give the same
//    figures. Temperatures are at 1 atm. Densities are g/cm³ at about
//    20-25 °C for solids and liquids, as "The Elements" gives them; for the
//    gases the density at 0 °C and 1 atm, converted from g/l to g/cm³
//    (He 0,1786 g/l -> 0,0001786 g/cm³, H 0,08988 g/l -> 0,00008988 g/cm³).
//    Where the handbook lists several forms, the form matching the
//    crystal-structure column is used (graphite for C, rhombic S, grey As and
//    Se, white Sn, white P). Carbon and arsenic do not melt at 1 atm: the
//    melting point says that they sublime, and the boiling point holds the
//    sublimation point (the handbook's melting points for them are triple
//    points under pressure). Promethium 1042 / 3000 °C, curium's boiling
//    point 3110 °C, berkelium 1050 °C and 14,78, californium 900 °C and 15,1,
//    einsteinium 860 °C and 8,84 are the handbook's figures. "Bilinmiyor"
//    stands where the handbook gives none: protactinium's boiling point, the
//    boiling points of Bk, Cf and Es (only estimates exist), and every
//    melting point, boiling point and density from Fm on.
//    Iron's 1535 / 2750 °C and lithium's boiling point 1347 °C are the
//    program's own fixed texts, from earlier editions (the 97th gives Fe
//    1538 / 2861 °C, Li 1342 °C).
//  - Years and discoverers: the year an element was first recognised as a new
//    element - as the substance itself, as a new "earth" or acid it forms, or
//    by its spectrum - and who recognised it, not the year it was first
//    isolated (vanadium 1801 del Rio, not Sefstrom's rediscovery of 1830;
//    manganese 1774 and tungsten 1781 Scheele, not Gahn's and the Elhuyar
//    brothers' isolations; barium 1774 Scheele, not Davy's isolation of 1808;
//    protactinium 1913 Fajans and Gohring, not Hahn and Meitner's isotope of
//    1917). Where a compound had been used since antiquity without being told
//    apart as new (soda, potash, lime, alumina, silica, borax), or where an
//    element had only been guessed at (fluorine), the first isolation is the
//    first recognition. For the elements first made in a laboratory (43, 61,
//    85 and 93 on), the year and laboratory of the first synthesis or
//    identification as the handbook's notes give it; from 104 on, as the
//    IUPAC/IUPAP Joint Working Parties credited them: 104 and 105 to Dubna
//    and Berkeley together (Pure Appl. Chem. 65 (1993) 1757), 106 to Berkeley
//    and Livermore, 107-109 to GSI (same report), 110 and 111 to GSI,
//    experiments of 1994 (Pure Appl. Chem. 73 (2001) 959 and 75 (2003) 1601),
//    112 to GSI, 1996 (81 (2009) 1331), 114 (1999) and 116 (2000) to the
//    Dubna-Livermore collaboration (83 (2011) 1485), 113 to RIKEN, 2004, 115
//    (2003) and 118 (2002) to Dubna-Livermore, 117 (2010) to Dubna,
//    Livermore and Oak Ridge together (88 (2016) 139 and 155). Sources: the
//    discovery notes of "The Elements" in the same 97th edition; N. N.
//    Greenwood and A. Earnshaw, "Chemistry of the Elements", 2nd edition
//    (Butterworth-Heinemann, 1997); J. Emsley, "Nature's Building Blocks",
//    2nd edition (Oxford University Press, 2011).
//  - Discoverers' texts: one person with a nationality adjective
//    ("Henri Moissan (Fransız)"), two with one each, or one shared adjective
//    when they share it ("Bunsen ve Kirchhoff (Alman)"); a team by its leader
//    and its laboratory ("Ghiorso ve arkadaşları (Berkeley, ABD)"), or by the
//    laboratory and its country ("GSI (Darmstadt, Almanya)", "Dubna (Rusya)
//    ve Livermore (ABD)"); the Curies by their country ("(Fransa)"), as an
//    adjective would be wrong for Marie Curie.
//  - Classes: the groups as Turkish chemistry textbooks (MEB, Ortaöğretim
//    Kimya 9 and 10) name them. Lanthanum and actinium count with the
//    lanthanides and actinides; B, Si, Ge, As, Sb, Te and Po, drawn as
//    semimetals on their cells, are "Yarımetaller". The classes of 113-118
//    follow their groups, as those of their lighter neighbours do; their
//    chemistry is predicted, as none has been made in amounts to study it.
//  - Crystal structures: the structure at room temperature as the handbook's
//    "Crystal structures of the elements" gives it, in the Turkish words of
//    the textbooks.
//
// Each figure is held once, as the decimal text the handbook prints, in the
// source table below; every text derived from it (kelvin, Fahrenheit, the
// neutron count, the number forms) is made by ElementTablosu's constructor.

#include "data/elementler.h"

#include "data/elektrondizilisi.h"
#include "data/kullanimlar.h"
#include "data/sayibicimi.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// A figure of the source table: a value, "Bilinmiyor", or, for a melting
// point, the note that the element sublimes at 1 atm.
enum class Durum : unsigned char { Var, Bilinmiyor, Sublimlesir };

struct Olcu {
    Durum durum;
    const char *deger; // decimal text with a point, as the handbook prints it
};

constexpr Olcu D(const char *deger)
{
    return {Durum::Var, deger};
}
constexpr Olcu BIL{Durum::Bilinmiyor, nullptr};
constexpr Olcu SUBLIMLESIR{Durum::Sublimlesir, nullptr};

// The atomic mass: a standard atomic weight, or the mass number of the
// longest-lived isotope (written in parentheses).
struct Yigin {
    const char *ortalama; // nullptr for a mass number
    int kutleNumarasi;
};

constexpr Yigin A(const char *deger)
{
    return {deger, 0};
}
constexpr Yigin KN(int kutleNumarasi)
{
    return {nullptr, kutleNumarasi};
}

struct HamKayit {
    Yigin yigin;
    Olcu erime;    // °C
    Olcu kaynama;  // °C
    Olcu yogunluk; // g/cm³
    const char *sinif;
    const char *yapi;
    const char *tarih;
    const char *kasif;
};

// Class names; the class window looks its texts up by these.
constexpr const char *HID = "Hidrojen";
constexpr const char *ALK = "Alkali Metaller";
constexpr const char *TAL = "Toprak Alkali Metaller";
constexpr const char *GEC = "Geçiş Elementleri";
constexpr const char *LAN = "Lantanitler";
constexpr const char *AKT = "Aktinitler";
constexpr const char *DMT = "Diğer Metaller";
constexpr const char *YAR = "Yarımetaller";
constexpr const char *AMT = "Ametaller";
constexpr const char *HAL = "Halojenler";
constexpr const char *SOY = "Soygazlar";

// Crystal structures.
constexpr const char *KUB = "Kübik";
constexpr const char *HEK = "Hekzagonal";
constexpr const char *ORT = "Ortorombik";
constexpr const char *ROM = "Rombohedral";
constexpr const char *MON = "Monoklinik";
constexpr const char *TET = "Tetragonal";

// Shared texts.
constexpr const char *BILINMIYOR = "Bilinmiyor";
constexpr const char *ANTIK = "Antik Çağ";
constexpr const char *GSI = "GSI (Darmstadt, Almanya)";
constexpr const char *BERKELEY = "Ghiorso ve arkadaşları (Berkeley, ABD)";
constexpr const char *DUBNA_BERKELEY = "Dubna (SSCB) ve Berkeley (ABD)";
constexpr const char *RIKEN = "RIKEN (Wako, Japonya)";
constexpr const char *DUBNA_LIVERMORE = "Dubna (Rusya) ve Livermore (ABD)";
constexpr const char *DUBNA_LIVERMORE_OAKRIDGE = "Dubna (Rusya), Livermore ve Oak Ridge (ABD)";
// The melting point of an element that turns to vapour without melting; its
// boiling point then holds the sublimation point.
constexpr const char *SUBLIMLESME_NOTU = "1 atm'de erimeden süblimleşir";

// Row n - 1 describes the element with atomic number n.
// Columns: mass, melting point, boiling point, density, class, crystal
// structure, time of discovery, discoverer.
// clang-format off
constexpr HamKayit hamTablo[elementSayisi] = {
    /*   1 */ {A("1.00794"), D("-259.14"), D("-252.87"), D("0.00008988"), HID, HEK, "1766", "Henry Cavendish (İngiliz)"},
    /*   2 */ {A("4.002602"), D("-272.2"), D("-268.928"), D("0.0001786"), SOY, HEK, "1868", "Janssen (Fransız) ve Lockyer (İngiliz)"},
    /*   3 */ {A("6.941"), D("180.54"), D("1347.0"), D("0.53"), ALK, KUB, "1817", "Johan August Arfwedson (İsveçli)"},
    /*   4 */ {A("9.012182"), D("1287.0"), D("2469.0"), D("1.848"), TAL, HEK, "1798", "Louis-Nicolas Vauquelin (Fransız)"},
    /*   5 */ {A("10.811"), D("2075.0"), D("4000.0"), D("2.34"), YAR, ROM, "1808", "Gay-Lussac ve Thénard (Fransız)"},
    /*   6 */ {A("12.0107"), SUBLIMLESIR, D("3825.0"), D("2.25"), AMT, HEK, ANTIK, BILINMIYOR},
    /*   7 */ {A("14.00674"), D("-209.86"), D("-195.8"), D("0.0012506"), AMT, HEK, "1772", "Daniel Rutherford (İskoç)"},
    /*   8 */ {A("15.9994"), D("-218.79"), D("-182.962"), D("0.001429"), AMT, KUB, "1774", "Priestley (İngiliz) ve Scheele (İsveçli)"},
    /*   9 */ {A("18.9984032"), D("-219.67"), D("-188.11"), D("0.001696"), HAL, KUB, "1886", "Henri Moissan (Fransız)"},
    /*  10 */ {A("20.1797"), D("-248.59"), D("-246.046"), D("0.0009002"), SOY, KUB, "1898", "Ramsay (İskoç) ve Travers (İngiliz)"},
    /*  11 */ {A("22.98977"), D("97.794"), D("882.94"), D("0.971"), ALK, KUB, "1807", "Humphry Davy (İngiliz)"},
    /*  12 */ {A("24.305"), D("650.0"), D("1090.0"), D("1.738"), TAL, HEK, "1755", "Joseph Black (İskoç)"},
    /*  13 */ {A("26.981538"), D("660.32"), D("2519.0"), D("2.6989"), DMT, KUB, "1825", "Hans Christian Ørsted (Danimarkalı)"},
    /*  14 */ {A("28.0855"), D("1414.0"), D("3265.0"), D("2.33"), YAR, KUB, "1824", "Jöns Jacob Berzelius (İsveçli)"},
    /*  15 */ {A("30.973761"), D("44.15"), D("280.5"), D("1.82"), AMT, MON, "1669", "Hennig Brand (Alman)"},
    /*  16 */ {A("32.066"), D("115.21"), D("444.61"), D("2.07"), AMT, ORT, ANTIK, BILINMIYOR},
    /*  17 */ {A("35.4527"), D("-101.5"), D("-34.04"), D("0.003214"), HAL, ORT, "1774", "Carl Wilhelm Scheele (İsveçli)"},
    /*  18 */ {A("39.948"), D("-189.34"), D("-185.848"), D("0.0017837"), SOY, KUB, "1894", "Rayleigh (İngiliz) ve Ramsay (İskoç)"},
    /*  19 */ {A("39.0983"), D("63.5"), D("759.0"), D("0.862"), ALK, KUB, "1807", "Humphry Davy (İngiliz)"},
    /*  20 */ {A("40.078"), D("842.0"), D("1484.0"), D("1.55"), TAL, KUB, "1808", "Humphry Davy (İngiliz)"},
    /*  21 */ {A("44.95591"), D("1541.0"), D("2836.0"), D("2.989"), GEC, HEK, "1879", "Lars Fredrik Nilson (İsveçli)"},
    /*  22 */ {A("47.867"), D("1668.0"), D("3287.0"), D("4.54"), GEC, HEK, "1791", "William Gregor (İngiliz)"},
    /*  23 */ {A("50.9415"), D("1910.0"), D("3407.0"), D("6.11"), GEC, KUB, "1801", "Andrés Manuel del Río (İspanyol)"},
    /*  24 */ {A("51.9961"), D("1907.0"), D("2671.0"), D("7.19"), GEC, KUB, "1797", "Louis-Nicolas Vauquelin (Fransız)"},
    /*  25 */ {A("54.938049"), D("1246.0"), D("2061.0"), D("7.43"), GEC, KUB, "1774", "Carl Wilhelm Scheele (İsveçli)"},
    /*  26 */ {A("55.845"), D("1535.0"), D("2750.0"), D("7.86"), GEC, KUB, BILINMIYOR, BILINMIYOR},
    /*  27 */ {A("58.9332"), D("1495.0"), D("2927.0"), D("8.9"), GEC, HEK, "1735", "Georg Brandt (İsveçli)"},
    /*  28 */ {A("58.6934"), D("1455.0"), D("2913.0"), D("8.902"), GEC, KUB, "1751", "Axel Fredrik Cronstedt (İsveçli)"},
    /*  29 */ {A("63.546"), D("1084.62"), D("2567.0"), D("8.96"), GEC, KUB, "Çok eski zamanlardan beri biliniyor.", BILINMIYOR},
    /*  30 */ {A("65.39"), D("419.527"), D("907.0"), D("7.133"), GEC, HEK, "1746", "Andreas Sigismund Marggraf (Alman)"},
    /*  31 */ {A("69.723"), D("29.78"), D("2229.0"), D("5.904"), DMT, ORT, "1875", "Lecoq de Boisbaudran (Fransız)"},
    /*  32 */ {A("72.61"), D("938.25"), D("2833.0"), D("5.323"), YAR, KUB, "1886", "Clemens Winkler (Alman)"},
    /*  33 */ {A("74.9216"), SUBLIMLESIR, D("613.0"), D("5.73"), YAR, ROM, ANTIK, BILINMIYOR},
    /*  34 */ {A("78.96"), D("221.0"), D("685.0"), D("4.79"), AMT, HEK, "1817", "Jöns Jacob Berzelius (İsveçli)"},
    /*  35 */ {A("79.904"), D("-7.2"), D("58.78"), D("3.12"), HAL, ORT, "1826", "Antoine-Jérôme Balard (Fransız)"},
    /*  36 */ {A("83.8"), D("-157.37"), D("-153.415"), D("0.003733"), SOY, KUB, "1898", "Ramsay (İskoç) ve Travers (İngiliz)"},
    /*  37 */ {A("85.4678"), D("39.3"), D("688.0"), D("1.532"), ALK, KUB, "1861", "Bunsen ve Kirchhoff (Alman)"},
    /*  38 */ {A("87.62"), D("777.0"), D("1377.0"), D("2.64"), TAL, KUB, "1790", "Adair Crawford (İrlandalı)"},
    /*  39 */ {A("88.90585"), D("1522.0"), D("3345.0"), D("4.469"), GEC, HEK, "1794", "Johan Gadolin (Fin)"},
    /*  40 */ {A("91.224"), D("1854.7"), D("4377.0"), D("6.506"), GEC, HEK, "1789", "Martin Heinrich Klaproth (Alman)"},
    /*  41 */ {A("92.90638"), D("2477.0"), D("4744.0"), D("8.57"), GEC, KUB, "1801", "Charles Hatchett (İngiliz)"},
    /*  42 */ {A("95.94"), D("2623.0"), D("4639.0"), D("10.22"), GEC, KUB, "1778", "Carl Wilhelm Scheele (İsveçli)"},
    /*  43 */ {KN(98), D("2157.0"), D("4265.0"), D("11.5"), GEC, HEK, "1937", "Perrier ve Segrè (İtalyan)"},
    /*  44 */ {A("101.07"), D("2334.0"), D("4150.0"), D("12.41"), GEC, HEK, "1844", "Karl Ernst Claus (Rus)"},
    /*  45 */ {A("102.9055"), D("1964.0"), D("3695.0"), D("12.41"), GEC, KUB, "1803", "William Hyde Wollaston (İngiliz)"},
    /*  46 */ {A("106.42"), D("1554.9"), D("2963.0"), D("12.02"), GEC, KUB, "1803", "William Hyde Wollaston (İngiliz)"},
    /*  47 */ {A("107.8682"), D("961.78"), D("2162.0"), D("10.5"), GEC, KUB, "Çok eski zamanlardan beri biliniyor.", BILINMIYOR},
    /*  48 */ {A("112.411"), D("321.07"), D("767.0"), D("8.65"), GEC, HEK, "1817", "Friedrich Stromeyer (Alman)"},
    /*  49 */ {A("114.818"), D("156.6"), D("2072.0"), D("7.31"), DMT, TET, "1863", "Reich ve Richter (Alman)"},
    /*  50 */ {A("118.71"), D("231.93"), D("2602.0"), D("7.31"), DMT, TET, "Tunç devrinden bu yana bilinmektedir", BILINMIYOR},
    /*  51 */ {A("121.76"), D("630.63"), D("1587.0"), D("6.691"), YAR, ROM, "Antik Çağda", BILINMIYOR},
    /*  52 */ {A("127.6"), D("449.51"), D("988.0"), D("6.24"), YAR, HEK, "1782", "Franz Joseph Müller (Avusturyalı)"},
    /*  53 */ {A("126.90447"), D("113.7"), D("184.35"), D("4.93"), HAL, ORT, "1811", "Bernard Courtois (Fransız)"},
    /*  54 */ {A("131.29"), D("-111.745"), D("-108.099"), D("0.005887"), SOY, KUB, "1898", "Ramsay (İskoç) ve Travers (İngiliz)"},
    /*  55 */ {A("132.90545"), D("28.5"), D("671.0"), D("1.873"), ALK, KUB, "1860", "Bunsen ve Kirchhoff (Alman)"},
    /*  56 */ {A("137.327"), D("727.0"), D("1845.0"), D("3.5"), TAL, KUB, "1774", "Carl Wilhelm Scheele (İsveçli)"},
    /*  57 */ {A("138.9055"), D("920.0"), D("3464.0"), D("6.145"), LAN, HEK, "1839", "Carl Gustaf Mosander (İsveçli)"},
    /*  58 */ {A("140.116"), D("795.0"), D("3443.0"), D("6.77"), LAN, KUB, "1803", "Berzelius ve Hisinger (İsveçli)"},
    /*  59 */ {A("140.90765"), D("935.0"), D("3130.0"), D("6.773"), LAN, HEK, "1885", "Carl Auer von Welsbach (Avusturyalı)"},
    /*  60 */ {A("144.24"), D("1024.0"), D("3074.0"), D("7.008"), LAN, HEK, "1885", "Carl Auer von Welsbach (Avusturyalı)"},
    /*  61 */ {KN(145), D("1042.0"), D("3000.0"), D("7.264"), LAN, HEK, "1945", "Marinsky ve arkadaşları (Oak Ridge, ABD)"},
    /*  62 */ {A("150.36"), D("1072.0"), D("1794.0"), D("7.52"), LAN, ROM, "1879", "Lecoq de Boisbaudran (Fransız)"},
    /*  63 */ {A("151.964"), D("822.0"), D("1529.0"), D("5.244"), LAN, KUB, "1901", "Eugène-Anatole Demarçay (Fransız)"},
    /*  64 */ {A("157.25"), D("1313.0"), D("3273.0"), D("7.9004"), LAN, HEK, "1880", "Jean Charles de Marignac (İsviçreli)"},
    /*  65 */ {A("158.92534"), D("1356.0"), D("3230.0"), D("8.229"), LAN, HEK, "1843", "Carl Gustaf Mosander (İsveçli)"},
    /*  66 */ {A("162.5"), D("1412.0"), D("2562.0"), D("8.55"), LAN, HEK, "1886", "Lecoq de Boisbaudran (Fransız)"},
    /*  67 */ {A("164.93032"), D("1474.0"), D("2695.0"), D("8.795"), LAN, HEK, "1878", "Delafontaine ve Soret (İsviçreli)"},
    /*  68 */ {A("167.26"), D("1529.0"), D("2868.0"), D("9.066"), LAN, HEK, "1843", "Carl Gustaf Mosander (İsveçli)"},
    /*  69 */ {A("168.93421"), D("1545.0"), D("1950.0"), D("9.321"), LAN, HEK, "1879", "Per Teodor Cleve (İsveçli)"},
    /*  70 */ {A("173.04"), D("824.0"), D("1196.0"), D("6.965"), LAN, KUB, "1878", "Jean Charles de Marignac (İsviçreli)"},
    /*  71 */ {A("174.967"), D("1663.0"), D("3402.0"), D("9.841"), LAN, HEK, "1907", "Georges Urbain (Fransız)"},
    /*  72 */ {A("178.49"), D("2233.0"), D("4603.0"), D("13.31"), GEC, HEK, "1923", "Coster (Hollandalı) ve de Hevesy (Macar)"},
    /*  73 */ {A("180.9479"), D("3017.0"), D("5458.0"), D("16.654"), GEC, KUB, "1802", "Anders Gustaf Ekeberg (İsveçli)"},
    /*  74 */ {A("183.84"), D("3422.0"), D("5555.0"), D("19.3"), GEC, KUB, "1781", "Carl Wilhelm Scheele (İsveçli)"},
    /*  75 */ {A("186.207"), D("3186.0"), D("5596.0"), D("21.02"), GEC, HEK, "1925", "Noddack, Tacke ve Berg (Alman)"},
    /*  76 */ {A("190.23"), D("3033.0"), D("5012.0"), D("22.57"), GEC, HEK, "1803", "Smithson Tennant (İngiliz)"},
    /*  77 */ {A("192.217"), D("2446.0"), D("4428.0"), D("22.42"), GEC, KUB, "1803", "Smithson Tennant (İngiliz)"},
    /*  78 */ {A("195.078"), D("1768.3"), D("3825.0"), D("21.45"), GEC, KUB, "1735", "Antonio de Ulloa (İspanyol)"},
    /*  79 */ {A("196.96655"), D("1064.18"), D("2856.0"), D("19.32"), GEC, KUB, "Tahminen milattan önce 3000 yılı", BILINMIYOR},
    /*  80 */ {A("200.59"), D("-38.829"), D("356.58"), D("13.546"), GEC, ROM, "Çok eski zamanlardan beri biliniyor", BILINMIYOR},
    /*  81 */ {A("204.3833"), D("304.0"), D("1473.0"), D("11.85"), DMT, HEK, "1861", "William Crookes (İngiliz)"},
    /*  82 */ {A("207.2"), D("327.46"), D("1749.0"), D("11.35"), DMT, KUB, ANTIK, BILINMIYOR},
    /*  83 */ {A("208.98038"), D("271.4"), D("1564.0"), D("9.747"), DMT, ROM, ANTIK, BILINMIYOR},
    /*  84 */ {KN(209), D("254.0"), D("962.0"), D("9.32"), YAR, MON, "1898", "Marie ve Pierre Curie (Fransa)"},
    /*  85 */ {KN(210), D("302.0"), D("337.0"), BIL, HAL, BILINMIYOR, "1940", "Corson ve arkadaşları (Berkeley, ABD)"},
    /*  86 */ {KN(222), D("-71.0"), D("-61.8"), D("0.00973"), SOY, KUB, "1900", "Friedrich Ernst Dorn (Alman)"},
    /*  87 */ {KN(223), D("27.0"), D("677.0"), BIL, ALK, KUB, "1939", "Marguerite Perey (Fransız)"},
    /*  88 */ {KN(226), D("700.0"), D("1737.0"), D("5.0"), TAL, KUB, "1898", "Marie ve Pierre Curie (Fransa)"},
    /*  89 */ {KN(227), D("1050.0"), D("3198.0"), D("10.07"), AKT, KUB, "1899", "André-Louis Debierne (Fransız)"},
    /*  90 */ {A("232.0381"), D("1750.0"), D("4788.0"), D("11.72"), AKT, KUB, "1828", "Jöns Jacob Berzelius (İsveçli)"},
    /*  91 */ {A("231.03588"), D("1600.0"), BIL, D("15.37"), AKT, ORT, "1913", "Fajans (Polonyalı) ve Göhring (Alman)"},
    /*  92 */ {A("238.0289"), D("1132.3"), D("4131.0"), D("18.95"), AKT, ORT, "1789", "Martin Heinrich Klaproth (Alman)"},
    /*  93 */ {KN(237), D("640.0"), D("4174.0"), D("20.25"), AKT, ORT, "1940", "McMillan ve Abelson (Amerikalı)"},
    /*  94 */ {KN(244), D("641.0"), D("3228.0"), D("19.84"), AKT, MON, "1940", "Seaborg ve arkadaşları (Berkeley, ABD)"},
    /*  95 */ {KN(243), D("1176.0"), D("2607.0"), D("12.0"), AKT, HEK, "1944", "Seaborg ve arkadaşları (Chicago, ABD)"},
    /*  96 */ {KN(247), D("1340.0"), D("3110.0"), D("13.51"), AKT, BILINMIYOR, "1944", "Seaborg ve arkadaşları (Chicago, ABD)"},
    /*  97 */ {KN(247), D("1050.0"), BIL, D("14.78"), AKT, BILINMIYOR, "1949", "Thompson ve arkadaşları (Berkeley, ABD)"},
    /*  98 */ {KN(251), D("900.0"), BIL, D("15.1"), AKT, BILINMIYOR, "1950", "Thompson ve arkadaşları (Berkeley, ABD)"},
    /*  99 */ {KN(252), D("860.0"), BIL, D("8.84"), AKT, BILINMIYOR, "1952", BERKELEY},
    /* 100 */ {KN(257), BIL, BIL, BIL, AKT, BILINMIYOR, "1952", BERKELEY},
    /* 101 */ {KN(258), BIL, BIL, BIL, AKT, BILINMIYOR, "1955", BERKELEY},
    /* 102 */ {KN(259), BIL, BIL, BIL, AKT, BILINMIYOR, "1958", BERKELEY},
    /* 103 */ {KN(266), BIL, BIL, BIL, AKT, BILINMIYOR, "1961", BERKELEY},
    /* 104 */ {KN(267), BIL, BIL, BIL, GEC, BILINMIYOR, "1969", DUBNA_BERKELEY},
    /* 105 */ {KN(268), BIL, BIL, BIL, GEC, BILINMIYOR, "1970", DUBNA_BERKELEY},
    /* 106 */ {KN(269), BIL, BIL, BIL, GEC, BILINMIYOR, "1974", BERKELEY},
    /* 107 */ {KN(270), BIL, BIL, BIL, GEC, BILINMIYOR, "1981", GSI},
    /* 108 */ {KN(269), BIL, BIL, BIL, GEC, BILINMIYOR, "1984", GSI},
    /* 109 */ {KN(278), BIL, BIL, BIL, GEC, BILINMIYOR, "1982", GSI},
    /* 110 */ {KN(281), BIL, BIL, BIL, GEC, BILINMIYOR, "1994", GSI},
    /* 111 */ {KN(282), BIL, BIL, BIL, GEC, BILINMIYOR, "1994", GSI},
    /* 112 */ {KN(285), BIL, BIL, BIL, GEC, BILINMIYOR, "1996", GSI},
    /* 113 */ {KN(286), BIL, BIL, BIL, DMT, BILINMIYOR, "2004", RIKEN},
    /* 114 */ {KN(289), BIL, BIL, BIL, DMT, BILINMIYOR, "1999", DUBNA_LIVERMORE},
    /* 115 */ {KN(290), BIL, BIL, BIL, DMT, BILINMIYOR, "2003", DUBNA_LIVERMORE},
    /* 116 */ {KN(293), BIL, BIL, BIL, YAR, BILINMIYOR, "2000", DUBNA_LIVERMORE},
    /* 117 */ {KN(294), BIL, BIL, BIL, HAL, BILINMIYOR, "2010", DUBNA_LIVERMORE_OAKRIDGE},
    /* 118 */ {KN(294), BIL, BIL, BIL, SOY, BILINMIYOR, "2002", DUBNA_LIVERMORE},
};
// clang-format on

std::string olcuMetni(const Olcu &olcu, std::string (*bicim)(std::string_view))
{
    switch (olcu.durum) {
    case Durum::Var: return bicim(olcu.deger);
    case Durum::Bilinmiyor: return BILINMIYOR;
    case Durum::Sublimlesir: return SUBLIMLESME_NOTU;
    }
    return std::string();
}

std::string yogunlukMetni(std::string_view deger)
{
    return ondalikMetni(deger) + " g/cm\u00B3"; // the superscript three
}

std::string yiginMetni(const Yigin &yigin)
{
    if (yigin.ortalama)
        return ondalikMetni(yigin.ortalama) + " akb";
    return '(' + std::to_string(yigin.kutleNumarasi) + ") akb";
}

// The mass number of the isotope the neutron count is given for: the mass
// number itself, or the standard atomic weight rounded to a whole number.
long kutleNumarasi(const Yigin &yigin)
{
    return yigin.ortalama ? std::lround(std::strtod(yigin.ortalama, nullptr)) : yigin.kutleNumarasi;
}

} // namespace

const std::string &ElementKaydi::sutun(int k) const
{
    switch (k) {
    case 1: return Ad;
    case 2: return Sembol;
    case 3: return AtomikYigin;
    case 4: return ErimeNoktasi;
    case 5: return KaynamaNoktasi;
    case 6: return ProtonElektron;
    case 7: return Notron;
    case 8: return Sinif;
    case 9: return KristalYapi;
    case 10: return Yogunluk;
    case 11: return ElektronDizilisi;
    case 12: return BulunusTarihi;
    case 13: return BulusuYapan;
    case 14: return KullanimAlani;
    case 15: return EldeEdilis;
    }
    static const std::string bos;
    return bos; // no other column exists; the card asks only for 1 to 15
}

namespace {

std::array<ElementKaydi, elementSayisi> kayitlariYaz()
{
    std::array<ElementKaydi, elementSayisi> kayitlar;
    for (int n = 1; n <= elementSayisi; ++n) {
        const HamKayit &ham = hamTablo[n - 1];
        ElementKaydi &kayit = kayitlar[static_cast<std::size_t>(n - 1)];

        kayit.Ad = elementAdlari[static_cast<std::size_t>(n - 1)].Ad;
        kayit.Sembol = elementAdlari[static_cast<std::size_t>(n - 1)].Sembol;
        kayit.AtomikYigin = yiginMetni(ham.yigin);
        kayit.ErimeNoktasi = olcuMetni(ham.erime, sicaklikMetni);
        kayit.KaynamaNoktasi = olcuMetni(ham.kaynama, sicaklikMetni);
        kayit.ProtonElektron = std::to_string(n);
        kayit.Notron = std::to_string(kutleNumarasi(ham.yigin) - n);
        kayit.Sinif = ham.sinif;
        kayit.KristalYapi = ham.yapi;
        kayit.Yogunluk = olcuMetni(ham.yogunluk, yogunlukMetni);
        kayit.ElektronDizilisi = elektronDizilisi(n);
        kayit.BulunusTarihi = ham.tarih;
        kayit.BulusuYapan = ham.kasif;
    }

    for (int n = 1; n <= elementSayisi; ++n) {
        const KullanimKaydi kullanim = kullanimKaydi(n); // empty past its table's end
        kayitlar[static_cast<std::size_t>(n - 1)].KullanimAlani = kullanim.kullanimAlani;
        kayitlar[static_cast<std::size_t>(n - 1)].EldeEdilis = kullanim.eldeEdilis;
    }
    return kayitlar;
}

} // namespace

const std::array<ElementKaydi, elementSayisi> &ElementTablosu::kayitlar()
{
    static const std::array<ElementKaydi, elementSayisi> tablo = kayitlariYaz();
    return tablo;
}

const ElementTablosu elementler;

namespace {

Sayisal sayisal(const Olcu &olcu)
{
    if (olcu.durum != Durum::Var)
        return {};
    return {OlcuTuru::Olculmus, std::strtod(olcu.deger, nullptr)};
}

// The year of a discovery text that begins with one ("1766", "1250 dolayı");
// every other text is of an element known since antiquity.
int yil(std::string_view tarih)
{
    int yil = 0;
    size_t i = 0;
    for (; i < tarih.size() && tarih[i] >= '0' && tarih[i] <= '9'; ++i)
        yil = yil * 10 + (tarih[i] - '0');
    return i > 0 ? yil : antikCag;
}

std::array<ElementSayilari, elementSayisi> sayilariYaz()
{
    std::array<ElementSayilari, elementSayisi> sayilar;
    for (int n = 1; n <= elementSayisi; ++n) {
        const HamKayit &ham = hamTablo[n - 1];
        ElementSayilari &s = sayilar[static_cast<std::size_t>(n - 1)];
        s.kutleNumarasi = !ham.yigin.ortalama;
        s.atomKutlesi = {OlcuTuru::Olculmus,
                         s.kutleNumarasi ? double(ham.yigin.kutleNumarasi) : std::strtod(ham.yigin.ortalama, nullptr)};
        s.sublimlesir = ham.erime.durum == Durum::Sublimlesir;
        s.erime = sayisal(ham.erime);
        s.kaynama = sayisal(ham.kaynama);
        s.yogunluk = sayisal(ham.yogunluk);
        s.bulunusYili = yil(ham.tarih);
    }
    return sayilar;
}

} // namespace

const ElementSayilari &elementSayilari(int atomNo)
{
    static const std::array<ElementSayilari, elementSayisi> tablo = sayilariYaz();
    return tablo[static_cast<std::size_t>(atomNo - 1)];
}
