// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/hucreler.h"

#include <QRgb>

#include <iterator>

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

// The colour of a figure in a trend view, t from 0 (the smallest) to 1 (the
// largest): the viridis scale (S. van der Walt and N. Smith, matplotlib,
// 2015), even in lightness and readable with every common colour blindness,
// from its values at every tenth (the scale's table, option_d.py of the
// BIDS colormap repository).
inline QRgb olcekRengi(double t)
{
    static constexpr QRgb duraklar[] = {0x440154, 0x482475, 0x414487, 0x355F8D, 0x2A788E, 0x21918C,
                                        0x22A884, 0x44BF70, 0x7AD151, 0xBDDF26, 0xFDE725};
    constexpr int son = int(std::size(duraklar)) - 1;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const int i = t >= 1 ? son - 1 : int(t * son);
    const double k = t * son - i;
    const auto kanal = [&](int kaydir) {
        const int a = int(duraklar[i] >> kaydir & 0xFF);
        const int b = int(duraklar[i + 1] >> kaydir & 0xFF);
        return int(a + (b - a) * k + 0.5);
    };
    return qRgb(kanal(16), kanal(8), kanal(0));
}

// An element without a figure in a trend view: a grey hatching, no colour of
// the scale.
inline constexpr QRgb bilinmeyenZemini = qRgb(0xD8, 0xD8, 0xD8);
inline constexpr QRgb bilinmeyenTarasi = qRgb(0x80, 0x80, 0x80);
