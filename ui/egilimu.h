// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/egilimler.h"
#include "ui/modalpencere.h"

class ButtonBar;
class BarButton;
class CaptionBox;
class CaptionPanel;
class ImageList;
class QAction;
class QPlainTextEdit;
class StatusStrip;
class TrendPlot;

// The explanation of a coloured view of the table: what the property is, its
// unit, how and why it changes along a period and down a group, what goes
// against that, and where its figures come from; beside the text the property
// plotted against the atomic number. Built the first time it is shown; its
// tool bar picture comes from the element card's image list.
class Tegilimf : public ModalPencere {
    Q_OBJECT

public:
    Tegilimf(const ImageList &kartResimleri, QWidget *parent = nullptr);
    ~Tegilimf() override;

    // Fills the window for view r and shows it modally.
    void egilimGoster(Renklendirme r);

    CaptionPanel *Panel1;
    ButtonBar *ToolBar1;
    BarButton *ToolButton1;
    CaptionBox *StaticText1;
    QPlainTextEdit *Memo1;
    TrendPlot *Chart1;
    StatusStrip *StatusBar1;
    QAction *kapat;

protected:
    void FormShow() override;

private:
    void ToolButton1Click();
};

extern Tegilimf *egilimf;

// Shows the explanation of view r over the main window `ana`, building the
// window the first time.
void egilimPenceresiniAc(QWidget *ana, Renklendirme r);
