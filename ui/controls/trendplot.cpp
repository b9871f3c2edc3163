// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/trendplot.h"

#include "ui/controls/erisim.h"
#include "ui/gorunum.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

TrendPlot::TrendPlot(QWidget *parent)
    : QWidget(parent)
{
    erisimTanit<TrendPlot, QAccessibleWidget, QAccessible::Chart>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus); // Tab reaches the graph, and a screen reader reads where it peaks
}

void TrendPlot::verileriVer(std::vector<Nokta> noktalar, std::vector<Isaret> isaretler, const QString &dikeyEksen)
{
    liste = std::move(noktalar);
    isaretListesi = std::move(isaretler);
    dikey = dikeyEksen;
    enKucuk = 0;
    enBuyuk = 1;
    sonAtomNo = 1;
    bool ilk = true;
    for (const Nokta &n : liste) {
        if (!n.var)
            continue;
        enKucuk = ilk ? n.deger : std::min(enKucuk, n.deger);
        enBuyuk = ilk ? n.deger : std::max(enBuyuk, n.deger);
        sonAtomNo = std::max(sonAtomNo, n.atomNo);
        ilk = false;
    }
    enKucuk = std::min(enKucuk, 0.0); // from zero, as school books draw it
    if (enBuyuk <= enKucuk)
        enBuyuk = enKucuk + 1;
    update();
}

QRectF TrendPlot::cizimAlani() const
{
    return QRectF(rect()).adjusted(34, 44, -8, -28);
}

QPointF TrendPlot::noktaYeri(int atomNo) const
{
    const QRectF alan = cizimAlani();
    for (const Nokta &n : liste)
        if (n.atomNo == atomNo && n.var)
            return {alan.left() + alan.width() * (n.atomNo - 1) / std::max(1, sonAtomNo - 1),
                    alan.bottom() - alan.height() * (n.deger - enKucuk) / (enBuyuk - enKucuk)};
    return {};
}

void TrendPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = cizimAlani();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(alan.bottomLeft(), alan.bottomRight());
    painter.drawLine(alan.bottomLeft(), alan.topLeft());

    QPainterPath cizgi;
    bool kopuk = true;
    for (const Nokta &n : liste) {
        if (!n.var) {
            kopuk = true;
            continue;
        }
        const QPointF p = noktaYeri(n.atomNo);
        if (kopuk)
            cizgi.moveTo(p);
        else
            cizgi.lineTo(p);
        kopuk = false;
    }
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
    painter.drawPath(cizgi);

    const QFont yazi = yaziTipi(msSansSerif, 11, true);
    painter.setFont(yazi);
    for (const Isaret &i : isaretListesi) {
        const QPointF p = noktaYeri(i.atomNo);
        if (p.isNull())
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(i.renk);
        painter.drawEllipse(p, 3, 3);
        painter.setPen(i.renk);
        painter.drawText(QRectF(p.x() - 15, p.y() - 16, 30, 13), Qt::AlignCenter, i.sembol);
    }

    painter.setPen(Qt::black);
    const QFont kucuk = yaziTipi(msSansSerif, 11);
    painter.setFont(kucuk);
    const auto sayi = [](double d) { return QString::number(d, 'g', 4).replace(QLatin1Char('.'), QLatin1Char(',')); };
    painter.drawText(QRectF(0, alan.top() - 7, alan.left() - 3, 14), Qt::AlignRight | Qt::AlignVCenter, sayi(enBuyuk));
    painter.drawText(QRectF(0, alan.bottom() - 7, alan.left() - 3, 14), Qt::AlignRight | Qt::AlignVCenter,
                     sayi(enKucuk));
    painter.drawText(QRectF(alan.left() - 6, alan.bottom() + 2, 12, 13), Qt::AlignCenter, QStringLiteral("1"));
    painter.drawText(QRectF(alan.right() - 20, alan.bottom() + 2, 24, 13), Qt::AlignCenter, QString::number(sonAtomNo));
    painter.drawText(QRectF(alan.left(), alan.bottom() + 13, alan.width(), 14), Qt::AlignCenter, yatayEksenSozu);
    painter.drawText(QRectF(4, 0, width() - 4, 15), Qt::AlignLeft | Qt::AlignVCenter, dikey);
    // The key of the marks, in their own colours.
    qreal x = 4;
    for (const Isaret &i : isaretListesi) {
        if (std::any_of(isaretListesi.begin(), isaretListesi.begin() + (&i - isaretListesi.data()),
                        [&](const Isaret &o) { return o.renk == i.renk; }))
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(i.renk);
        painter.drawEllipse(QPointF(x + 3, 22.5), 3, 3);
        painter.setPen(i.renk);
        const QString ad = i.grupAdi;
        painter.drawText(QRectF(x + 9, 15, 150, 15), Qt::AlignLeft | Qt::AlignVCenter, ad);
        x += 9 + painter.fontMetrics().horizontalAdvance(ad) + 12;
    }
    if (hasFocus())
        odakIsaretiCiz(painter, rect(), palette());
}
