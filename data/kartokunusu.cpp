// SPDX-License-Identifier: GPL-3.0-or-later
// The card's texts for the ear. A Turkish voice reads "g/cm³" as "g bölü cm
// üstsimge 3", "akb" as one syllable, and a screen reader names every
// bracket and semicolon of "1535 °C (1808,15 K; 2795 °F)": the units are
// written out as Turkish chemistry books say them (MEB, Ortaöğretim Kimya 9),
// the brackets, semicolons and hyphens become pauses: at a screen reader's
// usual punctuation level a voice says "noktalıvirgül" and "tire" for them,
// but only pauses at a comma.
#include "data/kartokunusu.h"

#include "data/adlar.h"
#include "data/okunus.h"

#include <array>
#include <cstddef>

namespace {

// A raised or lowered character of a formula: a digit 0-9, or a charge sign.
constexpr int artiIsareti = 10;
constexpr int eksiIsareti = 11;

struct Simge {
    std::string_view yazi;
    int deger;
};

using SimgeTablosu = std::array<Simge, 12>;

constexpr SimgeTablosu ustSimgeler{{{"⁰", 0},
                                    {"¹", 1},
                                    {"²", 2},
                                    {"³", 3},
                                    {"⁴", 4},
                                    {"⁵", 5},
                                    {"⁶", 6},
                                    {"⁷", 7},
                                    {"⁸", 8},
                                    {"⁹", 9},
                                    {"⁺", artiIsareti},
                                    {"⁻", eksiIsareti}}};
constexpr SimgeTablosu altSimgeler{{{"₀", 0},
                                    {"₁", 1},
                                    {"₂", 2},
                                    {"₃", 3},
                                    {"₄", 4},
                                    {"₅", 5},
                                    {"₆", 6},
                                    {"₇", 7},
                                    {"₈", 8},
                                    {"₉", 9},
                                    {"₊", artiIsareti},
                                    {"₋", eksiIsareti}}};

// Units and abbreviations in words. A unit counts only as a word of its own,
// not inside another word.
struct Sozcuk {
    std::string_view yazi;
    std::string_view okunus;
};

constexpr std::array<Sozcuk, 9> birimler{{
    {"°C'de", "derece Celsius'ta"},
    {"°C", "derece Celsius"},
    {"°F", "derece Fahrenheit"},
    {"g/cm³", "gram bölü santimetre küp"},
    {"g/L", "gram bölü litre"},
    {"g/l", "gram bölü litre"},
    {"atm'de", "atmosferde"},
    {"atm", "atmosfer"},
    {"akb", "atomik kütle birimi"},
}};

// Captions whose abbreviations a voice spells out letter by letter.
constexpr std::array<Sozcuk, 1> kisaltmaliAltBasliklar{{
    {"Prt.ve Elek.Sayısı", "Proton ve elektron sayısı"},
}};

constexpr std::string_view eksiIsaretleri[] = {"-", "−"};

bool rakam(char c)
{
    return c >= '0' && c <= '9';
}

bool harf(char c)
{
    // Any byte of a multi-byte UTF-8 character counts: Turkish letters are such.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (static_cast<unsigned char>(c) & 0x80) != 0;
}

const Simge *simgeBul(std::string_view yazi, const SimgeTablosu &tablo)
{
    for (const Simge &simge : tablo) {
        if (yazi.starts_with(simge.yazi))
            return &simge;
    }
    return nullptr;
}

// The number written in raised or lowered digits at the start of yazi, and
// how many bytes it takes; -1 and 0 where none stands there. Six digits at
// most, as many as sayiOkunusu says: a longer run goes on as another number.
constexpr int altiRakamdanAz = 100000;

struct SimgeSayisi {
    int sayi = -1;
    std::size_t uzunluk = 0;
};

SimgeSayisi simgeSayisiOku(std::string_view yazi, const SimgeTablosu &tablo)
{
    SimgeSayisi sonuc;
    for (const Simge *simge;
         sonuc.sayi < altiRakamdanAz && (simge = simgeBul(yazi.substr(sonuc.uzunluk), tablo)) && simge->deger <= 9;) {
        sonuc.sayi = (sonuc.sayi < 0 ? 0 : sonuc.sayi * 10) + simge->deger;
        sonuc.uzunluk += simge->yazi.size();
    }
    return sonuc;
}

// The whole number at the start of yazi; -1 and 0 where none stands there.
SimgeSayisi sayiOku(std::string_view yazi)
{
    SimgeSayisi sonuc;
    while (sonuc.uzunluk < yazi.size() && rakam(yazi[sonuc.uzunluk]) && sonuc.sayi < altiRakamdanAz) {
        sonuc.sayi = (sonuc.sayi < 0 ? 0 : sonuc.sayi * 10) + (yazi[sonuc.uzunluk] - '0');
        ++sonuc.uzunluk;
    }
    return sonuc;
}

void boslukSil(std::string &yazi)
{
    while (!yazi.empty() && yazi.back() == ' ')
        yazi.pop_back();
}

// One blank between words, none before a comma, semicolon or full stop, and
// none at either end.
std::string duzelt(std::string_view yazi)
{
    std::string sonuc;
    for (char c : yazi) {
        if (c == ' ' && (sonuc.empty() || sonuc.back() == ' '))
            continue;
        if (c == ',' || c == ';' || c == '.')
            boslukSil(sonuc);
        sonuc += c;
    }
    boslukSil(sonuc);
    return sonuc;
}

// An element's name as it stands inside a sentence: "Bakır" -> "bakır",
// "İyot" -> "iyot".
std::string adKucukHarfle(std::string_view ad)
{
    static constexpr Sozcuk buyukHarfler[] = {{"İ", "i"}, {"Ç", "ç"}, {"Ö", "ö"}, {"Ş", "ş"}, {"Ü", "ü"}, {"I", "ı"}};
    for (const Sozcuk &harfi : buyukHarfler) {
        if (ad.starts_with(harfi.yazi))
            return std::string(harfi.okunus) + std::string(ad.substr(harfi.yazi.size()));
    }
    std::string sonuc(ad);
    if (!sonuc.empty() && sonuc[0] >= 'A' && sonuc[0] <= 'Z')
        sonuc[0] = static_cast<char>(sonuc[0] - 'A' + 'a');
    return sonuc;
}

std::string_view sembolunAdi(std::string_view sembol)
{
    for (const ElementAdi &element : elementAdlari) {
        if (element.Sembol == sembol)
            return element.Ad;
    }
    return {};
}

class Okunus {
public:
    explicit Okunus(std::string_view yazi)
        : kaynak(yazi)
    {
    }

