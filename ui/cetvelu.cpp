// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cetvelu.h"

#include "surum.h"
#include "ui/about.h"
#include "ui/controls/bevel.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/cellbutton.h"
#include "ui/controls/erisim.h"
#include "ui/controls/gifanimator.h"
#include "ui/controls/klavyeimleci.h"
#include "ui/controls/modalengeli.h"
#include "ui/controls/roundbutton.h"
#include "ui/controls/statusstrip.h"
#include "ui/gorunum.h"
#include "ui/grupu.h"
#include "ui/hucreler.h"
#include "ui/pencere.h"
#include "ui/sabitu.h"
#include "ui/yardimu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QPainter>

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

// The description of a group header without a class.
const QString acmayanBaslikSozu = QStringLiteral("Bu başlık bir pencere açmaz");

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
    // Tab goes from the cells to the headers, the period labels, the logo and
    // the close button, and back to the cells.
    enum Bolge { Hucreler, Basliklar, Periyotlar, Logo, KapatDugmesi };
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
        if (karo.intersects(alan))
            painter.fillRect(karo, QColor::fromRgb(halRengi(kayit.Hal)));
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
