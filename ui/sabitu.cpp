// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sabitu.h"

#include "data/elektrondizilisi.h"
#include "data/elementler.h"
#include "data/kartokunusu.h"
#include "ui/controls/buttonbar.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/erisim.h"
#include "ui/controls/etchedbox.h"
#include "ui/controls/modalengeli.h"
#include "ui/controls/paragraphkeys.h"
#include "ui/controls/statusstrip.h"
#include "ui/elektronu.h"
#include "ui/gorunum.h"
#include "ui/grupu.h"
#include "ui/yardimu.h"

#include <QAction>
#include <QKeyEvent>

#include <algorithm>

Tsabitf *sabitf = nullptr;

namespace {

constexpr QRgb kartMavisi = 0x0070DF; // the tool bar and the value area
constexpr QRgb baslikPaneliRengi = 0xC5FF8A;
constexpr QRgb altBaslikRengi = 0xB7B7DB;
constexpr QRgb durumCubuguRengi = 0xBCBCDE;

// Where each row's value label stands beside its caption box.
constexpr QPoint etiketKaymasi(114, 1);
constexpr QSize altBaslikBoyu(110, 17);
// A value ends at least this far before the right column's caption boxes or
// the value area's etched frame, which is this wide.
constexpr int degerBoslugu = 4;
constexpr int cerceveKalinligi = 2;

// The value labels by number; Label2, the header, is a plain label.
AutoSizeLabel *Tsabitf::*const degerEtiketleri[] = {
    nullptr,           &Tsabitf::Label1,  nullptr,           &Tsabitf::Label3,  &Tsabitf::Label4,  &Tsabitf::Label5,
    &Tsabitf::Label6,  &Tsabitf::Label7,  &Tsabitf::Label8,  &Tsabitf::Label9,  &Tsabitf::Label10, &Tsabitf::Label11,
    &Tsabitf::Label12, &Tsabitf::Label13, &Tsabitf::Label14, &Tsabitf::Label15, &Tsabitf::Label16, &Tsabitf::Label17,
};

struct DegerSatiri {
    const char *altBaslik;
    QPoint yer; // of the caption box, inside GroupBox1
    int etiketNo;
};

// The captioned values as they stand on the card, left column then right.
// clang-format off
const DegerSatiri degerSatirlari[] = {
    {"Atom Numarası ", {8, 16}, 1},       {"Sembol ", {8, 41}, 3},
    {"Atomik Yığın ", {8, 67}, 4},        {"Sınıfı ", {8, 92}, 9},
    {"Prt.ve Elek.Sayısı ", {8, 117}, 7}, {"Nötron Sayısı ", {8, 142}, 8},
    {"Yoğunluk ", {8, 167}, 11},          {"Katman Dizilimi ", {8, 192}, 17},
    {"Elektron Dizilişi ", {296, 16}, 12},
    {"Erime Noktası ", {296, 41}, 5},     {"Kaynama Noktası ", {296, 66}, 6},
    {"Kristal Yapısı ", {296, 91}, 10},   {"Bulunuş Tarihi ", {296, 116}, 13},
    {"Buluşu Yapan ", {296, 141}, 14},    {"Elde Ediliş Şekli ", {296, 166}, 16},
    {"Kullanım Alanı ", {296, 191}, 15},
};
// clang-format on

// The left edge of the right column's caption boxes.
int sagSutununSolu()
{
    int sol = 0;
    for (const DegerSatiri &satir : degerSatirlari)
        sol = std::max(sol, satir.yer.x());
    return sol;
}

} // namespace

Tsabitf::Tsabitf(QWidget *parent)
    : ModalPencere(QSize(641, 329), KucultmeKutusu::Var, parent)
    , ImageList1({varlikSimgesiAl(QStringLiteral("kitap")), varlikSimgesiAl(QStringLiteral("kapi_yesil")),
                  varlikSimgesiAl(QStringLiteral("kapi_mavi"))})
{
    setObjectName(QStringLiteral("sabitf"));
    setWindowTitle(QStringLiteral("sabitf"));
    aracCubugunuKur();
    basligiKur();
    degerleriKur();
    StatusBar1 = adlandir(new StatusStrip(this), QStringLiteral("StatusBar1"));
    renkVer(StatusBar1, QPalette::Window, QColor::fromRgb(durumCubuguRengi));
    StatusBar1->setGeometry(0, 310, width(), 19);
    eylemleriKur();
}

