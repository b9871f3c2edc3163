#include "ui/gorunum.h"

#include "ui/controls/varliksimgesi.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

QString metin(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

void renkVer(QWidget *widget, QPalette::ColorRole rol, QColor renk)
{
    QPalette renkler = widget->palette();
    renkler.setColor(rol, renk);
    widget->setPalette(renkler);
}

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
    // A substitute is used only where the face itself is not installed; asking
    // the font database first would cost more than the whole start-up.
    for (const Esleme &e : eslemeler)
        QFont::insertSubstitution(e.yuz, e.yerine);
}

QPixmap varlikResmi(const QString &dosya)
{
    // The format is named, and not guessed, so that Qt does not load every
    // image plugin to ask it whether it reads the file.
    QImageReader okuyucu(dosya, dosya.endsWith(QLatin1String(".xpm")) ? "xpm" : "png");
    okuyucu.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(okuyucu.read());
}

namespace {

QIcon varlikSimgesi(const QString &ad, bool zeminSaydam)
{
    const QString temel = QStringLiteral(":/assets/") + ad;
    const QString xpm = temel + QStringLiteral(".xpm");
    const QString ikiKat = temel + QStringLiteral("@2x.png");
    return QIcon(new VarlikSimgesi(QFile::exists(xpm) ? xpm : temel + QStringLiteral(".png"),
                                   QFile::exists(ikiKat) ? ikiKat : QString(), zeminSaydam));
}

} // namespace

QIcon varlikSimgesiAl(const QString &ad)
{
    return varlikSimgesi(ad, false);
}

QIcon saydamZeminliSimge(const QString &ad)
{
    return varlikSimgesi(ad, true);
}
