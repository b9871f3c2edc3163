// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cetvelu.h"

#include "data/elementler.h"
#include "data/halvezaman.h"
#include "surum.h"
#include "ui/about.h"
#include "ui/controls/bevel.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/cellbutton.h"
#include "ui/controls/choicebutton.h"
#include "ui/controls/colourscale.h"
#include "ui/controls/erisim.h"
#include "ui/controls/gifanimator.h"
#include "ui/controls/klavyeimleci.h"
#include "ui/controls/modalengeli.h"
#include "ui/controls/roundbutton.h"
#include "ui/controls/statusstrip.h"
#include "ui/egilimu.h"
#include "ui/gorunum.h"
#include "ui/grupu.h"
#include "ui/hucreler.h"
#include "ui/pencere.h"
#include "ui/sabitu.h"
#include "ui/yardimu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QInputDialog>
#include <QKeySequence>
#include <QLocale>
#include <QPainter>
#include <QSignalBlocker>

#include <functional>

Tcetvelf *cetvelf = nullptr;

namespace {

// Colours of the frame.
const QColor acikMavi(0x9D, 0xCE, 0xFF); // title bar, period labels, close button
const QColor aGrubuRengi(0xD1, 0xD1, 0xA3);
const QColor bGrubuRengi(0xFF, 0xC5, 0xA6);
const QColor lacivert(0x00, 0x00, 0x80);
const QColor mavi(0x00, 0x00, 0xFF);

enum class Grup { A, B };

// The eighteen group headers, by column, captioned by grupAdlari. 1A, 2A, 7A
// and 8A are StaticText3, StaticText4, StaticText11 and StaticText12; the
// other A groups take the numbers between, the B groups StaticText13 to
// StaticText22.
struct GrupBasligi {
    int no;
    Grup grup;
    const char *ipucu;
};
constexpr GrupBasligi grupBasliklari[] = {
    {3, Grup::A, "Alkali metaller"},
    {4, Grup::A, "Toprak alkali metaller"},
    {13, Grup::B, ""},
    {14, Grup::B, ""},
    {15, Grup::B, ""},
    {16, Grup::B, ""},
    {17, Grup::B, ""},
    {18, Grup::B, ""},
    {19, Grup::B, ""},
    {20, Grup::B, ""},
    {21, Grup::B, ""},
    {22, Grup::B, ""},
    {5, Grup::A, "Toprak metalleri"},
    {6, Grup::A, "Karbon grubu"},
    {7, Grup::A, "Azot grubu"},
    {8, Grup::A, "Oksijen grubu"},
    {11, Grup::A, "Halojenler"},
    {12, Grup::A, "Soygazlar(Asal gazlar)"},
};
static_assert(std::size(grupBasliklari) == grupAdlari.size());
constexpr int grupBasligiUstu = 42;
constexpr int grupBasligiYuksekligi = 30;

// Top of the label of each period, 1 to 7 (StaticText27 to StaticText33).
constexpr int periyotUstleri[] = {86, 125, 163, 202, 241, 279, 318};
constexpr int ilkPeriyotNo = 27;
constexpr QRect periyotAlani(3, 0, 55, 20);

// StaticText23 to StaticText26.
struct KategoriSozcugu {
    int no;
    QPoint yer;
    Kategori kategori;
};
constexpr KategoriSozcugu kategoriSozcukleri[] = {
    {23, {239, 88}, Kategori::Metal},
    {24, {290, 88}, Kategori::Ametal},
    {25, {350, 88}, Kategori::Soygaz},
    {26, {413, 88}, Kategori::Yarimetal},
};

// Panel2 to Panel5, made in this order so that "SIVI" lies over "KATI"
// where they overlap. Each panel's tool tip is its state's legend word.
struct HalPaneli {
    int no;
    int sol;
    const char *yazi;
    Hal hal;
};
constexpr HalPaneli halPanelleri[] = {
    {2, 237, "KATI", Hal::Kati},
    {3, 296, "SIVI", Hal::Sivi},
    {4, 356, "GAZ", Hal::Gaz},
    {5, 416, "YAPAY", Hal::Yapay},
};
constexpr int halPaneliUstu = 118;
constexpr QSize halPaneliBoyu(60, 25);

// StaticText9 and StaticText10.
struct SatirBasligi {
    int no;
    QPoint yer;
    const char *yazi;
};
constexpr SatirBasligi satirBasliklari[] = {
    {9, {124, 385}, "Lantanitler"},
    {10, {136, 419}, "Aktinitler"},
};

constexpr QRect ayiriciAlani(64, 357, 697, 2);
constexpr QPoint satirCizgileri[] = {{119, 377}, {119, 410}, {119, 444}}; // Bevel2 to Bevel4
constexpr QSize satirCizgisiBoyu(95, 2);

const QString logoDosyasi = QStringLiteral(":/assets/logo.gif");

// The description of a period label, in the place of its tool tip.
const QString periyotEtiketiSozu = QStringLiteral("Tümünü okumak için %1");

// The view choice in the empty part of row 3, between columns 3 and 12, and
// the legend of a view in the place of the state legend, under the category
// words.
// The choice spans columns 4 to 7 only: an up or down move of the keyboard
// cursor in the other columns goes between the cells and the headers as before.
constexpr QPoint renklerYazisiYeri(141, 161);
constexpr QRect secimAlani(194, 157, 137, 22);
constexpr QRect olcekAlani(141, 107, 386, 46);
const QString renklerSozu = QStringLiteral("Renkler:");

// The temperature of the states' view, in row 3 beside the view choice,
// columns 8 to 11. It is no target of the keyboard cursor, which crosses
// these columns between the cells and their headers; Alt+S opens it.
constexpr QPoint sicaklikYazisiYeri(338, 161);
constexpr QRect sicaklikAlani(394, 157, 93, 22);
const QString sicaklikSozu = QStringLiteral("Sıcaklık:");
struct SicaklikNoktasi {
    int celsius;
    const char *ad; // what a teacher calls it; may be empty
};
constexpr SicaklikNoktasi sicaklikNoktalari[] = {
    {-200, ""},
    {0, "suyun donma noktası"},
    {25, "oda sıcaklığı"},
    {37, "vücut sıcaklığı"},
    {100, "suyun kaynama noktası"},
    {1000, ""},
    {3000, ""},
};
const QString baskaSicaklikSozu = QStringLiteral("Başka bir sıcaklık…");
const QString bilinmiyorSozu = QStringLiteral("Bilinmiyor");

// The years of the view "Bulunuş yılı" a teacher tells of; any other is
// asked for. The last year of the list is today's.
struct YilNoktasi {
    int yil;
    const char *ad;
};
constexpr YilNoktasi yilNoktalari[] = {
    {1700, ""}, {1800, ""}, {1869, "Mendeleyev'in tablosu"}, {1900, ""}, {1950, ""},
};
const QString yilSozcugu = QStringLiteral("Yıl:");
const QString baskaYilSozu = QStringLiteral("Başka bir yıl…");
const QString bugunSozu = QStringLiteral("bugün");
constexpr int enEskiYil = 1;
// A tile in that view: an element recognised in the year stands out; one
// not yet known is faded.
constexpr QRgb yeniTaninanRengi = qRgb(0xFF, 0xD7, 0x00);
constexpr QRgb bilinmeyenKaroRengi = qRgb(0xE4, 0xE4, 0xE4);
constexpr QRgb bilinmeyenYuzRengi = qRgb(0xF4, 0xF4, 0xF4);

int buYil()
{
    return QDate::currentDate().year();
}

// Asks for a whole number in a small modal window over `sahip`, in Turkish:
// the arrow keys step one, Page Up and Page Down ten. False where the user
// gave it up.
bool tamSayiSor(QWidget *sahip, const QString &baslik, const QString &etiket, int enAz, int enCok, int &deger)
{
    QInputDialog soru(sahip);
    soru.setWindowTitle(baslik);
    soru.setLabelText(etiket);
    soru.setInputMode(QInputDialog::IntInput);
    soru.setIntRange(enAz, enCok);
    soru.setIntValue(deger);
    soru.setOkButtonText(QStringLiteral("Tamam"));
    soru.setCancelButtonText(QStringLiteral("Vazgeç"));
    if (soru.exec() != QDialog::Accepted)
        return false;
    deger = soru.intValue();
    return true;
}
// From absolute zero to above the highest boiling point of the cards.
constexpr int enDusukSicaklik = -273;
constexpr int enYuksekSicaklik = 6000;

QString sicaklikYazisi(int celsius)
{
    return QStringLiteral("%1 °C").arg(celsius);
}

QString sicaklikOkunusu(int celsius)
{
    return QStringLiteral("%1 derece Celsius").arg(celsius);
}

QString halSozcugu(SicaklikHali h)
{
    switch (h) {
    case SicaklikHali::Kati: return metin(halAdi(Hal::Kati)).toLower();
    case SicaklikHali::Sivi: return metin(halAdi(Hal::Sivi)).toLower();
    case SicaklikHali::Gaz: return metin(halAdi(Hal::Gaz)).toLower();
    case SicaklikHali::Bilinmiyor: break;
    }
    return QStringLiteral("hâli bilinmiyor");
}

// A figure as its tile shows it: an estimate marked "≈" (the legend says so).
QString karoYazisi(Renklendirme r, const EgilimDegeri &d)
{
    const QString yazi = metin(kisaDeger(r, d));
    return d.durum == DegerDurumu::Tahmini ? ColourScale::tahminiIsareti + yazi : yazi;
}

// The description of a group header without a class.
const QString acmayanBaslikSozu = QStringLiteral("Bu başlık bir pencere açmaz");

// A caption of row 3 and the drop-down list it names: the caption without its
// colon is the list's accessible name, and its tool tip names its key.
ChoiceButton *etiketliSecim(QWidget *pencere, CaptionBox *&etiket, int etiketNo, const QString &baslik, QPoint yer,
                            int secimNo, const QStringList &secenekler, const QRect &alan, const QString &ipucu)
{
    const QFont yazi = yaziTipi(msSansSerif, 11, true);
    etiket = adlandir(new CaptionBox(baslik, Qt::white, yazi, pencere->palette().color(QPalette::WindowText),
                                     Qt::AlignLeft, pencere),
                      QStringLiteral("StaticText%1").arg(etiketNo));
    etiket->kenarVer(KenarTuru::Yok);
    etiket->move(yer);
    etiket->adjustSize();
    etiket->tiklanmazkenRolVer(QAccessible::StaticText);

    auto *secim = adlandir(new ChoiceButton(secenekler, pencere), QStringLiteral("ComboBox%1").arg(secimNo));
    secim->setGeometry(alan);
    secim->setFont(yazi);
    secim->setAccessibleName(baslik.chopped(1));
    secim->setToolTip(ipucu);
    secim->setAccessibleDescription(ipucu);
    etiket->setBuddy(secim);
    return secim;
}

// A key of the window that runs `is`.
QAction *komutEkle(QWidget *pencere, const QString &ad, QKeyCombination tus, const std::function<void()> &is)
{
    auto *komut = adlandir(new QAction(pencere), ad);
    komut->setShortcut(QKeySequence(tus));
    QObject::connect(komut, &QAction::triggered, pencere, is);
    pencere->addAction(komut);
    return komut;
}

} // namespace

