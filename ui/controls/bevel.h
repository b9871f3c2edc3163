// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// An etched line: a 2 px band whose upper pixel row is in the button-shadow
// colour and whose lower row is in the button-highlight colour.
class Bevel : public QWidget {
    Q_OBJECT

public:
    explicit Bevel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
