// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/buttonbar.h"

#include "ui/controls/erisim.h"
#include "ui/controls/kabartma.h"
#include "ui/gorunum.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr QSize dugmeBoyu(35, 36);
constexpr QSize resimBoyu(16, 16);
constexpr int ayiriciGenisligi = 8;
constexpr int dugmeUstu = 2;
constexpr int resimYaziAraligi = 1;
} // namespace

BarButton::BarButton(const QString &metin, const QIcon &resim, const QString &ipucu, QWidget *parent)
    : QAbstractButton(parent)
{
    erisimTanit<BarButton, DugmeErisimi, QAccessible::Button>();
    setText(metin);
    setIcon(resim);
    setIconSize(resimBoyu);
    setToolTip(ipucu);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    resize(dugmeBoyu);
}

QSize BarButton::sizeHint() const
{
    return dugmeBoyu;
}

void BarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    dugmeKabartmasiCiz(painter, rect(), palette(), isDown());

    // ScaledPicture and caption form one block, centred both ways; held down, the
    // block moves one pixel right and down.
    const QSize yaziYeri(width(), height() - iconSize().height() - resimYaziAraligi);
    painter.setFont(sigenYaziTipi(font(), text(), yaziYeri));
    const int yaziYuksekligi = painter.fontMetrics().height();
    const int blok = iconSize().height() + resimYaziAraligi + yaziYuksekligi;
    const QPoint kayma = isDown() ? QPoint(1, 1) : QPoint();
    const QRect resimAlani(QPoint((width() - iconSize().width()) / 2, (height() - blok) / 2) + kayma, iconSize());
    icon().paint(&painter, resimAlani, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);

    const QRect yaziAlani(0, resimAlani.bottom() + 1 + resimYaziAraligi, width(), yaziYuksekligi);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(yaziAlani.translated(kayma.x(), 0), Qt::AlignHCenter | Qt::AlignTop, text());

    // The caption fills the face from edge to edge, so the focus mark frames
    // the picture, in the face's rows above and below it.
    if (hasFocus())
        odakIsaretiCiz(painter, resimAlani.adjusted(-2, -1, 2, 1), palette());
}

// Space is the button's own key; Return and Enter work it as well.
void BarButton::keyPressEvent(QKeyEvent *event)
{
    if (!calistirmaTusuylaTikla(this, event))
        QAbstractButton::keyPressEvent(event);
}

ButtonBar::ButtonBar(QColor zemin, QWidget *parent)
    : QWidget(parent)
    , siradakiSol(ayiriciGenisligi)
{
    renkVer(this, QPalette::Window, zemin);
    setAutoFillBackground(true);
}

BarButton *ButtonBar::dugmeEkle(const QString &metin, const QIcon &resim, const QString &ipucu)
{
    auto *dugme = new BarButton(metin, resim, ipucu, this);
    dugme->move(siradakiSol, dugmeUstu);
    siradakiSol += dugme->width() + ayiriciGenisligi;
    return dugme;
}