Tcetvelf::Tcetvelf(QWidget *parent)
    : QWidget(parent)
    , kapat(new QAction(this))
    , yerlesim(new IlkYerlesim(this))
{
    erisimTanit<Tcetvelf, QAccessibleWidget, QAccessible::Window>(); // a window, not a plain area
    erisimTanit<GifAnimator, DugmeErisimi, QAccessible::Button>();   // the logo, a target of the keyboard cursor
    setObjectName(QStringLiteral("cetvelf"));
    setWindowTitle(tasarimBasligi);
    sabitCerceveUygula(this, istemciBoyu, KucultmeKutusu::Var);
    pencereKomutlariniKur(this);
    setAttribute(Qt::WA_OpaquePaintEvent);

    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &Tcetvelf::kapatExecute);
    addAction(kapat);
    yardimKomutuEkle(this, YardimKonusu::Cetvel);

    hucreleriKur();
    cerceveyiKur();
    renklendirmeyiKur();
    sicaklikKur();
    yilKur();
    imleciKur();
}

void Tcetvelf::hucreleriKur()
{
    for (const HucreKaydi &kayit : hucreler) {
        auto *dugme = new CellButton(QString::number(kayit.AtomNo), metin(kayit.Sembol),
                                     QColor::fromRgb(kategoriRengi(kayit.Kategori)), this);
        dugme->setObjectName(QStringLiteral("RxSpeedButton%1").arg(kayit.AtomNo));
        dugme->setGeometry(hucreSol(kayit.Sutun), hucreUst(kayit.Satir), hucreBoyu, hucreBoyu);
        dugme->setToolTip(metin(kayit.Ipucu));
        dugme->setAccessibleDescription(metin(hucreAciklamasi(kayit)));
        tiklaninca(dugme, &CellButton::clicked, this, [this, &kayit] { RxSpeedButton1Click(kayit); });
        hucreDugmeleri[kayit.AtomNo - 1] = dugme;
    }
}

