#include "ui/controls/gifanimator.h"

#include <QFile>
#include <QPainter>
#include <QTimerEvent>

#include <gif_lib.h>

#include <algorithm>
#include <climits>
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

// Reads a GIF one frame at a time, in file order.
class GifAnimator::Cozucu {
public:
    explicit Cozucu(const QByteArray &gifVerisi)
        : veri(gifVerisi)
    {
        int hata = 0;
        gif = DGifOpen(&okuyucu, oku, &hata);
        if (gif)
            genelRenkler = renkTablosu(gif->SColorMap);
    }
    ~Cozucu()
    {
        int hata = 0;
        if (gif)
            DGifCloseFile(gif, &hata);
    }
    Cozucu(const Cozucu &) = delete;
    Cozucu &operator=(const Cozucu &) = delete;

    QSize boyut() const { return gif ? QSize(gif->SWidth, gif->SHeight) : QSize(); }

    // The next frame; nothing at the end of the file or where it is damaged.
    std::optional<Kare> sonraki()
    {
        GifRecordType tur = UNDEFINED_RECORD_TYPE;
        while (gif && DGifGetRecordType(gif, &tur) == GIF_OK) {
            if (tur == IMAGE_DESC_RECORD_TYPE)
                return kareOku();
            if (tur == TERMINATE_RECORD_TYPE || (tur == EXTENSION_RECORD_TYPE && !uzantiOku()))
                break;
        }
        return std::nullopt;
    }

private:
    // Keeps the graphics control block, which applies to the next frame.
    bool uzantiOku()
    {
        int kod = 0;
        GifByteType *blok = nullptr;
        if (DGifGetExtension(gif, &kod, &blok) != GIF_OK)
            return false;
        if (kod == GRAPHICS_EXT_FUNC_CODE && blok)
            DGifExtensionToGCB(blok[0], blok + 1, &denetim);
        while (blok) {
            if (DGifGetExtensionNext(gif, &blok) != GIF_OK)
                return false;
        }
        return true;
    }

    std::optional<Kare> kareOku()
    {
        if (DGifGetImageDesc(gif) != GIF_OK)
            return std::nullopt;
        const GifImageDesc &tanim = gif->Image;
        if (tanim.Width <= 0 || tanim.Height <= 0 || tanim.Width > INT_MAX / tanim.Height)
            return std::nullopt;
        Kare kare;
        kare.alan = QRect(tanim.Left, tanim.Top, tanim.Width, tanim.Height);
        kare.pikseller = QByteArray(qsizetype(tanim.Width) * tanim.Height, Qt::Uninitialized);
        auto satir = [&](int y) { return reinterpret_cast<GifPixelType *>(kare.pikseller.data()) + qsizetype(y) * tanim.Width; };
        if (tanim.Interlace) {
            // Rows come in four passes: every 8th from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
            constexpr int ilk[] = {0, 4, 2, 1};
            constexpr int adim[] = {8, 8, 4, 2};
            for (int gecis = 0; gecis < 4; ++gecis) {
                for (int y = ilk[gecis]; y < tanim.Height; y += adim[gecis]) {
                    if (DGifGetLine(gif, satir(y), tanim.Width) != GIF_OK)
                        return std::nullopt;
                }
            }
        } else if (DGifGetLine(gif, satir(0), tanim.Width * tanim.Height) != GIF_OK) {
            return std::nullopt;
        }
        kare.renkler = tanim.ColorMap ? renkTablosu(tanim.ColorMap) : genelRenkler;
        kare.saydamRenk = denetim.TransparentColor;
        kare.gecikme = std::clamp(denetim.DelayTime * 10, enKisaGecikme, enUzunGecikme);
        kare.birakma = denetim.DisposalMode;
        denetim = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        return kare;
    }

    QByteArray veri;
    Okuyucu okuyucu{veri};
    GifFileType *gif = nullptr;
    QList<QRgb> genelRenkler;
    GraphicsControlBlock denetim{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
};

bool GifAnimator::Akis::kareHazir(size_t i)
{
    while (kareler.size() <= i && cozucu) {
        if (std::optional<Kare> kare = cozucu->sonraki())
            kareler.push_back(std::move(*kare));
        else
            cozucu.reset();
    }
    return i < kareler.size();
}

size_t GifAnimator::Akis::tumKareler()
{
    while (kareHazir(kareler.size())) {
    }
    return kareler.size();
}

GifAnimator::Akis GifAnimator::ac(const QByteArray &veri)
{
    Akis akis;
    akis.cozucu = std::make_unique<Cozucu>(veri);
    akis.boyut = akis.cozucu->boyut();
    if (akis.boyut.isEmpty() || !akis.kareHazir(0))
        return Akis{};
    return akis;
}

GifAnimator::~GifAnimator() = default;

int GifAnimator::kareSayisi() const
{
    return int(birKat.tumKareler());
}

int GifAnimator::gecikme(int i) const
{
    return birKat.kareHazir(size_t(i)) ? birKat.kareler[size_t(i)].gecikme : 0;
}

bool GifAnimator::yukle(const QByteArray &veri, const QByteArray &ikiKatVeri)
{
    birKat = ac(veri);
    ikiKatVerisi = ikiKatVeri;
    ikiKat.reset();

    gecerliKare = 0;
    tuval = QImage();
    oncekiAlan = QImage();
    tuvalinAkisi = nullptr;
    if (!birKat.kareler.empty())
        kareyeGetir(0);
    zamanlayici.stop();
    if (gosterildi)
        zamanlayiciyiKur();
    update();
    return !birKat.kareler.empty();
}

const GifAnimator::Akis &GifAnimator::ikiKatAkisi() const
{
    if (!ikiKat) {
        ikiKat = ikiKatVerisi.isEmpty() ? Akis{} : ac(ikiKatVerisi);
        if (ikiKat->tumKareler() != birKat.tumKareler())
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
    if (birKat.kareler.empty())
        return;
    gecerliKare = birKat.kareHazir(size_t(gecerliKare) + 1) ? gecerliKare + 1 : 0;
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
    if (birKat.kareHazir(1))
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
    if (birKat.kareler.empty())
        return;
    if (tuvalinAkisi != &kullanilacakAkis())
        kareyeGetir(gecerliKare);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), resimBoyu()), tuval);
}