void Tsabitf::aracCubugunuKur()
{
    ToolBar1 = adlandir(new ButtonBar(QColor::fromRgb(kartMavisi), this), QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, width(), 40);
    ToolButton1 = adlandir(ToolBar1->dugmeEkle(QStringLiteral("Kapat"), ImageList1.simge(2),
                                               QStringLiteral("Kapat (Esc)")),
                           QStringLiteral("ToolButton1"));
    ToolButton2 = adlandir(ToolBar1->dugmeEkle(QStringLiteral("Ayrıntı"), ImageList1.simge(0),
                                               QStringLiteral("Sınıflar hakkında ayrıntılı bilgi (F5)")),
                           QStringLiteral("ToolButton2"));
    ToolButton3 = adlandir(ToolBar1->dugmeEkle(QStringLiteral("Atom"), varlikSimgesiAl(QStringLiteral("atom")),
                                               QStringLiteral("Elektronlar: katmanlar ve orbitaller (F6)")),
                           QStringLiteral("ToolButton3"));
    tiklaninca(ToolButton1, &BarButton::clicked, this, [this] { ToolButton1Click(); });
    tiklaninca(ToolButton2, &BarButton::clicked, this, [this] { ToolButton2Click(); });
    tiklaninca(ToolButton3, &BarButton::clicked, this, [this] { ToolButton3Click(); });
}

void Tsabitf::basligiKur()
{
    Panel1 = adlandir(new CaptionPanel(QString(), QColor::fromRgb(baslikPaneliRengi), font(),
                                       palette().color(QPalette::WindowText), this),
                      QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 40, width(), 30);

    Label2 = adlandir(new FittingLabel(QString(), Panel1), QStringLiteral("Label2"));
    Label2->setGeometry(1, 1, Panel1->width() - 2, Panel1->height() - 2);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(yaziTipi(msSansSerif, 24, true));
    renkVer(Label2, QPalette::WindowText, Qt::red);
    Label2->setFocusPolicy(Qt::TabFocus);
}

void Tsabitf::degerleriKur()
{
    GroupBox1 = adlandir(new EtchedBox(QColor::fromRgb(kartMavisi), this), QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 70, width(), 240);

    const QFont yazi = yaziTipi(msSansSerif, 11, true);
    int no = 1;
    for (const DegerSatiri &satir : degerSatirlari) {
        auto *altBaslik = new CaptionBox(metin(satir.altBaslik), QColor::fromRgb(altBaslikRengi), yazi,
                                         QColor(Qt::darkBlue), Qt::AlignRight | Qt::AlignTop, GroupBox1);
        adlandir(altBaslik, QStringLiteral("StaticText%1").arg(no++));
        altBaslik->setAccessibleName(metin(altBaslikOkunusu(satir.altBaslik)));
        altBaslik->setGeometry(QRect(satir.yer, altBaslikBoyu));

        auto *etiket = adlandir(new AutoSizeLabel(yazi, Qt::yellow, GroupBox1),
                                QStringLiteral("Label%1").arg(satir.etiketNo));
        etiket->move(satir.yer + etiketKaymasi);
        const int sinir = satir.yer.x() < sagSutununSolu() ? sagSutununSolu() : GroupBox1->width() - cerceveKalinligi;
        etiket->enGenisligiVer(sinir - degerBoslugu - etiket->x());
        altBaslik->setBuddy(etiket);          // a screen reader reads the value with its caption
        etiket->setFocusPolicy(Qt::TabFocus); // Tab reads the rows in this order
        this->*degerEtiketleri[satir.etiketNo] = etiket;
    }
    // The value keys work on the name and the values, not on the tool bar.
    Panel1->installEventFilter(this);
    GroupBox1->installEventFilter(this);
    for (ParagraphStandIn *&okuyucu : kartOkuyuculari) {
        okuyucu = adlandir(new ParagraphStandIn(GroupBox1), QStringLiteral("kartMetni"));
        okuyucu->setGeometry(GroupBox1->rect());
        okuyucu->hide();
    }
}

