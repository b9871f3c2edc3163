#include "ui/controls/picture.h"

#include <QBitmap>
#include <QPainter>

QIcon saydamZeminli(const QIcon &resim)
{
    QIcon saydam;
    for (const QSize &boyut : resim.availableSizes()) {
        QPixmap pixmap = resim.pixmap(boyut, 1.0);
        const QImage goruntu = pixmap.toImage();
        const QColor zemin = goruntu.pixelColor(0, goruntu.height() - 1);
        pixmap.setMask(pixmap.createMaskFromColor(zemin, Qt::MaskInColor));
        saydam.addPixmap(pixmap);
    }
    return saydam;
}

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
