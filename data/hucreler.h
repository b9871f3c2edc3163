// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/adlar.h"
#include "data/gruplar.h"
#include "data/okunus.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The element cells of the main window: where each stands, what it reads,
// and the category and state of matter whose colours and legend words it shows.

enum class Kategori { Metal, Ametal, Soygaz, Yarimetal };
enum class Hal { Kati, Sivi, Gaz, Yapay };

struct HucreKaydi {
    int AtomNo;
    int Satir; // 1-7 periods, 8 lanthanides, 9 actinides
    int Sutun; // 1-18
    std::string_view Sembol;
    ::Kategori Kategori;
    ::Hal Hal;
    std::string_view Ipucu;
};

// The word of the category legend: "Metal", "Ametal", "Soygaz", "Yarımetal".
constexpr std::string_view kategoriAdi(Kategori k)
{
    switch (k) {
    case Kategori::Metal: return "Metal";
    case Kategori::Ametal: return "Ametal";
    case Kategori::Soygaz: return "Soygaz";
    case Kategori::Yarimetal: return "Yarımetal";
    }
    return {};
}

// The word of the state legend: "Katı", "Sıvı", "Gaz", "Yapay".
constexpr std::string_view halAdi(Hal h)
{
    switch (h) {
    case Hal::Kati: return "Katı";
    case Hal::Sivi: return "Sıvı";
    case Hal::Gaz: return "Gaz";
    case Hal::Yapay: return "Yapay";
    }
    return {};
}

