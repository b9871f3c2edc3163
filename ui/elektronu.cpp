// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/elektronu.h"

#include "ui/yardimu.h"

#include "data/elektronbilgisi.h"
#include "data/elementler.h"
#include "ui/controls/buttonbar.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/erisim.h"
#include "ui/controls/imagelist.h"
#include "ui/controls/modalengeli.h"
#include "ui/controls/statusstrip.h"
#include "ui/gorunum.h"
#include "ui/yardimu.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cctype>
#include <cstdlib>

Telektronf *elektronf = nullptr;

namespace {

constexpr QRgb baslikPaneliRengi = 0xFFE08A;
constexpr QRgb altBaslikRengi = 0xB7B7DB;
constexpr QRgb resimZemini = 0xFFFFFF;
constexpr QRgb resimCercevesi = 0x808080;
constexpr QRgb katmanRengi = 0x808080;   // the shells' circles
constexpr QRgb elektronRengi = 0x0000FF; // electrons: dots and arrows
constexpr QRgb cekirdekRengi = 0xE00000;

constexpr QSize altBaslikBoyu(110, 17);
constexpr QRect katmanYeri(8, 98, 300, 300);
constexpr QRect orbitalYeri(318, 98, 315, 236);
constexpr QRect istisnaYeri(318, 338, 315, 60);
constexpr QRect anlatimYeri(8, 425, 512, 54);
constexpr QRect lewisYeri(528, 425, 105, 54);

// The Bohr picture's measures: the nucleus, the room between the nucleus and
// the first shell and between shells, the outermost shell's reach.
constexpr double cekirdekYaricapi = 25;
constexpr double enGenisAralik = 36;
constexpr double enDisYaricap = 140;
constexpr double elektronYaricapi = 2.6;

// The orbital boxes: a box, the label column before them, the row's height.
constexpr int kutuKenari = 20;
constexpr int etiketGenisligi = 44;
constexpr int satirYuksekligi = 25;

QString q(const std::string &utf8)
{
    return metin(utf8);
}

// The frame of a picture, and the focus mark inside it while it has the focus.
void resimZeminiCiz(QPainter &painter, const QWidget *resim)
{
    painter.fillRect(resim->rect(), QColor::fromRgb(resimZemini));
    painter.setPen(QColor::fromRgb(resimCercevesi));
    painter.drawRect(resim->rect().adjusted(0, 0, -1, -1));
    if (resim->hasFocus())
        odakIsaretiCiz(painter, resim->rect().adjusted(2, 2, -2, -2), resim->palette());
}

void resimOlarakTanit(QWidget *resim)
{
    resim->setFocusPolicy(Qt::TabFocus); // Tab reaches each picture, and a screen reader reads what it shows
}

// An arrow of an electron in a box, its head up or down.
void okCiz(QPainter &painter, double x, double ust, double alt, bool yukari)
{
    painter.drawLine(QPointF(x, ust + 1), QPointF(x, alt - 1));
    const double uc = yukari ? ust : alt;
    const double yon = yukari ? 1 : -1;
    QPainterPath bas;
    bas.moveTo(x, uc);
    bas.lineTo(x - 3, uc + 4 * yon);
    bas.lineTo(x + 3, uc + 4 * yon);
    bas.closeSubpath();
    painter.fillPath(bas, painter.pen().color());
}

} // namespace

KatmanResmi::KatmanResmi(QWidget *parent)
    : QWidget(parent)
{
    erisimTanit<KatmanResmi, QAccessibleWidget, QAccessible::Graphic>();
    resimOlarakTanit(this);
}

void KatmanResmi::katmanlariVer(int proton, int notron, const std::vector<int> &katmanlar)
{
    protonSayisi = proton;
    notronSayisi = notron;
    elektronlar = katmanlar;
    update();
}

