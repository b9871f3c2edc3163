// SPDX-License-Identifier: GPL-3.0-or-later
//
// The application icon at the desktop's sizes: the glassware of MAINICON.xpm
// (graduated cylinder, conical flask and beaker on navy, standing on a shelf)
// described once as shapes in the 32-unit grid of that picture, and drawn from
// that description both as pixels at any size and as SVG.
//
// At every size the straight edges land on whole pixels and no part is thinner
// than one pixel, so the small sizes stay as sharp as the hand-made 32 × 32
// picture; only the flask's slanted walls are antialiased.
#include "generator.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gen {
namespace {

// The standard 16-colour palette entries the icon uses.
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kFuchsia = 0xFFFF00FF;
constexpr QRgb kPurple = 0xFF800080;
constexpr QRgb kGreen = 0xFF008000;
constexpr QRgb kLime = 0xFF00FF00;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kOlive = 0xFF808000;

// One part of the picture, in grid units. A box is filled; a wall is a line
// one unit wide between two points; an area is a filled polygon. A detail
// (marks, surfaces, shading) is left out below kDetailSize, where it would
// only blur the glass it sits in.
struct Shape {
    enum Kind { Box, Wall, Area } kind;
    QRgb colour;
    QPolygonF points; // a box: its top-left and bottom-right corners
    bool detail = false;
};
constexpr int kDetailSize = 22;

Shape detail(Shape shape)
{
    shape.detail = true;
    return shape;
}

Shape box(double x, double y, double w, double h, QRgb colour)
{
    return {Shape::Box, colour, QPolygonF{QPointF(x, y), QPointF(x + w, y + h)}};
}

Shape wall(QPolygonF points, QRgb colour)
{
    return {Shape::Wall, colour, std::move(points)};
}
Shape area(QPolygonF points, QRgb colour)
{
    return {Shape::Area, colour, std::move(points)};
}

std::vector<Shape> cylinder()
{
    std::vector<Shape> s{
        box(1, 1, 7, 1, kSilver),          // lip
        box(2, 2, 1, 15, kWhite),          // left wall, lit
        box(2, 17, 1, 10, kSilver),        // left wall beside the liquid
        box(6, 2, 1, 25, kGrey),           // right wall
        detail(box(3, 4, 1, 12, kGrey)),   // scale
        box(3, 17, 3, 9, kFuchsia),        // liquid
        detail(box(5, 17, 1, 9, kPurple)), // its shaded side
        detail(box(3, 17, 2, 1, kWhite)),  // its surface
        box(2, 26, 5, 1, kSilver),         // bottom
        box(3, 27, 3, 1, kGrey),           // foot
    };
    for (double y : {4, 7, 10, 13})
        s.push_back(detail(box(3, y, 2, 1, kGrey))); // scale marks
    return s;
}

// The walls run down the neck to y 14, then out by half a unit a unit.
std::vector<Shape> flask()
{
    return {
        area({{11, 20}, {20, 20}, {24, 28}, {7, 28}}, kGreen),             // liquid
        detail(area({{11, 20}, {20, 20}, {20.5, 21}, {10.5, 21}}, kLime)), // its surface
        detail(wall({{11.5, 21}, {8.5, 27.5}}, kLime)),                    // light in the liquid
        box(12, 6, 7, 1, kSilver),                                         // lip
        wall({{13.5, 7}, {13.5, 14}, {6.5, 28}}, kWhite),                  // left wall, lit
        wall({{17.5, 7}, {17.5, 14}, {24.5, 28}}, kGrey),                  // right wall
    };
}

std::vector<Shape> beaker()
{
    std::vector<Shape> s{
        box(22, 13, 9, 1, kSilver),        // lip
        box(23, 14, 1, 14, kSilver),       // left wall
        box(30, 14, 1, 14, kGrey),         // right wall
        box(24, 20, 6, 8, kYellow),        // liquid
        detail(box(29, 21, 1, 7, kOlive)), // its shaded side
        detail(box(24, 20, 5, 1, kWhite)), // its surface
    };
    for (double y : {16, 18, 22, 24, 26})
        s.push_back(detail(box(25, y, 2, 1, kWhite))); // graduation marks
    return s;
}

std::vector<Shape> iconShapes()
{
    std::vector<Shape> all{box(0, 0, 32, 32, kNavy)};
    for (const auto &part : {cylinder(), flask(), beaker()})
        all.insert(all.end(), part.begin(), part.end());
    // The shelf last: it covers the feet of the slanted walls.
    all.push_back(box(0, 28, 32, 1, kSilver));
    all.push_back(box(0, 29, 32, 1, kBlack)); // its shadow
    return all;
}

// ---- Pixels ------------------------------------------------------------------

int edge(double units, double scale)
{
    return int(std::floor(units * scale + 0.5));
}

// A box's edges on whole pixels, at least one pixel each way.
QRect snappedBox(const Shape &shape, double scale)
{
    const int left = edge(shape.points[0].x(), scale);
    const int top = edge(shape.points[0].y(), scale);
    const int right = std::max(left + 1, edge(shape.points[1].x(), scale));
    const int bottom = std::max(top + 1, edge(shape.points[1].y(), scale));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A line of whole-pixel width: its points at pixel centres when that width is
// odd, on pixel corners when it is even.
QPolygonF snappedLine(const QPolygonF &points, double width)
{
    const double offset = int(width) % 2 ? 0.5 : 0.0;
    QPolygonF line;
    for (const QPointF &p : points)
        line << QPointF(std::floor(p.x()) + offset, std::floor(p.y()) + offset);
    return line;
}

} // namespace

QImage drawAppIcon(int size)
{
    const double scale = size / 32.0;
    const double wallWidth = std::max(1.0, std::round(scale));
    QImage image(size, size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (const Shape &shape : iconShapes()) {
        if (shape.detail && size < kDetailSize)
            continue;
        const QColor colour = QColor::fromRgb(shape.colour);
        QPolygonF pixels;
        for (const QPointF &p : shape.points)
            pixels << p * scale;
        switch (shape.kind) {
        case Shape::Box:
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(snappedBox(shape, scale), colour);
            break;
        case Shape::Wall:
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(colour, wallWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(snappedLine(pixels, wallWidth));
            break;
        case Shape::Area:
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(pixels);
            break;
        }
    }
    return image;
}

// ---- SVG -------------------------------------------------------------------------

namespace {

QString number(double v)
{
    return QString::number(v, 'g', 6);
}

QString svgPoints(const QPolygonF &points)
{
    QStringList list;
    for (const QPointF &p : points)
        list << number(p.x()) + QLatin1Char(',') + number(p.y());
    return list.join(QLatin1Char(' '));
}

QString svgColour(QRgb colour)
{
    return QColor::fromRgb(colour).name(QColor::HexRgb).toUpper();
}

QString svgElement(const Shape &shape)
{
    const QString fill = svgColour(shape.colour);
    switch (shape.kind) {
    case Shape::Box: {
        const QRectF r(shape.points[0], shape.points[1]);
        return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
            .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()), fill);
    }
    case Shape::Wall:
        return QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"1\" "
                              "stroke-linejoin=\"miter\"/>")
            .arg(svgPoints(shape.points), fill);
    case Shape::Area: return QStringLiteral("<polygon points=\"%1\" fill=\"%2\"/>").arg(svgPoints(shape.points), fill);
    }
    return {};
}

} // namespace

QString appIconSvg()
{
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
        "<!-- Periyodik Cetvel: graduated cylinder, conical flask and beaker on navy."
        " Made by assets/generate.sh. -->\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n");
    for (const Shape &shape : iconShapes())
        svg += QStringLiteral("  ") + svgElement(shape) + QLatin1Char('\n');
    svg += QStringLiteral("</svg>\n");
    return svg;
}

} // namespace gen
