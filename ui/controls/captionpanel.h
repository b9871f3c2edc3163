// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A panel: text centred both ways on a solid fill inside a 1 px raised edge.
class CaptionPanel : public QLabel {
    Q_OBJECT

public:
    CaptionPanel(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi, QWidget *parent = nullptr);
};
