// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/gifanimator.h"

#include "ui/gorunum.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int enKisaGecikme = 50;    // ms
constexpr int enUzunGecikme = 10000; // ms

// Walks the blocks of a GIF in memory; every read is checked against its end.
class BlokOkuyucu {
public:
    explicit BlokOkuyucu(const QByteArray &dosya)
        : veri(dosya)
    {
    }

    bool yeter(qsizetype n) const { return konum + n <= veri.size(); }
    // The byte, and the little-endian 16-bit word, at `i` past the position (inside yeter()).
    int bayt(qsizetype i) const { return uchar(veri[konum + i]); }
    int kelime(qsizetype i) const { return bayt(i) | bayt(i + 1) << 8; }

    bool atla(qsizetype n)
    {
        if (!yeter(n))
            return false;
        konum += n;
        return true;
    }

    // Skips a chain of data sub-blocks and the empty block that ends it.
    bool altBloklariAtla()
    {
        while (yeter(1)) {
            const int uzunluk = bayt(0);
            if (!atla(1 + uzunluk))
                return false;
            if (uzunluk == 0)
                return true;
        }
        return false;
    }

private:
    const QByteArray &veri;
    qsizetype konum = 0;
};

// The size of a colour table that a flags byte announces, in bytes.
int renkTablosuBoyu(int bayraklar)
{
    return bayraklar & 0x80 ? 3 << ((bayraklar & 0x07) + 1) : 0;
}

// A GIF's screen size and the frames it holds whole, from its blocks alone
// (no pixel is decoded). Qt's reader would hand out a frame that the end of
// the file cuts short, and reads delays under 20 ms as 100 ms; the animation
// plays neither.
struct KareBilgisi {
    int gecikme = 0; // 1/100 s
    int birakma = 0; // disposal method
    QRect alan;
};
struct GifYapisi {
    QSize ekran;
    std::vector<KareBilgisi> kareler;
};

GifYapisi gifYapisi(const QByteArray &veri)
{
    GifYapisi yapi;
    BlokOkuyucu okuyucu(veri);
    if (!(veri.startsWith("GIF87a") || veri.startsWith("GIF89a")) || !okuyucu.atla(6) || !okuyucu.yeter(7))
        return yapi;
    const QSize ekran(okuyucu.kelime(0), okuyucu.kelime(2));
    if (ekran.isEmpty() || !okuyucu.atla(7 + renkTablosuBoyu(okuyucu.bayt(4))))
        return yapi;
    yapi.ekran = ekran;

    KareBilgisi kare; // the next frame's, from its graphics control block
    while (okuyucu.yeter(1)) {
        if (okuyucu.bayt(0) == 0x21 && okuyucu.yeter(3)) {
            // An extension: its label, then sub-blocks.
            if (okuyucu.bayt(1) == 0xF9 && okuyucu.bayt(2) >= 4 && okuyucu.yeter(7)) {
                kare.birakma = okuyucu.bayt(3) >> 2 & 0x07;
                kare.gecikme = okuyucu.kelime(4);
            }
            if (!okuyucu.atla(2) || !okuyucu.altBloklariAtla())
                break;
        } else if (okuyucu.bayt(0) == 0x2C && okuyucu.yeter(10)) {
            // A frame: its descriptor, colours, LZW code size and data.
            kare.alan = QRect(okuyucu.kelime(1), okuyucu.kelime(3), okuyucu.kelime(5), okuyucu.kelime(7));
            if (kare.alan.isEmpty() || !okuyucu.atla(10 + renkTablosuBoyu(okuyucu.bayt(9)) + 1)
                || !okuyucu.altBloklariAtla())
                break;
            yapi.kareler.push_back(kare);
            kare = KareBilgisi();
        } else {
            break; // the trailer, or damage
        }
    }
    return yapi;
}

// A frame's change, held as 8-bit colour indices where that loses nothing
// (an opaque GIF frame has at most 256 colours).
QImage kucukYama(const QImage &yama)
{
    if (yama.hasAlphaChannel())
        return yama;
    const QImage indeksli = yama.convertToFormat(QImage::Format_Indexed8);
    return indeksli.colorCount() < 256 ? indeksli : yama;
}

// Copies a patch into a 32-bit picture at `yer`, row by row: a painter
// would take several times as long as all the rest of a tick.
void yamayiKoy(QImage &resim, QPoint yer, const QImage &yama)
{
    const QList<QRgb> renkler = yama.colorTable();
    const int genislik = yama.width();
    uchar *hedefSatir = resim.bits() + qsizetype(yer.y()) * resim.bytesPerLine();
    const uchar *kaynak = yama.constBits();
    for (int y = 0; y < yama.height(); ++y, hedefSatir += resim.bytesPerLine(), kaynak += yama.bytesPerLine()) {
        auto *hedef = reinterpret_cast<QRgb *>(hedefSatir) + yer.x();
        if (renkler.isEmpty()) {
            std::memcpy(hedef, kaynak, size_t(genislik) * sizeof(QRgb));
            continue;
        }
        for (int x = 0; x < genislik; ++x)
            hedef[x] = renkler[kaynak[x]];
    }
}

