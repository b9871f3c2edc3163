#include "ui/controls/gifanimator.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr int enKisaGecikme = 50;    // ms
constexpr int enUzunGecikme = 10000; // ms

// Walks the blocks of a GIF in memory; every read is checked against its end.
class BlokOkuyucu {
public:
    explicit BlokOkuyucu(const QByteArray &veri)
        : veri(veri)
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

// A GIF's screen size and the delay of each frame it holds whole, in 1/100 s,
// from its blocks alone (no pixel is decoded). Qt's reader would hand out a
// frame that the end of the file cuts short, and reads delays under 20 ms as
// 100 ms; the animation plays neither.
struct GifYapisi {
    QSize ekran;
    std::vector<int> gecikmeler;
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

    int gecikme = 0; // of the next frame, from its graphics control block
    while (okuyucu.yeter(1)) {
        if (okuyucu.bayt(0) == 0x21 && okuyucu.yeter(3)) {
            // An extension: its label, then sub-blocks.
            if (okuyucu.bayt(1) == 0xF9 && okuyucu.bayt(2) >= 4 && okuyucu.yeter(7))
                gecikme = okuyucu.kelime(4);
            if (!okuyucu.atla(2) || !okuyucu.altBloklariAtla())
                break;
        } else if (okuyucu.bayt(0) == 0x2C && okuyucu.yeter(10)) {
            // A frame: its descriptor, colours, LZW code size and data.
            const bool bos = okuyucu.kelime(5) == 0 || okuyucu.kelime(7) == 0;
            if (bos || !okuyucu.atla(10 + renkTablosuBoyu(okuyucu.bayt(9)) + 1) || !okuyucu.altBloklariAtla())
                break;
            yapi.gecikmeler.push_back(gecikme);
            gecikme = 0;
        } else {
            break; // the trailer, or damage
        }
    }
    return yapi;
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

GifAnimator::Akis::Akis(const QByteArray &veri)
    : veri(veri)
{
    const GifYapisi yapi = gifYapisi(veri);
    ekran = yapi.ekran;
    for (const int gecikme : yapi.gecikmeler)
        gecikmeler.push_back(std::clamp(gecikme * 10, enKisaGecikme, enUzunGecikme));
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
    if (!okuyucu || i < okunan)
        bastan();
    while (okunan < i) {
        QImage resim;
        if (!okuyucu->read(&resim)) {
            gecikmeler.resize(size_t(okunan + 1));
            return {};
        }
        // Qt gives an opaque picture as RGB32, one with transparency as ARGB32.
        sonKare = resim.hasAlphaChannel() ? resim.convertToFormat(QImage::Format_ARGB32_Premultiplied) : resim;
        ++okunan;
    }
    return sonKare;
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
    ikiKatVerisi = ikiKatVeri;
    ikiKat.reset();

    gecerliKare = 0;
    tuval = QImage();
    tuvalinAkisi = nullptr;
    if (kareSayisi() > 0)
        kareyiAl();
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
    tuval = kullanilacakAkis()->kare(gecerliKare);
    if (tuval.isNull()) {
        gecerliKare = 0;
        tuval = kullanilacakAkis()->kare(0);
    }
    tuvalinAkisi = kullanilacakAkis();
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
}