void KatmanResmi::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    resimZeminiCiz(painter, this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF merkez = QRectF(rect()).center();
    const int katmanSayisi = static_cast<int>(elektronlar.size());
    const double aralik = katmanSayisi ? std::min(enGenisAralik, (enDisYaricap - cekirdekYaricapi) / katmanSayisi)
                                       : enGenisAralik;
    const QFont yazi = yaziTipi(msSansSerif, 11, true);
    painter.setFont(yazi);
    const QFontMetrics olcu(yazi);

    for (int k = 0; k < katmanSayisi; ++k) {
        const double r = cekirdekYaricapi + aralik * (k + 1);
        painter.setPen(QPen(QColor::fromRgb(katmanRengi), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(merkez, r, r);

        // The count where the circle meets the line to the right; the dots
        // spread over the rest of the circle, the first at the top.
        const QString sayi = QString::number(elektronlar[static_cast<std::size_t>(k)]);
        const QRectF etiket(merkez.x() + r - olcu.horizontalAdvance(sayi) / 2.0 - 1, merkez.y() - olcu.height() / 2.0,
                            olcu.horizontalAdvance(sayi) + 2, olcu.height());
        const double bosluk = qRadiansToDegrees(std::asin(std::min(1.0, (etiket.width() / 2 + 4) / r)));
        const int n = elektronlar[static_cast<std::size_t>(k)];
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(elektronRengi));
        for (int i = 0; i < n; ++i) {
            // Clockwise from the count round to it again, evenly.
            const double aci = qDegreesToRadians(bosluk + (360 - 2 * bosluk) * (i + 0.5) / n);
            painter.drawEllipse(QPointF(merkez.x() + r * std::cos(aci), merkez.y() + r * std::sin(aci)),
                                elektronYaricapi, elektronYaricapi);
        }
        painter.fillRect(etiket, QColor::fromRgb(resimZemini));
        painter.setPen(Qt::black);
        painter.drawText(etiket, Qt::AlignCenter, sayi);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(cekirdekRengi));
    painter.drawEllipse(merkez, cekirdekYaricapi, cekirdekYaricapi);
    painter.setPen(Qt::white);
    const QString cekirdek = notronSayisi >= 0 ? QStringLiteral("%1 p\n%2 n").arg(protonSayisi).arg(notronSayisi)
                                               : QStringLiteral("%1 p").arg(protonSayisi);
    painter.drawText(QRectF(merkez.x() - cekirdekYaricapi, merkez.y() - cekirdekYaricapi, 2 * cekirdekYaricapi,
                            2 * cekirdekYaricapi),
                     Qt::AlignCenter, cekirdek);
}

OrbitalResmi::OrbitalResmi(QWidget *parent)
    : QWidget(parent)
{
    erisimTanit<OrbitalResmi, QAccessibleWidget, QAccessible::Graphic>();
    resimOlarakTanit(this);
}

void OrbitalResmi::altKatmanlariVer(const QString &cekirdek, const std::vector<AltKatman> &altKatmanlar)
{
    cekirdekYazisi = cekirdek;
    satirlar = altKatmanlar;
    update();
}

void OrbitalResmi::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    resimZeminiCiz(painter, this);
    painter.setFont(yaziTipi(msSansSerif, 11, true));
    int y = 6;
    if (!cekirdekYazisi.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(8, y, width() - 16, kutuKenari), Qt::AlignLeft | Qt::AlignVCenter, cekirdekYazisi);
        y += satirYuksekligi;
    }
    for (const AltKatman &satir : satirlar) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::black);
        painter.drawText(QRect(8, y, etiketGenisligi - 8, kutuKenari), Qt::AlignLeft | Qt::AlignVCenter,
                         q(altKatmanYazisi(satir)));
        const std::vector<int> kutular = orbitalKutulari(satir);
        for (std::size_t i = 0; i < kutular.size(); ++i) {
            const QRect kutu(etiketGenisligi + static_cast<int>(i) * kutuKenari, y, kutuKenari, kutuKenari);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(kutu);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor::fromRgb(elektronRengi), 1.5));
            const double ust = kutu.top() + 3, alt = kutu.bottom() - 2;
            if (kutular[i] >= 1)
                okCiz(painter, kutu.left() + 6.5, ust, alt, true);
            if (kutular[i] == 2)
                okCiz(painter, kutu.left() + 14.5, ust, alt, false);
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        y += satirYuksekligi;
    }
}

LewisResmi::LewisResmi(QWidget *parent)
    : QWidget(parent)
{
    erisimTanit<LewisResmi, QAccessibleWidget, QAccessible::Graphic>();
    resimOlarakTanit(this);
}

void LewisResmi::simgeVer(const QString &sembol, const std::array<int, 4> &noktalar)
{
    simge = sembol;
    kenarNoktalari = noktalar;
    update();
}

