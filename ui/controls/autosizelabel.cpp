#include "ui/controls/autosizelabel.h"

#include "ui/gorunum.h"

AutoSizeLabel::AutoSizeLabel(const QFont &yazi, QColor yaziRengi, QWidget *parent)
    : FittingLabel(QString(), parent)
{
    renkVer(this, QPalette::WindowText, yaziRengi);
    setFont(yazi);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AutoSizeLabel::setText(const QString &metin)
{
    FittingLabel::setText(metin);
    erisimAdiniYaz();
}

void AutoSizeLabel::enGenisligiVer(int genislik)
{
    enGenis = genislik;
    yenidenSigdir();
}

void AutoSizeLabel::altBaslikBagla(const QLabel *baslik)
{
    altBaslik = baslik;
    erisimAdiniYaz();
}

void AutoSizeLabel::erisimAdiniYaz()
{
    if (altBaslik)
        setAccessibleName((altBaslik->text().trimmed() + QLatin1Char(' ') + text()).trimmed());
}

QSize AutoSizeLabel::yaziKutusu() const
{
    return QSize(enGenis, QWIDGETSIZE_MAX);
}

void AutoSizeLabel::sigdir()
{
    FittingLabel::sigdir();
    adjustSize();
}
