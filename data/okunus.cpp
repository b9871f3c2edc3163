// SPDX-License-Identifier: GPL-3.0-or-later
// Number words as the Turkish Language Association writes them (TDK, Yazım
// Kılavuzu: "on bir", "yüz on sekiz", "bininci"), each word apart.
#include "data/okunus.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 10> birler{"",    "bir",  "iki",  "üç",    "dört",
                                                  "beş", "altı", "yedi", "sekiz", "dokuz"};
constexpr std::array<std::string_view, 10> onlar{"",     "on",     "yirmi",  "otuz",   "kırk",
                                                 "elli", "altmış", "yetmiş", "seksen", "doksan"};

void ekle(std::string &yazi, std::string_view sozcuk)
{
    if (sozcuk.empty())
        return;
    if (!yazi.empty())
        yazi += ' ';
    yazi += sozcuk;
}

// 1 to 999; "yüz", not "bir yüz".
std::string yuzlere(int sayi)
{
    std::string yazi;
    const int yuz = sayi / 100;
    if (yuz > 1)
        ekle(yazi, birler[size_t(yuz)]);
    if (yuz > 0)
        ekle(yazi, "yüz");
    ekle(yazi, onlar[size_t(sayi / 10 % 10)]);
    ekle(yazi, birler[size_t(sayi % 10)]);
    return yazi;
}

// The last vowel of a word, in UTF-8.
std::string_view sonUnlu(std::string_view sozcuk)
{
    static constexpr std::string_view unluler[] = {"a", "e", "ı", "i", "o", "ö", "u", "ü"};
    for (size_t son = sozcuk.size(); son > 0; --son)
        for (const std::string_view u : unluler)
            if (son >= u.size() && sozcuk.substr(son - u.size(), u.size()) == u)
                return u;
    return "e";
}

} // namespace

std::string sayiOkunusu(int sayi)
{
    if (sayi <= 0)
        return "sıfır";
    std::string yazi;
    const int bin = sayi / 1000;
    if (bin > 1)
        yazi = yuzlere(bin);
    if (bin > 0)
        ekle(yazi, "bin");
    if (sayi % 1000)
        ekle(yazi, yuzlere(sayi % 1000));
    return yazi;
}

// The suffix -(I)ncI in the four-way vowel harmony, without its first vowel
// after a vowel ("altıncı", "ikinci"); "dört" softens to "dörd".
std::string siraOkunusu(int sayi)
{
    std::string yazi = sayiOkunusu(sayi);
    const std::string_view u = sonUnlu(yazi);
    const bool kalin = u == "a" || u == "ı" || u == "o" || u == "u";
    const bool yuvarlak = u == "o" || u == "u" || u == "ö" || u == "ü";
    const std::string_view unlu = kalin ? (yuvarlak ? "u" : "ı") : (yuvarlak ? "ü" : "i");
    if (std::string_view(yazi).ends_with("dört"))
        yazi.back() = 'd';
    if (!std::string_view(yazi).ends_with(u))
        yazi += unlu;
    return yazi.append("nc").append(unlu);
}
