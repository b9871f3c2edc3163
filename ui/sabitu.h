// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/autosizelabel.h"
#include "ui/controls/imagelist.h"
#include "ui/modalpencere.h"

#include <array>

class CaptionPanel;
class QAction;
class EtchedBox;
class StatusStrip;
class ButtonBar;
class BarButton;
class ParagraphStandIn;

// The element card: one element's record, shown modally. Callers fill its
// labels; Label1 holds the atomic number and Label(k+1) column k of the record.
class Tsabitf : public ModalPencere {
    Q_OBJECT

public:
    explicit Tsabitf(QWidget *parent = nullptr);

    // Fills the card with record n of the element table and shows it modally.
    void elementGoster(int atomNo);

    // The tool bar pictures, shared with the class window: 0 book, 1 teal
    // door, 2 blue door.
    const ImageList ImageList1;

    ButtonBar *ToolBar1;
    BarButton *ToolButton1;
    BarButton *ToolButton2;
    BarButton *ToolButton3;
    CaptionPanel *Panel1;
    FittingLabel *Label2;
    EtchedBox *GroupBox1;
    AutoSizeLabel *Label1;
    AutoSizeLabel *Label3;
    AutoSizeLabel *Label4;
    AutoSizeLabel *Label5;
    AutoSizeLabel *Label6;
    AutoSizeLabel *Label7;
    AutoSizeLabel *Label8;
    AutoSizeLabel *Label9;
    AutoSizeLabel *Label10;
    AutoSizeLabel *Label11;
    AutoSizeLabel *Label12;
    AutoSizeLabel *Label13;
    AutoSizeLabel *Label14;
    AutoSizeLabel *Label15;
    AutoSizeLabel *Label16;
    AutoSizeLabel *Label17; // the electrons in each shell
    StatusStrip *StatusBar1;
    QAction *kapat;
    QAction *Ayrinti;
    QAction *elektronlar;

protected:
    void FormShow() override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void aracCubugunuKur();
    void basligiKur();
    void degerleriKur();
    void eylemleriKur();

    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();

    // Reading the card by ear.
    QWidget *sonDeger() const;
    QString kartMetni() const;
    void kartiOku();
    bool kartOkunmasiniBitir();
    std::array<ParagraphStandIn *, 2> kartOkuyuculari{};
    int siradakiOkuyucu = 0;
};

extern Tsabitf *sabitf;
