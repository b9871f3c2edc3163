// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/modalpencere.h"

#include <span>
#include <string_view>

class AutoSizeLabel;
class BarButton;
class ButtonBar;
class CaptionBox;
class CaptionPanel;
class ParagraphKeys;
class QAction;
class QIcon;
class QPlainTextEdit;
class StatusStrip;

// A window that explains with a text, in the class window's look: a title
// panel, a tool bar with Kapat, a name line, a text area read by paragraphs
// and a status bar. Esc (the action kapat) and Kapat close it. Each showing
// starts at the first paragraph, which a screen reader reads whole.
class MetinPenceresi : public ModalPencere {
    Q_OBJECT

public:
    CaptionPanel *Panel1;
    ButtonBar *ToolBar1;
    BarButton *ToolButton1;
    CaptionBox *StaticText1;
    CaptionBox *StaticText2;
    AutoSizeLabel *Label1;
    StatusStrip *StatusBar1;
    QAction *kapat;

    // The text area Memo1, empty until a text is shown. It is built the
    // first time it is asked for: of Qt's own controls in the program it
    // takes the most memory, and nobody sees it before a text is shown.
    QPlainTextEdit *metinAlani();

protected:
    // The title panel's text, the captions of the name line and of the text,
    // and the picture of the Kapat button.
    MetinPenceresi(const QString &baslik, const QString &adBasligi, const QString &metinBasligi,
                   const QIcon &kapatResmi, QWidget *parent);

    // Writes `ad` into the name line and the lines into the text area, one a
    // paragraph, the caret and the view at the start.
    void metniYaz(const QString &ad, std::span<const std::string_view> satirlar);

    void FormShow() override;

private:
    void metinAlaniniKur();
    void ToolButton1Click();

    QPlainTextEdit *Memo1 = nullptr;
    ParagraphKeys *paragrafTuslari = nullptr;
};