    std::string sonuc()
    {
        while (i < kaynak.size()) {
            if (!(parantez() || birim() || eksi() || ara() || simge(ustSimgeler) || simge(altSimgeler)))
                okunan += kaynak[i++];
        }
        return duzelt(okunan);
    }

private:
    std::string_view kalan() const { return kaynak.substr(i); }
    bool sozcukBasi() const { return i == 0 || kaynak[i - 1] == ' ' || kaynak[i - 1] == '('; }

    // A remark in brackets, or the kelvin and Fahrenheit figures of a
    // temperature, after a comma.
    bool parantez()
    {
        if (kaynak[i] != '(')
            return false;
        const std::size_t son = kaynak.find(')', i);
        if (son == std::string_view::npos)
            return false;
        boslukSil(okunan);
        okunan += ", ";
        okunan += Okunus(kaynak.substr(i + 1, son - i - 1)).sonuc();
        okunan += ' ';
        i = son + 1;
        return true;
    }

    bool birim()
    {
        if (!sozcukBasi())
            return false;
        for (const Sozcuk &birimi : birimler) {
            if (kalan().starts_with(birimi.yazi) && sozcukSonu(birimi.yazi.size()))
                return oku(birimi.yazi.size(), birimi.okunus);
        }
        // A kelvin figure: "K" after a number, never potassium's symbol alone.
        if (kalan().starts_with("K") && i >= 2 && rakam(kaynak[i - 2]) && sozcukSonu(1))
            return oku(1, "kelvin");
        return false;
    }

