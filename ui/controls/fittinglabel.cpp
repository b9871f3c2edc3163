// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/fittinglabel.h"

#include "ui/gorunum.h"

#include <QFontMetrics>

FittingLabel::FittingLabel(const QString &metin, const QString &yaziYuzu, int enBuyukBoy, int enKucukBoy,
                           QWidget *parent)
    : QLabel(metin, parent)
    , yuz(yaziYuzu)
    , enBuyuk(enBuyukBoy)
    , enKucuk(enKucukBoy)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FittingLabel::showEvent(QShowEvent *event)
{
    if (!sigdi) {
        sigdi = true;
        int boy = enBuyuk;
        for (; boy > enKucuk; --boy) {
            const QFontMetrics olcu(yaziTipi(yuz, boy));
            if (olcu.horizontalAdvance(text()) <= width() && olcu.height() <= height())
                break;
        }
        setFont(yaziTipi(yuz, boy));
    }
    QLabel::showEvent(event);
}
