// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QPalette;
class QRect;

// The classic push-button edge inside `alan`: two 1-px rings, light above and
// left and dark below and right (swapped when `basili`), around a face in the
// button colour. At any scale the rings stay one device pixel wide.
void dugmeKabartmasiCiz(QPainter &painter, const QRect &alan, const QPalette &renkler, bool basili);
