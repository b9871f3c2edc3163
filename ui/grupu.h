// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/metinpenceresi.h"

class ImageList;

// The class information window: a class's title and explanatory lines.
// Its tool bar picture comes from the element card's image list, so the card
// must exist first.
class Tgrupf : public MetinPenceresi {
    Q_OBJECT

public:
    Tgrupf(const ImageList &kartResimleri, QWidget *parent = nullptr);

    // Fills the window with the entry of the class text catalogue for
    // sinifAdi and shows it modally. A name without an entry shows itself as
    // the title over an empty text area.
    void sinifGoster(const QString &sinifAdi);
};

extern Tgrupf *grupf;
