// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include "surum.h"
#include "ui/adresacici.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/bevelpanel.h"
#include "ui/controls/erisim.h"
#include "ui/controls/fittinglabel.h"
#include "ui/controls/flatbutton.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/scaledpicture.h"
#include "ui/controls/scrollingpanel.h"
#include "ui/controls/shadowlabel.h"
#include "ui/gorunum.h"
#include "ui/yardimu.h"

#include <QAction>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

TAboutF *AboutF = nullptr;

namespace {

const QColor mavi(0x00, 0x00, 0xFF);
const QColor bordo(0x80, 0x00, 0x00);
const QColor limon(0x00, 0xFF, 0x00);
const QColor gumus(0xC0, 0xC0, 0xC0);
const QColor siyah(0x00, 0x00, 0x00);

const QString marka = QStringLiteral("ZENTORA");
constexpr int markaBoslugu = 2; // at least between the brand name and the links
const QString firmaAdi = marka + QStringLiteral(" Yazılım Ltd. Şti.");

QStringList bilgiSatirlari()
{
    return {
        marka,
        QStringLiteral("Ardelio Periyodik Cetvel"),
        QString(),
        QStringLiteral("Tüm hakları saklıdır. "),
        QStringLiteral("© ") + firmaAdi,
        QString(),
        QStringLiteral("Kurgu Mahallesi, Örnek Sokak "),
        QStringLiteral("Deneme İş Merkezi No: 0 Kat: 0"),
        QStringLiteral("00000 İstanbul"),
        QString(),
        QStringLiteral("Tel.: (0212) 000 00 00"),
        QStringLiteral("Tel.: (0212) 000 00 01"),
        QStringLiteral("(0212) 000 00 02   ( Fax )"),
        QString(),
        QString::fromLatin1(ePostaAdresi),
        QString::fromLatin1(webAdresi),
        QString(),
        QStringLiteral("Bilgi paylaştıkça çoğalır."),
    };
}

QStringList kunyeSatirlari()
{
    return {
        QLatin1Char(' ') + marka,        QStringLiteral("Programlama Grubu"), QString(),
        QStringLiteral("Ece Denemeci"),  QStringLiteral("Can Varsayımcı"),    QStringLiteral("Onur Taslakçı"),
        QStringLiteral("Selin Kurgulu"), QStringLiteral("Tolga Örnekçi"),
    };
}

// The information panel: black in a raised and a sunken edge, flat lime text.
ScrollingPanel::Ayarlar bilgiPaneliAyarlari(const QIcon &resim)
{
    ScrollingPanel::Ayarlar g;
    g.disKenar = KenarTuru::Kabarik;
    g.icKenar = KenarTuru::Cukur;
    g.zemin = siyah;
    g.yazi = yaziTipi(msSansSerif, 11);
    g.yaziRengi = limon;
    g.resim = resim;
    return g;
}

// The credits panel: silver without edges, engraved black text.
ScrollingPanel::Ayarlar kunyePaneliAyarlari(const QIcon &resim)
{
    ScrollingPanel::Ayarlar g;
    g.zemin = gumus;
    g.yazi = yaziTipi(msSansSerif, 12);
    g.yaziRengi = siyah;
    g.stil = ScrollingPanel::YaziStili::Oymali;
    g.resim = resim;
    return g;
}

ShadowLabel *baslik(const QString &metin, QWidget *parent)
{
    auto *label = new ShadowLabel(metin, yaziTipi(timesNewRoman, 24, true), mavi, Qt::AlignHCenter | Qt::AlignTop,
                                  parent);
    renkVer(label, QPalette::Window, label->palette().color(QPalette::Button));
    label->setAutoFillBackground(true);
    return label;
}

// What the student reads when an address cannot be opened: the address
// itself, to type into the browser or the mail program.
const QString webAcilamadi = QStringLiteral("Web sayfası açılamadı.\nAdresi tarayıcınıza kendiniz yazabilirsiniz:\n\n")
    + QString::fromLatin1(webAdresi);
const QString postaAcilamadi =
    QStringLiteral("E-posta programı açılamadı.\nİstek ve önerilerinizi şu adrese gönderebilirsiniz:\n\n")
    + QString::fromLatin1(ePostaAdresi);

const QUrl webSayfasi(QStringLiteral("http://") + QString::fromLatin1(webAdresi));
const QUrl postaIstegi(QStringLiteral("mailto:") + QString::fromLatin1(ePostaAdresi));

// An opener that fails does so at once; one still busy after this long has
// started a browser or a mail program.
constexpr std::chrono::seconds acmaIzlemesi(3);

// The message is closed by its "Tamam" button, Return or Esc.
QMessageBox *acilamadiMesaji(QWidget *parent)
{
    auto *mesaj = new QMessageBox(parent);
    mesaj->setObjectName(QStringLiteral("adresMesaji"));
    mesaj->setTextFormat(Qt::PlainText);
    QPushButton *tamam = mesaj->addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
    mesaj->setDefaultButton(tamam);
    mesaj->setEscapeButton(tamam);
    return mesaj;
}

LinkLabel *baglanti(const QString &metin, const QString &ipucu, QPoint yer, QWidget *parent)
{
    auto *link = new LinkLabel(metin, parent);
    link->setToolTip(ipucu);
    link->move(yer);
    link->resize(link->sizeHint());
    return link;
}

} // namespace