namespace hucreVerisi {

struct Yer {
    int AtomNo;
    int Satir;
    int Sutun;
    ::Kategori Kategori;
    ::Hal Hal;
};

// Where each cell stands and its two colours, by atomic number. The colours
// of 113 to 118 follow their groups, as those of their lighter neighbours do
// (thallium to radon); their chemistry is predicted, none has been measured.
// clang-format off
inline constexpr Yer yerler[elementSayisi] = {
    {1, 1, 1, Kategori::Ametal, Hal::Gaz},
    {2, 1, 18, Kategori::Soygaz, Hal::Gaz},
    {3, 2, 1, Kategori::Metal, Hal::Kati},
    {4, 2, 2, Kategori::Metal, Hal::Kati},
    {5, 2, 13, Kategori::Yarimetal, Hal::Kati},
    {6, 2, 14, Kategori::Ametal, Hal::Kati},
    {7, 2, 15, Kategori::Ametal, Hal::Gaz},
    {8, 2, 16, Kategori::Ametal, Hal::Gaz},
    {9, 2, 17, Kategori::Ametal, Hal::Gaz},
    {10, 2, 18, Kategori::Soygaz, Hal::Gaz},
    {11, 3, 1, Kategori::Metal, Hal::Kati},
    {12, 3, 2, Kategori::Metal, Hal::Kati},
    {13, 3, 13, Kategori::Metal, Hal::Kati},
    {14, 3, 14, Kategori::Yarimetal, Hal::Kati},
    {15, 3, 15, Kategori::Ametal, Hal::Kati},
    {16, 3, 16, Kategori::Ametal, Hal::Kati},
    {17, 3, 17, Kategori::Ametal, Hal::Gaz},
    {18, 3, 18, Kategori::Soygaz, Hal::Gaz},
    {19, 4, 1, Kategori::Metal, Hal::Kati},
    {20, 4, 2, Kategori::Metal, Hal::Kati},
    {21, 4, 3, Kategori::Metal, Hal::Kati},
    {22, 4, 4, Kategori::Metal, Hal::Kati},
    {23, 4, 5, Kategori::Metal, Hal::Kati},
    {24, 4, 6, Kategori::Metal, Hal::Kati},
    {25, 4, 7, Kategori::Metal, Hal::Kati},
    {26, 4, 8, Kategori::Metal, Hal::Kati},
    {27, 4, 9, Kategori::Metal, Hal::Kati},
    {28, 4, 10, Kategori::Metal, Hal::Kati},
    {29, 4, 11, Kategori::Metal, Hal::Kati},
    {30, 4, 12, Kategori::Metal, Hal::Kati},
    {31, 4, 13, Kategori::Metal, Hal::Kati},
    {32, 4, 14, Kategori::Yarimetal, Hal::Kati},
    {33, 4, 15, Kategori::Yarimetal, Hal::Kati},
    {34, 4, 16, Kategori::Ametal, Hal::Kati},
    {35, 4, 17, Kategori::Ametal, Hal::Sivi},
    {36, 4, 18, Kategori::Soygaz, Hal::Gaz},
    {37, 5, 1, Kategori::Metal, Hal::Kati},
    {38, 5, 2, Kategori::Metal, Hal::Kati},
    {39, 5, 3, Kategori::Metal, Hal::Kati},
    {40, 5, 4, Kategori::Metal, Hal::Kati},
    {41, 5, 5, Kategori::Metal, Hal::Kati},
    {42, 5, 6, Kategori::Metal, Hal::Kati},
    {43, 5, 7, Kategori::Metal, Hal::Yapay},
    {44, 5, 8, Kategori::Metal, Hal::Kati},
    {45, 5, 9, Kategori::Metal, Hal::Kati},
    {46, 5, 10, Kategori::Metal, Hal::Kati},
    {47, 5, 11, Kategori::Metal, Hal::Kati},
    {48, 5, 12, Kategori::Metal, Hal::Kati},
    {49, 5, 13, Kategori::Metal, Hal::Kati},
    {50, 5, 14, Kategori::Metal, Hal::Kati},
    {51, 5, 15, Kategori::Yarimetal, Hal::Kati},
    {52, 5, 16, Kategori::Yarimetal, Hal::Kati},
    {53, 5, 17, Kategori::Ametal, Hal::Kati},
    {54, 5, 18, Kategori::Soygaz, Hal::Gaz},
    {55, 6, 1, Kategori::Metal, Hal::Kati},
    {56, 6, 2, Kategori::Metal, Hal::Kati},
    {57, 6, 3, Kategori::Metal, Hal::Kati},
    {58, 8, 5, Kategori::Metal, Hal::Kati},
    {59, 8, 6, Kategori::Metal, Hal::Kati},
    {60, 8, 7, Kategori::Metal, Hal::Kati},
    {61, 8, 8, Kategori::Metal, Hal::Yapay},
    {62, 8, 9, Kategori::Metal, Hal::Kati},
    {63, 8, 10, Kategori::Metal, Hal::Kati},
    {64, 8, 11, Kategori::Metal, Hal::Kati},
    {65, 8, 12, Kategori::Metal, Hal::Kati},
    {66, 8, 13, Kategori::Metal, Hal::Kati},
    {67, 8, 14, Kategori::Metal, Hal::Kati},
    {68, 8, 15, Kategori::Metal, Hal::Kati},
    {69, 8, 16, Kategori::Metal, Hal::Kati},
    {70, 8, 17, Kategori::Metal, Hal::Kati},
    {71, 8, 18, Kategori::Metal, Hal::Kati},
    {72, 6, 4, Kategori::Metal, Hal::Kati},
    {73, 6, 5, Kategori::Metal, Hal::Kati},
    {74, 6, 6, Kategori::Metal, Hal::Kati},
    {75, 6, 7, Kategori::Metal, Hal::Kati},
    {76, 6, 8, Kategori::Metal, Hal::Kati},
    {77, 6, 9, Kategori::Metal, Hal::Kati},
    {78, 6, 10, Kategori::Metal, Hal::Kati},
    {79, 6, 11, Kategori::Metal, Hal::Kati},
    {80, 6, 12, Kategori::Metal, Hal::Sivi},
    {81, 6, 13, Kategori::Metal, Hal::Kati},
    {82, 6, 14, Kategori::Metal, Hal::Kati},
    {83, 6, 15, Kategori::Metal, Hal::Kati},
    {84, 6, 16, Kategori::Yarimetal, Hal::Kati},
    {85, 6, 17, Kategori::Yarimetal, Hal::Kati},
    {86, 6, 18, Kategori::Soygaz, Hal::Gaz},
    {87, 7, 1, Kategori::Metal, Hal::Kati},
    {88, 7, 2, Kategori::Metal, Hal::Kati},
    {89, 7, 3, Kategori::Metal, Hal::Kati},
    {90, 9, 5, Kategori::Metal, Hal::Kati},
    {91, 9, 6, Kategori::Metal, Hal::Kati},
    {92, 9, 7, Kategori::Metal, Hal::Kati},
    {93, 9, 8, Kategori::Metal, Hal::Kati},
    {94, 9, 9, Kategori::Metal, Hal::Kati},
    {95, 9, 10, Kategori::Metal, Hal::Yapay},
    {96, 9, 11, Kategori::Metal, Hal::Yapay},
    {97, 9, 12, Kategori::Metal, Hal::Yapay},
    {98, 9, 13, Kategori::Metal, Hal::Yapay},
    {99, 9, 14, Kategori::Metal, Hal::Yapay},
    {100, 9, 15, Kategori::Metal, Hal::Yapay},
    {101, 9, 16, Kategori::Metal, Hal::Yapay},
    {102, 9, 17, Kategori::Metal, Hal::Yapay},
    {103, 9, 18, Kategori::Metal, Hal::Yapay},
    {104, 7, 4, Kategori::Metal, Hal::Kati},
    {105, 7, 5, Kategori::Metal, Hal::Yapay},
    {106, 7, 6, Kategori::Metal, Hal::Yapay},
    {107, 7, 7, Kategori::Metal, Hal::Yapay},
    {108, 7, 8, Kategori::Metal, Hal::Yapay},
    {109, 7, 9, Kategori::Metal, Hal::Yapay},
    {110, 7, 10, Kategori::Metal, Hal::Yapay},
    {111, 7, 11, Kategori::Metal, Hal::Yapay},
    {112, 7, 12, Kategori::Metal, Hal::Yapay},
    {113, 7, 13, Kategori::Metal, Hal::Yapay},
    {114, 7, 14, Kategori::Metal, Hal::Yapay},
    {115, 7, 15, Kategori::Metal, Hal::Yapay},
    {116, 7, 16, Kategori::Yarimetal, Hal::Yapay},
    {117, 7, 17, Kategori::Yarimetal, Hal::Yapay},
    {118, 7, 18, Kategori::Soygaz, Hal::Yapay},
};
// clang-format on

constexpr std::array<HucreKaydi, elementSayisi> kur()
{
    std::array<HucreKaydi, elementSayisi> tablo{};
    for (int i = 0; i < elementSayisi; ++i) {
        const Yer &y = yerler[i];
        const ElementAdi &ad = elementAdlari[static_cast<std::size_t>(y.AtomNo - 1)];
        tablo[static_cast<std::size_t>(i)] = {y.AtomNo, y.Satir, y.Sutun, ad.Sembol, y.Kategori, y.Hal, ad.Ad};
    }
    return tablo;
}

} // namespace hucreVerisi

