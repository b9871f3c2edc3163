// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/etiketyazisi.h"

#include <QLabel>

QString EtiketYazisiErisimi::yazi() const
{
    return yaziEtiketi->text();
}

QString EtiketYazisiErisimi::text(int bas, int son) const
{
    return yazi().mid(bas, son - bas);
}

int EtiketYazisiErisimi::characterCount() const
{
    return int(yazi().size());
}

int EtiketYazisiErisimi::satirBasi() const
{
    const QRect alan = yaziEtiketi->contentsRect();
    const int genislik = yaziEtiketi->fontMetrics().horizontalAdvance(yazi());
    if (yaziEtiketi->alignment() & Qt::AlignRight)
        return alan.right() + 1 - genislik;
    if (yaziEtiketi->alignment() & Qt::AlignHCenter)
        return alan.left() + (alan.width() - genislik) / 2;
    return alan.left();
}

QRect EtiketYazisiErisimi::characterRect(int konum) const
{
    if (konum < 0 || konum >= characterCount())
        return QRect();
    const QFontMetrics olcu = yaziEtiketi->fontMetrics();
    const QRect yer(satirBasi() + olcu.horizontalAdvance(yazi().left(konum)), yaziEtiketi->contentsRect().top(),
                    olcu.horizontalAdvance(yazi().mid(konum, 1)), olcu.height());
    return yer.translated(yaziEtiketi->mapToGlobal(QPoint(0, 0)));
}

int EtiketYazisiErisimi::offsetAtPoint(const QPoint &nokta) const
{
    const QFontMetrics olcu = yaziEtiketi->fontMetrics();
    const int x = yaziEtiketi->mapFromGlobal(nokta).x() - satirBasi();
    if (x < 0)
        return -1;
    for (int konum = 0; konum < characterCount(); ++konum) {
        if (x < olcu.horizontalAdvance(yazi().left(konum + 1)))
            return konum;
    }
    return -1;
}

QString EtiketYazisiErisimi::attributes(int, int *bas, int *son) const
{
    *bas = 0;
    *son = characterCount();
    return QString();
}
