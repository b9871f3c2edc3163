// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/bevelpanel.h"

#include <QLabel>

// A label whose text always fits its box: it keeps the font it is given where
// the text fits and otherwise takes a smaller size of it (see sigenYaziTipi),
// and fits again whenever its text, font or size changes. A hidden label
// measures only when it is shown, so building one loads no font.
class FittingLabel : public QLabel {
    Q_OBJECT

public:
    explicit FittingLabel(const QString &metin = QString(), QWidget *parent = nullptr);

    // Hides QLabel::setText so that every caller's text is fitted.
    void setText(const QString &metin);
    // A 1 px edge, the pixels of QFrame::Panel with that shadow, drawn with
    // a few rectangles where Qt's frame draws lines.
    void kenarVer(KenarTuru tur);
    KenarTuru kenarTuru() const { return kenar; }

protected:
    // The box the text must fit: the label's contents.
    virtual QSize yaziKutusu() const;
    // Takes the font that fits, once the label is shown.
    virtual void sigdir();
    // Fits now if the label is shown, else when it is.
    void yenidenSigdir();

    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFont verilenYazi; // the font the label was given, before any fitting
    bool sigdiriliyor = false;
    bool sigdirilecek = true;
    KenarTuru kenar = KenarTuru::Yok;
};
