// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/colourscale.h"

#include "ui/controls/erisim.h"
#include "ui/gorunum.h"

#include <QPainter>

namespace {
constexpr int satirBoyu = 14;
constexpr int ucGenisligi = 92;
constexpr int tarananKare = 12;
const QColor baglantiRengi(0x00, 0x00, 0xFF);
} // namespace

ColourScale::ColourScale(std::function<QColor(double)> renk, QWidget *parent)
    : QAbstractButton(parent)
    , olcekRengiAl(std::move(renk))
{
    erisimTanit<ColourScale, DugmeErisimi, QAccessible::Button>();
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(yaziTipi(msSansSerif, 11));
}

void ColourScale::icerikVer(const Icerik &yeni)
{
    yazilar = yeni;
    update();
}

QRect ColourScale::enKucukAlani() const
{
    return {0, 0, ucGenisligi, satirBoyu};
}

QRect ColourScale::enBuyukAlani() const
{
    return {width() - ucGenisligi, 0, ucGenisligi, satirBoyu};
}

QRect ColourScale::cubukAlani() const
{
    return {ucGenisligi + 4, 1, width() - 2 * ucGenisligi - 8, satirBoyu - 2};
}

QRect ColourScale::egilimAlani() const
{
    return {0, satirBoyu + 2, width(), satirBoyu};
}

QRect ColourScale::degerYokAlani() const
{
    return {tarananKare + 4, 2 * satirBoyu + 4, 66, satirBoyu};
}

QRect ColourScale::tahminiAlani() const
{
    return {tarananKare + 4 + 70, 2 * satirBoyu + 4, 80, satirBoyu};
}

QRect ColourScale::nedenAlani() const
{
    return {width() / 2, 2 * satirBoyu + 4, width() / 2, satirBoyu};
}

void ColourScale::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect cubuk = cubukAlani();
    for (int x = 0; x < cubuk.width(); ++x)
        painter.fillRect(cubuk.x() + x, cubuk.y(), 1, cubuk.height(),
                         olcekRengiAl(double(x) / std::max(1, cubuk.width() - 1)));
    painter.setPen(Qt::black);
    const auto yaz = [&](const QRect &alan, Qt::Alignment hiza, const QString &yazi, const QFont &yaziTipi) {
        painter.setFont(sigenYaziTipi(yaziTipi, yazi, alan.size()));
        painter.drawText(alan, hiza | Qt::AlignVCenter, yazi);
    };
    const QFont kalin = yaziTipi(msSansSerif, 11, true);
    yaz(enKucukAlani(), Qt::AlignRight, yazilar.enKucuk, kalin);
    yaz(enBuyukAlani(), Qt::AlignLeft, yazilar.enBuyuk, kalin);
    yaz(egilimAlani(), Qt::AlignHCenter, yazilar.egilim, font());

    const QRect kare(0, degerYokAlani().y() + 1, tarananKare, tarananKare);
    painter.fillRect(kare, yazilar.bilinmeyenZemini);
    painter.fillRect(kare, QBrush(yazilar.bilinmeyenTarasi, Qt::BDiagPattern));
    yaz(degerYokAlani(), Qt::AlignLeft, degerYokSozu, font());
    yaz(tahminiAlani(), Qt::AlignLeft, tahminiSozu, font());

    QFont altiCizili = kalin;
    altiCizili.setUnderline(true);
    painter.setPen(baglantiRengi);
    yaz(nedenAlani(), Qt::AlignRight, nedenSozu, altiCizili);
}
