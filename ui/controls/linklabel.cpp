#include "ui/controls/linklabel.h"

#include "ui/controls/shadowlabel.h"

#include <QPainter>

LinkLabel::LinkLabel(const QString &metin, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(metin);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize LinkLabel::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(text()), fontMetrics().height());
}

void LinkLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    golgeliYaziCiz(painter, rect(), Qt::AlignLeft | Qt::AlignTop, text(), palette(),
                   palette().color(QPalette::WindowText));
}
