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
    adjustSize();
}

void AutoSizeLabel::setText(const QString &metin)
{
    QLabel::setText(metin);
    adjustSize();
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}
