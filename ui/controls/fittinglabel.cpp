// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/fittinglabel.h"

#include "ui/gorunum.h"

#include <QEvent>
#include <QPainter>

FittingLabel::FittingLabel(const QString &metin, QWidget *parent)
    : QLabel(parent)
    , verilenYazi(font())
{
    setTextFormat(Qt::PlainText);
    QLabel::setText(metin);
}

void FittingLabel::setText(const QString &metin)
{
    QLabel::setText(metin);
    yenidenSigdir();
}

void FittingLabel::kenarVer(KenarTuru tur)
{
    kenar = tur;
    const int kalinlik = tur == KenarTuru::Yok ? 0 : 1;
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(kalinlik, kalinlik, kalinlik, kalinlik); // where the frame would leave the text
    update();
}

QSize FittingLabel::yaziKutusu() const
{
    return contentsRect().size();
}

void FittingLabel::sigdir()
{
    const QFont sigan = sigenYaziTipi(verilenYazi, text(), yaziKutusu());
    if (sigan != font())
        setFont(sigan);
}

void FittingLabel::yenidenSigdir()
{
    sigdirilecek = !isVisible();
    if (sigdirilecek || sigdiriliyor)
        return;
    sigdiriliyor = true;
    sigdir();
    sigdiriliyor = false;
}

void FittingLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !sigdiriliyor) {
        verilenYazi = font();
        yenidenSigdir();
    }
}

void FittingLabel::paintEvent(QPaintEvent *event)
{
    if (kenar != KenarTuru::Yok) {
        // Over the background and under the text, where QLabel draws its frame.
        QPainter painter(this);
        panelKenariCiz(painter, rect(), kenar, palette());
    }
    QLabel::paintEvent(event);
}

void FittingLabel::showEvent(QShowEvent *event)
{
    if (sigdirilecek)
        yenidenSigdir();
    QLabel::showEvent(event);
}

void FittingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    yenidenSigdir();
}
