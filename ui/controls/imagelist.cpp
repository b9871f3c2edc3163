#include "ui/controls/imagelist.h"

ImageList::ImageList(const QList<QIcon> &simgeler)
    : resimler(simgeler)
{
}