void Tcetvelf::cerceveyiKur()
{
    Panel1 = adlandir(new CaptionPanel(metin("ZENTORA Ardelio Periyodik Cetvel"), acikMavi,
                                       yaziTipi(msSansSerif, 16, true), lacivert, this),
                      QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, width(), 30);

    RoundButton1 = adlandir(new RoundButton(QStringLiteral("Kapat"), acikMavi, lacivert, mavi, this),
                            QStringLiteral("RoundButton1"));
    RoundButton1->setFont(yaziTipi(msSansSerif, 11, true));
    RoundButton1->setGeometry(4, 40, 55, 33);
    RoundButton1->setCursor(Qt::PointingHandCursor);
    RoundButton1->setToolTip(QStringLiteral("Kapat (Esc)"));
    tiklaninca(RoundButton1, &RoundButton::clicked, this, [this] { kapatExecute(); });

    grupBasliklariniKur();
    periyotlariKur();
    lejantlariKur();
    cizgileriKur();

    RxGIFAnimator1 = adlandir(new GifAnimator(logoDosyasi, this), QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setGeometry(3, 367, 93, 80);
    RxGIFAnimator1->setCursor(Qt::PointingHandCursor);
    RxGIFAnimator1->setAccessibleName(QStringLiteral("Logo"));
    RxGIFAnimator1->setAccessibleDescription(QStringLiteral("Program hakkında"));
    tiklaninca(RxGIFAnimator1, &GifAnimator::clicked, this, [this] { RxGIFAnimator1Click(); });

    StatusBar1 = adlandir(new StatusStrip(this), QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 460, width(), 19);
    StatusBar1->bolmeleriKur({{QStringLiteral(" ZENTORA"), 75}, {QString(), 0}});
}

void Tcetvelf::grupBasliklariniKur()
{
    const QFont yazi = yaziTipi(msSansSerif, 13, true);
    const QColor yaziRengi = palette().color(QPalette::WindowText);
    int sutun = 1;
    for (const GrupBasligi &b : grupBasliklari) {
        auto *baslik = adlandir(new CaptionBox(metin(grupAdi(sutun)), b.grup == Grup::A ? aGrubuRengi : bGrubuRengi,
                                               yazi, yaziRengi, Qt::AlignHCenter | Qt::AlignTop, this),
                                QStringLiteral("StaticText%1").arg(b.no));
        baslik->setGeometry(hucreSol(sutun) - hucreKenari, grupBasligiUstu, hucreAdimi, grupBasligiYuksekligi);
        baslik->setToolTip(metin(b.ipucu));
        baslik->setCursor(Qt::PointingHandCursor);
        grupBasliklariDizisi[size_t(sutun - 1)] = baslik;
        ++sutun;
    }
    StaticText3 = grupBasligi(1);
    StaticText4 = grupBasligi(2);
    StaticText11 = grupBasligi(17);
    StaticText12 = grupBasligi(18);
    tiklaninca(StaticText3, &CaptionBox::clicked, this, [this] { StaticText3Click(); });
    tiklaninca(StaticText4, &CaptionBox::clicked, this, [this] { StaticText4Click(); });
    tiklaninca(StaticText11, &CaptionBox::clicked, this, [this] { StaticText11Click(); });
    tiklaninca(StaticText12, &CaptionBox::clicked, this, [this] { StaticText12Click(); });
    // A screen reader says each group's IUPAC number, and that the others open nothing.
    for (sutun = 1; sutun <= int(grupAdlari.size()); ++sutun) {
        CaptionBox *baslik = grupBasligi(sutun);
        baslik->tiklanmazkenRolVer(QAccessible::ColumnHeader);
        QStringList aciklama{metin(ilkHarfiBuyut(iupacGrubu(sutun)))};
        if (!baslik->toolTip().isEmpty())
            aciklama.prepend(baslik->toolTip());
        if (!baslik->tiklanir())
            aciklama.append(acmayanBaslikSozu);
        baslik->setAccessibleDescription(aciklama.join(QStringLiteral(". ")));
    }
}

void Tcetvelf::periyotlariKur()
{
    const QFont yazi = yaziTipi(msSansSerif, 11, true);
    const QColor yaziRengi = palette().color(QPalette::WindowText);
    int periyot = 1;
    for (const int ust : periyotUstleri) {
        const QString ad = QStringLiteral("%1.Periyot").arg(periyot);
        auto *etiket = adlandir(new CaptionBox(ad + QLatin1Char(' '), acikMavi, yazi, yaziRengi,
                                               Qt::AlignHCenter | Qt::AlignTop, this),
                                QStringLiteral("StaticText%1").arg(ilkPeriyotNo + periyot - 1));
        etiket->setGeometry(periyotAlani.translated(0, ust));
        etiket->setToolTip(ad);
        etiket->setCursor(Qt::PointingHandCursor);
        etiket->tiklanmazkenRolVer(QAccessible::RowHeader);
        etiket->setAccessibleName(metin(ilkHarfiBuyut(periyotOkunusu(periyot)))); // "4." is no ordinal to a voice
        etiket->setAccessibleDescription(periyotEtiketiSozu.arg(QKeySequence(periyotTusu).toString()));
        periyotEtiketleri[size_t(periyot - 1)] = etiket;
        ++periyot;
    }
}

void Tcetvelf::lejantlariKur()
{
    const QFont sozcukYazisi = yaziTipi(msSansSerif, 13, true);
    for (const KategoriSozcugu &k : kategoriSozcukleri) {
        auto *sozcuk = adlandir(new CaptionBox(metin(kategoriAdi(k.kategori)), Qt::white, sozcukYazisi,
                                               QColor::fromRgb(kategoriRengi(k.kategori)), Qt::AlignLeft, this),
                                QStringLiteral("StaticText%1").arg(k.no));
        sozcuk->kenarVer(KenarTuru::Yok);
        sozcuk->move(k.yer);
        sozcuk->adjustSize();
    }

    const QFont panelYazisi = yaziTipi(msSansSerif, 11, true);
    for (const HalPaneli &h : halPanelleri) {
        auto *panel = adlandir(new CaptionPanel(metin(h.yazi), QColor::fromRgb(halRengi(h.hal)), panelYazisi, Qt::white,
                                                this),
                               QStringLiteral("Panel%1").arg(h.no));
        panel->setGeometry(QRect(QPoint(h.sol, halPaneliUstu), halPaneliBoyu));
        panel->setToolTip(metin(halAdi(h.hal)));
        panel->setCursor(Qt::PointingHandCursor);
        halPanelleriDizisi[size_t(h.no - 2)] = panel;
    }
}

void Tcetvelf::cizgileriKur()
{
    Bevel1 = adlandir(new Bevel(this), QStringLiteral("Bevel1"));
    Bevel1->setGeometry(ayiriciAlani);
    int no = 2;
    for (const QPoint &yer : satirCizgileri) {
        auto *cizgi = adlandir(new Bevel(this), QStringLiteral("Bevel%1").arg(no++));
        cizgi->setGeometry(QRect(yer, satirCizgisiBoyu));
    }

    const QFont yazi = yaziTipi(msSansSerif, 13, true);
    for (const SatirBasligi &s : satirBasliklari) {
        auto *baslik = adlandir(new CaptionBox(metin(s.yazi), Qt::white, yazi, Qt::black, Qt::AlignLeft, this),
                                QStringLiteral("StaticText%1").arg(s.no));
        baslik->kenarVer(KenarTuru::Yok);
        baslik->move(s.yer);
        baslik->adjustSize();
    }
}

void Tcetvelf::imleciKur()
{
    setFocusPolicy(Qt::StrongFocus); // the window, never a cell, has the keyboard
    setFocus();
    // Tab goes from the cells to the view choice, the headers, the period
    // labels, the logo and the close button, and back to the cells.
    enum Bolge { Hucreler, Renkler, Basliklar, Periyotlar, Logo, KapatDugmesi };
    std::vector<KlavyeImleci::Hedef> hedefler;
    for (const HucreKaydi &kayit : hucreler)
        hedefler.push_back(
            {hucre(kayit.AtomNo), {QString::number(kayit.AtomNo), metin(kayit.Sembol), metin(kayit.Ipucu)}, Hucreler});
    for (CaptionBox *baslik : grupBasliklariDizisi)
        hedefler.push_back({baslik, {}, Basliklar});
    for (CaptionBox *etiket : periyotEtiketleri)
        hedefler.push_back({etiket, {}, Periyotlar});
    hedefler.push_back({RxGIFAnimator1, {}, Logo});
    hedefler.push_back({RoundButton1, {}, KapatDugmesi});
    hedefler.push_back({ComboBox1, {}, Renkler});
    imlec = new KlavyeImleci(this, std::move(hedefler));
    imlec->gecisSozu = [this](const QWidget *nereden, const QWidget *nereye, KlavyeImleci::GecisTuru tur) {
        return gecisiAnlat(nereden, nereye, tur);
    };
    imlec->zatenSozu = [this](const QWidget *kontrol) {
        const HucreKaydi *kayit = hucreninKaydi(kontrol);
        return kayit ? metin(zatenElementteSozu(*kayit)) : kontrol->accessibleName();
    };
    imlec->sozTusu(periyotTusu, [this](const QWidget *kontrol) { return periyodunuOku(kontrol); });
    imlec->sozTusu(grupTusu, [this](const QWidget *kontrol) { return grubunuOku(kontrol); });
    imlec->ipucuVer(ipucu);
}

void Tcetvelf::renklendirmeyiKur()
{
    QStringList adlar;
    for (const Renklendirme r : renklendirmeler)
        adlar << metin(renklendirmeAdi(r));
    ComboBox1 = etiketliSecim(this, StaticText34, 34, renklerSozu, renklerYazisiYeri, 1, adlar, secimAlani,
                              QStringLiteral("Renkler (Alt+R)"));
    tiklaninca(ComboBox1, &ChoiceButton::secimDegisti, this, [this] { ComboBox1Change(ComboBox1->secili()); });
    renklerAc = komutEkle(this, QStringLiteral("renklerAc"), Qt::ALT | Qt::Key_R, [this] { ComboBox1->click(); });
    nedenAc = komutEkle(this, QStringLiteral("nedenAc"), Qt::ALT | Qt::Key_N, [this] {
        if (ColourScale1->isVisible())
            ColourScale1->click();
    });

    ColourScale1 = adlandir(new ColourScale([](double t) { return QColor::fromRgb(olcekRengi(t)); }, this),
                            QStringLiteral("ColourScale1"));
    ColourScale1->setGeometry(olcekAlani);
    ColourScale1->setAccessibleName(QStringLiteral("Renk ölçeği"));
    ColourScale1->setToolTip(QStringLiteral("Neden böyle değişir? (Alt+N)"));
    ColourScale1->hide();
    tiklaninca(ColourScale1, &ColourScale::clicked, this, [this] { ColourScale1Click(); });
}

void Tcetvelf::sicaklikKur()
{
    QStringList adlar;
    for (const SicaklikNoktasi &n : sicaklikNoktalari)
        adlar << (*n.ad ? sicaklikYazisi(n.celsius) + QStringLiteral(", ") + metin(n.ad) : sicaklikYazisi(n.celsius));
    adlar << baskaSicaklikSozu;
    ComboBox2 = etiketliSecim(this, StaticText35, 35, sicaklikSozu, sicaklikYazisiYeri, 2, adlar, sicaklikAlani,
                              QStringLiteral("Sıcaklık (Alt+S)"));
    ComboBox2->sec(2); // oda sıcaklığı
    ComboBox2->metinGoster(sicaklikYazisi(odaSicakligi));
    tiklaninca(ComboBox2, &ChoiceButton::secimDegisti, this, [this] { ComboBox2Change(ComboBox2->secili()); });
    komutEkle(this, QStringLiteral("sicaklikAc"), Qt::ALT | Qt::Key_S, [this] {
        if (ComboBox2->isEnabled())
            ComboBox2->click();
    });
}

void Tcetvelf::yilKur()
{
    QStringList adlar;
    for (const YilNoktasi &n : yilNoktalari)
        adlar << (*n.ad ? QString::number(n.yil) + QStringLiteral(", ") + metin(n.ad) : QString::number(n.yil));
    adlar << QString::number(buYil()) + QStringLiteral(", ") + bugunSozu << baskaYilSozu;
    ComboBox3 = etiketliSecim(this, StaticText36, 36, yilSozcugu, sicaklikYazisiYeri, 3, adlar, sicaklikAlani,
                              QStringLiteral("Yıl (Alt+Y)"));
    StaticText36->hide();
    ComboBox3->sec(2);
    ComboBox3->metinGoster(QString::number(gecerliYil));
    ComboBox3->hide();
    tiklaninca(ComboBox3, &ChoiceButton::secimDegisti, this, [this] { ComboBox3Change(ComboBox3->secili()); });

    StaticText37 = adlandir(new CaptionBox(QString(), Qt::white, yaziTipi(msSansSerif, 13, true),
                                           palette().color(QPalette::WindowText), Qt::AlignLeft, this),
                            QStringLiteral("StaticText37"));
    StaticText37->kenarVer(KenarTuru::Yok);
    StaticText37->setGeometry(237, 121, 290, 20);
    StaticText37->tiklanmazkenRolVer(QAccessible::StaticText);
    StaticText37->hide();

    komutEkle(this, QStringLiteral("yilAc"), Qt::ALT | Qt::Key_Y, [this] {
        if (ComboBox3->isVisible())
            ComboBox3->click();
    });
}

// A year of the list, or one of one's own asked for in a small window, where
// the arrow keys step a year and Page Up and Page Down a decade.
void Tcetvelf::ComboBox3Change(int secilen)
{
    const int adli = int(std::size(yilNoktalari));
    if (secilen < adli) {
        yilSec(yilNoktalari[size_t(secilen)].yil);
        return;
    }
    if (secilen == adli) {
        yilSec(buYil());
        return;
    }
    int y = gecerliYil;
    if (tamSayiSor(this, yilSozcugu.chopped(1), yilSozcugu, enEskiYil, buYil(), y))
        yilSec(y);
    else
        ComboBox3->metinGoster(QString::number(gecerliYil));
}

void Tcetvelf::yilSec(int yeniYil)
{
    gecerliYil = std::clamp(yeniYil, enEskiYil, buYil());
    int isaretli = int(std::size(yilNoktalari)) + 1;
    for (size_t i = 0; i < std::size(yilNoktalari); ++i)
        if (yilNoktalari[i].yil == gecerliYil)
            isaretli = int(i);
    if (gecerliYil == buYil())
        isaretli = int(std::size(yilNoktalari));
    {
        const QSignalBlocker sessiz(ComboBox3);
        ComboBox3->sec(isaretli);
    }
    ComboBox3->metinGoster(QString::number(gecerliYil));
    if (gecerliRenklendirme != Renklendirme::BulunusYili)
        return;
    yilKarolariniKur();
    update();
    imlecteSoyle(yilSozu());
}

// Says a change of the whole table on the control under the keyboard cursor,
// which stays where it is, and lets the screen reader hear that control anew
// once the change is painted.
void Tcetvelf::imlecteSoyle(const QString &soz)
{
    if (!imlec)
        return;
    QWidget *hedef = imlec->hedef();
    imlecGeldi(hedef, soz);
    QMetaObject::invokeMethod(
        this,
        [this, hedef] {
        if (!modalAltinda(this) && isActiveWindow() && imlec->hedef() == hedef)
            odakBildir(hedef);
        },
        Qt::QueuedConnection);
}

// Each tile by the year: known before it in its state's colour, recognised in
// it standing out, not yet known faded; the line of how many were known.
void Tcetvelf::yilKarolariniKur()
{
    for (const HucreKaydi &kayit : hucreler) {
        const int bulunus = elementSayilari(kayit.AtomNo).bulunusYili;
        QColor &karo = karoRenkleri[size_t(kayit.AtomNo - 1)];
        CellButton *dugme = hucre(kayit.AtomNo);
        if (bulunus > gecerliYil) {
            karo = QColor::fromRgb(bilinmeyenKaroRengi);
            dugme->degerGoster(QString::number(kayit.AtomNo), QColor::fromRgb(bilinmeyenYuzRengi), {});
        } else {
            karo = QColor::fromRgb(bulunus == gecerliYil ? yeniTaninanRengi : halRengi(kayit.Hal));
            dugme->degerGoster({}, {}, {});
        }
        dugme->setAccessibleDescription(hucreninAciklamasi(kayit));
    }
    StaticText37->setText(metin(bilinenlerMetni(gecerliYil)));
}

// "1875: 67 element biliniyordu; bu yıl tanınan: galyum".
QString Tcetvelf::yilSozu() const
{
    QStringList yeniler;
    for (int n = 1; n <= elementSayisi; ++n)
        if (elementSayilari(n).bulunusYili == gecerliYil)
            yeniler << QLocale(QLocale::Turkish).toLower(metin(elementAdlari[size_t(n - 1)].Ad));
    QString soz = metin(bilinenlerMetni(gecerliYil));
    if (!yeniler.isEmpty())
        soz += QStringLiteral("; bu yıl tanınan: ") + yeniler.join(QStringLiteral(", "));
    return soz;
}

// A named point, or a temperature of one's own asked for in a small window.
void Tcetvelf::ComboBox2Change(int secilen)
{
    if (secilen < int(std::size(sicaklikNoktalari))) {
        sicaklikSec(sicaklikNoktalari[size_t(secilen)].celsius);
        return;
    }
    int c = gecerliSicaklik;
    if (tamSayiSor(this, sicaklikSozu.chopped(1), QStringLiteral("Sıcaklık (°C):"), enDusukSicaklik, enYuksekSicaklik,
                   c))
        sicaklikSec(c);
    else
        ComboBox2->metinGoster(sicaklikYazisi(gecerliSicaklik));
}

void Tcetvelf::sicaklikSec(int celsius)
{
    celsius = std::clamp(celsius, enDusukSicaklik, enYuksekSicaklik);
    const int onceki = gecerliSicaklik;
    gecerliSicaklik = celsius;
    // The list marks the named point, or "Başka bir sıcaklık…" for any other.
    int isaretli = int(std::size(sicaklikNoktalari));
    for (size_t i = 0; i < std::size(sicaklikNoktalari); ++i)
        if (sicaklikNoktalari[i].celsius == celsius)
            isaretli = int(i);
    {
        const QSignalBlocker sessiz(ComboBox2);
        ComboBox2->sec(isaretli);
    }
    ComboBox2->metinGoster(sicaklikYazisi(celsius));
    halLejantiniYaz();
    if (gecerliRenklendirme != Renklendirme::Hal)
        return;
    for (const HucreKaydi &kayit : hucreler)
        hucre(kayit.AtomNo)->setAccessibleDescription(hucreninAciklamasi(kayit));
    update();
    if (onceki != celsius)
        imlecteSoyle(halDegisimiSozu(onceki));
}

// What the ear gets of a change of temperature: the new one and the elements
// that changed state, by their new state ("30 derece Celsius: galyum ve
// sezyum sıvı").
QString Tcetvelf::halDegisimiSozu(int onceki) const
{
    constexpr int enCokAd = 8; // beyond that, a count
    QStringList parcalar;
    for (const SicaklikHali h : {SicaklikHali::Kati, SicaklikHali::Sivi, SicaklikHali::Gaz}) {
        QStringList adlar;
        for (int n = 1; n <= elementSayisi; ++n)
            if (sicakliktakiHal(n, gecerliSicaklik) == h && sicakliktakiHal(n, onceki) != h)
                adlar << QLocale(QLocale::Turkish).toLower(metin(elementAdlari[size_t(n - 1)].Ad));
        if (adlar.isEmpty())
            continue;
        QString kimler;
        if (adlar.size() > enCokAd)
            kimler = QStringLiteral("%1 element").arg(adlar.size());
        else if (adlar.size() == 1)
            kimler = adlar.front();
        else
            kimler = QStringList(adlar.begin(), adlar.end() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ve ")
                + adlar.back();
        parcalar << kimler + QLatin1Char(' ') + halSozcugu(h);
    }
    if (parcalar.isEmpty())
        parcalar << QStringLiteral("hâl değiştiren element yok");
    return sicaklikOkunusu(gecerliSicaklik) + QStringLiteral(": ") + parcalar.join(QStringLiteral("; "));
}

// The state panels: at room temperature the table's own words; at another
// each with its count, the fourth counting the elements of unknown state.
void Tcetvelf::halLejantiniYaz()
{
    const bool oda = gecerliSicaklik == odaSicakligi;
    const HalSayilari say = halSayilari(gecerliSicaklik);
    const int sayilar[] = {say.kati, say.sivi, say.gaz, say.bilinmiyor};
    for (size_t i = 0; i < halPanelleriDizisi.size(); ++i) {
        CaptionPanel *panel = halPanelleriDizisi[i];
        const QString yazi = metin(halPanelleri[i].yazi);
        const QString ad = i == 3 ? bilinmiyorSozu : metin(halAdi(halPanelleri[i].hal));
        panel->setText(oda ? yazi
                           : (i == 3 ? QStringLiteral("?") : yazi) + QLatin1Char(' ') + QString::number(sayilar[i]));
        panel->setToolTip(oda ? metin(halAdi(halPanelleri[i].hal))
                              : ad + QStringLiteral(": ") + QString::number(sayilar[i]) + QStringLiteral(" element"));
    }
}

// A tile of the states' view: the table's own colour at room temperature,
// else the state at the chosen temperature, an unknown one in the "YAPAY" fill.
QColor Tcetvelf::halKaroRengi(const HucreKaydi &kayit) const
{
    if (gecerliSicaklik == odaSicakligi)
        return QColor::fromRgb(halRengi(kayit.Hal));
    switch (sicakliktakiHal(kayit.AtomNo, gecerliSicaklik)) {
    case SicaklikHali::Kati: return QColor::fromRgb(halRengi(Hal::Kati));
    case SicaklikHali::Sivi: return QColor::fromRgb(halRengi(Hal::Sivi));
    case SicaklikHali::Gaz: return QColor::fromRgb(halRengi(Hal::Gaz));
    case SicaklikHali::Bilinmiyor: break;
    }
    return QColor::fromRgb(halRengi(Hal::Yapay));
}

void Tcetvelf::ComboBox1Change(int secilen)
{
    renklendirmeSec(renklendirmeler[size_t(secilen)]);
}

void Tcetvelf::ColourScale1Click()
{
    egilimPenceresiniAc(this, gecerliRenklendirme);
}

void Tcetvelf::renklendirmeSec(Renklendirme r)
{
    gecerliRenklendirme = r;
    ComboBox1->sec(int(r));
    const bool hal = r == Renklendirme::Hal;
    const bool yilda = r == Renklendirme::BulunusYili;
    for (CaptionPanel *panel : halPanelleriDizisi)
        panel->setVisible(hal);
    ComboBox2->setEnabled(hal); // the temperature is the states' own
    for (QWidget *w : std::initializer_list<QWidget *>{StaticText35, ComboBox2})
        w->setVisible(!yilda);
    for (QWidget *w : std::initializer_list<QWidget *>{StaticText36, ComboBox3, StaticText37})
        w->setVisible(yilda);
    ColourScale1->setVisible(!hal && !yilda);
    if (yilda) {
        yilKarolariniKur();
        ComboBox1->setAccessibleDescription(ComboBox1->toolTip());
        update();
        imlecteSoyle(metin(renklendirmeAdi(r)) + QStringLiteral(": ") + yilSozu());
        return;
    }

    double enKucuk = 0;
    double enBuyuk = 1;
    const Uclar u = uclar(r);
    if (u.enKucuk) {
        enKucuk = egilimDegeri(r, u.enKucuk).deger;
        enBuyuk = egilimDegeri(r, u.enBuyuk).deger;
    }
    for (const HucreKaydi &kayit : hucreler) {
        CellButton *dugme = hucre(kayit.AtomNo);
        if (hal) {
            dugme->degerGoster({}, {}, {});
        } else {
            const EgilimDegeri d = egilimDegeri(r, kayit.AtomNo);
            const double t = enBuyuk > enKucuk ? (d.deger - enKucuk) / (enBuyuk - enKucuk) : 0;
            karoRenkleri[size_t(kayit.AtomNo - 1)] = d.sayiVar() ? QColor::fromRgb(olcekRengi(t)) : QColor();
            dugme->degerGoster(karoYazisi(r, d),
                               d.sayiVar() ? karoRenkleri[size_t(kayit.AtomNo - 1)] : QColor::fromRgb(bilinmeyenZemini),
                               d.sayiVar() ? QColor() : QColor::fromRgb(bilinmeyenTarasi));
        }
        dugme->setAccessibleDescription(hucreninAciklamasi(kayit));
    }
    if (!hal)
        olcegiGoster();
    update();
    // Heard on the control under the keyboard cursor, which stays where it is.
    imlecteSoyle(metin(uclarSozu(r)));
}

void Tcetvelf::olcegiGoster()
{
    const Renklendirme r = gecerliRenklendirme;
    const Uclar u = uclar(r);
    const auto ucYazisi = [r](int atomNo) {
        if (!atomNo)
            return QString();
        QString s = metin(hucreler[size_t(atomNo - 1)].Sembol) + QLatin1Char(' ')
            + metin(kisaDeger(r, egilimDegeri(r, atomNo)));
        if (!birimYazisi(r).empty())
            s += QLatin1Char(' ') + metin(birimYazisi(r));
        return s;
    };
    const auto ucOkunusu = [r](int atomNo) {
        return QLocale(QLocale::Turkish).toLower(metin(elementAdlari[size_t(atomNo - 1)].Ad)) + QLatin1Char(' ')
            + metin(degerOkunusu(r, egilimDegeri(r, atomNo)));
    };
    ColourScale1->icerikVer({ucYazisi(u.enKucuk), ucYazisi(u.enBuyuk), metin(egilimCumlesi(r)),
                             QColor::fromRgb(bilinmeyenZemini), QColor::fromRgb(bilinmeyenTarasi)});
    QString aciklama = ColourScale1->toolTip() + QStringLiteral(". ") + metin(renklendirmeAdi(r));
    if (u.enKucuk)
        aciklama += QStringLiteral(": en küçük ") + ucOkunusu(u.enKucuk) + QStringLiteral(", en büyük ")
            + ucOkunusu(u.enBuyuk);
    aciklama += QStringLiteral(". ") + ColourScale1->icerik().egilim
        + QStringLiteral(". Taralı karo: değer yok; yaklaşık işaretli değer: tahmini");
    ColourScale1->setAccessibleDescription(aciklama);
}

// The one place the two descriptions meet: the table's own in the states'
// view, else the element's figure in the view, where it stands in its period
// and its place in the table.
QString Tcetvelf::hucreninAciklamasi(const HucreKaydi &kayit) const
{
    const Renklendirme r = gecerliRenklendirme;
    if (r == Renklendirme::Hal && gecerliSicaklik == odaSicakligi)
        return metin(hucreAciklamasi(kayit));
    if (r == Renklendirme::BulunusYili) {
        const int bulunus = elementSayilari(kayit.AtomNo).bulunusYili;
        const QString ne = bulunus > gecerliYil ? QStringLiteral("%1 yılında henüz bilinmiyordu").arg(gecerliYil)
            : bulunus == antikCag               ? QStringLiteral("antik çağlardan beri biliniyor")
            : bulunus == gecerliYil             ? QStringLiteral("%1 yılında tanındı, bu yıl").arg(bulunus)
                                                : QStringLiteral("%1 yılında tanındı").arg(bulunus);
        return metin(kayit.Ipucu) + QStringLiteral(", ") + ne + QStringLiteral(", ") + metin(hucreYeri(kayit));
    }
    if (r == Renklendirme::Hal)
        return metin(kayit.Ipucu) + QStringLiteral(", ") + metin(kategoriAdi(kayit.Kategori)) + QStringLiteral(", ")
            + sicaklikOkunusu(gecerliSicaklik) + QStringLiteral("'ta ")
            + halSozcugu(sicakliktakiHal(kayit.AtomNo, gecerliSicaklik)) + QStringLiteral(", ")
            + metin(hucreYeri(kayit));
    QString s = metin(kayit.Ipucu) + QStringLiteral(", ") + QLocale(QLocale::Turkish).toLower(metin(renklendirmeAdi(r)))
        + QLatin1Char(' ') + metin(degerOkunusu(r, egilimDegeri(r, kayit.AtomNo)));
    const std::string yer = siraYeri(r, kayit.AtomNo);
    if (!yer.empty())
        s += QStringLiteral(", ") + metin(yer);
    return s + QStringLiteral(", ") + metin(hucreYeri(kayit));
}

const HucreKaydi *Tcetvelf::hucreninKaydi(const QWidget *kontrol) const
{
    for (const HucreKaydi &kayit : hucreler)
        if (hucre(kayit.AtomNo) == kontrol)
            return &kayit;
    return nullptr;
}

// The column of a group header, 1 to 18; 0 for anything else.
int Tcetvelf::basliginSutunu(const QWidget *kontrol) const
{
    for (int sutun = 1; sutun <= int(grupAdlari.size()); ++sutun)
        if (grupBasligi(sutun) == kontrol)
            return sutun;
    return 0;
}

// The period of a cell (the lanthanides' and actinides' too) or of a period
// label, 1 to 7; 0 for anything else.
int Tcetvelf::periyodu(const QWidget *kontrol) const
{
    if (const HucreKaydi *kayit = hucreninKaydi(kontrol))
        return kayit->Satir == 8 ? 6 : kayit->Satir == 9 ? 7 : kayit->Satir;
    for (int periyot = 1; periyot <= int(periyotEtiketleri.size()); ++periyot)
        if (periyotEtiketi(periyot) == kontrol)
            return periyot;
    return 0;
}

// What a move of the cursor says of the table's shape: that it comes into or
// leaves the lanthanide or actinide row, and for a move by an arrow key that
// it passed over empty places or over the elements that stand in those rows.
QString Tcetvelf::gecisiAnlat(const QWidget *nereden, const QWidget *nereye, KlavyeImleci::GecisTuru tur) const
{
    const HucreKaydi *a = hucreninKaydi(nereden);
    const HucreKaydi *b = hucreninKaydi(nereye);
    const int aSatir = a ? a->Satir : 0;
    const int bSatir = b ? b->Satir : 0;
    if (bSatir >= 8 && aSatir != bSatir)
        return bSatir == 8 ? lantanitSatiriSozu : aktinitSatiriSozu;
    if (aSatir >= 8 && aSatir != bSatir)
        return aSatir == 8 ? lantanitlerdenCikisSozu : aktinitlerdenCikisSozu;
    if (tur != KlavyeImleci::GecisTuru::Ok)
        return {};
    if (const int bos = bosYerSayisi(nereden, nereye))
        return bosYerSozu.arg(bos);
    if (a && b && aSatir == bSatir && std::abs(a->AtomNo - b->AtomNo) > 1)
        return bSatir == 6 ? lantanitlerAtlandiSozu : aktinitlerAtlandiSozu;
    return {};
}

// The empty places of the main block between two cells of one row or column,
// or between a header and a cell of its column.
int Tcetvelf::bosYerSayisi(const QWidget *nereden, const QWidget *nereye) const
{
    const HucreKaydi *a = hucreninKaydi(nereden);
    const HucreKaydi *b = hucreninKaydi(nereye);
    if (!a && !b)
        return 0;
    if (!a || !b) {
        const HucreKaydi *kayit = a ? a : b;
        const int sutun = basliginSutunu(a ? nereye : nereden);
        return sutun == kayit->Sutun && kayit->Satir <= 7 ? kayit->Satir - 1 : 0;
    }
    if (a->Satir == b->Satir)
        return std::abs(a->Sutun - b->Sutun) - 1;
    if (a->Sutun == b->Sutun && a->Satir <= 7 && b->Satir <= 7)
        return std::abs(a->Satir - b->Satir) - 1;
    return 0;
}

QString Tcetvelf::periyodunuOku(const QWidget *kontrol) const
{
    const int periyot = periyodu(kontrol);
    return periyot ? metin(periyotDokumu(periyot)) : periyotsuzSozu;
}

// A cell's or a header's group; the lanthanides' or actinides' row for theirs.
QString Tcetvelf::grubunuOku(const QWidget *kontrol) const
{
    const HucreKaydi *kayit = hucreninKaydi(kontrol);
    if (kayit && kayit->Satir >= 8)
        return metin(fSatiriDokumu(kayit->Satir));
    const int sutun = kayit ? kayit->Sutun : basliginSutunu(kontrol);
    return sutun ? metin(grupDokumu(sutun)) : grupsuzSozu;
}

void Tcetvelf::RxSpeedButton1Click(const HucreKaydi &hucre)
{
    sabitf->elementGoster(hucre.AtomNo);
}

void Tcetvelf::StaticText3Click()
{
    grupf->sinifGoster(QStringLiteral("Alkali Metaller"));
}

void Tcetvelf::StaticText4Click()
{
    grupf->sinifGoster(QStringLiteral("Toprak Alkali Metaller"));
}

void Tcetvelf::StaticText11Click()
{
    grupf->sinifGoster(QStringLiteral("Halojenler"));
}

void Tcetvelf::StaticText12Click()
{
    grupf->sinifGoster(QStringLiteral("Soygazlar"));
}

void Tcetvelf::RxGIFAnimator1Click()
{
    AboutF->ShowModal();
}

void Tcetvelf::kapatExecute()
{
    close();
}

void Tcetvelf::FormShow()
{
    setWindowTitle(tasarimBasligi + QLatin1String(surum));
}

void Tcetvelf::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        FormShow();
        yerlesim->gosterilirken();
    }
    QWidget::showEvent(event);
}

