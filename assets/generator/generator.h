// SPDX-License-Identifier: GPL-3.0-or-later
// cetvel_asset_generator: draws the program's generated pictures (see
// assets/README.md). Everything here is deterministic: the same build draws
// the same pixels on every run.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace gen {

// ---- The ZENTORA emblem (emblem.cpp) ---------------------------------------
// The emblem is laid out in design units: the 93 × 80 picture of the main
// window's animated logo at 1x. A placement maps design units to pixels.
inline constexpr int kLogoWidth = 93;
inline constexpr int kLogoHeight = 80;
inline constexpr int kLogoFrames = 36; // one full turn of the globe
inline constexpr double kDegreesPerFrame = 10.0;
inline constexpr double kFirstLongitude = 30.0; // longitude facing the viewer in frame 1

struct Placement {
    double scale = 1.0; // pixels per design unit
    double dx = 0.0;    // pixel x of design x 0
    double dy = 0.0;    // pixel y of design y 0
};

// The emblem on white, with the globe turned so that `centralLongitude`
// (degrees east) faces the viewer.
QImage drawEmblem(QSize size, const Placement &placement, double centralLongitude);

// The pixels the globe covers (with its white margin), clipped to `size`:
// the only pixels that differ between two turns of the globe.
QRect globeRect(QSize size, const Placement &placement);

// The bounding box of the whole emblem in design units.
QRectF emblemBounds();

// The placement that fits the emblem, centred, into `size` with `margin`
// pixels free on every side.
Placement fitEmblem(QSize size, double margin);

// ---- Animated GIF writing (gif.cpp) -----------------------------------------
// Writes `frames` (all of one size, opaque) as a looping GIF89a: the first
// frame whole, every later frame as the rectangle `changeRect` with the
// pixels that did not change transparent; disposal "leave in place" for every
// frame, `delayCs` centiseconds a frame, one global colour table.
bool writeAnimatedGif(const QString &path, const std::vector<QImage> &frames, const QRect &changeRect, int delayCs,
                      QString *error);

// ---- The high-density tool bar and button pictures (icons.cpp) -------------
// 32 × 32 redrawings of the 16 × 16 pixel art, transparent background.
enum class Door { Teal, Blue };
QImage drawBook2x();
QImage drawDoor2x(Door door);
QImage drawAtom2x();
QImage drawCheck2x(bool enabled);

// 42 × 34 redrawing of the panel picture, 16 colours on silver.
QImage drawPanelPicture2x();

// ---- The application icon at the desktop's sizes (appicon.cpp) -------------
// The glassware of MAINICON.xpm drawn at `size` × `size` pixels, opaque.
QImage drawAppIcon(int size);
// The same picture as a scalable SVG document.
QString appIconSvg();

} // namespace gen
