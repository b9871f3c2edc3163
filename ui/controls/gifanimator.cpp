#include "ui/controls/gifanimator.h"

#include <QFile>
#include <QPainter>
#include <QTimerEvent>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int enKisaGecikme = 50;    // ms
constexpr int enUzunGecikme = 10000; // ms

// giflib reads the GIF through this, from bytes in memory.
struct Okuyucu {
    const QByteArray &veri;
    qsizetype konum = 0;
};

int oku(GifFileType *gif, GifByteType *hedef, int istenen)
{
    auto *okuyucu = static_cast<Okuyucu *>(gif->UserData);
    const int n = int(std::min<qsizetype>(istenen, okuyucu->veri.size() - okuyucu->konum));
    std::memcpy(hedef, okuyucu->veri.constData() + okuyucu->konum, size_t(n));
    okuyucu->konum += n;
    return n;
}

QList<QRgb> renkTablosu(const ColorMapObject *harita)
{
    QList<QRgb> renkler;
    if (!harita)
        return renkler;
    renkler.reserve(harita->ColorCount);
    for (int i = 0; i < harita->ColorCount; ++i) {
        const GifColorType &renk = harita->Colors[i];
        renkler << qRgb(renk.Red, renk.Green, renk.Blue);
    }
    return renkler;
}

QByteArray dosyaIcerigi(const QString &dosya)
{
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

GifAnimator::Akis GifAnimator::coz(const QByteArray &veri)
{
    Akis akis;
    Okuyucu okuyucu{veri};
    int hata = 0;
    GifFileType *gif = DGifOpen(&okuyucu, oku, &hata);
    if (!gif)
        return akis;
    if (DGifSlurp(gif) == GIF_OK) {
        akis.boyut = QSize(gif->SWidth, gif->SHeight);
        const QList<QRgb> genelRenkler = renkTablosu(gif->SColorMap);
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage &resim = gif->SavedImages[i];
            const GifImageDesc &tanim = resim.ImageDesc;
            GraphicsControlBlock denetim{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
            DGifSavedExtensionToGCB(gif, i, &denetim);
            Kare kare;
            kare.alan = QRect(tanim.Left, tanim.Top, tanim.Width, tanim.Height);
            kare.pikseller = QByteArray(reinterpret_cast<const char *>(resim.RasterBits), tanim.Width * tanim.Height);
            kare.renkler = tanim.ColorMap ? renkTablosu(tanim.ColorMap) : genelRenkler;
            kare.saydamRenk = denetim.TransparentColor;
            kare.gecikme = std::clamp(denetim.DelayTime * 10, enKisaGecikme, enUzunGecikme);
            kare.birakma = denetim.DisposalMode;
            akis.kareler.push_back(std::move(kare));
        }
    }
    DGifCloseFile(gif, &hata);
    if (akis.boyut.isEmpty())
        akis.kareler.clear();
    return akis;
}

bool GifAnimator::yukle(const QByteArray &veri, const QByteArray &ikiKatVeri)
{
    birKat = coz(veri);
    ikiKatVerisi = ikiKatVeri;
    ikiKat.reset();

    gecerliKare = 0;
    tuval = QImage();
    oncekiAlan = QImage();
    tuvalinAkisi = nullptr;
    if (kareSayisi() > 0)
        kareyeGetir(0);
    zamanlayici.stop();
    if (gosterildi)
        zamanlayiciyiKur();
    update();
    return kareSayisi() > 0;
}

const GifAnimator::Akis &GifAnimator::ikiKatAkisi() const
{
    if (!ikiKat) {
        ikiKat = ikiKatVerisi.isEmpty() ? Akis{} : coz(ikiKatVerisi);
        if (ikiKat->kareler.size() != birKat.kareler.size())
            ikiKat = Akis{};
    }
    return *ikiKat;
}

const GifAnimator::Akis &GifAnimator::kullanilacakAkis() const
{
    return devicePixelRatioF() > 1 && ikiKatVar() ? *ikiKat : birKat;
}

// Composes frames 0 to hedef afresh from the stream that suits the screen.
void GifAnimator::kareyeGetir(int hedef)
{
    const Akis &akis = kullanilacakAkis();
    for (int i = 0; i <= hedef; ++i)
        kareCiz(akis, i);
    tuvalinAkisi = &akis;
}

// Draws frame i over the picture that frame i - 1 left behind.
void GifAnimator::kareCiz(const Akis &akis, int i)
{
    if (i == 0) {
        tuval = QImage(akis.boyut, QImage::Format_ARGB32_Premultiplied);
        tuval.fill(Qt::transparent);
    } else {
        const Kare &onceki = akis.kareler[size_t(i - 1)];
        const QRect oncekiYer = onceki.alan & tuval.rect();
        QPainter painter(&tuval);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (onceki.birakma == DISPOSE_BACKGROUND)
            painter.fillRect(oncekiYer, Qt::transparent);
        else if (onceki.birakma == DISPOSE_PREVIOUS && !oncekiAlan.isNull())
            painter.drawImage(oncekiYer.topLeft(), oncekiAlan);
    }

    const Kare &kare = akis.kareler[size_t(i)];
    const QRect yer = kare.alan & tuval.rect();
    oncekiAlan = kare.birakma == DISPOSE_PREVIOUS ? tuval.copy(yer) : QImage();
    for (int y = yer.top(); y <= yer.bottom(); ++y) {
        const auto *kaynak = reinterpret_cast<const uchar *>(kare.pikseller.constData())
            + (y - kare.alan.top()) * kare.alan.width() + (yer.left() - kare.alan.left());
        auto *hedef = reinterpret_cast<QRgb *>(tuval.scanLine(y)) + yer.left();
        for (int x = 0; x < yer.width(); ++x) {
            const int renk = kaynak[x];
            if (renk != kare.saydamRenk && renk < kare.renkler.size())
                hedef[x] = kare.renkler[renk];
        }
    }
}

void GifAnimator::sonrakiKare()
{
    if (kareSayisi() == 0)
        return;
    gecerliKare = (gecerliKare + 1) % kareSayisi();
    const Akis &akis = kullanilacakAkis();
    if (tuvalinAkisi == &akis)
        kareCiz(akis, gecerliKare);
    else
        kareyeGetir(gecerliKare);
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
    if (tuvalinAkisi != &kullanilacakAkis())
        kareyeGetir(gecerliKare);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), resimBoyu()), tuval);
}