// Only what the update asks for: a logo frame repaints the window under the
// logo, where no tile lies.
void Tcetvelf::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect alan = event->rect();
    painter.fillRect(alan, Qt::white);
    for (const HucreKaydi &kayit : hucreler) {
        const QRect karo(hucreSol(kayit.Sutun) - hucreKenari, hucreUst(kayit.Satir) - hucreKenari, hucreAdimi,
                         hucreAdimi);
        if (!karo.intersects(alan))
            continue;
        if (gecerliRenklendirme == Renklendirme::Hal) {
            painter.fillRect(karo, halKaroRengi(kayit));
        } else if (const QColor &renk = karoRenkleri[size_t(kayit.AtomNo - 1)]; renk.isValid()) {
            painter.fillRect(karo, renk);
        } else {
            painter.fillRect(karo, QColor::fromRgb(bilinmeyenZemini));
            painter.fillRect(karo, QBrush(QColor::fromRgb(bilinmeyenTarasi), Qt::BDiagPattern));
        }
    }
}

// Nothing the window itself paints shows the keyboard focus (the cursor has a
// mark of its own): the whole repaint that QWidget makes on a focus change is
// left out.
void Tcetvelf::focusInEvent(QFocusEvent *) { }

void Tcetvelf::focusOutEvent(QFocusEvent *) { }

void Tcetvelf::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        QApplication::quit();
}
