#pragma once

// Small GIF files for the animation tests, written with giflib.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QStringList>

#include <gif_lib.h>

#include <vector>

// The palette of the samples: each pixel is written as a letter.
//   k red, y green, m blue, b white, '.' the transparent index
struct OrnekKare {
    QRect alan;
    QStringList satirlar; // alan.height() rows of alan.width() letters
    int gecikme = 10;     // 1/100 s
    int birakma = DISPOSE_DO_NOT;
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

inline int gifeYaz(GifFileType *gif, const GifByteType *veri, int uzunluk)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(veri), uzunluk);
    return uzunluk;
}

inline QByteArray ornekGif(QSize boyut, const QList<OrnekKare> &kareler)
{
    QByteArray sonuc;
    int hata = 0;
    GifFileType *gif = EGifOpen(&sonuc, gifeYaz, &hata);
    EGifSetGifVersion(gif, true);
    GifColorType renkler[8] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}};
    ColorMapObject *harita = GifMakeMapObject(8, renkler);
    EGifPutScreenDesc(gif, boyut.width(), boyut.height(), 3, 0, harita);
    GifFreeMapObject(harita);
    for (const OrnekKare &kare : kareler) {
        const GraphicsControlBlock denetim{kare.birakma, false, kare.gecikme, ornekSaydami};
        GifByteType uzanti[4];
        EGifGCBToExtension(&denetim, uzanti);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, uzanti);
        EGifPutImageDesc(gif, kare.alan.left(), kare.alan.top(), kare.alan.width(), kare.alan.height(), false,
                         nullptr);
        for (const QString &satir : kare.satirlar) {
            std::vector<GifPixelType> pikseller;
            for (const QChar harf : satir)
                pikseller.push_back(GifPixelType(ornekRengi(harf)));
            EGifPutLine(gif, pikseller.data(), int(pikseller.size()));
        }
    }
    EGifCloseFile(gif, &hata);
    return sonuc;
}

// A frame of one letter all over its rectangle.
inline OrnekKare duzKare(QRect alan, char harf, int gecikme = 10, int birakma = DISPOSE_DO_NOT)
{
    return {alan, QStringList(alan.height(), QString(alan.width(), QLatin1Char(harf))), gecikme, birakma};
}
