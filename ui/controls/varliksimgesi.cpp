#include "ui/controls/varliksimgesi.h"

#include "ui/gorunum.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

VarlikSimgesi::VarlikSimgesi(const QString &birKatYolu, const QString &ikiKatYolu, bool zeminiSaydamYap)
    : ikiKatDosyasi(ikiKatYolu)
    , zeminSaydam(zeminiSaydamYap)
    , birKat(oku(birKatYolu))
{
}

QPixmap VarlikSimgesi::oku(const QString &dosya) const
{
    QPixmap resim = varlikResmi(dosya);
    if (zeminSaydam && !resim.isNull()) {
        const QColor zemin = resim.toImage().pixelColor(0, resim.height() - 1);
        resim.setMask(resim.createMaskFromColor(zemin, Qt::MaskInColor));
    }
    return resim;
}

bool VarlikSimgesi::ikiKatIcin(const QSize &boyut) const
{
    // As QIcon picks among its pixmaps: the smallest that covers the area asked for.
    return !ikiKatDosyasi.isEmpty() && qint64(boyut.width()) * boyut.height() > qint64(birKat.width()) * birKat.height();
}

const QPixmap &VarlikSimgesi::ikiKat()
{
    if (!ikiKatResmi)
        ikiKatResmi = oku(ikiKatDosyasi);
    return ikiKatResmi->isNull() ? birKat : *ikiKatResmi;
}

QSize VarlikSimgesi::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const QSize boyut = ikiKatIcin(size) ? birKat.size() * 2 : birKat.size();
    return boyut.width() <= size.width() && boyut.height() <= size.height() ? boyut
                                                                            : boyut.scaled(size, Qt::KeepAspectRatio);
}

QPixmap VarlikSimgesi::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    QPixmap resim = ikiKatIcin(size) ? ikiKat() : birKat;
    if (resim.width() > size.width() || resim.height() > size.height())
        resim = resim.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && !resim.isNull()) {
        QStyleOption secenek;
        secenek.palette = QGuiApplication::palette();
        resim = QApplication::style()->generatedIconPixmap(mode, resim, &secenek);
    }
    return resim;
}

void VarlikSimgesi::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal oran = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * oran, mode, state));
}

QList<QSize> VarlikSimgesi::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    if (mode != QIcon::Normal || state != QIcon::Off || birKat.isNull())
        return {};
    if (ikiKatDosyasi.isEmpty())
        return {birKat.size()};
    return {birKat.size(), birKat.size() * 2};
}

QString VarlikSimgesi::key() const
{
    return QStringLiteral("VarlikSimgesi");
}

QIconEngine *VarlikSimgesi::clone() const
{
    return new VarlikSimgesi(*this);
}

bool VarlikSimgesi::isNull()
{
    return birKat.isNull();
}
