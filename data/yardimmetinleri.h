// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The windows a help is written for.
enum class YardimKonusu { Cetvel, Kart, Sinif, Hakkinda, Elektronlar, Egilim };

// The help of one window: the window's name and its keys, one a paragraph.
// Every key a window has is written here, with what it does there.
struct YardimMetni {
    std::string_view PencereAdi;
    std::span<const std::string_view> Tuslar;
};

const YardimMetni &konuYardimi(YardimKonusu konu);
