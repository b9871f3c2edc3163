// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small GIF files for the animation tests, written byte by byte.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QStringList>

#include <algorithm>

// What becomes of a frame's rectangle before the next frame is drawn (the
// GIF's disposal method).
enum Birakma { birakmaBelirsiz = 0, yerindeBirak = 1, zemineDon = 2, oncekineDon = 3 };

// The palette of the samples: each pixel is written as a letter.
//   k red, y green, m blue, b white, '.' the transparent index
struct OrnekKare {
    QRect alan;
    QStringList satirlar; // alan.height() rows of alan.width() letters
    int gecikme = 10;     // 1/100 s
    int birakma = yerindeBirak;
};

inline int ornekRengi(QChar harf)
{
    switch (harf.unicode()) {
    case 'k': return 0;
    case 'y': return 1;
    case 'm': return 2;
    case 'b': return 3;
    default: return 4;
    }
}
inline constexpr int ornekSaydami = 4;

inline void kelimeEkle(QByteArray &gif, int deger)
{
    gif.append(char(deger & 0xFF)).append(char(deger >> 8));
}

// The pixels of a frame as LZW data of 3-bit colours: every code is 4 bits
// wide, because a clear code comes before each run of six pixels, before
// the decoder's table could outgrow 4-bit codes.
inline QByteArray lzwVerisi(const OrnekKare &kare)
{
    constexpr int temizle = 8;
    constexpr int bitir = 9;
    QList<int> kodlar;
    int sayac = 0;
    for (const QString &satir : kare.satirlar) {
        for (const QChar harf : satir) {
            if (sayac++ % 6 == 0)
                kodlar << temizle;
            kodlar << ornekRengi(harf);
        }
    }
    kodlar << bitir;
    QByteArray baytlar((kodlar.size() + 1) / 2, '\0');
    for (int i = 0; i < kodlar.size(); ++i)
        baytlar[i / 2] = char(baytlar[i / 2] | kodlar[i] << (i % 2 * 4));
    return baytlar;
}

inline QByteArray ornekGif(QSize boyut, const QList<OrnekKare> &kareler)
{
    QByteArray gif("GIF89a");
    kelimeEkle(gif, boyut.width());
    kelimeEkle(gif, boyut.height());
    gif.append(char(0xA2)).append('\0').append('\0'); // a global table of 8 colours
    const QByteArray renkler("\xFF\0\0"
                             "\0\xFF\0"
                             "\0\0\xFF"
                             "\xFF\xFF\xFF",
                             12);
    gif.append(renkler).append(QByteArray(12, '\0'));
    for (const OrnekKare &kare : kareler) {
        gif.append("\x21\xF9\x04", 3).append(char(kare.birakma << 2 | 1)); // graphics control, transparency on
        kelimeEkle(gif, kare.gecikme);
        gif.append(char(ornekSaydami)).append('\0');
        gif.append('\x2C');
        for (const int deger : {kare.alan.left(), kare.alan.top(), kare.alan.width(), kare.alan.height()})
            kelimeEkle(gif, deger);
        gif.append('\0').append('\x03'); // no own colours, not interlaced; 3-bit LZW
        const QByteArray veri = lzwVerisi(kare);
        for (qsizetype i = 0; i < veri.size(); i += 255)
            gif.append(char(std::min<qsizetype>(255, veri.size() - i))).append(veri.mid(i, 255));
        gif.append('\0');
    }
    return gif.append('\x3B');
}

// A frame of one letter all over its rectangle.
inline OrnekKare duzKare(QRect alan, char harf, int gecikme = 10, int birakma = yerindeBirak)
{
    return {alan, QStringList(alan.height(), QString(alan.width(), QLatin1Char(harf))), gecikme, birakma};
}
