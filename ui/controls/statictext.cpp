#include "ui/controls/statictext.h"

#include <QMouseEvent>

namespace {

void boya(QLabel *etiket, QColor zemin, const QFont &yazi, QColor yaziRengi)
{
    QPalette renkler = etiket->palette();
    renkler.setColor(QPalette::Window, zemin);
    renkler.setColor(QPalette::WindowText, yaziRengi);
    etiket->setPalette(renkler);
    etiket->setAutoFillBackground(true);
    etiket->setFont(yazi);
    etiket->setLineWidth(1);
    etiket->setMargin(0);
    etiket->setIndent(0);
    etiket->setTextFormat(Qt::PlainText);
}

} // namespace

StaticText::StaticText(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi,
                       Qt::Alignment hizalama, QWidget *parent)
    : QLabel(metin, parent)
{
    boya(this, zemin, yazi, yaziRengi);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(hizalama);
}

void StaticText::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Panel::Panel(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi, QWidget *parent)
    : QLabel(metin, parent)
{
    boya(this, zemin, yazi, yaziRengi);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
}
