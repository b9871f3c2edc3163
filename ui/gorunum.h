// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRgb>
#include <QString>

#include <string_view>

class QWidget;

// Faces the windows are designed for. At start-up each is mapped once to the
// nearest installed face (see yaziTipleriniEsle).
inline const QString msSansSerif = QStringLiteral("MS Sans Serif");
inline const QString timesNewRoman = QStringLiteral("Times New Roman");

// A font by face and character height in 96-dpi pixels; once the faces are
// mapped, a missing design face comes as the installed match it is mapped to.
QFont yaziTipi(const QString &yuz, int pikselBoyu, bool kalin = false);

// A UTF-8 text of the built-in tables as a QString.
QString metin(std::string_view utf8);

// Gives a control its name (the design's control names) and returns it.
template<typename T>
T *adlandir(T *nesne, const QString &ad)
{
    nesne->setObjectName(ad);
    return nesne;
}

// Sets one colour of a widget's palette.
void renkVer(QWidget *widget, QPalette::ColorRole rol, QColor renk);

// Maps each design face to a metric match, used where the face itself is missing.
void yaziTipleriniEsle();

// The font `yazi` at the largest pixel size, no larger than its own, at which
// `metin` fits `kutu`: every line as wide as it, all lines as high. The boxes
// of the windows hold their texts in the design faces and their metric
// matches, so there the font comes back as it is; in a wider or taller face
// it shrinks, to no less than a few pixels. Each control that draws a text
// in a box of its own asks for its font here.
QFont sigenYaziTipi(const QFont &yazi, const QString &metin, QSize kutu);

// False where no face at all is installed, so every letter would be drawn as
// an empty box. Costs no more than the first text drawn would.
bool yaziTipiKurulu();

class QByteArray;
class QIcon;
class QPixmap;

// The bytes of a resource stored uncompressed, where they lie in the program
// (they live as long as it does, and nothing is copied); null for any other
// resource or file.
QByteArray yerindekiKaynak(const QString &ad);

// One picture file of the assets (".xpm" or ".png"); an "@2x" file comes
// with a device pixel ratio of 2.
QPixmap varlikResmi(const QString &dosya);

// A picture of the assets by its base name, e.g. varlikSimgesiAl("kitap"): the 1x file
// (".xpm" or ".png") with its "@2x.png" variant for high-density screens.
QIcon varlikSimgesiAl(const QString &ad);
// The same, with each variant's background colour - that of its bottom-left
// pixel - made transparent by a mask.
QIcon saydamZeminliSimge(const QString &ad);

// The colours of the explanation windows (the class window's look).
inline constexpr QRgb sinifPencereRengi = 0xB8DCDC; // also the tool bar's
inline constexpr QRgb sinifBaslikRengi = 0x85C2C2;
inline constexpr QRgb sinifAltBaslikRengi = 0x4E9C9C;
inline constexpr QRgb sinifMetinRengi = 0x65B1B1;
