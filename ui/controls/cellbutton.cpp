// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/cellbutton.h"

#include "ui/controls/erisim.h"
#include "ui/controls/kabartma.h"
#include "ui/gorunum.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace {

// One caption line as glyphs placed one after the other by their advances;
// returns its width. `tam` turns false where the font lacks a glyph.
qreal satirDiz(const QRawFont &yazi, const QString &metin, QGlyphRun &satir, bool &tam)
{
    const QList<quint32> glifler = yazi.glyphIndexesForString(metin);
    tam = tam && !glifler.contains(0);
    QList<QPointF> yerler;
    yerler.reserve(glifler.size());
    qreal genislik = 0;
    for (const QPointF &ilerleme : yazi.advancesForGlyphIndexes(glifler, QRawFont::KernedAdvances)) {
        yerler << QPointF(genislik, 0);
        genislik += ilerleme.x();
    }
    satir.setRawFont(yazi);
    satir.setGlyphIndexes(glifler);
    satir.setPositions(yerler);
    return genislik;
}

// The last cell that laid out its caption: a cell of the same font takes its
// font's measures instead of looking the face up again.
QPointer<const QAbstractButton> sonDizen;

// The edge of a cell of one size, at one scale, in one state and one set of
// colours, drawn once and copied into every cell after: a copy costs a
// fraction of the rectangles the edge is made of.
struct KabartmaResmi {
    QImage resim;
    QSize boyut;
    qreal oran = 0;
    QRgb renkler[4] = {};
};

KabartmaResmi kabartmaResimleri[2]; // raised, pressed

// The edge's colours, or false where one is not an opaque plain colour, which
// a picture without alpha could not hold as painting over the cell does.
bool kabartmaRenkleri(const QPalette &palet, QRgb (&renkler)[4])
{
    const QBrush &yuz = palet.brush(QPalette::Button);
    if (yuz.style() != Qt::SolidPattern)
        return false;
    const QColor secilen[] = {palet.color(QPalette::Light), palet.color(QPalette::Shadow), yuz.color(),
                              palet.color(QPalette::Dark)};
    for (int i = 0; i < 4; ++i) {
        if (secilen[i].alpha() != 255)
            return false;
        renkler[i] = secilen[i].rgb();
    }
    return true;
}

// Draws the edge of `hucre` as dugmeKabartmasiCiz does, from the picture of
// its state, made first where it is missing or stale. On a fractional scale
// the edge's pixels depend on where the cell lies, so it is drawn in place.
void kabartmaBas(QPainter &painter, const QWidget &hucre, bool basili)
{
    const qreal oran = hucre.devicePixelRatio();
    QRgb renkler[4];
    if (oran != std::floor(oran) || !kabartmaRenkleri(hucre.palette(), renkler)) {
        dugmeKabartmasiCiz(painter, hucre.rect(), hucre.palette(), basili);
        return;
    }
    KabartmaResmi &kayit = kabartmaResimleri[basili];
    if (kayit.boyut != hucre.size() || kayit.oran != oran || !std::equal(renkler, renkler + 4, kayit.renkler)) {
        kayit.resim = QImage(hucre.size() * oran, QImage::Format_RGB32);
        kayit.resim.setDevicePixelRatio(oran);
        QPainter resimCizeri(&kayit.resim);
        dugmeKabartmasiCiz(resimCizeri, hucre.rect(), hucre.palette(), basili);
        kayit.boyut = hucre.size();
        kayit.oran = oran;
        std::copy(renkler, renkler + 4, kayit.renkler);
    }
    painter.drawImage(QPoint(0, 0), kayit.resim);
}

} // namespace

CellButton::CellButton(const QString &ustSatir, const QString &altSatir, QColor yaziRengi, QWidget *parent)
    : QAbstractButton(parent)
    , ust(ustSatir)
    , alt(altSatir)
    , renk(yaziRengi)
{
    erisimTanit<CellButton, DugmeErisimi, QAccessible::Button>();
    setText(ust + QStringLiteral("\r\n") + alt);
    setFont(yaziTipi(msSansSerif, 11, true));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(ust + QLatin1Char(' ') + alt);
}

CellButton::YaziOlculeri CellButton::yaziOlculeri() const
{
    const auto *ornek = qobject_cast<const CellButton *>(sonDizen.data());
    if (ornek && ornek->dizi && ornek->font() == font())
        return ornek->dizi->olculer;
    YaziOlculeri o;
    o.yazi = QRawFont::fromFont(font());
    o.ascent = o.yazi.ascent();
    o.satirBoyu = o.yazi.ascent() + o.yazi.descent();
    o.ikinciSatir = qCeil(o.satirBoyu + QFontMetricsF(font()).leading()); // on a whole pixel
    return o;
}

