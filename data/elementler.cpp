// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in element table.
//
// Texts are UTF-8, with numbers as Turkish writes them (decimal comma; see
// data/sayibicimi.h). Names and symbols come from data/adlar.h, electron
// configurations, uses and ways of obtaining from their own tables.
//
// The figures follow these references:
//  - Atomic masses, in "akb" (atomik kütle birimi) as Turkish chemistry
//    textbooks write the unit: the standard atomic weights of 2021 (IUPAC
//    CIAAW, T. Prohaska et al., "Standard atomic weights of the elements 2021",
//    Pure Appl. Chem. 94 (2022) 573), written with the digits the table
//    prints (Ge 72,630, Se 78,971, Kr 83,798, F 18,998403162). For the
//    elements whose standard atomic weight is an interval (H, Li, B, C, N, O,
//    Mg, Si, S, Cl, Ar, Br, Tl, Pb) the table keeps its figure of the 1997-1999
//    reviews, as it lies inside today's interval: the card's fixed 1,00794 (H)
//    and 6,941 (Li), and C 12,0107, N 14,00674, S 32,066, Cl 35,4527, Pb 207,2.
//    Iron's fixed 55,845 is its 2021 value.
//  - Elements without a standard atomic weight (43, 61, 84-89, 93-118) carry
//    the mass number of their longest-lived isotope, in parentheses, from
//    data/izotoplar.h, which also names the isotope the neutrons are counted
//    for: the most abundant one in nature, else that longest-lived one.
//  - Melting points, boiling points and densities: CRC Handbook of Chemistry
//    and Physics, 97th edition (W. M. Haynes, ed., CRC Press, 2016), section
//    4: "The Elements" (C. R. Hammond), "Melting, Boiling, Triple, and
//    Critical Points of the Elements" and "Physical Constants of Inorganic
//    Compounds". Temperatures are at 1 atm, whole figures written whole
//    ("1538", not "1538.0"). Densities are g/cm³ at about 20-25 °C for solids
//    and liquids, as "The Elements" gives them; for the gases the density at
//    0 °C and 1 atm in g/L, as the handbook prints it (H 0,08988, He 0,1786).
//    Where the handbook lists several forms, the form matching the
//    crystal-structure column is used (graphite for C, rhombic S, grey As and
//    Se, white Sn, white P). Carbon and arsenic do not melt at 1 atm: the
//    melting point says that they sublime, and the boiling point is written
//    as the sublimation point ("3825 °C'de süblimleşir"; the handbook's
//    melting points for them are triple points under pressure). Helium does
//    not solidify at 1 atm (only above about 25 atm): its melting point says
//    so. Astatine's and francium's melting and boiling points are the
//    handbook's estimates, marked "(tahmini)" (neither has been seen in
//    weighable amounts); neptunium's boiling point 4174 °C is an
//    extrapolation, not a measurement, and is marked so too (older tables
//    give another estimate, 3902 °C). Figures checked against the 97th
//    edition and mended:
//    Li 180,5 / 1342 °C and 0,534 (the program's fixed 1347 came from an
//    earlier edition), Fe 1538 / 2861 °C and 7,874 (fixed 1535 / 2750 and
//    7,86 earlier), gallium's melting point 29,7646 °C (a fixed point of the
//    temperature scale), nitrogen's boiling point -195,795 °C, Cu's boiling
//    point 2562 °C, Zr's 4409 °C, Pr's 3520 °C, Rn's -61,7 °C, Pa's melting
//    point 1572 °C, the boiling points of Dy 2567 °C and Ho 2700 °C (the
//    2562 and 2695 °C of an earlier table were another compilation's 2835 and
//    2968 K), americium's 2011 °C (not the calculated 2607 °C that some
//    tables print). Promethium 1042 / 3000 °C, curium's boiling point
//    3110 °C, berkelium 1050 °C and 14,78, californium 900 °C and 15,1,
//    einsteinium 860 °C and 8,84 are the handbook's figures. Mended too:
//    the melting points of Pr 931 °C and Nd 1021 °C and Pu 640 °C (935,
//    1024 and 641 °C were another compilation's), mercury's boiling point
//    356,73 °C (356,58 °C was an older edition's) and americium's density
//    13,67 at 20 °C, as "The Elements" gives it (12 before, the figure
//    that some tables print). Where the handbook's tables differ, the figures
//    of "The Elements" stand, so that each card's figures come from one
//    entry: W 3422 / 5555 °C, Re 3186 / 5596 °C, Ta 3017 / 5458 °C, Os 3033 /
//    5012 °C (the melting and boiling point table of the 96th edition gives
//    W 3414, Re 3185 / 5590, Ta 5455 and Os 5008 °C).
//    "Bilinmiyor" stands where the handbook gives none: protactinium's
//    boiling point, the boiling points of Bk, Cf and Es (only estimates
//    exist), the densities of At and Fr, and every melting point, boiling
//    point and density from Fm on.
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
//    Livermore and Oak Ridge together (88 (2016) 139 and 155). Nobelium is
//    Dubna's (Flerov's group, 1966), lawrencium shared by Berkeley (1961) and
//    Dubna, as the Transfermium Working Group credited them (Pure Appl. Chem.
//    65 (1993) 1757); Berkeley's nobelium claim of 1958 was not confirmed.
//    Arsenic is dated to Albertus Magnus, who described the element about
//    1250 ("1250 dolayı"), bismuth to Claude François Geoffroy, who told it
//    apart from lead and tin in 1753. The elements known as such since
//    antiquity (C, S, Fe, Cu, Ag, Sn, Sb, Au, Hg, Pb) say so in one form,
//    "Antik çağlardan beri biliniyor", with their discoverer unknown. Sources: the
//    discovery notes of "The Elements" in the same 97th edition; N. N.
//    Greenwood and A. Earnshaw, "Chemistry of the Elements", 2nd edition
//    (Butterworth-Heinemann, 1997); J. Emsley, "Nature's Building Blocks",
//    2nd edition (Oxford University Press, 2011).
//  - Discoverers' texts: one person with a nationality adjective
//    ("Henri Moissan (Fransız)"), two with one each, or one shared adjective
//    when they share it ("Bunsen ve Kirchhoff (Alman)"); a team by its leader
//    and its laboratory ("Ghiorso ve arkadaşları (Berkeley, ABD)"), or by the
//    laboratory and its country ("GSI (Darmstadt, Almanya)", "Dubna (Rusya)
//    ve Livermore (ABD)", and "Berkeley ve Livermore (ABD)" for element 106,
//    whose team worked at both); the Curies by their country ("(Fransa)"), as an
//    adjective would be wrong for Marie Curie.
//  - Classes: the groups as Turkish chemistry textbooks (MEB, Ortaöğretim
//    Kimya 9 and 10) name them. Lanthanum and actinium count with the
//    lanthanides and actinides; B, Si, Ge, As, Sb, Te and Po, drawn as
//    semimetals on their cells, are "Yarımetaller". The classes of 113-118
//    follow their groups, as those of their lighter neighbours do; their
//    chemistry is predicted, as none has been made in amounts to study it.
//  - Crystal structures: the structure at room temperature and 1 atm as the
//    handbook's "Crystal Structures and Lattice Parameters of Allotropes of
//    the Elements" (same 97th edition) and Greenwood and Earnshaw give it, in
//    the words of Turkish textbooks: "Hacim merkezli kübik", "Yüzey merkezli
//    kübik", "Elmas kübik", "Basit kübik" (polonium alone), "Hekzagonal sıkı
//    istif", "Çift hekzagonal sıkı istif" (La, Pr, Nd, Pm, Am, Cm, Bk, Cf),
//    "Tetragonal", "Ortorombik", "Monoklinik", "Romboedral"; "Hekzagonal" for
//    layers and chains that are not close-packed (graphite, Se, Te), "Kübik"
//    for the many-atom cubic cells of white phosphorus and alpha-manganese.
//    A gas or a liquid at room temperature says so first and then names its
//    solid's structure ("Gaz; katı hâlde kübik"). Einsteinium's face-centred
//    cubic metal was measured on thin films (R. G. Haire and R. D. Baybarz,
//    1979; R. G. Haire, "Einsteinium", in "The Chemistry of the Actinide and
//    Transactinide Elements", 3rd edition, Springer, 2006). "Bilinmiyor"
//    where no structure has been measured (At, Fr, from Fm on).
//
// Each figure is held once, as the decimal text the handbook prints, in the
// source table below; every text derived from it (kelvin, Fahrenheit, the
// number forms) is made when the table is first looked up.
//
// The card's forms: "1538 °C (1811,15 K; 2800 °F)", an estimate with
// " (tahmini)" after it, "3825 °C'de süblimleşir", "7,874 g/cm³",
// "0,08988 g/L", "72,630 akb", "(98) akb", neutrons "34 (⁶³Cu)".

