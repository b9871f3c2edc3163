// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/linklabel.h"

#include "ui/controls/erisim.h"
#include "ui/controls/shadowlabel.h"

#include <QKeyEvent>
#include <QPainter>

LinkLabel::LinkLabel(const QString &metin, QWidget *parent)
    : QAbstractButton(parent)
{
    erisimTanit<LinkLabel, DugmeErisimi, QAccessible::Link>();
    setText(metin);
    setFocusPolicy(Qt::TabFocus);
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
    if (hasFocus())
        odakIsaretiCiz(painter, rect(), palette());
}

// Space is the button's own key; Return and Enter work the link as well.
void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (!calistirmaTusuylaTikla(this, event))
        QAbstractButton::keyPressEvent(event);
}

// The first click of a double-click has opened the address already; the
// second press is not a click of its own.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
