// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/hucreler.h"

#include <QRgb>

// How the main window draws the element cells: their colours and geometry.

// Caption colour of a cell, and of its word in the category legend.
constexpr QRgb kategoriRengi(Kategori k)
{
    switch (k) {
    case Kategori::Metal: return qRgb(0x00, 0x00, 0xFF);
    case Kategori::Ametal: return qRgb(0x00, 0xFF, 0xFF);
    case Kategori::Soygaz: return qRgb(0xFF, 0x00, 0x00);
    case Kategori::Yarimetal: return qRgb(0x00, 0x80, 0x00);
    }
    return 0;
}

// Tile colour under a cell, and fill of its panel in the state legend.
constexpr QRgb halRengi(Hal h)
{
    switch (h) {
    case Hal::Kati: return qRgb(0x00, 0x00, 0xA0);
    case Hal::Sivi: return qRgb(0x00, 0xBF, 0x00);
    case Hal::Gaz: return qRgb(0xFF, 0x00, 0x00);
    case Hal::Yapay: return qRgb(0xFF, 0x6A, 0xFF);
    }
    return 0;
}

// Cell geometry in the main window, in 96-dpi pixels.
inline constexpr int hucreBoyu = 35;
inline constexpr int hucreAdimi = 39; // cell pitch; also the side of a tile
inline constexpr int hucreKenari = 2; // tile margin around a cell

constexpr int hucreSol(int sutun)
{
    return 63 + hucreAdimi * (sutun - 1);
}
constexpr int hucreUst(int satir)
{
    if (satir == 8)
        return 371;
    if (satir == 9)
        return 410;
    return 77 + hucreAdimi * (satir - 1);
}
