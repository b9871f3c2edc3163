// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A frame without caption: a solid fill with an etched rectangle, whose top
// edge lies half a line of the font below the box's top, as where a caption
// would sit.
class EtchedBox : public QWidget {
    Q_OBJECT

public:
    explicit EtchedBox(QColor zemin, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
