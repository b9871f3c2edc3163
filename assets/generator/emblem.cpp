// SPDX-License-Identifier: GPL-3.0-or-later
// The ZENTORA emblem: a slanted letter Z built from three solid pieces (two
// deep-blue bars and an orange diagonal) with a small globe at its lower
// right, where the lower bar ends. The Z is drawn with QPainter; the globe is
// ray-cast per pixel (orthographic view of a tilted sphere with a coarse land
// map, meridians and parallels, simple shading) with supersampling, so that
// every turn of the globe is computed, not copied, and the result is the same
// on every run.
#include "generator.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- Colours -------------------------------------------------------------
struct Rgb {
    double r, g, b;
};
constexpr Rgb rgb(unsigned v)
{
    return {double((v >> 16) & 0xFF), double((v >> 8) & 0xFF), double(v & 0xFF)};
}
constexpr unsigned kBarBlue = 0x1B3C8E;  // the Z's bars and the globe's rim
constexpr unsigned kDiagonal = 0xEE6A1C; // the Z's diagonal
constexpr Rgb kWhite = rgb(0xFFFFFF);
constexpr Rgb kRim = rgb(kBarBlue);
constexpr Rgb kOcean = rgb(0x2A86D9);
constexpr Rgb kLand = rgb(0x4CAF50);

Rgb mix(const Rgb &a, const Rgb &b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// ---- The letter Z, design units ----------------------------------------------
constexpr double kSlant = 0.2; // x shift per unit of height (italic)
constexpr double kBase = 64.0; // baseline, where the slant is zero
QPointF slanted(double x, double y)
{
    return {x + (kBase - y) * kSlant, y};
}

QPolygonF slantedPolygon(std::initializer_list<std::array<double, 2>> points)
{
    QPolygonF polygon;
    for (const auto &p : points)
        polygon << slanted(p[0], p[1]);
    return polygon;
}

// Upright outlines before the slant: bars 13 units high, the diagonal between
// them with 1.5-unit white joints.
QPolygonF topBar()
{
    return slantedPolygon({{4, 8}, {62, 8}, {62, 21}, {4, 21}});
}
QPolygonF diagonal()
{
    return slantedPolygon({{37, 22.5}, {62, 22.5}, {29, 49.5}, {4, 49.5}});
}
QPolygonF bottomBar()
{
    return slantedPolygon({{4, 51}, {62, 51}, {62, 64}, {4, 64}});
}

// ---- The globe, design units ---------------------------------------------------
constexpr double kGlobeX = 71.0, kGlobeY = 58.0; // centre
constexpr double kGlobeR = 18.0;                 // radius, rim included
constexpr double kRimWidth = 1.4;
constexpr double kMargin = 2.6;              // white ring that parts it from the Z
constexpr double kTilt = 20.0 * kPi / 180.0; // north pole tipped towards the viewer
constexpr double kGridStep = 30.0;           // degrees between meridians / parallels

// A coarse land map, 10 degrees a cell: rows from 90 N down to 90 S, columns
// from 180 W eastwards. Smoothly interpolated, so coasts come out round.
constexpr std::array<const char *, 18> kWorld = {
    ".........#######....................", //  90.. 80
    "......##########...#...#..#######...", //  80.. 70
    "#########.#####.#.##################", //  70.. 60
    "....#####.###....###############.#..", //  60.. 50
    ".....#######.....################...", //  50.. 40
    ".....######......###.###########....", //  40.. 30
    "......###.......##############......", //  30.. 20
    "........##......#######..####.#.....", //  20.. 10
    "..........###....######.....##......", //  10..  0
    "..........#####....###.......#.##...", //   0..-10
    "..........#####....####.......###...", // -10..-20
    "...........###.....###.......####...", // -20..-30
    "..........###......##........#.##..#", // -30..-40
    "..........##....................#..#", // -40..-50
    "..........#.........................", // -50..-60
    "...........#.........#############..", // -60..-70
    ".###########...##################...", // -70..-80
    "####################################", // -80..-90
};

double cell(int col, int row)
{
    row = std::clamp(row, 0, 17);
    col = ((col % 36) + 36) % 36;
    return kWorld[size_t(row)][col] == '#' ? 1.0 : 0.0;
}

// Uniform cubic B-spline weight of a cell at distance t (in cells).
double bspline(double t)
{
    t = std::fabs(t);
    if (t < 1.0)
        return (4.0 - 6.0 * t * t + 3.0 * t * t * t) / 6.0;
    if (t < 2.0)
        return (2.0 - t) * (2.0 - t) * (2.0 - t) / 6.0;
    return 0.0;
}

// The map smoothed with a cubic B-spline: round coasts, and a lone cell
// still shows as a small island.
bool isLand(double lonDeg, double latDeg)
{
    const double fx = (lonDeg + 180.0) / 10.0 - 0.5;
    const double fy = (90.0 - latDeg) / 10.0 - 0.5;
    const int c0 = int(std::floor(fx)), r0 = int(std::floor(fy));
    double sum = 0.0;
    for (int r = r0 - 1; r <= r0 + 2; ++r)
        for (int c = c0 - 1; c <= c0 + 2; ++c)
            sum += cell(c, r) * bspline(fx - c) * bspline(fy - r);
    return sum > 0.42;
}

// Colour of the sphere at (u, v) of the unit disc (v upwards), seen with
// `centralLongitude` facing the viewer; `lineHalfWidth` is half a grid line's
// width in radians of arc.
Rgb sphere(double u, double v, double centralLongitude, double lineHalfWidth)
{
    const double z = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
    const double sinLat = std::clamp(v * std::cos(kTilt) + z * std::sin(kTilt), -1.0, 1.0);
    const double lat = std::asin(sinLat);
    const double east = u;
    const double front = -v * std::sin(kTilt) + z * std::cos(kTilt);
    double lon = centralLongitude + std::atan2(east, front) * 180.0 / kPi;
    lon = std::fmod(lon + 540.0, 360.0) - 180.0;
    const double latDeg = lat * 180.0 / kPi;

    Rgb c = isLand(lon, latDeg) ? kLand : kOcean;

    // Grid: meridians every 30 degrees (short of the poles), parallels at 0, +-30, +-60.
    double toMeridian = std::fmod(lon + 180.0 + kGridStep / 2.0, kGridStep) - kGridStep / 2.0;
    const double meridianArc = std::asin(std::min(1.0, std::cos(lat) * std::fabs(std::sin(toMeridian * kPi / 180.0))));
    const double toParallel = std::fmod(latDeg + 90.0 + kGridStep / 2.0, kGridStep) - kGridStep / 2.0;
    const double parallelArc = std::fabs(toParallel) * kPi / 180.0;
    const bool onMeridian = meridianArc < lineHalfWidth && std::fabs(latDeg) < 75.0;
    const bool onParallel = parallelArc < lineHalfWidth && std::fabs(latDeg) < 75.0;
    if (onMeridian || onParallel)
        c = mix(c, kWhite, 0.36);

    // Light from the upper left, in front.
    const double lx = -0.45, ly = 0.55, lz = 0.70;
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double diffuse = std::max(0.0, (u * lx + v * ly + z * lz) / ll);
    const double shade = 0.48 + 0.62 * diffuse;
    c = {c.r * shade, c.g * shade, c.b * shade};
    const double hx = lx / ll, hy = ly / ll, hz = lz / ll + 1.0;
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double parlama = std::pow(std::max(0.0, (u * hx + v * hy + z * hz) / hl), 40.0) * 0.35;
    c = mix(c, kWhite, parlama);
    return {std::min(c.r, 255.0), std::min(c.g, 255.0), std::min(c.b, 255.0)};
}

constexpr int kSamples = 8; // per pixel and axis, for the globe

} // namespace

