// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/imagelist.h"

ImageList::ImageList(const QList<QIcon> &simgeler)
    : resimler(simgeler)
{
}
