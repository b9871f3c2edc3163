// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/fittinglabel.h"

// Draws `metin` in `alan` with the alignment `hizalama` the way our shadowed
// labels do: first in the button-highlight colour of `renkler` one pixel up and
// to the left, then in `renk` at its place.
void golgeliYaziCiz(QPainter &painter, const QRect &alan, Qt::Alignment hizalama, const QString &metin,
                    const QPalette &renkler, QColor renk);

// A label whose text is shadowed (see golgeliYaziCiz), in the label's font and
// window-text colour, on the button face or, with no fill, on its parent; the
// text is fitted to the label's box (see FittingLabel).
class ShadowLabel : public FittingLabel {
    Q_OBJECT

public:
    ShadowLabel(const QString &metin, const QFont &yazi, QColor renk, Qt::Alignment hizalama,
                QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
