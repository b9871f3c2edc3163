// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QWidget>

// A picture drawn at the widget's size, sharp at any pixel density; where
// it is transparent the parent shows through. Assistive technology sees a
// graphic named by the widget's accessible name.
class ScaledPicture : public QWidget {
    Q_OBJECT

public:
    explicit ScaledPicture(const QIcon &simge, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon resim;
};
