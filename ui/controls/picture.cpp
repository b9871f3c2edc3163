#include "ui/controls/picture.h"

#include "ui/controls/erisim.h"

#include <QPainter>

Picture::Picture(const QIcon &simge, QWidget *parent)
    : QWidget(parent)
    , resim(simge)
{
    erisimTanit<Picture, QAccessibleWidget, QAccessible::Graphic>();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    resim.paint(&painter, rect());
}
