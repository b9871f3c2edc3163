// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/autosizelabel.h"
#include "ui/modalpencere.h"

class ImageList;
class CaptionPanel;
class QAction;
class QPlainTextEdit;
class CaptionBox;
class ParagraphKeys;
class StatusStrip;
class ButtonBar;
class BarButton;

// The class information window: a class's title and explanatory lines.
// Its tool bar picture comes from the element card's image list, so the card
// must exist first.
class Tgrupf : public ModalPencere {
    Q_OBJECT

public:
    Tgrupf(const ImageList &kartResimleri, QWidget *parent = nullptr);

    // Fills the window with the entry of the class text catalogue for
    // sinifAdi and shows it modally. A name without an entry shows itself as
    // the title over an empty text area.
    void sinifGoster(const QString &sinifAdi);

    CaptionPanel *Panel1;
    ButtonBar *ToolBar1;
    BarButton *ToolButton1;
    CaptionBox *StaticText1;
    CaptionBox *StaticText2;
    AutoSizeLabel *Label1;
    StatusStrip *StatusBar1;
    QAction *kapat;

    // The text area Memo1, empty until a class is shown. It is built the
    // first time it is asked for: of Qt's own controls in the program it
    // takes the most memory, and nobody sees it before a class is shown.
    QPlainTextEdit *metinAlani();

protected:
    void FormShow() override;

private:
    void metinAlaniniKur();
    void ToolButton1Click();

    QPlainTextEdit *Memo1 = nullptr;
    ParagraphKeys *paragrafTuslari = nullptr;
};

extern Tgrupf *grupf;
