#include "ui/controls/groupbox.h"

#include "ui/gorunum.h"

#include <QPainter>
#include <qdrawutil.h>

GroupBox::GroupBox(QColor zemin, QWidget *parent)
    : QWidget(parent)
{
    renkVer(this, QPalette::Window, zemin);
    setAutoFillBackground(true);
}

void GroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect cerceve = rect().adjusted(0, fontMetrics().height() / 2 - 1, 0, 0);
    qDrawShadeRect(&painter, cerceve, palette(), true, 1);
}
