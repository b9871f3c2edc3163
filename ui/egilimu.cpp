// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/egilimu.h"

#include "data/adlar.h"
#include "data/hucreler.h"
#include "ui/controls/buttonbar.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/imagelist.h"
#include "ui/controls/paragraphkeys.h"
#include "ui/controls/statusstrip.h"
#include "ui/controls/trendplot.h"
#include "ui/gorunum.h"
#include "ui/sabitu.h"
#include "ui/yardimu.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QScrollBar>

Tegilimf *egilimf = nullptr;

namespace {

constexpr QSize istemci(640, 400);
constexpr QRect metinYeri(5, 97, 300, 280);
constexpr QRect grafikYeri(312, 75, 323, 302);

// The alkali metals and the noble gases, marked on the graph as school books
// mark the ionisation-energy graph.
constexpr int alkaliMetaller[] = {3, 11, 19, 37, 55, 87};
constexpr int soygazlar[] = {2, 10, 18, 36, 54, 86};
const QColor alkaliRengi(0xC0, 0x00, 0x00);
const QColor soygazRengi(0x00, 0x00, 0xC0);

} // namespace

Tegilimf::Tegilimf(const ImageList &kartResimleri, QWidget *parent)
    : ModalPencere(istemci, KucultmeKutusu::Var, parent)
{
    setObjectName(QStringLiteral("egilimf"));
    const QColor dugmeYuzu = palette().color(QPalette::Button);
    renkVer(this, QPalette::Window, QColor::fromRgb(sinifPencereRengi));
    setAutoFillBackground(true);

    Panel1 = adlandir(new CaptionPanel(QString(), QColor::fromRgb(sinifBaslikRengi), yaziTipi(msSansSerif, 13, true),
                                       Qt::black, this),
                      QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, width(), 30);

    ToolBar1 = adlandir(new ButtonBar(QColor::fromRgb(sinifPencereRengi), this), QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 30, width(), 41);
    ToolButton1 = adlandir(ToolBar1->dugmeEkle(QStringLiteral("Kapat"), kartResimleri.simge(1),
                                               QStringLiteral("Kapat")),
                           QStringLiteral("ToolButton1"));
    connect(ToolButton1, &BarButton::clicked, this, &Tegilimf::ToolButton1Click);

    const QFont kalin = yaziTipi(msSansSerif, 11, true);
    StaticText1 = adlandir(new CaptionBox(QStringLiteral("Açıklama "), QColor::fromRgb(sinifAltBaslikRengi), kalin,
                                          Qt::black, Qt::AlignLeft | Qt::AlignTop, this),
                           QStringLiteral("StaticText1"));
    StaticText1->setGeometry(5, 75, metinYeri.width(), 17);

    Memo1 = adlandir(new QPlainTextEdit(this), QStringLiteral("Memo1"));
    Memo1->setGeometry(metinYeri);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(kalin);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette renkler = Memo1->palette();
    renkler.setColor(QPalette::Base, QColor::fromRgb(sinifMetinRengi));
    renkler.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    Memo1->setPalette(renkler);
    Memo1->setAccessibleName(StaticText1->text().trimmed());
    StaticText1->setBuddy(Memo1);
    new ParagraphKeys(Memo1);

    Chart1 = adlandir(new TrendPlot(this), QStringLiteral("Chart1"));
    Chart1->setGeometry(grafikYeri);

    StatusBar1 = adlandir(new StatusStrip(this), QStringLiteral("StatusBar1"));
    renkVer(StatusBar1, QPalette::Window, dugmeYuzu);
    StatusBar1->setGeometry(0, istemci.height() - 19, width(), 19);

    kapat = adlandir(new QAction(this), QStringLiteral("kapat"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &Tegilimf::ToolButton1Click);
    addAction(kapat);
    yardimKomutuEkle(this, YardimKonusu::Egilim);
}

// Made with the main window as its parent, it goes with it; the next one is
// built afresh.
Tegilimf::~Tegilimf()
{
    if (egilimf == this)
        egilimf = nullptr;
}

void Tegilimf::egilimGoster(Renklendirme r)
{
    const QString ad = metin(renklendirmeAdi(r));
    Panel1->setText(ad);
    setAccessibleName(ad + QStringLiteral(" açıklaması")); // announced by what it shows; the title stays the program's
    Memo1->setPlainText(metin(aciklamaMetni(r)));
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);

    std::vector<TrendPlot::Nokta> noktalar;
    for (int n = 1; n <= elementSayisi; ++n) {
        const EgilimDegeri d = egilimDegeri(r, n);
        noktalar.push_back({n, d.sayiVar(), d.deger});
    }
    std::vector<TrendPlot::Isaret> isaretler;
    for (const int n : alkaliMetaller)
        isaretler.push_back({n, metin(hucreler[size_t(n - 1)].Sembol), alkaliRengi, QStringLiteral("alkali metaller")});
    for (const int n : soygazlar)
        isaretler.push_back({n, metin(hucreler[size_t(n - 1)].Sembol), soygazRengi, QStringLiteral("soygazlar")});
    QString eksen = ad;
    if (!birimYazisi(r).empty())
        eksen += QStringLiteral(" (") + metin(birimYazisi(r)) + QLatin1Char(')');
    Chart1->verileriVer(std::move(noktalar), std::move(isaretler), eksen);
    Chart1->setAccessibleName(ad + QStringLiteral(" grafiği"));
    Chart1->setAccessibleDescription(metin(grafikOkunusu(r)));

    StatusBar1->bolmeleriKur({{QStringLiteral(" Kaynak: ") + metin(kaynakMetni(r)), 0}});
    setAccessibleDescription(ad);
    ShowModal();
}

void Tegilimf::FormShow()
{
    ModalPencere::FormShow();
    Memo1->setFocus();
}

void Tegilimf::ToolButton1Click()
{
    close();
}

void egilimPenceresiniAc(QWidget *ana, Renklendirme r)
{
    if (!egilimf)
        egilimf = new Tegilimf(sabitf->ImageList1, ana);
    egilimf->egilimGoster(r);
}
