// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/fittinglabel.h"

// A single-line label that is always as wide and as high as its text: it
// resizes itself whenever its text or font changes and never wraps. Its
// container cuts off whatever runs past its edge; given the room it has, a
// text wider than that takes a smaller size of the font instead. The
// background is left transparent. A hidden label measures its text only when
// it is shown, so the windows built at start-up load no font before they need it.
class AutoSizeLabel : public FittingLabel {
    Q_OBJECT

public:
    AutoSizeLabel(const QFont &yazi, QColor yaziRengi, QWidget *parent = nullptr);

    // The widest the label may grow, in pixels.
    void enGenisligiVer(int genislik);

protected:
    QSize yaziKutusu() const override;
    void sigdir() override;

private:
    int enGenis = QWIDGETSIZE_MAX;
};
