// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/fittinglabel.h"

#include <QAccessible>

// The look the caption boxes and panels share: a solid fill, plain text in
// the given font and colour, no margin.
void yaziKutusuBiciminiVer(QLabel *etiket, QColor zemin, const QFont &yazi, QColor yaziRengi);

// A caption box: text on a solid fill inside a 1 px sunken edge, at a smaller
// size where the font given is too wide or too tall for it (see FittingLabel).
// Clicks with the left button are reported by clicked(). One that something
// listens to is a button for assistive technology, with a "Press" action.
// One with a buddy is its caption for assistive technology: a screen reader
// reads the buddy with it ("Atom Numarası 26").
class CaptionBox : public FittingLabel {
    Q_OBJECT

public:
    CaptionBox(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi, Qt::Alignment hizalama,
               QWidget *parent = nullptr);

    // Reports a click, as the left mouse button does.
    void click();
    bool tiklanir() const;

    // Its role for assistive technology while nothing listens to its clicks:
    // a label unless told otherwise (a header of a column or of a row).
    void tiklanmazkenRolVer(QAccessible::Role rol) { tiklanmazkenRol = rol; }
    QAccessible::Role tiklanmazkenRolu() const { return tiklanmazkenRol; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QAccessible::Role tiklanmazkenRol = QAccessible::StaticText;
};