QRectF emblemBounds()
{
    QRectF box = topBar().boundingRect() | diagonal().boundingRect() | bottomBar().boundingRect();
    return box | QRectF(kGlobeX - kGlobeR, kGlobeY - kGlobeR, 2 * kGlobeR, 2 * kGlobeR);
}

Placement fitEmblem(QSize size, double margin)
{
    const QRectF box = emblemBounds();
    const double scale = std::min((size.width() - 2 * margin) / box.width(),
                                  (size.height() - 2 * margin) / box.height());
    Placement p;
    p.scale = scale;
    p.dx = (size.width() - box.width() * scale) / 2.0 - box.left() * scale;
    p.dy = (size.height() - box.height() * scale) / 2.0 - box.top() * scale;
    return p;
}

QRect globeRect(QSize size, const Placement &pl)
{
    const double r = kGlobeR + kMargin;
    const int left = int(std::floor((kGlobeX - r) * pl.scale + pl.dx));
    const int top = int(std::floor((kGlobeY - r) * pl.scale + pl.dy));
    const int right = int(std::ceil((kGlobeX + r) * pl.scale + pl.dx));
    const int bottom = int(std::ceil((kGlobeY + r) * pl.scale + pl.dy));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), size);
}

QImage drawEmblem(QSize size, const Placement &pl, double centralLongitude)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform(pl.scale, 0, 0, pl.scale, pl.dx, pl.dy));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(kBarBlue));
        painter.drawPolygon(topBar());
        painter.drawPolygon(bottomBar());
        painter.setBrush(QColor::fromRgb(kDiagonal));
        painter.drawPolygon(diagonal());
    }

    // The globe, over the Z, sample by sample.
    const QRect rect = globeRect(size, pl);
    const double lineHalfWidth = 0.45 / (kGlobeR * pl.scale) + 0.012;
    for (int py = rect.top(); py <= rect.bottom(); ++py) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        for (int px = rect.left(); px <= rect.right(); ++px) {
            const Rgb under = rgb(line[px] & 0xFFFFFF);
            Rgb sum{0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = ((px + (sx + 0.5) / kSamples) - pl.dx) / pl.scale;
                    const double y = ((py + (sy + 0.5) / kSamples) - pl.dy) / pl.scale;
                    const double ux = (x - kGlobeX), vy = (kGlobeY - y);
                    const double d = std::sqrt(ux * ux + vy * vy);
                    Rgb c;
                    if (d > kGlobeR + kMargin)
                        c = under;
                    else if (d > kGlobeR)
                        c = kWhite;
                    else if (d > kGlobeR - kRimWidth)
                        c = kRim;
                    else {
                        const double inner = kGlobeR - kRimWidth;
                        c = sphere(ux / inner, vy / inner, centralLongitude, lineHalfWidth);
                    }
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            }
            const double n = kSamples * kSamples;
            line[px] = qRgb(int(std::lround(sum.r / n)), int(std::lround(sum.g / n)), int(std::lround(sum.b / n)));
        }
    }
    return image;
}

