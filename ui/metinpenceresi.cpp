// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/metinpenceresi.h"

#include "ui/controls/autosizelabel.h"
#include "ui/controls/buttonbar.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/paragraphkeys.h"
#include "ui/controls/statusstrip.h"
#include "ui/gorunum.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

constexpr QSize pencereBoyu(471, 368);
constexpr QSize altBaslikBoyu(80, 17);
constexpr QRect metinAlaniYeri(88, 97, 377, 241);

} // namespace

MetinPenceresi::MetinPenceresi(const QString &baslik, const QString &adBasligi, const QString &metinBasligi,
                               const QIcon &kapatResmi, QWidget *parent)
    : ModalPencere(pencereBoyu, KucultmeKutusu::Var, parent)
{
    const QColor dugmeYuzu = palette().color(QPalette::Button);
    renkVer(this, QPalette::Window, QColor::fromRgb(sinifPencereRengi));
    setAutoFillBackground(true);

    Panel1 = adlandir(new CaptionPanel(baslik, QColor::fromRgb(sinifBaslikRengi), yaziTipi(msSansSerif, 13, true),
                                       Qt::black, this),
                      QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, width(), 30);

    ToolBar1 = adlandir(new ButtonBar(QColor::fromRgb(sinifPencereRengi), this), QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 30, width(), 41);
    ToolButton1 = adlandir(ToolBar1->dugmeEkle(QStringLiteral("Kapat"), kapatResmi, QStringLiteral("Kapat")),
                           QStringLiteral("ToolButton1"));
    connect(ToolButton1, &BarButton::clicked, this, &MetinPenceresi::ToolButton1Click);

    const QFont kalin = yaziTipi(msSansSerif, 11, true);
    StaticText1 = adlandir(new CaptionBox(adBasligi, QColor::fromRgb(sinifAltBaslikRengi), kalin, Qt::black,
                                          Qt::AlignRight | Qt::AlignTop, this),
                           QStringLiteral("StaticText1"));
    StaticText1->setGeometry(QRect(QPoint(5, 73), altBaslikBoyu));
    Label1 = adlandir(new AutoSizeLabel(kalin, Qt::black, this), QStringLiteral("Label1"));
    Label1->move(89, 75);
    StaticText1->setBuddy(Label1);
    StaticText2 = adlandir(new CaptionBox(metinBasligi, QColor::fromRgb(sinifAltBaslikRengi), kalin, Qt::black,
                                          Qt::AlignRight | Qt::AlignTop, this),
                           QStringLiteral("StaticText2"));
    StaticText2->setGeometry(QRect(QPoint(5, 97), altBaslikBoyu));

    Label1->enGenisligiVer(metinAlaniYeri.right() + 1 - Label1->x()); // as wide as the text area reaches

    StatusBar1 = adlandir(new StatusStrip(this), QStringLiteral("StatusBar1"));
    renkVer(StatusBar1, QPalette::Window, dugmeYuzu);
    StatusBar1->setGeometry(0, 349, width(), 19);

    kapat = adlandir(new QAction(this), QStringLiteral("kapat"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &MetinPenceresi::ToolButton1Click);
    addAction(kapat);
}

QPlainTextEdit *MetinPenceresi::metinAlani()
{
    if (!Memo1)
        metinAlaniniKur();
    return Memo1;
}

void MetinPenceresi::metinAlaniniKur()
{
    Memo1 = adlandir(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setGeometry(metinAlaniYeri);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(yaziTipi(msSansSerif, 11, true));
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paragrafTuslari = new ParagraphKeys(Memo1); // read by the caret as a document, paragraph by paragraph

    QPalette renkler = Memo1->palette();
    renkler.setColor(QPalette::Base, QColor::fromRgb(sinifMetinRengi));
    renkler.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    // The selection looks the same whether or not the area has the focus.
    for (const QPalette::ColorRole rol : {QPalette::Highlight, QPalette::HighlightedText})
        renkler.setColor(QPalette::Inactive, rol, renkler.color(QPalette::Active, rol));
    Memo1->setPalette(renkler);

    Memo1->setAccessibleName(StaticText2->text().trimmed());
    StaticText2->setBuddy(Memo1);
    // The status bar stays the last of the window's children, as if the area
    // and its paragraphs' stand-ins had been built before it: a screen reader
    // meets them in the same order.
    StatusBar1->raise();
}

void MetinPenceresi::metniYaz(const QString &ad, std::span<const std::string_view> satirlar)
{
    metinAlani()->clear();
    Label1->setText(ad);
    for (const std::string_view satir : satirlar)
        Memo1->appendPlainText(metin(satir));
    // Appending leaves the caret and the view at the end; every display
    // starts at the first line.
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
}

void MetinPenceresi::FormShow()
{
    ModalPencere::FormShow();
    metinAlani()->setFocus(); // every display starts on the text, even after Kapat was worked by key
    paragrafTuslari->odaktaOkut();
}

void MetinPenceresi::ToolButton1Click()
{
    close();
}
