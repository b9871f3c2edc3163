// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/sayibicimi.h"

#include <charconv>
#include <system_error>

std::string sayiMetni(float deger)
{
    // std::to_chars with chars_format::fixed and no precision yields the
    // shortest fixed-point text that reads back to the same float: no
    // exponent, no grouping, '.' as separator, '-' for negatives and a
    // leading "0" below 1. Whole values come without a point, so ".0" is
    // added to keep at least one digit after it.
    char tampon[64];
    const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::fixed);
    if (sonuc.ec != std::errc())
        return std::string(); // unreachable for the finite figures of the table
    std::string metin(tampon, sonuc.ptr);
    if (metin.find('.') == std::string::npos)
        metin += ".0";
    return metin;
}

std::string sicaklikMetni(float celsius)
{
    const double c = celsius;
    const float kelvin = static_cast<float>(c + 273.15);
    const float fahrenheit = static_cast<float>(c * 1.8 + 32.0);
    // "\u00B0" is the degree sign, written in UTF-8.
    return sayiMetni(celsius) + " \u00B0C (" + sayiMetni(kelvin) + " \u00B0K, " + sayiMetni(fahrenheit) + " \u00B0F)";
}
