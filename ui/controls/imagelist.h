// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QList>

// Pictures addressed by index, for the buttons of tool bars.
class ImageList {
public:
    explicit ImageList(const QList<QIcon> &simgeler);

    qsizetype count() const { return resimler.size(); }
    // ScaledPicture i, 0 <= i < count().
    QIcon simge(qsizetype i) const { return resimler.at(i); }

private:
    QList<QIcon> resimler;
};
