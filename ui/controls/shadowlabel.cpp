// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/shadowlabel.h"

#include "ui/gorunum.h"

#include <QPainter>

void golgeliYaziCiz(QPainter &painter, const QRect &alan, Qt::Alignment hizalama, const QString &metin,
                    const QPalette &renkler, QColor renk)
{
    const int bayraklar = int(hizalama) | Qt::TextSingleLine | Qt::TextDontClip;
    painter.setPen(renkler.color(QPalette::Light));
    painter.drawText(alan.translated(-1, -1), bayraklar, metin);
    painter.setPen(renk);
    painter.drawText(alan, bayraklar, metin);
}

ShadowLabel::ShadowLabel(const QString &metin, const QFont &yazi, QColor renk, Qt::Alignment hizalama, QWidget *parent)
    : FittingLabel(metin, parent)
{
    renkVer(this, QPalette::WindowText, renk);
    setFont(yazi);
    setAlignment(hizalama);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    golgeliYaziCiz(painter, contentsRect(), alignment(), text(), palette(), palette().color(QPalette::WindowText));
}