// Ordered by atomic number: hucreler[n - 1].AtomNo == n. A cell shows the
// element's symbol, and its tool tip is the element's name, as on its card.
inline constexpr std::array<HucreKaydi, elementSayisi> hucreler = hucreVerisi::kur();

constexpr bool siraliMi()
{
    for (int i = 0; i < elementSayisi; ++i)
        if (hucreler[static_cast<std::size_t>(i)].AtomNo != i + 1)
            return false;
    return true;
}
static_assert(siraliMi(), "the cell of element n is hucreler[n - 1]");

// A Turkish word with its first letter made small or capital, as the start of
// an element's name inside a sentence ("İyot" -> "iyot") or of an utterance
// ("üçüncü" -> "Üçüncü"). Only the letters that begin names and ordinals.
inline std::string ilkHarfiKucult(std::string_view sozcuk)
{
    std::string yazi(sozcuk);
    if (yazi.rfind("İ", 0) == 0)
        return yazi.replace(0, 2, "i");
    if (yazi.rfind("Ç", 0) == 0)
        return yazi.replace(0, 2, "ç");
    if (!yazi.empty() && yazi[0] >= 'A' && yazi[0] <= 'Z')
        yazi[0] = char(yazi[0] - 'A' + 'a');
    return yazi;
}

inline std::string ilkHarfiBuyut(std::string_view sozcuk)
{
    std::string yazi(sozcuk);
    if (yazi.rfind("ü", 0) == 0)
        return yazi.replace(0, 2, "Ü");
    if (yazi.rfind("i", 0) == 0)
        return yazi.replace(0, 1, "İ");
    if (!yazi.empty() && yazi[0] >= 'a' && yazi[0] <= 'z')
        yazi[0] = char(yazi[0] - 'a' + 'A');
    return yazi;
}

// A period said with its ordinal in words: "dördüncü periyot".
inline std::string periyotOkunusu(int periyot)
{
    return siraOkunusu(periyot) + " periyot";
}