void LewisResmi::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    resimZeminiCiz(painter, this);
    const QFont yazi = yaziTipi(msSansSerif, 16, true);
    painter.setFont(yazi);
    painter.setPen(Qt::black);
    const QFontMetrics olcu(yazi);
    const QPointF merkez = QRectF(rect()).center();
    const double yariGenislik = olcu.horizontalAdvance(simge) / 2.0;
    const double yariYukseklik = olcu.ascent() / 2.0;
    painter.drawText(rect(), Qt::AlignCenter, simge);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(elektronRengi));
    // Top, right, bottom, left: where each side's dots stand, and which way a pair spreads.
    const QPointF yerler[4] = {{merkez.x(), merkez.y() - yariYukseklik - 7},
                               {merkez.x() + yariGenislik + 6, merkez.y()},
                               {merkez.x(), merkez.y() + yariYukseklik + 7},
                               {merkez.x() - yariGenislik - 6, merkez.y()}};
    for (int k = 0; k < 4; ++k) {
        const QPointF yayilma = k % 2 == 0 ? QPointF(4, 0) : QPointF(0, 4);
        const int n = kenarNoktalari[static_cast<std::size_t>(k)];
        for (int i = 0; i < n; ++i)
            painter.drawEllipse(yerler[k] + (n == 2 ? (i ? yayilma : -yayilma) : QPointF()), 2.2, 2.2);
    }
}