bool tumuOpak(const QImage &resim)
{
    if (!resim.hasAlphaChannel())
        return true;
    for (int y = 0; y < resim.height(); ++y) {
        const auto *satir = reinterpret_cast<const QRgb *>(resim.constScanLine(y));
        if (!std::all_of(satir, satir + resim.width(), [](QRgb p) { return qAlpha(p) == 255; }))
            return false;
    }
    return true;
}

QByteArray dosyaIcerigi(const QString &dosya)
{
    if (const QByteArray yerinde = yerindekiKaynak(dosya); !yerinde.isNull())
        return yerinde;
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "logo.gif" -> "logo@2x.gif"
QString ikiKatAdi(const QString &dosya)
{
    const qsizetype nokta = dosya.lastIndexOf(QLatin1Char('.'));
    return nokta < 0 ? dosya + QStringLiteral("@2x") : dosya.left(nokta) + QStringLiteral("@2x") + dosya.mid(nokta);
}

} // namespace

GifAnimator::Akis::Akis(const QByteArray &dosya)
    : veri(dosya)
{
    const GifYapisi yapi = gifYapisi(veri);
    ekran = yapi.ekran;
    const QRect tum(QPoint(0, 0), ekran);
    for (size_t i = 0; i < yapi.kareler.size(); ++i) {
        gecikmeler.push_back(std::clamp(yapi.kareler[i].gecikme * 10, enKisaGecikme, enUzunGecikme));
        // A frame changes its own rectangle, and the one the frame before it
        // restores to the background or to what it covered.
        const bool oncekiSilinir = i > 0 && (yapi.kareler[i - 1].birakma == 2 || yapi.kareler[i - 1].birakma == 3);
        const QRect alan = i == 0 ? tum : yapi.kareler[i].alan | (oncekiSilinir ? yapi.kareler[i - 1].alan : QRect());
        degisenAlanlar.push_back(alan & tum);
    }
    aygit.setBuffer(&this->veri);
}

GifAnimator::Akis::~Akis() = default;

void GifAnimator::Akis::bastan()
{
    okuyucu.reset();
    aygit.close();
    aygit.open(QIODevice::ReadOnly);
    // The format is named, and not guessed, so that Qt asks no other image plugin.
    okuyucu = std::make_unique<QImageReader>(&aygit, "gif");
    okuyucu->setAutoDetectImageFormat(false);
    okunan = -1;
}

QImage GifAnimator::Akis::kare(int i)
{
    if (i < 0 || i >= kareSayisi())
        return {};
    if (i != gosterilen) {
        if (size_t(i) < yamalar.size() && (i == 0 || i == gosterilen + 1))
            yamaIle(i);
        else if (!cozerek(i))
            return {};
    }
    return sonKare;
}

// Frame i as the first pass left it: frame 0 whole, a later frame as its
// change over the frame before it.
void GifAnimator::Akis::yamaIle(int i)
{
    if (i == 0)
        sonKare = yamalar[0];
    else
        yamayiKoy(sonKare, degisenAlanlar[size_t(i)].topLeft(), yamalar[size_t(i)]);
    gosterilen = i;
}

// Frame i decoded by Qt. The first time a frame goes by, its change is kept,
// so that later passes compose it from memory instead of decoding it again.
bool GifAnimator::Akis::cozerek(int i)
{
    if (!okuyucu || i <= okunan)
        bastan();
    while (okunan < i) {
        QImage resim;
        if (!okuyucu->read(&resim)) {
            gecikmeler.resize(size_t(okunan + 1));
            return false;
        }
        ++okunan;
        // Qt gives an opaque picture as RGB32, one with transparency as ARGB32.
        sonKare = resim.hasAlphaChannel() ? resim.convertToFormat(QImage::Format_ARGB32_Premultiplied) : resim;
        if (size_t(okunan) == yamalar.size()) {
            yamalar.push_back(okunan == 0 ? sonKare : kucukYama(sonKare.copy(degisenAlanlar[size_t(okunan)])));
            opaklar.push_back(tumuOpak(sonKare));
        }
    }
    gosterilen = i;
    if (yamalar.size() == size_t(kareSayisi()))
        okuyucu.reset(); // every frame is at hand
    return true;
}