TAboutF::TAboutF(QWidget *parent)
    : ModalPencere(QSize(293, 274), KucultmeKutusu::Yok, parent)
    , Panel1(new BevelPanel(KenarTuru::Cukur, this))
    , RxLabel4(baslik(QStringLiteral("Ardelio"), Panel1))
    , RxLabel3(baslik(QStringLiteral("Periyodik Cetvel"), Panel1))
    , srm(new AutoSizeLabel(yaziTipi(msSansSerif, 11, true), mavi, Panel1))
    , ActionList1(new QObject(this))
    , kapat(new QAction(ActionList1))
    , adresMesaji(acilamadiMesaji(this))
    , adresAcici(new AdresAcici(masaustuAcicisi, acmaIzlemesi, this))
{
    setObjectName(QStringLiteral("AboutF"));
    setWindowTitle(QStringLiteral("Ardelio - P.Cetvel Hakkında"));
    setAccessibleName(QStringLiteral("Program hakkında")); // the title shown is the main window's

    Panel1->setGeometry(0, 0, 293, 274);
    RxLabel4->setGeometry(1, 1, 291, 26);
    RxLabel3->setGeometry(1, 27, 291, 26);
    srm->setText(QStringLiteral("srm"));
    srm->move(256, 55);
    srm->enGenisligiVer(Panel1->width() - 1 - srm->x());

    const QIcon panelResmi = saydamZeminliSimge(QStringLiteral("panel_resmi"));
    SecretPanel1 = new ScrollingPanel(bilgiPaneliAyarlari(panelResmi), bilgiSatirlari(), Panel1);
    SecretPanel1->setGeometry(4, 70, 282, 137);
    SecretPanel2 = new ScrollingPanel(kunyePaneliAyarlari(panelResmi), kunyeSatirlari(), Panel1);
    SecretPanel2->setGeometry(6, 69, 111, 140);
    SecretPanel2->hide();

    Image2 = new ScaledPicture(saydamZeminliSimge(QStringLiteral("logo_kucuk")), Panel1);
    Image2->setGeometry(4, 209, 50, 39);
    Image2->setAccessibleName(marka);

    Label4 = new AutoSizeLabel(yaziTipi(timesNewRoman, 24, true), mavi, Panel1);
    Label4->setText(marka);
    Label4->move(56, 208);

    const QSize firmaKutusu(115, 13);
    Label5 = new FittingLabel(firmaAdi, Panel1);
    Label5->setFont(yaziTipi(msSansSerif, 11));
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    renkVer(Label5, QPalette::WindowText, bordo);
    Label5->setGeometry(QRect(QPoint(59, 232), firmaKutusu));

    RxLabel1 = baglanti(QString::fromLatin1(webAdresi),
                        QStringLiteral("Program hakkındaki gelişmeleri sitemizden takip edebilirsiniz..."),
                        QPoint(185, 212), Panel1);
    RxLabel2 = baglanti(QString::fromLatin1(ePostaAdresi),
                        QStringLiteral("Program hakkındaki istek ve önerileriniz için..."), QPoint(185, 230), Panel1);
    baglantiSutunuSigdir();
    // Whatever the window manager does, the keyboard comes back here.
    connect(adresMesaji, &QDialog::finished, this, [this] { activateWindow(); });
    connect(RxLabel1, &LinkLabel::clicked, this, &TAboutF::RxLabel1Click);
    connect(RxLabel2, &LinkLabel::clicked, this, &TAboutF::RxLabel2Click);
    connect(adresAcici, &AdresAcici::acilamadi, this, &TAboutF::adresAcilamadi);

    SpeedButton1 = new FlatButton(QStringLiteral("Tamam"), varlikSimgesiAl(QStringLiteral("tamam")),
                                  varlikSimgesiAl(QStringLiteral("tamam_pasif")), Panel1);
    SpeedButton1->setGeometry(102, 249, 91, 20);
    SpeedButton1->setToolTip(QStringLiteral("Kapat"));
    connect(SpeedButton1, &FlatButton::clicked, this, &TAboutF::SpeedButton1Click);

    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &TAboutF::BitBtn1Click);
    addAction(kapat);
    yardimKomutuEkle(this, YardimKonusu::Hakkinda);
}

