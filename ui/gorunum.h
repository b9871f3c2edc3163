#pragma once

#include <QFont>
#include <QString>

// Faces the windows are designed for. At start-up each is mapped once to the
// nearest installed face (see yaziTipleriniEsle).
inline const QString msSansSerif = QStringLiteral("MS Sans Serif");
inline const QString timesNewRoman = QStringLiteral("Times New Roman");

// A font by face and character height in 96-dpi pixels.
QFont yaziTipi(const QString &yuz, int pikselBoyu, bool kalin = false);

// Maps each design face to an installed metric match where the face itself is missing.
void yaziTipleriniEsle();

class QIcon;

// A picture of the assets by its base name, e.g. resim("kitap"): the 1x file
// (".xpm" or ".png") with its "@2x.png" variant for high-density screens.
QIcon resim(const QString &ad);