Telektronf::Telektronf(const ImageList &kartResimleri, QWidget *parent)
    : ModalPencere(QSize(641, 506), KucultmeKutusu::Var, parent)
{
    setObjectName(QStringLiteral("elektronf"));
    setWindowTitle(QStringLiteral("elektronf"));

    Panel1 = adlandir(new CaptionPanel(QString(), QColor::fromRgb(baslikPaneliRengi), yaziTipi(msSansSerif, 13, true),
                                       Qt::black, this),
                      QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, width(), 30);

    ToolBar1 = adlandir(new ButtonBar(palette().color(QPalette::Button), this), QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 30, width(), 41);
    ToolButton1 = adlandir(ToolBar1->dugmeEkle(QStringLiteral("Kapat"), kartResimleri.simge(1),
                                               QStringLiteral("Kapat (Esc)")),
                           QStringLiteral("ToolButton1"));
    tiklaninca(ToolButton1, &BarButton::clicked, this, [this] { ToolButton1Click(); });

    resimleriKur();
    yazilariKur();
    lewisResminiKur();

    StatusBar1 = adlandir(new StatusStrip(this), QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, height() - 19, width(), 19);

    kapat = adlandir(new QAction(this), QStringLiteral("kapat"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &Telektronf::ToolButton1Click);
    addAction(kapat);
    yardimKomutuEkle(this, YardimKonusu::Elektronlar);
}

Telektronf::~Telektronf()
{
    if (elektronf == this)
        elektronf = nullptr; // built on first use, gone with the main window
}

void Telektronf::resimleriKur()
{
    const QFont kalin = yaziTipi(msSansSerif, 11, true);
    const auto altBaslik = [&](const char *yazi, QPoint yer, const QString &ad) {
        auto *kutu = adlandir(new CaptionBox(metin(yazi), QColor::fromRgb(altBaslikRengi), kalin, QColor(Qt::darkBlue),
                                             Qt::AlignRight | Qt::AlignTop, this),
                              ad);
        kutu->setGeometry(QRect(yer, altBaslikBoyu));
        return kutu;
    };
    StaticText1 = altBaslik("Katmanlar ", katmanYeri.topLeft() - QPoint(0, 21), QStringLiteral("StaticText1"));
    Image1 = adlandir(new KatmanResmi(this), QStringLiteral("Image1"));
    Image1->setGeometry(katmanYeri);
    StaticText1->setBuddy(Image1);

    StaticText2 = altBaslik("Orbitaller ", orbitalYeri.topLeft() - QPoint(0, 21), QStringLiteral("StaticText2"));
    Image2 = adlandir(new OrbitalResmi(this), QStringLiteral("Image2"));
    Image2->setGeometry(orbitalYeri);
    StaticText2->setBuddy(Image2);

    // A screen reader names each picture by its caption, then says what it shows.
    Image1->setAccessibleName(StaticText1->text().trimmed());
    Image2->setAccessibleName(StaticText2->text().trimmed());
}

void Telektronf::lewisResminiKur()
{
    StaticText4 = adlandir(new CaptionBox(QStringLiteral("Lewis Simgesi "), QColor::fromRgb(altBaslikRengi),
                                          yaziTipi(msSansSerif, 11, true), QColor(Qt::darkBlue),
                                          Qt::AlignRight | Qt::AlignTop, this),
                           QStringLiteral("StaticText4"));
    StaticText4->setGeometry(
        QRect(lewisYeri.topLeft() - QPoint(0, 21), QSize(lewisYeri.width(), altBaslikBoyu.height())));
    Image3 = adlandir(new LewisResmi(this), QStringLiteral("Image3"));
    Image3->setGeometry(lewisYeri);
    StaticText4->setBuddy(Image3);
    Image3->setAccessibleName(StaticText4->text().trimmed());
}

void Telektronf::yazilariKur()
{
    const QFont kalin = yaziTipi(msSansSerif, 11, true);
    const auto yaziAlani = [&](QRect yer, const QString &ad) {
        auto *etiket = adlandir(new QLabel(this), ad);
        etiket->setGeometry(yer);
        etiket->setFont(kalin);
        etiket->setTextFormat(Qt::PlainText);
        etiket->setWordWrap(true);
        etiket->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        etiket->setFocusPolicy(Qt::TabFocus);
        return etiket;
    };
    Label1 = yaziAlani(istisnaYeri, QStringLiteral("Label1"));
    StaticText3 = adlandir(new CaptionBox(QStringLiteral("Blok ve Grup "), QColor::fromRgb(altBaslikRengi), kalin,
                                          QColor(Qt::darkBlue), Qt::AlignRight | Qt::AlignTop, this),
                           QStringLiteral("StaticText3"));
    StaticText3->setGeometry(QRect(anlatimYeri.topLeft() - QPoint(0, 21), altBaslikBoyu));
    Label2 = yaziAlani(anlatimYeri, QStringLiteral("Label2"));
    StaticText3->setBuddy(Label2);
}

void Telektronf::elektronGoster(int atomNo)
{
    elektronlariYaz(atomNo);
    ShowModal();
}

void Telektronf::elektronlariYaz(int atomNo)
{
    const ElementKaydi &kayit = elementler[atomNo];
    // The card's neutron count, "30" or "34 (⁶³Cu)"; unknown where it is no number.
    const int notron = !kayit.Notron.empty() && std::isdigit(static_cast<unsigned char>(kayit.Notron[0]))
        ? std::atoi(kayit.Notron.c_str())
        : -1;
    // The suffixes go with "atom", whatever the element's name ends in.
    Panel1->setText(QStringLiteral("%1 (%2) atomunun elektronları").arg(metin(kayit.Ad), metin(kayit.Sembol)));
    Panel1->setAccessibleName(
        QStringLiteral("%1 atomunun elektronları").arg(metin(kayit.Ad))); // no brackets to the ear
    setAccessibleName(Panel1->accessibleName()); // announced by what it shows; the title bar keeps the program's title

    Image1->katmanlariVer(atomNo, notron, katmanDizilimi(atomNo));
    Image1->setAccessibleDescription(q(katmanAnlatimi(atomNo, notron)));

    const int cekirdek = kutuCekirdegi(atomNo);
    Image2->altKatmanlariVer(cekirdek ? QStringLiteral("[%1]").arg(metin(elementler[cekirdek].Sembol)) : QString(),
                             kutuSatirlari(atomNo));
    Image2->setAccessibleDescription(q(kutuAnlatimi(atomNo)));

    const Anlatim istisna = istisnaAnlatimi(atomNo);
    QString aciklama = metin(istisna.yazi);
    QString aciklamaOkunusu = metin(istisna.okunus);
    if (dizilisTahmini(atomNo)) {
        aciklama = QStringLiteral("Bu dizilim ölçülmedi, hesaplanarak bulundu (tahmini).");
        aciklamaOkunusu = aciklama;
    }
    Label1->setText(aciklama);
    Label1->setAccessibleName(aciklamaOkunusu);
    Label1->setVisible(!aciklama.isEmpty());

    const Anlatim blokYazisi = blokAnlatimi(atomNo);
    Label2->setText(metin(blokYazisi.yazi));
    Label2->setAccessibleName(metin(blokYazisi.okunus));

    const bool lewis = anaGrupElementi(atomNo);
    Image3->simgeVer(metin(kayit.Sembol), lewisNoktalari(atomNo));
    Image3->setAccessibleDescription(q(lewisAnlatimi(atomNo)));
    Image3->setVisible(lewis);
    StaticText4->setVisible(lewis);
}

void Telektronf::FormShow()
{
    ModalPencere::FormShow();
    Image1->setFocus(); // every display starts on the shells
}

void Telektronf::ToolButton1Click()
{
    close();
}