// The links stand in one column. Where the wider address would run past the
// panel's edge, the column moves left just enough to show it whole; the brand
// and company names beside it keep clear of it.
void TAboutF::baglantiSutunuSigdir()
{
    const int sag = Panel1->width() - 1; // inside the panel's edge
    const int genislik = std::max(RxLabel1->width(), RxLabel2->width());
    const int sol = std::min(RxLabel1->x(), sag - genislik);
    RxLabel1->move(sol, RxLabel1->y());
    RxLabel2->move(sol, RxLabel2->y());
    Label4->enGenisligiVer(sol - markaBoslugu - Label4->x());
    Label5->resize(std::min(Label5->width(), sol - markaBoslugu - Label5->x()), Label5->height());
}

void TAboutF::FormShow()
{
    anaBasligiKopyala();
    setFocus(); // the window takes the keys until Tab moves on to a link
    bilgiGorunumu();
    srm->setText(QString::fromLatin1(surum));
}

// Every way of closing (Esc, "Tamam", the close box, the window menu) ends
// in hiding the window.
void TAboutF::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        FormClose();
    ModalPencere::hideEvent(event);
}

void TAboutF::FormClose()
{
    SecretPanel1->durdur();
}

// Plain Esc never gets here: it is the key of kapat. Nothing is passed
// on, so the dialog's own keys (Enter, Esc) do nothing here.
void TAboutF::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event);
}

void TAboutF::FormKeyDown(QKeyEvent *event)
{
    const Qt::KeyboardModifiers tuslar = event->modifiers();
    const bool ctrlAlt = tuslar.testFlag(Qt::ControlModifier) && tuslar.testFlag(Qt::AltModifier);
    if (event->key() == Qt::Key_T && ctrlAlt && !tuslar.testFlag(Qt::ShiftModifier)) {
        kunyeGorunumu();
        odakBildir(SecretPanel2); // a screen reader reads what came into view
    } else if (event->key() == Qt::Key_Escape) {
        bilgiGorunumu();
        odakBildir(SecretPanel1);
    }
}

void TAboutF::bilgiGorunumu()
{
    SecretPanel2->hide();
    SecretPanel2->durdur();
    SecretPanel1->show();
    SecretPanel1->baslat();
}

void TAboutF::kunyeGorunumu()
{
    SecretPanel1->hide();
    SecretPanel1->durdur();
    SecretPanel2->show();
    SecretPanel2->baslat();
}

void TAboutF::RxLabel1Click()
{
    adresAcici->ac(webSayfasi);
}

void TAboutF::RxLabel2Click()
{
    adresAcici->ac(postaIstegi);
}

// A failure that comes after the window was closed is not shown: the message
// belongs to the window.
void TAboutF::adresAcilamadi(const QUrl &adres)
{
    if (!isVisible())
        return;
    // The style's picture is read only now: at start-up it would cost a fifth
    // of all the work before the first paint.
    adresMesaji->setIcon(QMessageBox::Information);
    adresMesaji->setWindowTitle(windowTitle());
    adresMesaji->setText(adres == postaIstegi ? postaAcilamadi : webAcilamadi);
    adresMesaji->open();
}

void TAboutF::SpeedButton1Click()
{
    close();
}

void TAboutF::BitBtn1Click()
{
    close();
}
