#include "ui/controls/imagelist.h"

ImageList::ImageList(const QList<QIcon> &resimler)
    : resimler(resimler)
{
}
