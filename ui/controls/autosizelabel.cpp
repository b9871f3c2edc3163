#include "ui/controls/autosizelabel.h"

#include "ui/gorunum.h"

#include <QEvent>

AutoSizeLabel::AutoSizeLabel(const QFont &yazi, QColor yaziRengi, QWidget *parent)
    : QLabel(parent)
{
    renkVer(this, QPalette::WindowText, yaziRengi);
    setFont(yazi);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AutoSizeLabel::setText(const QString &metin)
{
    QLabel::setText(metin);
    erisimAdiniYaz();
    boyutla();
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

void AutoSizeLabel::boyutla()
{
    olculecek = !isVisible();
    if (!olculecek)
        adjustSize();
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        boyutla();
}

void AutoSizeLabel::showEvent(QShowEvent *event)
{
    if (olculecek) {
        olculecek = false;
        adjustSize();
    }
    QLabel::showEvent(event);
}
