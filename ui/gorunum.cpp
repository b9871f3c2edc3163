// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gorunum.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QWidget>

#include <algorithm>

QString metin(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

void renkVer(QWidget *widget, QPalette::ColorRole rol, QColor renk)
{
    QPalette renkler = widget->palette();
    renkler.setColor(rol, renk);
    widget->setPalette(renkler);
}

namespace {

// The installed face each missing design face is drawn in, once chosen.
QHash<QString, QString> &yerineKurulanlar()
{
    static QHash<QString, QString> yuzler;
    return yuzler;
}

} // namespace

QFont yaziTipi(const QString &yuz, int pikselBoyu, bool kalin)
{
    QFont font(yerineKurulanlar().value(yuz, yuz));
    font.setPixelSize(pikselBoyu);
    font.setBold(kalin);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void yaziTipleriniEsle()
{
    struct Esleme {
        const QString &yuz;
        QStringList yerine; // faces of the same metrics, the first installed one is used
    };
    const Esleme eslemeler[] = {
        {msSansSerif, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")}},
        {timesNewRoman, {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman")}},
    };
    // A substitute is used only where the face itself is not installed. The
    // fonts made here name it at once: Qt would otherwise look for the missing
    // face, and for its fallbacks, before each font's first use.
    QStringList kurulu = QFontDatabase::families();
    for (QString &aile : kurulu)
        aile = aile.section(QStringLiteral(" ["), 0, 0); // a family several foundries make: "Nimbus Sans [UKWN]"
    for (const Esleme &e : eslemeler) {
        QFont::insertSubstitutions(e.yuz, e.yerine);
        if (kurulu.contains(e.yuz, Qt::CaseInsensitive))
            continue;
        const auto yerine = std::find_if(e.yerine.cbegin(), e.yerine.cend(), [&kurulu](const QString &y) {
            return kurulu.contains(y, Qt::CaseInsensitive);
        });
        if (yerine != e.yerine.cend())
            yerineKurulanlar().insert(e.yuz, *yerine);
    }
}

namespace {
constexpr int enKucukPikselBoyu = 8; // the smallest size still read with ease
}

QFont sigenYaziTipi(const QFont &yazi, const QString &metin, QSize kutu)
{
    const qsizetype araSatirlar = metin.count(QLatin1Char('\n'));
    QFont sigan = yazi;
    for (int boy = yazi.pixelSize(); boy > enKucukPikselBoyu; --boy) {
        sigan.setPixelSize(boy);
        const QFontMetrics olcu(sigan);
        const int yukseklik = olcu.height() + int(araSatirlar) * olcu.lineSpacing();
        if (olcu.size(0, metin).width() <= kutu.width() && yukseklik <= kutu.height())
            return sigan;
    }
    if (yazi.pixelSize() > enKucukPikselBoyu)
        sigan.setPixelSize(enKucukPikselBoyu);
    return sigan;
}

bool yaziTipiKurulu()
{
    // Without any face Qt draws with a stand-in that belongs to no family.
    return !QFontInfo(QApplication::font()).family().isEmpty();
}

QByteArray yerindekiKaynak(const QString &ad)
{
    const QResource kaynak(ad);
    if (!kaynak.isValid() || kaynak.compressionAlgorithm() != QResource::NoCompression || kaynak.size() == 0)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char *>(kaynak.data()), kaynak.size());
}

QPixmap varlikResmi(const QString &dosya)
{
    // The format is named, and not guessed, so that Qt does not load every
    // image plugin to ask it whether it reads the file.
    QImageReader okuyucu(dosya, dosya.endsWith(QLatin1String(".xpm")) ? "xpm" : "png");
    okuyucu.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(okuyucu.read());
}

namespace {

// A picture file of the assets; with `zeminSaydam`, its background colour
// (that of its bottom-left pixel) is masked out.
QPixmap varlikResmiOku(const QString &dosya, bool zeminSaydam)
{
    QPixmap resim = varlikResmi(dosya);
    if (zeminSaydam && !resim.isNull()) {
        const QColor zemin = resim.toImage().pixelColor(0, resim.height() - 1);
        resim.setMask(resim.createMaskFromColor(zemin, Qt::MaskInColor));
    }
    return resim;
}

// An asset picture as an icon that reads its 1x file when it is first asked
// for anything (pictures of windows nobody opened are never read), and its
// double-size file only when a high-density screen first asks for more than
// the 1x picture holds (reading every one at start-up would make it 2 %
// slower). Which variant a size takes, the scaling and the disabled look are
// QIcon's own.
class VarlikSimgesi : public QIconEngine {
public:
    VarlikSimgesi(const QString &birKatYolu, const QString &ikiKatYolu, bool zeminiSaydamYap)
        : birKatDosyasi(birKatYolu)
        , ikiKatDosyasi(ikiKatYolu)
        , zeminSaydam(zeminiSaydamYap)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        birKatGerekirse();
        ikiKatGerekirse(rect.size() * painter->device()->devicePixelRatio());
        simge.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Sizes here are in device pixels, as QIcon asks its engine.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        birKatGerekirse();
        ikiKatGerekirse(size);
        return simge.pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        birKatGerekirse();
        ikiKatGerekirse(birKatBoyu * 2);
        return simge.availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("VarlikSimgesi"); }
    QIconEngine *clone() const override { return new VarlikSimgesi(*this); }
    bool isNull() override
    {
        birKatGerekirse();
        return simge.isNull();
    }

private:
    VarlikSimgesi(const VarlikSimgesi &) = default;

    void birKatGerekirse()
    {
        if (birKatDosyasi.isEmpty())
            return;
        const QPixmap birKat = varlikResmiOku(birKatDosyasi, zeminSaydam);
        birKatDosyasi.clear();
        birKatBoyu = birKat.size();
        simge.addPixmap(birKat);
    }

    void ikiKatGerekirse(const QSize &boyut)
    {
        if (ikiKatDosyasi.isEmpty() || (boyut.width() <= birKatBoyu.width() && boyut.height() <= birKatBoyu.height()))
            return;
        simge.addPixmap(varlikResmiOku(ikiKatDosyasi, zeminSaydam));
        ikiKatDosyasi.clear();
    }

    QString birKatDosyasi; // until it is read
    QString ikiKatDosyasi; // until it is read
    bool zeminSaydam;
    QSize birKatBoyu;
    QIcon simge;
};

// The 1x file of a picture is an XPM or a PNG, its double-size variant always
// a PNG, so Qt's own "@2x" lookup, which keeps the suffix, would not find it.
QIcon varlikSimgesi(const QString &ad, bool zeminSaydam)
{
    const QString temel = QStringLiteral(":/assets/") + ad;
    const QString xpm = temel + QStringLiteral(".xpm");
    const QString ikiKat = temel + QStringLiteral("@2x.png");
    return QIcon(new VarlikSimgesi(QFile::exists(xpm) ? xpm : temel + QStringLiteral(".png"),
                                   QFile::exists(ikiKat) ? ikiKat : QString(), zeminSaydam));
}

} // namespace

QIcon varlikSimgesiAl(const QString &ad)
{
    return varlikSimgesi(ad, false);
}

QIcon saydamZeminliSimge(const QString &ad)
{
    return varlikSimgesi(ad, true);
}