// The emblem in the 16 colours of the standard palette, with hard edges (each
// pixel takes the colour that most of its samples fall on), on silver: the
// panel picture at twice its size. The globe has no grid lines at this size.
QImage drawPanelPicture2x()
{
    const QSize size(42, 34);
    const Placement pl = fitEmblem(size, 0.0);
    const QPolygonF bars[2] = {topBar(), bottomBar()};
    const QPolygonF slash = diagonal();
    enum Colour { Silver, Blue, Red, Navy, Green, Lime, White, Aqua, Count };
    const QRgb vga[Count] = {qRgb(0xC0, 0xC0, 0xC0), qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0x00),
                             qRgb(0x00, 0x00, 0x80), qRgb(0x00, 0x80, 0x00), qRgb(0x00, 0xFF, 0x00),
                             qRgb(0xFF, 0xFF, 0xFF), qRgb(0x00, 0xFF, 0xFF)};
    const double rim = 2.4; // design units: at least a pixel wide here
    const double lx = -0.45, ly = 0.55, lz = 0.70;
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);

    QImage image(size, QImage::Format_RGB32);
    for (int py = 0; py < size.height(); ++py) {
        for (int px = 0; px < size.width(); ++px) {
            int votes[Count] = {};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = ((px + (sx + 0.5) / kSamples) - pl.dx) / pl.scale;
                    const double y = ((py + (sy + 0.5) / kSamples) - pl.dy) / pl.scale;
                    const double ux = x - kGlobeX, vy = kGlobeY - y;
                    const double d = std::sqrt(ux * ux + vy * vy);
                    Colour c = Silver;
                    if (d <= kGlobeR - rim) {
                        const double inner = kGlobeR - rim;
                        const double u = ux / inner, v = vy / inner;
                        const double z = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
                        const double sinLat = std::clamp(v * std::cos(kTilt) + z * std::sin(kTilt), -1.0, 1.0);
                        const double front = -v * std::sin(kTilt) + z * std::cos(kTilt);
                        const double lon = kFirstLongitude + std::atan2(u, front) * 180.0 / kPi;
                        const double light = (u * lx + v * ly + z * lz) / ll;
                        if (isLand(lon, std::asin(sinLat) * 180.0 / kPi))
                            c = light > 0.72 ? Lime : Green;
                        else
                            c = light > 0.93 ? White : Blue;
                    } else if (d <= kGlobeR) {
                        c = Navy;
                    } else if (d <= kGlobeR + kMargin) {
                        c = Silver;
                    } else if (bars[0].containsPoint(QPointF(x, y), Qt::OddEvenFill)
                               || bars[1].containsPoint(QPointF(x, y), Qt::OddEvenFill)) {
                        c = Blue;
                    } else if (slash.containsPoint(QPointF(x, y), Qt::OddEvenFill)) {
                        c = Red;
                    }
                    ++votes[c];
                }
            }
            int best = 0;
            for (int c = 1; c < Count; ++c)
                if (votes[c] > votes[best])
                    best = c;
            image.setPixel(px, py, vga[best]);
        }
    }
    return image;
}

} // namespace gen