const CellButton::Dizilis &CellButton::satirlariDiz()
{
    if (dizi)
        return *dizi;
    const YaziOlculeri olculer = yaziOlculeri(); // first: this cell may be the last one laid out
    Dizilis &d = dizi.emplace();
    d.olculer = olculer;
    d.genislikler[0] = satirDiz(d.olculer.yazi, ust, d.satirGlifleri[0], d.tam);
    d.genislikler[1] = satirDiz(d.olculer.yazi, alt, d.satirGlifleri[1], d.tam);
    sonDizen = this;
    return d;
}

// Draws the two lines where QPainter::drawText(alan, Qt::AlignCenter, ...)
// puts them, without building a text layout for them: the captions are
// digits and Latin letters, which need no shaping. At 1x that is the same
// picture, and 114 cells paint in a third of the time. False, with nothing
// drawn, where the font lacks a glyph or the lines do not fit `alan`.
bool CellButton::ikiSatirCiz(QPainter &painter, const QRect &alan)
{
    const Dizilis &d = satirlariDiz();
    const YaziOlculeri &o = d.olculer;
    if (!d.tam || std::max(d.genislikler[0], d.genislikler[1]) > alan.width()
        || o.ikinciSatir + o.satirBoyu > alan.height())
        return false;
    qreal taban = alan.y() + (alan.height() - o.ikinciSatir - o.satirBoyu) / 2 + o.ascent;
    for (int i = 0; i < 2; ++i) {
        painter.drawGlyphRun(QPointF(alan.x() + (alan.width() - d.genislikler[i]) / 2, taban), d.satirGlifleri[i]);
        taban += o.ikinciSatir;
    }
    return true;
}

void CellButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool basili = isDown();
    kabartmaBas(painter, *this, basili);

    QRect yaziAlani = rect();
    if (basili)
        yaziAlani.translate(1, 1);
    if (!deger.isEmpty()) {
        degerliCiz(painter, yaziAlani);
        return;
    }
    painter.setPen(renk);
    if (devicePixelRatio() == 1 && ikiSatirCiz(painter, yaziAlani))
        return;
    const QString satirlar = ust + QLatin1Char('\n') + alt;
    painter.setFont(sigenYaziTipi(font(), satirlar, size()));
    painter.drawText(yaziAlani, Qt::AlignCenter, satirlar);
}

void CellButton::degerGoster(const QString &yeniDeger, QColor zemin, QColor tarama)
{
    if (deger == yeniDeger && degerZemini == zemin && degerTarasi == tarama)
        return;
    deger = yeniDeger;
    degerZemini = zemin;
    degerTarasi = tarama;
    degerDizisi.reset();
    update();
}

// The face inside the edge in the view's colour, then the two lines with an
// outline of black or white, whichever stands further from the caption's
// colour: the category colour keeps its meaning on a dark fill and a light
// one. The outline is the lines drawn one pixel off up, down, left and right, from
// texts laid out once for each figure.
void CellButton::degerliCiz(QPainter &painter, const QRect &alan)
{
    const QRect yuz = rect().adjusted(2, 2, -2, -2);
    painter.fillRect(yuz, degerZemini);
    if (degerTarasi.isValid())
        painter.fillRect(yuz, QBrush(degerTarasi, Qt::BDiagPattern));
    if (!degerDizisi) {
        DegerDizisi &d = degerDizisi.emplace();
        const QFont yazi = sigenYaziTipi(font(), deger + QLatin1Char('\n') + alt, size() - QSize(4, 4));
        const QFontMetricsF olcu(yazi);
        d.satirBoyu = olcu.height();
        for (int i = 0; i < 2; ++i) {
            d.satirlar[i].setText(i == 0 ? deger : alt);
            d.satirlar[i].setTextFormat(Qt::PlainText);
            d.satirlar[i].prepare(QTransform(), yazi);
            d.genislikler[i] = olcu.horizontalAdvance(i == 0 ? deger : alt);
        }
        d.yazi = yazi;
    }
    const DegerDizisi &d = *degerDizisi;
    const auto dogrusal = [](qreal c) { return std::pow(c, 2.2); };
    const bool acikYazi =
        0.2126 * dogrusal(renk.redF()) + 0.7152 * dogrusal(renk.greenF()) + 0.0722 * dogrusal(renk.blueF()) > 0.18;
    painter.setFont(d.yazi);
    const qreal tepe = alan.y() + (alan.height() - 2 * d.satirBoyu) / 2;
    const auto satirlariCiz = [&](QPointF kayma) {
        for (int i = 0; i < 2; ++i)
            painter.drawStaticText(QPointF(alan.x() + (alan.width() - d.genislikler[i]) / 2, tepe + i * d.satirBoyu)
                                       + kayma,
                                   d.satirlar[i]);
    };
    painter.setPen(acikYazi ? Qt::black : Qt::white);
    for (const QPointF kayma : {QPointF(0, -1), QPointF(-1, 0), QPointF(1, 0), QPointF(0, 1)})
        satirlariCiz(kayma);
    painter.setPen(renk);
    satirlariCiz({});
}

void CellButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        dizi.reset();
        degerDizisi.reset();
    }
    QAbstractButton::changeEvent(event);
}
