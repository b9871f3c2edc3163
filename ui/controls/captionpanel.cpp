// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/captionpanel.h"

#include "ui/controls/captionbox.h"

CaptionPanel::CaptionPanel(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi, QWidget *parent)
    : FittingLabel(metin, parent)
{
    yaziKutusuBiciminiVer(this, zemin, yazi, yaziRengi);
    kenarVer(KenarTuru::Kabarik);
    setAlignment(Qt::AlignCenter);
}