void Tsabitf::eylemleriKur()
{
    kapat = adlandir(new QAction(this), QStringLiteral("kapat"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &Tsabitf::ToolButton1Click);
    addAction(kapat);

    Ayrinti = adlandir(new QAction(this), QStringLiteral("Ayrinti"));
    Ayrinti->setShortcut(Qt::Key_F5);
    connect(Ayrinti, &QAction::triggered, this, &Tsabitf::ToolButton2Click);
    addAction(Ayrinti);

    elektronlar = adlandir(new QAction(this), QStringLiteral("elektronlar"));
    elektronlar->setShortcut(Qt::Key_F6);
    connect(elektronlar, &QAction::triggered, this, &Tsabitf::ToolButton3Click);
    addAction(elektronlar);
    yardimKomutuEkle(this, YardimKonusu::Kart);
}

void Tsabitf::elementGoster(int atomNo)
{
    const ElementKaydi &kayit = elementler[atomNo];
    Label1->setText(QString::number(atomNo));
    Label2->setText(metin(kayit.sutun(1)));
    for (int k = 2; k <= ElementKaydi::sutunSayisi; ++k) {
        AutoSizeLabel *etiket = this->*degerEtiketleri[k + 1];
        etiket->setText(metin(kayit.sutun(k)));
        etiket->setAccessibleName(metin(degerOkunusu(kayit.sutun(k))));
    }
    // A speech synthesiser drops raised counts of two digits ("4f¹⁴" as "4f")
    // and reads "[Ar]" as a word: the configuration is spoken in plain digits.
    Label12->setAccessibleName(metin(dizilisOkunusu(kayit.ElektronDizilisi)));
    Label17->setText(metin(katmanDizilimiMetni(atomNo))); // not a column of the record: read from the configuration
    // Announced by what it shows; the title bar keeps the program's title.
    setAccessibleName(metin(kartOkunusu(kayit.Ad)));
    kartOkunmasiniBitir(); // nothing of the last card is left to be read
    ShowModal();
}

// Keys that reach the name or a value unused: Down and Up move from value to
// value as Tab and Shift+Tab do, Home to the element's name, End to the last
// value, and Space reads the whole card.
bool Tsabitf::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() != QEvent::KeyPress || (nesne != Panel1 && nesne != GroupBox1))
        return ModalPencere::eventFilter(nesne, olay);
    const auto *tus = static_cast<const QKeyEvent *>(olay);
    const Qt::KeyboardModifiers degistiriciler = tus->modifiers() & ~Qt::KeypadModifier;
    if (degistiriciler != Qt::NoModifier)
        return false;
    const bool kartOkunuyordu = kartOkunmasiniBitir();
    QWidget *hedef = nullptr;
    switch (tus->key()) {
    case Qt::Key_Space: kartiOku(); return true;
    case Qt::Key_Down: focusNextPrevChild(true); return true;
    case Qt::Key_Up: focusNextPrevChild(false); return true;
    case Qt::Key_Home: hedef = Label2; break;
    case Qt::Key_End: hedef = sonDeger(); break;
    default: return false;
    }
    if (hedef == focusWidget() && kartOkunuyordu)
        odakBildir(hedef); // the screen reader comes back from the whole card
    hedef->setFocus(Qt::OtherFocusReason);
    return true;
}

// The last value in reading order.
QWidget *Tsabitf::sonDeger() const
{
    QWidget *son = Label2;
    for (QWidget *w = Label2->nextInFocusChain(); w != Label2; w = w->nextInFocusChain()) {
        if (w->parentWidget() == GroupBox1 && (w->focusPolicy() & Qt::TabFocus))
            son = w;
    }
    return son;
}

// The card as one text, as Tab would read it: its name, then each row that
// holds a value, caption before value.
QString Tsabitf::kartMetni() const
{
    QStringList cumleler{accessibleName()};
    for (QWidget *w = Label2->nextInFocusChain(); w != Label2; w = w->nextInFocusChain()) {
        if (w->parentWidget() != GroupBox1 || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface *deger = QAccessible::queryAccessibleInterface(w);
        if (deger->text(QAccessible::Name).isEmpty())
            continue;
        QStringList satir;
        for (const auto &iliski : deger->relations(QAccessible::Label))
            satir << iliski.first->text(QAccessible::Name);
        satir << deger->text(QAccessible::Name);
        cumleler << satir.join(QLatin1Char(' '));
    }
    for (QString &cumle : cumleler) {
        if (!cumle.endsWith(QLatin1Char('.')))
            cumle += QLatin1Char('.');
    }
    return cumleler.join(QLatin1Char(' '));
}

// A screen reader says nothing when the object it is on takes the focus
// again: two readers take turns, so that the card can be heard twice running.
void Tsabitf::kartiOku()
{
    ParagraphStandIn *okuyucu = kartOkuyuculari[siradakiOkuyucu];
    siradakiOkuyucu = 1 - siradakiOkuyucu;
    okuyucu->setAccessibleName(kartMetni());
    okuyucu->show();
    okuyucu->raise();
    odakBildir(okuyucu);
}

// Says whether the card was being read.
bool Tsabitf::kartOkunmasiniBitir()
{
    bool okunuyordu = false;
    for (ParagraphStandIn *okuyucu : kartOkuyuculari) {
        okunuyordu = okunuyordu || okuyucu->isVisible();
        okuyucu->hide();
    }
    return okunuyordu;
}

void Tsabitf::FormShow()
{
    ModalPencere::FormShow();
    Label2->setFocus(); // a screen reader names the element first
}

void Tsabitf::ToolButton1Click()
{
    close();
}

void Tsabitf::ToolButton2Click()
{
    grupf->sinifGoster(Label9->text());
}

void Tsabitf::ToolButton3Click()
{
    if (!elektronf) // built the first time it is asked for, not at start-up
        elektronf = new Telektronf(ImageList1, parentWidget());
    elektronf->elektronGoster(Label1->text().toInt());
}
