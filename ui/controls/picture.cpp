#include "ui/controls/picture.h"

#include <QPainter>

Picture::Picture(const QIcon &resim, QWidget *parent)
    : QWidget(parent)
    , resim(resim)
{
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    resim.paint(&painter, rect());
}
