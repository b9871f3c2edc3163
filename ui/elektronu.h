// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/elektrondizilisi.h"
#include "ui/modalpencere.h"

#include <array>
#include <vector>

class ImageList;
class CaptionPanel;
class CaptionBox;
class QAction;
class QLabel;
class StatusStrip;
class ButtonBar;
class BarButton;

// The Bohr picture: the nucleus with its protons and neutrons, the shells as
// circles around it, each with its electrons as dots and their number where
// the circle meets the line to the right of the nucleus.
class KatmanResmi : public QWidget {
    Q_OBJECT

public:
    explicit KatmanResmi(QWidget *parent = nullptr);
    void katmanlariVer(int proton, int notron, const std::vector<int> &katmanlar);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int protonSayisi = 0;
    int notronSayisi = 0;
    std::vector<int> elektronlar;
};

// The orbital box diagram: one row a subshell in filling order, its label,
// then a box an orbital with its arrows; a noble-gas core stands first, in
// brackets, for the subshells it holds.
class OrbitalResmi : public QWidget {
    Q_OBJECT

public:
    explicit OrbitalResmi(QWidget *parent = nullptr);
    void altKatmanlariVer(const QString &cekirdek, const std::vector<AltKatman> &altKatmanlar);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString cekirdekYazisi;
    std::vector<AltKatman> satirlar;
};

// The Lewis symbol: the element's symbol with its valence electrons as dots
// on its four sides.
class LewisResmi : public QWidget {
    Q_OBJECT

public:
    explicit LewisResmi(QWidget *parent = nullptr);
    void simgeVer(const QString &sembol, const std::array<int, 4> &noktalar);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString simge;
    std::array<int, 4> kenarNoktalari{};
};

// The electrons window: for the element of the card, its shells, its orbital
// boxes, its block, period and group, and for an A-group element its Lewis
// symbol. Built the first time it is opened; modal over the card.
class Telektronf : public ModalPencere {
    Q_OBJECT

public:
    Telektronf(const ImageList &kartResimleri, QWidget *parent = nullptr);
    ~Telektronf() override;

    // Fills the window for element atomNo, 1 to 118, and shows it modally.
    void elektronGoster(int atomNo);
    // Writes its texts and pictures for element atomNo without showing it.
    void elektronlariYaz(int atomNo);

    CaptionPanel *Panel1;
    ButtonBar *ToolBar1;
    BarButton *ToolButton1;
    CaptionBox *StaticText1;
    CaptionBox *StaticText2;
    CaptionBox *StaticText3;
    CaptionBox *StaticText4;
    KatmanResmi *Image1;
    OrbitalResmi *Image2;
    LewisResmi *Image3;
    QLabel *Label1; // the exception or the estimate, under the boxes
    QLabel *Label2; // the block, period and group
    StatusStrip *StatusBar1;
    QAction *kapat;

protected:
    void FormShow() override;

private:
    void resimleriKur();
    void yazilariKur();
    void lewisResminiKur();
    void ToolButton1Click();
};

extern Telektronf *elektronf;
