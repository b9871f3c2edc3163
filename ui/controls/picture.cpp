#include "ui/controls/picture.h"

#include <QPainter>

Picture::Picture(const QIcon &simge, QWidget *parent)
    : QWidget(parent)
    , resim(simge)
{
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    resim.paint(&painter, rect());
}