void GifAnimator::Akis::hepsiniCoz()
{
    if (yamalar.size() == size_t(kareSayisi()))
        return;
    const int gecerli = gosterilen;
    cozerek(kareSayisi() - 1);
    // Back to the frame shown, composed from the patches as a pass does.
    for (int i = 0; i <= gecerli && i < kareSayisi(); ++i)
        yamaIle(i);
}

GifAnimator::GifAnimator(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

GifAnimator::GifAnimator(const QString &dosya, QWidget *parent)
    : GifAnimator(parent)
{
    yukle(dosyaIcerigi(dosya), dosyaIcerigi(ikiKatAdi(dosya)));
}

GifAnimator::~GifAnimator() = default;

bool GifAnimator::yukle(const QByteArray &veri, const QByteArray &ikiKatVeri)
{
    birKat = std::make_unique<Akis>(veri);
    birKat->kare(0); // a first frame Qt cannot decode leaves nothing to play
    hepsiCozulecek = true;
    ikiKatVerisi = ikiKatVeri;
    ikiKat.reset();

    gecerliKare = 0;
    tuval = QImage();
    tuvalinAkisi = nullptr;
    if (kareSayisi() > 0)
        kareyiAl();
    else
        opaklikAyarla();
    zamanlayici.stop();
    if (gosterildi)
        zamanlayiciyiKur();
    update();
    return kareSayisi() > 0;
}

GifAnimator::Akis *GifAnimator::ikiKatAkisi() const
{
    if (!ikiKat)
        ikiKat = ikiKatVerisi.isEmpty() ? nullptr : std::make_unique<Akis>(ikiKatVerisi);
    Akis *akis = ikiKat->get();
    return akis && akis->kareSayisi() == kareSayisi() ? akis : nullptr;
}

GifAnimator::Akis *GifAnimator::kullanilacakAkis() const
{
    Akis *ikiKatli = devicePixelRatioF() > 1 ? ikiKatAkisi() : nullptr;
    return ikiKatli ? ikiKatli : birKat.get();
}

// The current frame from the stream that suits the screen. Where Qt cannot
// decode it, that stream ends before it and the loop starts again.
void GifAnimator::kareyiAl()
{
    tuval = QImage(); // let go of it first, so that the stream patches it where it is
    tuval = kullanilacakAkis()->kare(gecerliKare);
    if (tuval.isNull()) {
        gecerliKare = 0;
        tuval = kullanilacakAkis()->kare(0);
    }
    tuvalinAkisi = kullanilacakAkis();
    opaklikAyarla();
}

// Where the frame covers the whole control, nothing under it need be painted
// first. A scale that is not whole would blend the picture's edges with what is under it.
void GifAnimator::opaklikAyarla()
{
    const qreal oran = devicePixelRatioF();
    const bool kaplar = tuvalinAkisi && tuvalinAkisi->opak(gecerliKare) && oran == std::floor(oran)
        && QRect(QPoint(0, 0), resimBoyu()).contains(rect());
    setAttribute(Qt::WA_OpaquePaintEvent, kaplar);
}

void GifAnimator::resizeEvent(QResizeEvent *event)
{
    opaklikAyarla();
    QAbstractButton::resizeEvent(event);
}

void GifAnimator::sonrakiKare()
{
    if (kareSayisi() == 0)
        return;
    gecerliKare = gecerliKare + 1 < kareSayisi() ? gecerliKare + 1 : 0;
    kareyiAl();
    update();
    emit kareDegisti(gecerliKare);
}

void GifAnimator::zamanlayiciyiKur()
{
    if (kareSayisi() > 1)
        zamanlayici.start(gecikme(gecerliKare), Qt::CoarseTimer, this);
}

void GifAnimator::showEvent(QShowEvent *event)
{
    if (!gosterildi) {
        gosterildi = true;
        zamanlayiciyiKur();
    }
    QAbstractButton::showEvent(event);
}

void GifAnimator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != zamanlayici.timerId()) {
        QAbstractButton::timerEvent(event);
        return;
    }
    sonrakiKare();
    zamanlayiciyiKur();
}

void GifAnimator::paintEvent(QPaintEvent *)
{
    if (kareSayisi() == 0)
        return;
    if (tuvalinAkisi != kullanilacakAkis())
        kareyiAl();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), resimBoyu()), tuval);
    if (hepsiCozulecek) {
        // The other frames are decoded as soon as the first one is on the
        // screen, so that playing them decodes nothing.
        hepsiCozulecek = false;
        QMetaObject::invokeMethod(
            this, [this] { kullanilacakAkis()->hepsiniCoz(); }, Qt::QueuedConnection);
    }
}