#include "data/elementler.h"

#include "data/elektrondizilisi.h"
#include "data/izotoplar.h"
#include "data/kullanimlar.h"
#include "data/sayibicimi.h"

#include <cstdlib>
#include <string_view>

namespace {

// A figure of the source table: a measured value, an estimate, a sublimation
// point (in the boiling-point column), a gas's density in g/L (in the density
// column), "Bilinmiyor", or, for a melting point, the note that the element
// sublimes or does not solidify at 1 atm.
enum class Durum : unsigned char { Var, Tahmini, SublimlesmeNoktasi, Gaz, Bilinmiyor, Sublimlesir, Katilasmaz };

struct Olcu {
    Durum durum;
    const char *deger; // decimal text with a point, as the handbook prints it
};

constexpr Olcu D(const char *deger)
{
    return {Durum::Var, deger};
}
constexpr Olcu T(const char *deger)
{
    return {Durum::Tahmini, deger};
}
constexpr Olcu SUB(const char *deger)
{
    return {Durum::SublimlesmeNoktasi, deger};
}
constexpr Olcu G(const char *gramLitre)
{
    return {Durum::Gaz, gramLitre};
}
constexpr Olcu BIL{Durum::Bilinmiyor, nullptr};
constexpr Olcu SUBLIMLESIR{Durum::Sublimlesir, nullptr};
constexpr Olcu KATILASMAZ{Durum::Katilasmaz, nullptr};

// The atomic mass: a standard atomic weight, or (nullptr) the mass number of
// the longest-lived isotope, from data/izotoplar.h, written in parentheses.
struct Yigin {
    const char *ortalama;
};

constexpr Yigin A(const char *deger)
{
    return {deger};
}
constexpr Yigin KN{nullptr};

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

// Crystal structures at room temperature and 1 atm; for a gas or a liquid,
// the structure of its solid.
constexpr const char *HMK = "Hacim merkezli kübik";
constexpr const char *YMK = "Yüzey merkezli kübik";
constexpr const char *ELK = "Elmas kübik";
constexpr const char *BKU = "Basit kübik";
constexpr const char *KUB = "Kübik"; // a cubic cell of many atoms (white P, alpha-Mn)
constexpr const char *HSI = "Hekzagonal sıkı istif";
constexpr const char *CHSI = "Çift hekzagonal sıkı istif";
constexpr const char *HEK = "Hekzagonal"; // layers or chains, not close-packed (graphite, Se, Te)
constexpr const char *ORT = "Ortorombik";
constexpr const char *ROM = "Romboedral";
constexpr const char *MON = "Monoklinik";
constexpr const char *TET = "Tetragonal";
constexpr const char *GAZ_KUB = "Gaz; katı hâlde kübik";
constexpr const char *GAZ_YMK = "Gaz; katı hâlde yüzey merkezli kübik";
constexpr const char *GAZ_HEK = "Gaz; katı hâlde hekzagonal";
constexpr const char *GAZ_ORT = "Gaz; katı hâlde ortorombik";
constexpr const char *SIVI_ORT = "Sıvı; katı hâlde ortorombik";
constexpr const char *SIVI_ROM = "Sıvı; katı hâlde romboedral";

// Shared texts.
constexpr const char *BILINMIYOR = "Bilinmiyor";
constexpr const char *ANTIK = "Antik çağlardan beri biliniyor";
constexpr const char *GSI = "GSI (Darmstadt, Almanya)";
constexpr const char *BERKELEY = "Ghiorso ve arkadaşları (Berkeley, ABD)";
constexpr const char *BERKELEY_LIVERMORE = "Berkeley ve Livermore (ABD)";
constexpr const char *DUBNA_BERKELEY = "Dubna (SSCB) ve Berkeley (ABD)";
constexpr const char *RIKEN = "RIKEN (Wako, Japonya)";
constexpr const char *DUBNA_LIVERMORE = "Dubna (Rusya) ve Livermore (ABD)";
constexpr const char *DUBNA_LIVERMORE_OAKRIDGE = "Dubna (Rusya), Livermore ve Oak Ridge (ABD)";
// The melting point of an element that turns to vapour without melting; its
// boiling point then holds the sublimation point.
constexpr const char *SUBLIMLESME_NOTU = "1 atm'de erimeden süblimleşir";
// Helium's melting point: it solidifies only under pressure (about 25 atm).
constexpr const char *KATILASMAZ_NOTU = "1 atm'de katılaşmaz";
// Appended to an estimated figure.
constexpr const char *TAHMINI = " (tahmini)";

// Row n - 1 describes the element with atomic number n.
// Columns: mass, melting point, boiling point, density, class, crystal
// structure, time of discovery, discoverer.
// clang-format off
constexpr HamKayit hamTablo[elementSayisi] = {
    /*   1 */ {A("1.00794"), D("-259.14"), D("-252.87"), G("0.08988"), HID, GAZ_HEK, "1766", "Henry Cavendish (İngiliz)"},
    /*   2 */ {A("4.002602"), KATILASMAZ, D("-268.928"), G("0.1786"), SOY, GAZ_HEK, "1868", "Janssen (Fransız) ve Lockyer (İngiliz)"},
    /*   3 */ {A("6.941"), D("180.5"), D("1342"), D("0.534"), ALK, HMK, "1817", "Johan August Arfwedson (İsveçli)"},
    /*   4 */ {A("9.0121831"), D("1287"), D("2469"), D("1.848"), TAL, HSI, "1798", "Louis-Nicolas Vauquelin (Fransız)"},
    /*   5 */ {A("10.811"), D("2075"), D("4000"), D("2.34"), YAR, ROM, "1808", "Gay-Lussac ve Thénard (Fransız)"},
    /*   6 */ {A("12.0107"), SUBLIMLESIR, SUB("3825"), D("2.25"), AMT, HEK, ANTIK, BILINMIYOR},
    /*   7 */ {A("14.00674"), D("-209.86"), D("-195.795"), G("1.2506"), AMT, GAZ_HEK, "1772", "Daniel Rutherford (İskoç)"},
    /*   8 */ {A("15.9994"), D("-218.79"), D("-182.962"), G("1.429"), AMT, GAZ_KUB, "1774", "Priestley (İngiliz) ve Scheele (İsveçli)"},
    /*   9 */ {A("18.998403162"), D("-219.67"), D("-188.11"), G("1.696"), HAL, GAZ_KUB, "1886", "Henri Moissan (Fransız)"},
    /*  10 */ {A("20.1797"), D("-248.59"), D("-246.046"), G("0.9002"), SOY, GAZ_YMK, "1898", "Ramsay (İskoç) ve Travers (İngiliz)"},
    /*  11 */ {A("22.98976928"), D("97.794"), D("882.94"), D("0.971"), ALK, HMK, "1807", "Humphry Davy (İngiliz)"},
    /*  12 */ {A("24.305"), D("650"), D("1090"), D("1.738"), TAL, HSI, "1755", "Joseph Black (İskoç)"},
    /*  13 */ {A("26.9815384"), D("660.32"), D("2519"), D("2.6989"), DMT, YMK, "1825", "Hans Christian Ørsted (Danimarkalı)"},
    /*  14 */ {A("28.0855"), D("1414"), D("3265"), D("2.33"), YAR, ELK, "1824", "Jöns Jacob Berzelius (İsveçli)"},
    /*  15 */ {A("30.973761998"), D("44.15"), D("280.5"), D("1.82"), AMT, KUB, "1669", "Hennig Brand (Alman)"},
    /*  16 */ {A("32.066"), D("115.21"), D("444.61"), D("2.07"), AMT, ORT, ANTIK, BILINMIYOR},
    /*  17 */ {A("35.4527"), D("-101.5"), D("-34.04"), G("3.214"), HAL, GAZ_ORT, "1774", "Carl Wilhelm Scheele (İsveçli)"},
    /*  18 */ {A("39.948"), D("-189.34"), D("-185.848"), G("1.7837"), SOY, GAZ_YMK, "1894", "Rayleigh (İngiliz) ve Ramsay (İskoç)"},
    /*  19 */ {A("39.0983"), D("63.5"), D("759"), D("0.862"), ALK, HMK, "1807", "Humphry Davy (İngiliz)"},
    /*  20 */ {A("40.078"), D("842"), D("1484"), D("1.55"), TAL, YMK, "1808", "Humphry Davy (İngiliz)"},
    /*  21 */ {A("44.955907"), D("1541"), D("2836"), D("2.989"), GEC, HSI, "1879", "Lars Fredrik Nilson (İsveçli)"},
    /*  22 */ {A("47.867"), D("1668"), D("3287"), D("4.54"), GEC, HSI, "1791", "William Gregor (İngiliz)"},
    /*  23 */ {A("50.9415"), D("1910"), D("3407"), D("6.11"), GEC, HMK, "1801", "Andrés Manuel del Río (İspanyol)"},
    /*  24 */ {A("51.9961"), D("1907"), D("2671"), D("7.19"), GEC, HMK, "1797", "Louis-Nicolas Vauquelin (Fransız)"},
    /*  25 */ {A("54.938043"), D("1246"), D("2061"), D("7.43"), GEC, KUB, "1774", "Carl Wilhelm Scheele (İsveçli)"},
    /*  26 */ {A("55.845"), D("1538"), D("2861"), D("7.874"), GEC, HMK, ANTIK, BILINMIYOR},
    /*  27 */ {A("58.933194"), D("1495"), D("2927"), D("8.9"), GEC, HSI, "1735", "Georg Brandt (İsveçli)"},
    /*  28 */ {A("58.6934"), D("1455"), D("2913"), D("8.902"), GEC, YMK, "1751", "Axel Fredrik Cronstedt (İsveçli)"},
    /*  29 */ {A("63.546"), D("1084.62"), D("2562"), D("8.96"), GEC, YMK, ANTIK, BILINMIYOR},
    /*  30 */ {A("65.38"), D("419.527"), D("907"), D("7.133"), GEC, HSI, "1746", "Andreas Sigismund Marggraf (Alman)"},
    /*  31 */ {A("69.723"), D("29.7646"), D("2229"), D("5.904"), DMT, ORT, "1875", "Lecoq de Boisbaudran (Fransız)"},
    /*  32 */ {A("72.630"), D("938.25"), D("2833"), D("5.323"), YAR, ELK, "1886", "Clemens Winkler (Alman)"},
    /*  33 */ {A("74.921595"), SUBLIMLESIR, SUB("613"), D("5.73"), YAR, ROM, "1250 dolayı", "Albertus Magnus (Alman)"},
    /*  34 */ {A("78.971"), D("221"), D("685"), D("4.79"), AMT, HEK, "1817", "Jöns Jacob Berzelius (İsveçli)"},
    /*  35 */ {A("79.904"), D("-7.2"), D("58.78"), D("3.12"), HAL, SIVI_ORT, "1826", "Antoine-Jérôme Balard (Fransız)"},
    /*  36 */ {A("83.798"), D("-157.37"), D("-153.415"), G("3.733"), SOY, GAZ_YMK, "1898", "Ramsay (İskoç) ve Travers (İngiliz)"},
    /*  37 */ {A("85.4678"), D("39.3"), D("688"), D("1.532"), ALK, HMK, "1861", "Bunsen ve Kirchhoff (Alman)"},
    /*  38 */ {A("87.62"), D("777"), D("1377"), D("2.64"), TAL, YMK, "1790", "Adair Crawford (İrlandalı)"},
    /*  39 */ {A("88.905838"), D("1522"), D("3345"), D("4.469"), GEC, HSI, "1794", "Johan Gadolin (Fin)"},
    /*  40 */ {A("91.224"), D("1854.7"), D("4409"), D("6.506"), GEC, HSI, "1789", "Martin Heinrich Klaproth (Alman)"},
    /*  41 */ {A("92.90637"), D("2477"), D("4744"), D("8.57"), GEC, HMK, "1801", "Charles Hatchett (İngiliz)"},
    /*  42 */ {A("95.95"), D("2623"), D("4639"), D("10.22"), GEC, HMK, "1778", "Carl Wilhelm Scheele (İsveçli)"},
    /*  43 */ {KN, D("2157"), D("4265"), D("11.5"), GEC, HSI, "1937", "Perrier ve Segrè (İtalyan)"},
    /*  44 */ {A("101.07"), D("2334"), D("4150"), D("12.41"), GEC, HSI, "1844", "Karl Ernst Claus (Rus)"},
    /*  45 */ {A("102.90549"), D("1964"), D("3695"), D("12.41"), GEC, YMK, "1803", "William Hyde Wollaston (İngiliz)"},
    /*  46 */ {A("106.42"), D("1554.9"), D("2963"), D("12.02"), GEC, YMK, "1803", "William Hyde Wollaston (İngiliz)"},
    /*  47 */ {A("107.8682"), D("961.78"), D("2162"), D("10.5"), GEC, YMK, ANTIK, BILINMIYOR},
    /*  48 */ {A("112.414"), D("321.07"), D("767"), D("8.65"), GEC, HSI, "1817", "Friedrich Stromeyer (Alman)"},
    /*  49 */ {A("114.818"), D("156.6"), D("2072"), D("7.31"), DMT, TET, "1863", "Reich ve Richter (Alman)"},
    /*  50 */ {A("118.710"), D("231.93"), D("2602"), D("7.31"), DMT, TET, ANTIK, BILINMIYOR},
    /*  51 */ {A("121.760"), D("630.63"), D("1587"), D("6.691"), YAR, ROM, ANTIK, BILINMIYOR},
    /*  52 */ {A("127.60"), D("449.51"), D("988"), D("6.24"), YAR, HEK, "1782", "Franz Joseph Müller (Avusturyalı)"},
    /*  53 */ {A("126.90447"), D("113.7"), D("184.35"), D("4.93"), HAL, ORT, "1811", "Bernard Courtois (Fransız)"},
    /*  54 */ {A("131.293"), D("-111.745"), D("-108.099"), G("5.887"), SOY, GAZ_YMK, "1898", "Ramsay (İskoç) ve Travers (İngiliz)"},
    /*  55 */ {A("132.90545196"), D("28.5"), D("671"), D("1.873"), ALK, HMK, "1860", "Bunsen ve Kirchhoff (Alman)"},
    /*  56 */ {A("137.327"), D("727"), D("1845"), D("3.5"), TAL, HMK, "1774", "Carl Wilhelm Scheele (İsveçli)"},
    /*  57 */ {A("138.90547"), D("920"), D("3464"), D("6.145"), LAN, CHSI, "1839", "Carl Gustaf Mosander (İsveçli)"},
    /*  58 */ {A("140.116"), D("795"), D("3443"), D("6.77"), LAN, YMK, "1803", "Berzelius ve Hisinger (İsveçli)"},
    /*  59 */ {A("140.90766"), D("931"), D("3520"), D("6.773"), LAN, CHSI, "1885", "Carl Auer von Welsbach (Avusturyalı)"},
    /*  60 */ {A("144.242"), D("1021"), D("3074"), D("7.008"), LAN, CHSI, "1885", "Carl Auer von Welsbach (Avusturyalı)"},
    /*  61 */ {KN, D("1042"), D("3000"), D("7.264"), LAN, CHSI, "1945", "Marinsky ve arkadaşları (Oak Ridge, ABD)"},
    /*  62 */ {A("150.36"), D("1072"), D("1794"), D("7.52"), LAN, ROM, "1879", "Lecoq de Boisbaudran (Fransız)"},
    /*  63 */ {A("151.964"), D("822"), D("1529"), D("5.244"), LAN, HMK, "1901", "Eugène-Anatole Demarçay (Fransız)"},
    /*  64 */ {A("157.25"), D("1313"), D("3273"), D("7.9004"), LAN, HSI, "1880", "Jean Charles de Marignac (İsviçreli)"},
    /*  65 */ {A("158.925354"), D("1356"), D("3230"), D("8.229"), LAN, HSI, "1843", "Carl Gustaf Mosander (İsveçli)"},
    /*  66 */ {A("162.500"), D("1412"), D("2567"), D("8.55"), LAN, HSI, "1886", "Lecoq de Boisbaudran (Fransız)"},
    /*  67 */ {A("164.930329"), D("1474"), D("2700"), D("8.795"), LAN, HSI, "1878", "Delafontaine ve Soret (İsviçreli)"},
    /*  68 */ {A("167.259"), D("1529"), D("2868"), D("9.066"), LAN, HSI, "1843", "Carl Gustaf Mosander (İsveçli)"},
    /*  69 */ {A("168.934219"), D("1545"), D("1950"), D("9.321"), LAN, HSI, "1879", "Per Teodor Cleve (İsveçli)"},
    /*  70 */ {A("173.045"), D("824"), D("1196"), D("6.965"), LAN, YMK, "1878", "Jean Charles de Marignac (İsviçreli)"},
    /*  71 */ {A("174.9668"), D("1663"), D("3402"), D("9.841"), LAN, HSI, "1907", "Georges Urbain (Fransız)"},
    /*  72 */ {A("178.486"), D("2233"), D("4603"), D("13.31"), GEC, HSI, "1923", "Coster (Hollandalı) ve de Hevesy (Macar)"},
    /*  73 */ {A("180.94788"), D("3017"), D("5458"), D("16.654"), GEC, HMK, "1802", "Anders Gustaf Ekeberg (İsveçli)"},
    /*  74 */ {A("183.84"), D("3422"), D("5555"), D("19.3"), GEC, HMK, "1781", "Carl Wilhelm Scheele (İsveçli)"},
    /*  75 */ {A("186.207"), D("3186"), D("5596"), D("21.02"), GEC, HSI, "1925", "Noddack, Tacke ve Berg (Alman)"},
    /*  76 */ {A("190.23"), D("3033"), D("5012"), D("22.57"), GEC, HSI, "1803", "Smithson Tennant (İngiliz)"},
    /*  77 */ {A("192.217"), D("2446"), D("4428"), D("22.42"), GEC, YMK, "1803", "Smithson Tennant (İngiliz)"},
    /*  78 */ {A("195.084"), D("1768.3"), D("3825"), D("21.45"), GEC, YMK, "1735", "Antonio de Ulloa (İspanyol)"},
    /*  79 */ {A("196.966570"), D("1064.18"), D("2856"), D("19.32"), GEC, YMK, ANTIK, BILINMIYOR},
    /*  80 */ {A("200.592"), D("-38.829"), D("356.73"), D("13.546"), GEC, SIVI_ROM, ANTIK, BILINMIYOR},
    /*  81 */ {A("204.3833"), D("304"), D("1473"), D("11.85"), DMT, HSI, "1861", "William Crookes (İngiliz)"},
    /*  82 */ {A("207.2"), D("327.46"), D("1749"), D("11.35"), DMT, YMK, ANTIK, BILINMIYOR},
    /*  83 */ {A("208.98040"), D("271.4"), D("1564"), D("9.747"), DMT, ROM, "1753", "Claude François Geoffroy (Fransız)"},
    /*  84 */ {KN, D("254"), D("962"), D("9.32"), YAR, BKU, "1898", "Marie ve Pierre Curie (Fransa)"},
    /*  85 */ {KN, T("302"), T("337"), BIL, HAL, BILINMIYOR, "1940", "Corson ve arkadaşları (Berkeley, ABD)"},
    /*  86 */ {KN, D("-71"), D("-61.7"), G("9.73"), SOY, GAZ_KUB, "1900", "Friedrich Ernst Dorn (Alman)"},
    /*  87 */ {KN, T("27"), T("677"), BIL, ALK, BILINMIYOR, "1939", "Marguerite Perey (Fransız)"},
    /*  88 */ {KN, D("700"), D("1737"), D("5"), TAL, HMK, "1898", "Marie ve Pierre Curie (Fransa)"},
    /*  89 */ {KN, D("1050"), D("3198"), D("10.07"), AKT, YMK, "1899", "André-Louis Debierne (Fransız)"},
    /*  90 */ {A("232.0377"), D("1750"), D("4788"), D("11.72"), AKT, YMK, "1828", "Jöns Jacob Berzelius (İsveçli)"},
    /*  91 */ {A("231.03588"), D("1572"), BIL, D("15.37"), AKT, TET, "1913", "Fajans (Polonyalı) ve Göhring (Alman)"},
    /*  92 */ {A("238.02891"), D("1132.3"), D("4131"), D("18.95"), AKT, ORT, "1789", "Martin Heinrich Klaproth (Alman)"},
    /*  93 */ {KN, D("640"), T("4174"), D("20.25"), AKT, ORT, "1940", "McMillan ve Abelson (Amerikalı)"},
    /*  94 */ {KN, D("640"), D("3228"), D("19.84"), AKT, MON, "1940", "Seaborg ve arkadaşları (Berkeley, ABD)"},
    /*  95 */ {KN, D("1176"), D("2011"), D("13.67"), AKT, CHSI, "1944", "Seaborg ve arkadaşları (Chicago, ABD)"},
    /*  96 */ {KN, D("1340"), D("3110"), D("13.51"), AKT, CHSI, "1944", "Seaborg ve arkadaşları (Chicago, ABD)"},
    /*  97 */ {KN, D("1050"), BIL, D("14.78"), AKT, CHSI, "1949", "Thompson ve arkadaşları (Berkeley, ABD)"},
    /*  98 */ {KN, D("900"), BIL, D("15.1"), AKT, CHSI, "1950", "Thompson ve arkadaşları (Berkeley, ABD)"},
    /*  99 */ {KN, D("860"), BIL, D("8.84"), AKT, YMK, "1952", BERKELEY},
    /* 100 */ {KN, BIL, BIL, BIL, AKT, BILINMIYOR, "1952", BERKELEY},
    /* 101 */ {KN, BIL, BIL, BIL, AKT, BILINMIYOR, "1955", BERKELEY},
    /* 102 */ {KN, BIL, BIL, BIL, AKT, BILINMIYOR, "1966", "Flerov ve arkadaşları (Dubna, SSCB)"},
    /* 103 */ {KN, BIL, BIL, BIL, AKT, BILINMIYOR, "1961", DUBNA_BERKELEY},
    /* 104 */ {KN, BIL, BIL, BIL, GEC, BILINMIYOR, "1969", DUBNA_BERKELEY},
    /* 105 */ {KN, BIL, BIL, BIL, GEC, BILINMIYOR, "1970", DUBNA_BERKELEY},
    /* 106 */ {KN, BIL, BIL, BIL, GEC, BILINMIYOR, "1974", BERKELEY_LIVERMORE},
    /* 107 */ {KN, BIL, BIL, BIL, GEC, BILINMIYOR, "1981", GSI},
    /* 108 */ {KN, BIL, BIL, BIL, GEC, BILINMIYOR, "1984", GSI},
    /* 109 */ {KN, BIL, BIL, BIL, GEC, BILINMIYOR, "1982", GSI},
    /* 110 */ {KN, BIL, BIL, BIL, GEC, BILINMIYOR, "1994", GSI},
    /* 111 */ {KN, BIL, BIL, BIL, GEC, BILINMIYOR, "1994", GSI},
    /* 112 */ {KN, BIL, BIL, BIL, GEC, BILINMIYOR, "1996", GSI},
    /* 113 */ {KN, BIL, BIL, BIL, DMT, BILINMIYOR, "2004", RIKEN},
    /* 114 */ {KN, BIL, BIL, BIL, DMT, BILINMIYOR, "1999", DUBNA_LIVERMORE},
    /* 115 */ {KN, BIL, BIL, BIL, DMT, BILINMIYOR, "2003", DUBNA_LIVERMORE},
    /* 116 */ {KN, BIL, BIL, BIL, YAR, BILINMIYOR, "2000", DUBNA_LIVERMORE},
    /* 117 */ {KN, BIL, BIL, BIL, HAL, BILINMIYOR, "2010", DUBNA_LIVERMORE_OAKRIDGE},
    /* 118 */ {KN, BIL, BIL, BIL, SOY, BILINMIYOR, "2002", DUBNA_LIVERMORE},
};
// clang-format on

std::string olcuMetni(const Olcu &olcu, std::string (*bicim)(std::string_view))
{
    switch (olcu.durum) {
    case Durum::Var: return bicim(olcu.deger);
    case Durum::Tahmini: return bicim(olcu.deger) + TAHMINI;
    case Durum::SublimlesmeNoktasi: return ondalikMetni(olcu.deger) + " \u00B0C'de süblimleşir";
    case Durum::Gaz: return bicim(olcu.deger);
    case Durum::Bilinmiyor: return BILINMIYOR;
    case Durum::Sublimlesir: return SUBLIMLESME_NOTU;
    case Durum::Katilasmaz: return KATILASMAZ_NOTU;
    }
    return std::string();
}

std::string yogunlukMetni(const Olcu &olcu)
{
    if (olcu.durum == Durum::Gaz)
        return ondalikMetni(olcu.deger) + " g/L"; // at 0 °C and 1 atm
    return olcuMetni(olcu, [](std::string_view deger) { return ondalikMetni(deger) + " g/cm\u00B3"; });
}

std::string yiginMetni(const Yigin &yigin, int atomNo)
{
    if (yigin.ortalama)
        return ondalikMetni(yigin.ortalama) + " akb";
    return '(' + std::to_string(izotopKutleNumarasi(atomNo)) + ") akb";
}

// A whole number in superscript digits, in UTF-8: 63 -> "⁶³".
std::string ustSimge(int sayi)
{
    static constexpr const char *rakamlar[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                               "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string metin;
    for (const char c : std::to_string(sayi))
        metin += rakamlar[c - '0'];
    return metin;
}

// "34 (⁶³Cu)": the neutron count and the isotope it is counted for.
std::string notronMetni(int atomNo, std::string_view sembol)
{
    const int kutle = izotopKutleNumarasi(atomNo);
    return std::to_string(kutle - atomNo) + " (" + ustSimge(kutle) + std::string(sembol) + ')';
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
        kayit.AtomikYigin = yiginMetni(ham.yigin, n);
        kayit.ErimeNoktasi = olcuMetni(ham.erime, sicaklikMetni);
        kayit.KaynamaNoktasi = olcuMetni(ham.kaynama, sicaklikMetni);
        kayit.ProtonElektron = std::to_string(n);
        kayit.Notron = notronMetni(n, kayit.Sembol);
        kayit.Sinif = ham.sinif;
        kayit.KristalYapi = ham.yapi;
        kayit.Yogunluk = yogunlukMetni(ham.yogunluk);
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
    switch (olcu.durum) {
    case Durum::Var:
    case Durum::SublimlesmeNoktasi: return {OlcuTuru::Olculmus, std::strtod(olcu.deger, nullptr)};
    case Durum::Tahmini: return {OlcuTuru::Tahmini, std::strtod(olcu.deger, nullptr)};
    case Durum::Gaz: return {OlcuTuru::Olculmus, std::strtod(olcu.deger, nullptr) / 1000}; // g/L -> g/cm³
    case Durum::Bilinmiyor:
    case Durum::Sublimlesir:
    case Durum::Katilasmaz: break;
    }
    return {};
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
                         s.kutleNumarasi ? double(izotopKutleNumarasi(n)) : std::strtod(ham.yigin.ortalama, nullptr)};
        s.sublimlesir = ham.erime.durum == Durum::Sublimlesir;
        s.katilasmaz = ham.erime.durum == Durum::Katilasmaz;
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
