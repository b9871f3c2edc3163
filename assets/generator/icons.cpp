// SPDX-License-Identifier: GPL-3.0-or-later
// High-density (32 × 32) redrawings of the 16 × 16 pixel art of the tool bar
// (kitap, kapi_yesil, kapi_mavi, atom) and of the "Tamam" check mark. The shapes
// follow the hand-made XPM files; coordinates are given in the 16-pixel grid
// of those files and drawn at twice the size, antialiased, on transparency.
#include "generator.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace gen {
namespace {

QImage canvas32()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void begin(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2.0, 2.0); // 16-pixel grid
}

} // namespace

QImage drawBook2x()
{
    // An open book seen at an angle: the right page nearer and higher.
    QPainterPath left;
    left.moveTo(0.5, 6.5);
    left.cubicTo(1.2, 4.2, 2.4, 3.4, 3.8, 3.4);
    left.cubicTo(5.4, 3.4, 6.9, 4.2, 7.5, 5.6);
    left.lineTo(7.5, 13.5);
    left.cubicTo(5.6, 12.1, 3.1, 11.2, 0.5, 11.0);
    left.closeSubpath();

    QPainterPath right;
    right.moveTo(7.5, 5.6);
    right.cubicTo(8.3, 3.8, 10.4, 1.9, 12.5, 1.5);
    right.cubicTo(13.4, 1.35, 14.1, 1.55, 14.5, 2.0);
    right.lineTo(14.5, 10.0);
    right.cubicTo(12.1, 10.5, 9.6, 11.8, 7.5, 13.5);
    right.closeSubpath();

    // The blue lower edge: the cover under both pages.
    QPainterPath band;
    band.moveTo(0.5, 11.0);
    band.cubicTo(3.1, 11.2, 5.6, 12.1, 7.5, 13.5);
    band.cubicTo(9.6, 11.8, 12.1, 10.5, 14.5, 10.0);
    band.lineTo(14.5, 12.2);
    band.cubicTo(12.1, 12.7, 9.6, 14.0, 7.5, 15.6);
    band.cubicTo(5.6, 14.2, 3.1, 13.3, 0.5, 13.1);
    band.closeSubpath();

    QImage image = canvas32();
    QPainter painter(&image);
    begin(painter);
    const QPainterPath all = (left | right | band).simplified();
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(all);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0x00, 0xFF));
    painter.drawPath(band);

    // Three lines of text on each page, slanting with the page, inside it.
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.setClipPath(left);
    for (double y : {5.4, 7.3, 9.2}) {
        QPainterPath line;
        line.moveTo(1.9, y);
        line.cubicTo(3.4, y - 0.25, 5.2, y + 0.3, 6.6, y + 1.2);
        painter.drawPath(line);
    }
    painter.setClipPath(right);
    for (double y : {6.4, 8.3, 10.2}) {
        QPainterPath line;
        line.moveTo(8.8, y);
        line.cubicTo(10.0, y - 1.2, 11.8, y - 2.1, 13.6, y - 2.6);
        painter.drawPath(line);
    }
    painter.setClipping(false);

    // The spine, over the pages and the cover.
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(7.5, 5.8), QPointF(7.5, 15.4));
    return image;
}

QImage drawDoor2x(Door door)
{
    const QColor body = door == Door::Teal ? QColor(0x00, 0x80, 0x80) : QColor(0x00, 0x00, 0xFF);
    const QColor glass = door == Door::Teal ? QColor(0x00, 0xFF, 0x00) : QColor(0x00, 0x00, 0x80);

    QImage image = canvas32();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Frame and leaf, in whole pixels so the edges stay sharp.
    painter.fillRect(QRect(6, 0, 20, 32), Qt::black);
    painter.fillRect(QRect(8, 2, 16, 28), body);
    // The pane near the top, in a black frame.
    painter.fillRect(QRect(10, 4, 12, 10), Qt::black);
    painter.fillRect(QRect(12, 6, 8, 6), glass);
    // A small round knob.
    painter.setBrush(glass);
    painter.drawEllipse(QPointF(20.0, 20.0), 2.1, 2.1);
    return image;
}

QImage drawAtom2x()
{
    QImage image = canvas32();
    QPainter painter(&image);
    begin(painter);
    const QPointF centre(8.0, 8.0);
    // The shell through the middle of the pixel art's ring.
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 6.5, 6.5);
    // The nucleus in its outline, with the glint at its upper left.
    painter.setBrush(QColor(0xFF, 0x00, 0x00));
    painter.drawEllipse(centre, 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(6.9, 6.9), 0.6, 0.6);
    // The two electrons on the shell.
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(QColor(0xFF, 0xFF, 0x00));
    for (const double x : {2.0, 14.0})
        painter.drawEllipse(QPointF(x, 8.0), 1.5, 1.5);
    return image;
}

QImage drawCheck2x(bool enabled)
{
    const QColor body = enabled ? QColor(0x00, 0x80, 0x00) : QColor(0x80, 0x80, 0x80);
    const QColor light = enabled ? QColor(0x00, 0xFF, 0x00) : QColor(0xC0, 0xC0, 0xC0);

    // The stroke of the mark, through the middle of the pixel art's arms.
    QPainterPath stroke;
    stroke.moveTo(1.9, 8.0);
    stroke.lineTo(5.6, 11.7);
    stroke.lineTo(14.3, 3.0);
    QPainterPathStroker stroker;
    stroker.setWidth(2.5);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    const QPainterPath shape = stroker.createStroke(stroke).simplified();
    // The lit upper-left edge: the shape less itself moved down and right.
    const QPainterPath lit = shape.subtracted(shape.translated(0.55, 0.55));

    QImage image = canvas32();
    QPainter painter(&image);
    begin(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(shape);
    painter.setBrush(light);
    painter.drawPath(lit);
    return image;
}

} // namespace gen