// Where a cell stands, as a screen reader says it: its period and group, e.g.
// "dördüncü periyot, 8B grubu"; the lanthanides and actinides by their period
// and row.
inline std::string hucreYeri(const HucreKaydi &h)
{
    switch (h.Satir) {
    case 8: return periyotOkunusu(6) + ", lantanitler";
    case 9: return periyotOkunusu(7) + ", aktinitler";
    default: break;
    }
    return periyotOkunusu(h.Satir) + ", " + std::string(grupAdi(h.Sutun)) + " grubu";
}

// What a screen reader says of a cell beside its caption: the name of its tool
// tip, the legend words of its two colours and its place in the table, e.g.
// "Demir, Metal, Katı, dördüncü periyot, 8B grubu".
inline std::string hucreAciklamasi(const HucreKaydi &h)
{
    std::string aciklama(h.Ipucu);
    for (const std::string_view sozcuk : {kategoriAdi(h.Kategori), halAdi(h.Hal)})
        aciklama.append(", ").append(sozcuk);
    return aciklama.append(", ").append(hucreYeri(h));
}

namespace hucreVerisi {

// The names of the cells for which `icinde` holds, in order of atomic number,
// as a sentence after `baslik`: "8A grubu. Helyum, neon, argon". (A full stop,
// not a colon, which a screen reader reads out as a word.)
template<typename Kosul>
std::string adlarListesi(std::string baslik, Kosul icinde)
{
    bool ilk = true;
    for (const HucreKaydi &h : hucreler)
        if (icinde(h)) {
            baslik.append(ilk ? ". " : ", ").append(ilk ? std::string(h.Ipucu) : ilkHarfiKucult(h.Ipucu));
            ilk = false;
        }
    return baslik;
}

} // namespace hucreVerisi

// A whole period read out, the lanthanides or actinides with it, in order of
// atomic number: "Birinci periyot. Hidrojen, helyum".
inline std::string periyotDokumu(int periyot)
{
    const int fSatiri = periyot == 6 ? 8 : periyot == 7 ? 9 : 0;
    return hucreVerisi::adlarListesi(ilkHarfiBuyut(periyotOkunusu(periyot)),
                                     [&](const HucreKaydi &h) { return h.Satir == periyot || h.Satir == fSatiri; });
}

// A whole column of the main block read out, top to bottom: "8A grubu. Helyum,
// neon, ..."; the three 8B columns told apart by their IUPAC numbers.
inline std::string grupDokumu(int sutun)
{
    std::string dokum = std::string(grupAdi(sutun)) + " grubu";
    if (grupAdi(sutun) == "8B")
        dokum += ", " + iupacGrubu(sutun);
    return hucreVerisi::adlarListesi(dokum, [&](const HucreKaydi &h) { return h.Satir <= 7 && h.Sutun == sutun; });
}

// The lanthanide (satir 8) or actinide (satir 9) row read out.
inline std::string fSatiriDokumu(int satir)
{
    return hucreVerisi::adlarListesi(satir == 8 ? "Lantanitler" : "Aktinitler",
                                     [&](const HucreKaydi &h) { return h.Satir == satir; });
}

// What the cursor says when a search finds the element it is already on:
// "Zaten hidrojendesiniz", the locative and the person's ending following the
// name's last vowel and last sound ("helyumdasınız", "kükürttesiniz").
inline std::string zatenElementteSozu(const HucreKaydi &h)
{
    const std::string ad = ilkHarfiKucult(h.Ipucu);
    bool kalin = true; // a, ı, o, u
    for (size_t i = 0; i < ad.size(); ++i) {
        const std::string_view harf(ad.data() + i, ad.size() - i);
        if (harf.rfind("ı", 0) == 0 || std::string_view("aou").find(ad[i]) != std::string_view::npos)
            kalin = true;
        else if (harf.rfind("ö", 0) == 0 || harf.rfind("ü", 0) == 0
                 || std::string_view("ei").find(ad[i]) != std::string_view::npos)
            kalin = false;
    }
    // The voiceless consonants that harden the locative's d: f, s, t, k, ç, ş, h, p.
    const bool sert = ad.ends_with("ç") || ad.ends_with("ş")
        || std::string_view("fstkhp").find(ad.back()) != std::string_view::npos;
    return "Zaten " + ad + (sert ? "t" : "d") + (kalin ? "asınız" : "esiniz");
}
