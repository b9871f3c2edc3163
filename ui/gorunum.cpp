#include "ui/gorunum.h"

#include <QFontDatabase>

QFont yaziTipi(const QString &yuz, int pikselBoyu, bool kalin)
{
    QFont font(yuz);
    font.setPixelSize(pikselBoyu);
    font.setBold(kalin);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void yaziTipleriniEsle()
{
    struct Esleme {
        const QString &yuz;
        QString yerine;
    };
    const Esleme eslemeler[] = {
        {msSansSerif, QStringLiteral("Liberation Sans")},
        {timesNewRoman, QStringLiteral("Liberation Serif")},
    };
    for (const Esleme &e : eslemeler) {
        if (!QFontDatabase::hasFamily(e.yuz))
            QFont::insertSubstitution(e.yuz, e.yerine);
    }
}