    bool sozcukSonu(std::size_t uzunluk) const { return i + uzunluk == kaynak.size() || !harf(kaynak[i + uzunluk]); }

    // A minus sign before a figure, not a hyphen inside a word.
    bool eksi()
    {
        if (!sozcukBasi())
            return false;
        for (std::string_view isaret : eksiIsaretleri) {
            if (kalan().starts_with(isaret) && i + isaret.size() < kaynak.size() && rakam(kaynak[i + isaret.size()]))
                return oku(isaret.size(), "eksi ");
        }
        return false;
    }

    // A semicolon as a comma; a hyphen after a name ("Antoine-Jérôme",
    // "Plütonyum-238") as a blank.
    bool ara()
    {
        if (kaynak[i] == ';')
            return oku(1, ",");
        if (kaynak[i] == '-' && i > 0 && harf(kaynak[i - 1]) && i + 1 < kaynak.size()
            && (harf(kaynak[i + 1]) || rakam(kaynak[i + 1])))
            return oku(1, " ");
        return false;
    }

    bool simge(const SimgeTablosu &tablo)
    {
        const SimgeSayisi sayi = simgeSayisiOku(kalan(), tablo);
        if (sayi.sayi >= 0)
            return oku(sayi.uzunluk, " " + sayiOkunusu(sayi.sayi) + " ");
        const Simge *isaret = simgeBul(kalan(), tablo);
        if (isaret == nullptr)
            return false;
        return oku(isaret->yazi.size(), isaret->deger == artiIsareti ? " artı " : " eksi ");
    }

    bool oku(std::size_t uzunluk, std::string_view okunusu)
    {
        okunan += okunusu;
        i += uzunluk;
        return true;
    }

    std::string_view kaynak;
    std::size_t i = 0;
    std::string okunan;
};

// "(294) akb": the mass number of the longest-lived isotope.
std::string kutleNumarasiOkunusu(std::string_view deger)
{
    if (!deger.starts_with('('))
        return {};
    const SimgeSayisi numara = sayiOku(deger.substr(1));
    const std::string_view kalan = deger.substr(1 + numara.uzunluk);
    if (numara.sayi < 0 || !kalan.starts_with(") akb"))
        return {};
    return duzelt("kütle numarası " + std::to_string(numara.sayi) + ", en uzun ömürlü izotopu "
                  + Okunus(kalan.substr(5)).sonuc());
}

// "34 (⁶³Cu)": a neutron count with the isotope it is counted in.
std::string izotopluOkunus(std::string_view deger)
{
    const SimgeSayisi sayi = sayiOku(deger);
    std::string_view kalan = deger.substr(sayi.uzunluk);
    if (sayi.sayi < 0 || !kalan.starts_with(" (") || !kalan.ends_with(')'))
        return {};
    kalan = kalan.substr(2, kalan.size() - 3);
    const SimgeSayisi kutle = simgeSayisiOku(kalan, ustSimgeler);
    const std::string_view ad = sembolunAdi(kalan.substr(kutle.uzunluk));
    if (kutle.sayi < 0 || ad.empty())
        return {};
    return std::to_string(sayi.sayi) + ", " + adKucukHarfle(ad) + " " + sayiOkunusu(kutle.sayi) + " izotopu";
}

} // namespace

std::string kartOkunusu(std::string_view elementAdi)
{
    return std::string(elementAdi) + " kartı";
}

std::string altBaslikOkunusu(std::string_view altBaslik)
{
    const std::string yazi = duzelt(altBaslik);
    for (const Sozcuk &altBasligi : kisaltmaliAltBasliklar) {
        if (yazi == altBasligi.yazi)
            return std::string(altBasligi.okunus);
    }
    return yazi;
}

std::string degerOkunusu(std::string_view deger)
{
    for (auto bicim : {kutleNumarasiOkunusu, izotopluOkunus}) {
        std::string okunus = bicim(deger);
        if (!okunus.empty())
            return okunus;
    }
    return Okunus(deger).sonuc();
}
