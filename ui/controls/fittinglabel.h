// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label whose text takes the largest size of its face, from `enBuyukBoy`
// down to a legible `enKucukBoy` pixels, at which it fits the label's box. The
// size is chosen when the label is first shown, so building it loads no font.
class FittingLabel : public QLabel {
    Q_OBJECT

public:
    FittingLabel(const QString &metin, const QString &yaziYuzu, int enBuyukBoy, int enKucukBoy,
                 QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString yuz;
    int enBuyuk;
    int enKucuk;
    bool sigdi = false;
};
