// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the main window around the cells: title bar, group headers,
// period labels, legends, lines, close button, logo and status bar.

#include "fixture.h"
#include "gifornegi.h"

#include "ui/about.h"
#include "ui/controls/bevel.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/cellbutton.h"
#include "ui/controls/gifanimator.h"
#include "ui/controls/kabartma.h"
#include "ui/controls/roundbutton.h"
#include "ui/controls/statusstrip.h"
#include "ui/gorunum.h"
#include "ui/grupu.h"
#include "ui/hucreler.h"
#include "ui/sabitu.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <qdrawutil.h>

namespace {

const QColor acikMavi(0x9D, 0xCE, 0xFF);
const QColor aGrubu(0xD1, 0xD1, 0xA3);
const QColor bGrubu(0xFF, 0xC5, 0xA6);
const QColor lacivert(0x00, 0x00, 0x80);
const QColor mavi(0x00, 0x00, 0xFF);

// Object names of the group headers, by column 1 to 18.
const QStringList basliklar{"StaticText3",  "StaticText4",  "StaticText13", "StaticText14", "StaticText15",
                            "StaticText16", "StaticText17", "StaticText18", "StaticText19", "StaticText20",
                            "StaticText21", "StaticText22", "StaticText5",  "StaticText6",  "StaticText7",
                            "StaticText8",  "StaticText11", "StaticText12"};
const QStringList baslikMetinleri{"1A", "2A", "3B", "4B", "5B", "6B", "7B", "8B", "8B",
                                  "8B", "1B", "2B", "3A", "4A", "5A", "6A", "7A", "8A"};
const int periyotUstleri[] = {86, 125, 163, 202, 241, 279, 318};

QRect baslikAlani(int sutun)
{
    return QRect(61 + 39 * (sutun - 1), 42, 39, 30);
}

template<typename T = QWidget>
T *denetim(const QString &ad)
{
    return cetvelf->findChild<T *>(ad);
}

// The smallest rectangle holding every pixel of a colour.
QRect renkKutusu(const QImage &resim, const QRect &alan, const QColor &renk)
{
    QRect kutu;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            if (resim.pixelColor(x, y).rgb() == renk.rgb())
                kutu |= QRect(x, y, 1, 1);
    return kutu;
}

// The smallest rectangle holding every dark pixel (of text).
QRect koyuKutusu(const QImage &resim, const QRect &alan)
{
    QRect kutu;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            if (resim.pixelColor(x, y).lightness() < 100)
                kutu |= QRect(x, y, 1, 1);
    return kutu;
}

// What the application's tool tip shows when the pointer rests on w.
QString gosterilenIpucu(QWidget *w)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tip stays up)");
    const QPoint yer = w->rect().center();
    QHelpEvent olay(QEvent::ToolTip, yer, w->mapToGlobal(yer));
    QApplication::sendEvent(w, &olay);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Records the areas a widget is asked to repaint.
class BoyamaGozcusu : public QObject {
public:
    explicit BoyamaGozcusu(QWidget *w) { w->installEventFilter(this); }
    QRegion boyanan;
    int sayi = 0;

protected:
    bool eventFilter(QObject *, QEvent *olay) override
    {
        if (olay->type() == QEvent::Paint) {
            boyanan |= static_cast<QPaintEvent *>(olay)->region();
            ++sayi;
        }
        return false;
    }
};

// A white window with an animation on it, as the logo sits on the main window.
struct AnimasyonSahnesi {
    QWidget zemin;
    GifAnimator *animasyon;

    explicit AnimasyonSahnesi(const QByteArray &gif)
        : animasyon(new GifAnimator(&zemin))
    {
        QPalette renkler = zemin.palette();
        renkler.setColor(QPalette::Window, Qt::white);
        zemin.setPalette(renkler);
        zemin.setAutoFillBackground(true);
        zemin.resize(120, 100);
        animasyon->setGeometry(10, 20, 60, 40);
        animasyon->yukle(gif);
    }
};

// Three frames on a 6 x 4 picture: red on the left four columns, then green
// on the right two with a transparent band over columns 2 and 3, then a blue
// square in the top left corner.
QList<OrnekKare> ucKare(int ikinciBirakma, int gecikme = 10)
{
    return {
        duzKare(QRect(0, 0, 4, 4), 'k', gecikme),
        {QRect(2, 0, 4, 4), QStringList(4, "..yy"), gecikme, ikinciBirakma},
        duzKare(QRect(0, 0, 2, 2), 'm', gecikme),
    };
}

QByteArray ucKareliOrnek(int ikinciBirakma, int gecikme = 10)
{
    return ornekGif(QSize(6, 4), ucKare(ikinciBirakma, gecikme));
}

constexpr QRgb saydam = 0;
constexpr QRgb kirmizi = 0xFFFF0000;
constexpr QRgb yesil = 0xFF00FF00;
constexpr QRgb maviPiksel = 0xFF0000FF;

} // namespace

class TestCerceve : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void elemanlar_data();
    void elemanlar();
    void dolgular_data();
    void dolgular();
    void baslikYazilari_data();
    void baslikYazilari();
    void yazilarOrtada();
    void hucreYazilari();
    void kutuKenarlari();
    void hucreDegisince_data();
    void hucreDegisince();
    void lejantYazilari_data();
    void lejantYazilari();
    void ipuclari_data();
    void ipuclari();
    void erisilebilirlik();

    void tiklamalar_data();
    void tiklamalar();

    void kapatGorunumleri_data();
    void kapatGorunumleri();
    void kapatmayanTiklamalar_data();
    void kapatmayanTiklamalar();
    void ikiTusBasili();
    void kapatma_data();
    void kapatma();
    void uzunYaziKisalir();
    void dugmeKenari_data();
    void dugmeKenari();

    void logoVarligi();
    void kareBirlesimi_data();
    void kareBirlesimi();
    void hasarliDosya_data();
    void hasarliDosya();
    void ilkBoyamadanSonraHepsiCozulur_data();
    void ilkBoyamadanSonraHepsiCozulur();
    void bosYerlerPencereyiGosterir();
    void silinenYerPencereyiGosterir_data();
    void silinenYerPencereyiGosterir();
    void gecikmeSiniri();
    void zamanlaIlerler();
    void modalAcikkenIlerler();
    void logoTiklama_data();
    void logoTiklama();

    void durumCubugu();

private:
    QImage ekran;
};

void TestCerceve::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
    ekran = cetvelf->grab().toImage();
}

void TestCerceve::cleanupTestCase()
{
    programiKaldir();
}

// ---- the elements of the frame ----

void TestCerceve::elemanlar_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QRect>("alan"); // empty: only the position is given, the size fits the text
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<QString>("ipucu");
    QTest::addColumn<int>("imlec");
    QTest::addColumn<int>("pikselBoyu");   // 0: no caption
    QTest::addColumn<QColor>("yaziRengi"); // invalid: not a label
    const int ok = Qt::ArrowCursor;
    const int el = Qt::PointingHandCursor;
    const QColor pencereYazisi = cetvelf->palette().color(QPalette::WindowText);

    QTest::newRow("title bar") << "Panel1" << QRect(0, 0, 769, 30) << "ZENTORA Ardelio Periyodik Cetvel"
                               << "" << ok << 16 << lacivert;
    QTest::newRow("close button") << "RoundButton1" << QRect(4, 40, 55, 33) << "Kapat"
                                  << "Kapat (Esc)" << el << 11 << QColor();
    const QStringList ipuclari{"Alkali metaller",
                               "Toprak alkali metaller",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "",
                               "Toprak metalleri",
                               "Karbon grubu",
                               "Azot grubu",
                               "Oksijen grubu",
                               "Halojenler",
                               "Soygazlar(Asal gazlar)"};
    for (int sutun = 1; sutun <= 18; ++sutun)
        QTest::addRow("header of column %d", sutun)
            << basliklar[sutun - 1] << baslikAlani(sutun) << baslikMetinleri[sutun - 1] << ipuclari[sutun - 1] << el
            << 13 << pencereYazisi;
    for (int periyot = 1; periyot <= 7; ++periyot)
        QTest::addRow("period %d", periyot)
            << QString("StaticText%1").arg(26 + periyot) << QRect(3, periyotUstleri[periyot - 1], 55, 20)
            << QString("%1.Periyot ").arg(periyot) << QString("%1.Periyot").arg(periyot) << el << 11 << pencereYazisi;
    QTest::newRow("Metal") << "StaticText23" << QRect(239, 88, 0, 0) << "Metal"
                           << "" << ok << 13 << mavi;
    QTest::newRow("Ametal") << "StaticText24" << QRect(290, 88, 0, 0) << "Ametal"
                            << "" << ok << 13 << QColor(0x00, 0xFF, 0xFF);
    QTest::newRow("Soygaz") << "StaticText25" << QRect(350, 88, 0, 0) << "Soygaz"
                            << "" << ok << 13 << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("Yarımetal") << "StaticText26" << QRect(413, 88, 0, 0) << "Yarımetal"
                               << "" << ok << 13 << QColor(0x00, 0x80, 0x00);
    QTest::newRow("KATI") << "Panel2" << QRect(237, 118, 60, 25) << "KATI"
                          << "Katı" << el << 11 << QColor(Qt::white);
    QTest::newRow("SIVI") << "Panel3" << QRect(296, 118, 60, 25) << "SIVI"
                          << "Sıvı" << el << 11 << QColor(Qt::white);
    QTest::newRow("GAZ") << "Panel4" << QRect(356, 118, 60, 25) << "GAZ"
                         << "Gaz" << el << 11 << QColor(Qt::white);
    QTest::newRow("YAPAY") << "Panel5" << QRect(416, 118, 60, 25) << "YAPAY"
                           << "Yapay" << el << 11 << QColor(Qt::white);
    QTest::newRow("Lantanitler") << "StaticText9" << QRect(124, 385, 0, 0) << "Lantanitler"
                                 << "" << ok << 13 << QColor(Qt::black);
    QTest::newRow("Aktinitler") << "StaticText10" << QRect(136, 419, 0, 0) << "Aktinitler"
                                << "" << ok << 13 << QColor(Qt::black);
    QTest::newRow("separator") << "Bevel1" << QRect(64, 357, 697, 2) << ""
                               << "" << ok << 0 << QColor();
    QTest::newRow("rule above Lantanitler") << "Bevel2" << QRect(119, 377, 95, 2) << ""
                                            << "" << ok << 0 << QColor();
    QTest::newRow("rule between") << "Bevel3" << QRect(119, 410, 95, 2) << ""
                                  << "" << ok << 0 << QColor();
    QTest::newRow("rule below Aktinitler") << "Bevel4" << QRect(119, 444, 95, 2) << ""
                                           << "" << ok << 0 << QColor();
    QTest::newRow("logo") << "RxGIFAnimator1" << QRect(3, 367, 93, 80) << ""
                          << "" << el << 0 << QColor();
    QTest::newRow("status bar") << "StatusBar1" << QRect(0, 460, 769, 19) << ""
                                << "" << ok << 0 << QColor();
}

void TestCerceve::elemanlar()
{
    QFETCH(QString, ad);
    QFETCH(QRect, alan);
    QFETCH(QString, yazi);
    QFETCH(QString, ipucu);
    QFETCH(int, imlec);
    QFETCH(int, pikselBoyu);
    QFETCH(QColor, yaziRengi);

    QWidget *w = denetim(ad);
    QVERIFY(w);
    QCOMPARE(w->objectName(), ad);
    if (alan.isEmpty()) {
        QCOMPARE(w->pos(), alan.topLeft());
        QCOMPARE(w->size(), w->sizeHint());
    } else {
        QCOMPARE(w->geometry(), alan);
    }
    QVERIFY(w->isVisible());
    QCOMPARE(w->property("text").toString(), yazi);
    QCOMPARE(w->toolTip(), ipucu);
    QCOMPARE(int(w->cursor().shape()), imlec);
    if (pikselBoyu) {
        QCOMPARE(w->font().pixelSize(), pikselBoyu);
        QVERIFY(w->font().bold());
    }
    if (yaziRengi.isValid())
        QCOMPARE(w->palette().color(QPalette::WindowText).name(), yaziRengi.name());
}

void TestCerceve::dolgular_data()
{
    QTest::addColumn<QPoint>("yer");
    QTest::addColumn<QColor>("renk");
    const QPalette renkler = cetvelf->palette();
    const QColor isik = renkler.color(QPalette::Light);
    const QColor golge = renkler.color(QPalette::Dark);
    QVERIFY(isik != golge);

    QTest::newRow("title bar fill") << QPoint(5, 15) << acikMavi;
    QTest::newRow("title bar raised: light top") << QPoint(100, 0) << isik;
    QTest::newRow("title bar raised: dark bottom") << QPoint(100, 29) << golge;
    QTest::newRow("title bar across the width") << QPoint(766, 15) << acikMavi;
    QTest::newRow("white below the title bar") << QPoint(300, 35) << QColor(Qt::white);

    for (int sutun = 1; sutun <= 18; ++sutun) {
        const QRect alan = baslikAlani(sutun);
        const QColor zemin = sutun <= 2 || sutun >= 13 ? aGrubu : bGrubu;
        QTest::addRow("header %d fill", sutun) << alan.bottomLeft() + QPoint(3, -3) << zemin;
        QTest::addRow("header %d sunken: dark top", sutun) << alan.topLeft() + QPoint(5, 0) << golge;
        QTest::addRow("header %d sunken: light bottom", sutun) << alan.bottomLeft() + QPoint(5, 0) << isik;
    }

    for (int periyot = 1; periyot <= 7; ++periyot) {
        const int ust = periyotUstleri[periyot - 1];
        QTest::addRow("period %d fill", periyot) << QPoint(5, ust + 17) << acikMavi;
        QTest::addRow("period %d sunken: dark left", periyot) << QPoint(3, ust + 10) << golge;
        QTest::addRow("period %d sunken: light right", periyot) << QPoint(57, ust + 10) << isik;
    }

    QTest::newRow("KATI fill") << QPoint(240, 121) << QColor(0x00, 0x00, 0xA0);
    QTest::newRow("KATI fill at its right edge's neighbour") << QPoint(295, 130) << QColor(0x00, 0x00, 0xA0);
    QTest::newRow("SIVI over KATI: SIVI's light left edge") << QPoint(296, 130) << isik;
    QTest::newRow("SIVI fill") << QPoint(299, 121) << QColor(0x00, 0xBF, 0x00);
    QTest::newRow("GAZ fill") << QPoint(359, 121) << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("YAPAY fill") << QPoint(419, 121) << QColor(0xFF, 0x6A, 0xFF);
    QTest::newRow("YAPAY raised: dark bottom") << QPoint(420, 142) << golge;

    QTest::newRow("separator: shadow row") << QPoint(64, 357) << golge;
    QTest::newRow("separator: highlight row") << QPoint(760, 358) << isik;
    QTest::newRow("white above the separator") << QPoint(400, 356) << QColor(Qt::white);
    QTest::newRow("white below the separator") << QPoint(400, 359) << QColor(Qt::white);
    for (const int ust : {377, 410, 444}) {
        QTest::addRow("rule at %d: shadow row", ust) << QPoint(119, ust) << golge;
        QTest::addRow("rule at %d: highlight row", ust) << QPoint(213, ust + 1) << isik;
        QTest::addRow("rule at %d ends", ust) << QPoint(214, ust) << QColor(Qt::white);
    }

    QTest::newRow("status bar: sunken first panel") << QPoint(30, 462) << golge;
    QTest::newRow("status bar: sunken second panel") << QPoint(400, 462) << golge;
    QTest::newRow("status bar: between the panels") << QPoint(76, 470) << renkler.color(QPalette::Window);
}

void TestCerceve::dolgular()
{
    QFETCH(QPoint, yer);
    QFETCH(QColor, renk);
    QCOMPARE(ekran.pixelColor(yer).name(), renk.name());
}

void TestCerceve::baslikYazilari_data()
{
    QTest::addColumn<int>("sutun");
    for (int sutun = 1; sutun <= 18; ++sutun)
        QTest::addRow("%s of column %d", qPrintable(baslikMetinleri[sutun - 1]), sutun) << sutun;
}

// The caption stands centred at the top of its header.
void TestCerceve::baslikYazilari()
{
    QFETCH(int, sutun);
    const QRect alan = baslikAlani(sutun).adjusted(1, 1, -1, -1);
    const QColor yazi = cetvelf->palette().color(QPalette::WindowText);
    const QRect kutu = renkKutusu(ekran, alan, yazi);
    QVERIFY(!kutu.isEmpty());
    QVERIFY2(kutu.top() <= alan.top() + 4, "the caption is not at the top");
    QVERIFY2(kutu.bottom() < alan.top() + alan.height() / 2 + 4, "the caption reaches the lower half");
    QVERIFY2(qAbs(kutu.center().x() - alan.center().x()) <= 2, "the caption is not centred");
}

void TestCerceve::yazilarOrtada()
{
    // The title bar's caption, centred both ways.
    const QRect baslik = renkKutusu(ekran, QRect(1, 1, 767, 28), lacivert);
    QVERIFY(baslik.width() > 150);
    QVERIFY(qAbs(baslik.center().x() - 384) <= 2);
    QVERIFY(qAbs(baslik.center().y() - 15) <= 2);

    // The period labels' captions at the top, the state panels' in the middle.
    const QColor yazi = cetvelf->palette().color(QPalette::WindowText);
    for (const int ust : periyotUstleri) {
        const QRect kutu = renkKutusu(ekran, QRect(4, ust + 1, 53, 18), yazi);
        QVERIFY(!kutu.isEmpty());
        QVERIFY(kutu.top() <= ust + 4);
        QVERIFY(qAbs(kutu.center().x() - 30) <= 4); // the trailing blank moves it a little
    }
    for (const char *ad : {"Panel2", "Panel3", "Panel4", "Panel5"}) {
        const QRect alan = denetim(ad)->geometry().adjusted(1, 1, -1, -1);
        const QRect kutu = renkKutusu(ekran, alan, Qt::white);
        QVERIFY2(qAbs(kutu.center().x() - alan.center().x()) <= 2, ad);
        QVERIFY2(qAbs(kutu.center().y() - alan.center().y()) <= 2, ad);
    }
}

// Every cell's caption is drawn exactly as Qt's own text layout draws it.
// The caption boxes, panels and status bar panels draw their edge
// themselves, pixel for pixel as Qt draws a panel frame.
void TestCerceve::kutuKenarlari()
{
    QCOMPARE(kenarFarkli(), QString());
    QVERIFY(cubukKenarlariQtunki());
}

void TestCerceve::hucreYazilari()
{
    QCOMPARE(cetvelf->devicePixelRatio(), 1.0);
    QCOMPARE(hucreYazisiFarkli(), QString());
}

void TestCerceve::hucreDegisince_data()
{
    QTest::addColumn<QFont>("yazi");
    QTest::addColumn<QColor>("isik"); // of the edge
    const QFont hucreYazisi = yaziTipi(msSansSerif, 11, true);
    QTest::newRow("smaller face") << yaziTipi(msSansSerif, 9, true) << QColor(Qt::white);
    QTest::newRow("regular weight") << yaziTipi(msSansSerif, 11) << QColor(Qt::white);
    QTest::newRow("another edge colour") << hucreYazisi << QColor(Qt::yellow);
}

// A cell drawn once and then given another face or other edge colours draws
// with the new ones, raised and pressed, while a cell beside it keeps its own.
void TestCerceve::hucreDegisince()
{
    QFETCH(QFont, yazi);
    QFETCH(QColor, isik);
    CellButton komsu("8", "O", lacivert);
    CellButton hucre("52", "Te", lacivert);
    for (CellButton *c : {&komsu, &hucre}) {
        c->resize(hucreBoyu, hucreBoyu);
        c->grab();
    }
    hucre.setFont(yazi);
    QPalette renkler = hucre.palette();
    renkler.setColor(QPalette::Light, isik);
    hucre.setPalette(renkler);
    for (CellButton *c : {&hucre, &komsu}) {
        for (const bool basili : {false, true}) {
            c->setDown(basili);
            QImage cizilen = hucreTuvali(*c);
            c->render(&cizilen);
            QVERIFY2(cizilen == hucreninBeklenenResmi(*c), qPrintable(c->accessibleName()));
        }
    }
}

void TestCerceve::lejantYazilari_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QColor>("renk");
    QTest::newRow("Metal") << "StaticText23" << mavi;
    QTest::newRow("Ametal") << "StaticText24" << QColor(0x00, 0xFF, 0xFF);
    QTest::newRow("Soygaz") << "StaticText25" << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("Yarımetal") << "StaticText26" << QColor(0x00, 0x80, 0x00);
    QTest::newRow("Lantanitler") << "StaticText9" << QColor(Qt::black);
    QTest::newRow("Aktinitler") << "StaticText10" << QColor(Qt::black);
}

// Borderless words on white, in their colour.
void TestCerceve::lejantYazilari()
{
    QFETCH(QString, ad);
    QFETCH(QColor, renk);
    const QRect alan = denetim(ad)->geometry();
    QVERIFY(renkSayisi(ekran, alan, renk) > 10);
    for (const QPoint &kose : {alan.topLeft(), alan.topRight(), alan.bottomLeft(), alan.bottomRight()})
        QCOMPARE(ekran.pixelColor(kose), QColor(Qt::white));
    QCOMPARE(renkSayisi(ekran, alan, cetvelf->palette().color(QPalette::Dark)), 0);
}

void TestCerceve::ipuclari_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("ipucu");
    QTest::newRow("1A") << "StaticText3"
                        << "Alkali metaller";
    QTest::newRow("2A") << "StaticText4"
                        << "Toprak alkali metaller";
    QTest::newRow("3B") << "StaticText13"
                        << "";
    QTest::newRow("8B of column 10") << "StaticText20"
                                     << "";
    QTest::newRow("2B") << "StaticText22"
                        << "";
    QTest::newRow("6A") << "StaticText8"
                        << "Oksijen grubu";
    QTest::newRow("7A") << "StaticText11"
                        << "Halojenler";
    QTest::newRow("8A") << "StaticText12"
                        << "Soygazlar(Asal gazlar)";
    QTest::newRow("period 1") << "StaticText27"
                              << "1.Periyot";
    QTest::newRow("period 4") << "StaticText30"
                              << "4.Periyot";
    QTest::newRow("KATI") << "Panel2"
                          << "Katı";
    QTest::newRow("SIVI") << "Panel3"
                          << "Sıvı";
    QTest::newRow("GAZ") << "Panel4"
                         << "Gaz";
    QTest::newRow("YAPAY") << "Panel5"
                           << "Yapay";
    QTest::newRow("close button") << "RoundButton1"
                                  << "Kapat (Esc)";
    QTest::newRow("logo") << "RxGIFAnimator1"
                          << "";
    QTest::newRow("title bar") << "Panel1"
                               << "";
    QTest::newRow("category word") << "StaticText23"
                                   << "";
    QTest::newRow("row caption") << "StaticText9"
                                 << "";
    QTest::newRow("separator") << "Bevel1"
                               << "";
    QTest::newRow("status bar") << "StatusBar1"
                                << "";
}

void TestCerceve::ipuclari()
{
    QFETCH(QString, ad);
    QFETCH(QString, ipucu);
    QWidget *w = denetim(ad);
    QVERIFY(w);
    QCOMPARE(gosterilenIpucu(w), ipucu);
    QToolTip::hideText();
}

void TestCerceve::erisilebilirlik()
{
    struct Beklenen {
        QWidget *w;
        QString ad;
        QString aciklama;
    };
    for (const Beklenen &b : {Beklenen{cetvelf->RoundButton1, "Kapat", "Kapat (Esc)"},
                              // no tool tip, but a screen reader says what it opens
                              Beklenen{cetvelf->RxGIFAnimator1, "Logo", "Program hakkında"}}) {
        QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(b.w);
        QVERIFY(arayuz);
        QCOMPARE(arayuz->role(), QAccessible::Button);
        QCOMPARE(arayuz->text(QAccessible::Name), b.ad);
        QCOMPARE(arayuz->text(QAccessible::Description), b.aciklama);
    }
}

// ---- clicks on headers, labels and panels ----

void TestCerceve::tiklamalar_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("sinif");   // empty: nothing opens
    QTest::addColumn<int>("satirSayisi"); // -1: any
    QTest::newRow("1A") << "StaticText3"
                        << "Alkali Metaller" << 10;
    QTest::newRow("7A") << "StaticText11"
                        << "Halojenler" << 8;
    QTest::newRow("8A") << "StaticText12"
                        << "Soygazlar" << 7;
    QTest::newRow("2A") << "StaticText4"
                        << "Toprak Alkali Metaller" << -1;
    QTest::newRow("3B") << "StaticText13"
                        << "" << 0;
    QTest::newRow("8B of column 9") << "StaticText19"
                                    << "" << 0;
    QTest::newRow("6A") << "StaticText8"
                        << "" << 0;
    QTest::newRow("period 1") << "StaticText27"
                              << "" << 0;
    QTest::newRow("period 7") << "StaticText33"
                              << "" << 0;
    QTest::newRow("KATI") << "Panel2"
                          << "" << 0;
    QTest::newRow("YAPAY") << "Panel5"
                           << "" << 0;
    QTest::newRow("title bar") << "Panel1"
                               << "" << 0;
    QTest::newRow("category word") << "StaticText24"
                                   << "" << 0;
    QTest::newRow("row caption") << "StaticText10"
                                 << "" << 0;
}

void TestCerceve::tiklamalar()
{
    QFETCH(QString, ad);
    QFETCH(QString, sinif);
    QFETCH(int, satirSayisi);
    QWidget *w = denetim(ad);
    QVERIFY(w);

    ModalGozcu gozcu;
    QStringList gorulenBasliklar;
    QList<int> gorulenSatirlar;
    gozcu.acikken = [&](QDialog *) {
        gorulenBasliklar << grupf->Label1->text();
        gorulenSatirlar << grupf->metinAlani()->document()->blockCount();
    };

    // Twice, so that lines left from the first showing would show.
    for (int kez = 0; kez < 2; ++kez) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QTRY_VERIFY(!grupf->isVisible());
    }
    QTest::mouseClick(w, Qt::RightButton, {}, w->rect().center());
    QTRY_VERIFY(!grupf->isVisible());

    if (sinif.isEmpty()) {
        QVERIFY(gozcu.gosterilenler.isEmpty());
        return;
    }
    QCOMPARE(gozcu.gosterilenler, QStringList(2, "grupf"));
    QCOMPARE(gorulenBasliklar, QStringList(2, sinif));
    if (satirSayisi >= 0)
        QCOMPARE(gorulenSatirlar, QList<int>(2, satirSayisi));
    else
        QCOMPARE(gorulenSatirlar.value(0), gorulenSatirlar.value(1));
}

// ---- the close button ----

namespace {
enum class Durum { Dinlenme, Uzerinde, Basili, BasiliDisarida, SagBasili };
const QPoint disarisi(300, 15); // over the title bar, away from the button
} // namespace

void TestCerceve::kapatGorunumleri_data()
{
    QTest::addColumn<int>("durum");
    QTest::addColumn<QColor>("ustKenar"); // above the diagonal from lower left to upper right
    QTest::addColumn<QColor>("altKenar");
    QTest::addColumn<QColor>("yazi");
    QTest::addColumn<QPoint>("kayma");
    const QColor beyaz(Qt::white), siyah(Qt::black);
    QTest::newRow("at rest") << int(Durum::Dinlenme) << acikMavi << acikMavi << lacivert << QPoint(0, 0);
    QTest::newRow("under the pointer") << int(Durum::Uzerinde) << beyaz << siyah << mavi << QPoint(0, 0);
    QTest::newRow("pressed") << int(Durum::Basili) << siyah << beyaz << lacivert << QPoint(1, 1);
    QTest::newRow("pressed, pointer moved off")
        << int(Durum::BasiliDisarida) << siyah << beyaz << lacivert << QPoint(1, 1);
    QTest::newRow("right button held") << int(Durum::SagBasili) << siyah << beyaz << lacivert << QPoint(1, 1);
}

void TestCerceve::kapatGorunumleri()
{
    QFETCH(int, durum);
    QFETCH(QColor, ustKenar);
    QFETCH(QColor, altKenar);
    QFETCH(QColor, yazi);
    QFETCH(QPoint, kayma);

    RoundButton *dugme = cetvelf->RoundButton1;
    QWindow *pencere = cetvelf->windowHandle();
    const QRect alan = dugme->geometry();
    const QPoint merkez = alan.center();
    const QRect dinlenmeYazisi = renkKutusu(ekran, alan, lacivert).translated(-alan.topLeft());
    QVERIFY(!dinlenmeYazisi.isEmpty());

    QTest::mouseMove(pencere, disarisi);
    const auto basilan = Durum(durum) == Durum::SagBasili ? Qt::RightButton : Qt::LeftButton;
    if (Durum(durum) != Durum::Dinlenme)
        QTest::mouseMove(pencere, merkez);
    if (Durum(durum) >= Durum::Basili)
        QTest::mousePress(pencere, basilan, {}, merkez);
    if (Durum(durum) == Durum::BasiliDisarida)
        QTest::mouseMove(pencere, disarisi);
    const QImage resim = cetvelf->grab(alan).toImage();
    QCOMPARE(dugme->uzerinde(), Durum(durum) != Durum::Dinlenme && Durum(durum) != Durum::BasiliDisarida);
    QCOMPARE(dugme->basili(), Durum(durum) >= Durum::Basili);
    if (Durum(durum) >= Durum::Basili)
        QTest::mouseRelease(pencere, basilan, {}, disarisi);
    QTest::mouseMove(pencere, disarisi);
    QVERIFY(!dugme->basili());
    QVERIFY(!dugme->uzerinde());
    QVERIFY(cetvelf->isVisible());

    // Outside the rounded corners (an ellipse of 13 x 13) the window shows.
    for (const QPoint &kose : {QPoint(0, 0), QPoint(54, 0), QPoint(0, 32), QPoint(54, 32), QPoint(1, 1), QPoint(53, 1),
                               QPoint(1, 31), QPoint(53, 31), QPoint(3, 0), QPoint(0, 3)})
        QCOMPARE(resim.pixelColor(kose), QColor(Qt::white));
    QCOMPARE(resim.pixelColor(2, 2), ustKenar);
    QCOMPARE(resim.pixelColor(52, 30), altKenar);
    QCOMPARE(resim.pixelColor(3, 16), acikMavi);
    QCOMPARE(resim.pixelColor(51, 16), acikMavi);
    QCOMPARE(resim.pixelColor(27, 0), ustKenar);
    QCOMPARE(resim.pixelColor(0, 16), ustKenar);
    QCOMPARE(resim.pixelColor(6, 0), ustKenar);
    QCOMPARE(resim.pixelColor(27, 32), altKenar);
    QCOMPARE(resim.pixelColor(54, 16), altKenar);
    QCOMPARE(resim.pixelColor(48, 32), altKenar);

    const QColor digerYazi = yazi == mavi ? lacivert : mavi;
    QCOMPARE(renkSayisi(resim, resim.rect(), digerYazi), 0);
    QCOMPARE(renkKutusu(resim, resim.rect(), yazi), dinlenmeYazisi.translated(kayma));
}

void TestCerceve::kapatmayanTiklamalar_data()
{
    QTest::addColumn<int>("tus");
    QTest::addColumn<QPoint>("birakma");
    const QPoint merkez = cetvelf->RoundButton1->geometry().center();
    QTest::newRow("left press, released outside") << int(Qt::LeftButton) << disarisi;
    QTest::newRow("left press, released just off the edge") << int(Qt::LeftButton) << QPoint(60, 56);
    QTest::newRow("right click") << int(Qt::RightButton) << merkez;
    QTest::newRow("middle click") << int(Qt::MiddleButton) << merkez;
}

void TestCerceve::kapatmayanTiklamalar()
{
    QFETCH(int, tus);
    QFETCH(QPoint, birakma);
    RoundButton *dugme = cetvelf->RoundButton1;
    QWindow *pencere = cetvelf->windowHandle();
    QSignalSpy tiklama(dugme, &RoundButton::clicked);
    const QPoint merkez = dugme->geometry().center();

    QTest::mouseMove(pencere, merkez);
    QTest::mousePress(pencere, Qt::MouseButton(tus), {}, merkez);
    QTest::mouseMove(pencere, birakma);
    QVERIFY(dugme->basili());
    QTest::mouseRelease(pencere, Qt::MouseButton(tus), {}, birakma);
    QTest::mouseMove(pencere, disarisi);
    QApplication::processEvents();

    QCOMPARE(tiklama.count(), 0);
    QVERIFY(!dugme->basili());
    QVERIFY(cetvelf->isVisible());
}

// The pressed look lasts while any mouse button is held.
void TestCerceve::ikiTusBasili()
{
    RoundButton *dugme = cetvelf->RoundButton1;
    QWindow *pencere = cetvelf->windowHandle();
    QSignalSpy tiklama(dugme, &RoundButton::clicked);
    const QPoint merkez = dugme->geometry().center();
    QTest::mouseMove(pencere, merkez);
    QTest::mousePress(pencere, Qt::LeftButton, {}, merkez);
    QMouseEvent sagBasildi(QEvent::MouseButtonPress, dugme->rect().center(), dugme->mapToGlobal(dugme->rect().center()),
                           Qt::RightButton, Qt::LeftButton | Qt::RightButton, {});
    QApplication::sendEvent(dugme, &sagBasildi);
    QMouseEvent sagBirakildi(QEvent::MouseButtonRelease, dugme->rect().center(),
                             dugme->mapToGlobal(dugme->rect().center()), Qt::RightButton, Qt::LeftButton, {});
    QApplication::sendEvent(dugme, &sagBirakildi);
    QVERIFY(dugme->basili());
    QTest::mouseMove(pencere, disarisi);
    QTest::mouseRelease(pencere, Qt::LeftButton, {}, disarisi);
    QVERIFY(!dugme->basili());
    QCOMPARE(tiklama.count(), 0);
    QVERIFY(cetvelf->isVisible());
}

void TestCerceve::kapatma_data()
{
    QTest::addColumn<bool>("tusla");
    QTest::newRow("left click on Kapat") << false;
    QTest::newRow("Esc") << true;
}

// On a window of its own, so that the program's main window stays up.
void TestCerceve::kapatma()
{
    QFETCH(bool, tusla);
    Tcetvelf ikinci;
    ikinci.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ikinci));
    QSignalSpy tiklama(ikinci.RoundButton1, &RoundButton::clicked);
    if (tusla) {
        ikinci.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ikinci));
        QTest::keyClick(&ikinci, Qt::Key_Escape);
    } else {
        QTest::mouseClick(ikinci.windowHandle(), Qt::LeftButton, {}, ikinci.RoundButton1->geometry().center());
        QCOMPARE(tiklama.count(), 1);
    }
    QTRY_VERIFY(!ikinci.isVisible());
    QVERIFY(cetvelf->isVisible());
    cetvelf->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(cetvelf));
}

void TestCerceve::dugmeKenari_data()
{
    QTest::addColumn<QRect>("alan");
    QTest::addColumn<bool>("basili");
    QTest::addColumn<qreal>("oran");
    for (const qreal oran : {1.0, 2.0, 1.5}) {
        for (const bool basili : {false, true}) {
            const QByteArray durum = QByteArray(basili ? "pressed" : "raised") + " at " + QByteArray::number(oran);
            QTest::newRow("cell, " + durum) << QRect(0, 0, 35, 35) << basili << oran;
            QTest::newRow("tool button, " + durum) << QRect(3, 2, 35, 36) << basili << oran;
            QTest::newRow("rings only, " + durum) << QRect(1, 1, 4, 6) << basili << oran;
            QTest::newRow("too small, " + durum) << QRect(1, 1, 1, 6) << basili << oran;
        }
    }
}

// The cells and tool buttons draw the classic edge themselves, pixel for
// pixel as Qt's own Windows-style button does, on every scale.
void TestCerceve::dugmeKenari()
{
    QFETCH(QRect, alan);
    QFETCH(bool, basili);
    QFETCH(qreal, oran);
    const QPalette renkler = QApplication::palette();
    auto ciz = [&](auto cizici) {
        QImage resim(QSize(45, 45) * oran, QImage::Format_RGB32);
        resim.setDevicePixelRatio(oran);
        resim.fill(Qt::magenta);
        QPainter painter(&resim);
        cizici(painter);
        return resim;
    };
    const QImage bizim = ciz([&](QPainter &p) { dugmeKabartmasiCiz(p, alan, renkler, basili); });
    const QImage qtun = ciz([&](QPainter &p) {
        const QBrush yuz = renkler.brush(QPalette::Button);
        qDrawWinButton(&p, alan, renkler, basili, &yuz);
    });
    QCOMPARE(bizim, qtun);
}

void TestCerceve::uzunYaziKisalir()
{
    RoundButton dugme("Kapat ve programdan çık", acikMavi, lacivert, mavi);
    dugme.setFont(cetvelf->RoundButton1->font());
    dugme.resize(55, 33);
    const QImage resim = dugme.grab().toImage();
    const QRect yazi = renkKutusu(resim, resim.rect(), lacivert);
    QVERIFY(!yazi.isEmpty());
    QVERIFY2(yazi.left() >= 1 && yazi.right() <= 53, "the caption runs past the button");
    QVERIFY2(yazi.height() < 16, "the caption wraps");
}

// ---- the logo ----

void TestCerceve::logoVarligi()
{
    GifAnimator *logo = cetvelf->RxGIFAnimator1;
    QCOMPARE(logo->kareSayisi(), 36);
    QCOMPARE(logo->resimBoyu(), QSize(93, 80));
    QVERIFY(logo->ikiKatVar());
    for (int i = 0; i < logo->kareSayisi(); ++i)
        QCOMPARE(logo->gecikme(i), 100);
    const int ilk = logo->kare();
    QTRY_VERIFY_WITH_TIMEOUT(logo->kare() != ilk, 1000);
}

void TestCerceve::kareBirlesimi_data()
{
    QTest::addColumn<int>("birakma"); // of the second frame
    QTest::addColumn<QRgb>("sutun2"); // top row, columns 2 and 4, after the third frame
    QTest::addColumn<QRgb>("sutun4");
    QTest::newRow("leave in place") << int(yerindeBirak) << kirmizi << yesil;
    QTest::newRow("unspecified") << int(birakmaBelirsiz) << kirmizi << yesil;
    QTest::newRow("restore to background") << int(zemineDon) << saydam << saydam;
    QTest::newRow("restore to previous") << int(oncekineDon) << kirmizi << saydam;
}

void TestCerceve::kareBirlesimi()
{
    QFETCH(int, birakma);
    QFETCH(QRgb, sutun2);
    QFETCH(QRgb, sutun4);
    GifAnimator animasyon;
    QVERIFY(animasyon.yukle(ucKareliOrnek(birakma)));
    QCOMPARE(animasyon.kareSayisi(), 3);
    QCOMPARE(animasyon.resimBoyu(), QSize(6, 4));
    QSignalSpy degisim(&animasyon, &GifAnimator::kareDegisti);

    // The first frame on an empty picture.
    QCOMPARE(animasyon.kare(), 0);
    QCOMPARE(animasyon.resim().pixel(3, 3), kirmizi);
    QCOMPARE(animasyon.resim().pixel(4, 0), saydam);

    // The second over the first: red shows through its transparent band.
    animasyon.sonrakiKare();
    QCOMPARE(animasyon.resim().pixel(2, 0), kirmizi);
    QCOMPARE(animasyon.resim().pixel(3, 3), kirmizi);
    QCOMPARE(animasyon.resim().pixel(5, 3), yesil);
    QCOMPARE(animasyon.resim().pixel(0, 0), kirmizi);
    const QImage ikinci = animasyon.resim();

    // The third, after the second has been disposed of.
    animasyon.sonrakiKare();
    QCOMPARE(animasyon.resim().pixel(0, 0), maviPiksel);
    QCOMPARE(animasyon.resim().pixel(1, 1), maviPiksel);
    QCOMPARE(animasyon.resim().pixel(0, 3), kirmizi);
    QCOMPARE(animasyon.resim().pixel(2, 0), sutun2);
    QCOMPARE(animasyon.resim().pixel(4, 0), sutun4);

    const QImage ucuncu = animasyon.resim();

    // The loop starts again on an empty picture.
    animasyon.sonrakiKare();
    QCOMPARE(animasyon.kare(), 0);
    QCOMPARE(animasyon.resim().pixel(0, 0), kirmizi);
    QCOMPARE(animasyon.resim().pixel(4, 0), saydam);
    QCOMPARE(animasyon.resim().pixel(5, 3), saydam);
    QCOMPARE(degisim.count(), 3);
    QCOMPARE(degisim.last().first().toInt(), 0);

    // The second pass, composed from what the first one kept, looks the same.
    animasyon.sonrakiKare();
    QCOMPARE(animasyon.resim(), ikinci);
    animasyon.sonrakiKare();
    QCOMPARE(animasyon.resim(), ucuncu);
}

void TestCerceve::hasarliDosya_data()
{
    QTest::addColumn<QByteArray>("veri");
    QTest::addColumn<int>("okunanKareler");

    // The same frames written one, two and three at a time; without the
    // trailer byte the shorter files are the start of the longer ones.
    const QList<OrnekKare> kareler = ucKare(yerindeBirak);
    const QByteArray uc = ornekGif(QSize(6, 4), kareler);
    const QByteArray iki = ornekGif(QSize(6, 4), kareler.mid(0, 2)).chopped(1);
    const QByteArray bir = ornekGif(QSize(6, 4), kareler.mid(0, 1)).chopped(1);
    QVERIFY(uc.startsWith(iki) && iki.startsWith(bir));

    QTest::newRow("whole") << uc << 3;
    QTest::newRow("cut inside the third frame") << uc.left((iki.size() + uc.size()) / 2) << 2;
    QTest::newRow("cut after the second frame") << iki << 2;
    QTest::newRow("cut inside the first frame") << bir.chopped(2) << 0;
    // Whole, but its LZW code size (after the frame's 8-byte graphics control
    // block and 10-byte descriptor) is more than any GIF may have.
    QByteArray bozuk = uc;
    bozuk[iki.size() + 18] = 13;
    QTest::newRow("third frame unreadable") << bozuk << 2;
    QTest::newRow("no GIF") << QByteArray("GIF89a?") << 0;
}

// A damaged file plays the frames before the damage, and loops over them
// (Qt's reader would also hand out the frame that a cut runs through).
void TestCerceve::hasarliDosya()
{
    QFETCH(QByteArray, veri);
    QFETCH(int, okunanKareler);
    GifAnimator animasyon;
    QCOMPARE(animasyon.yukle(veri), okunanKareler > 0);
    for (int i = 1; i <= okunanKareler; ++i) {
        animasyon.sonrakiKare();
        QCOMPARE(animasyon.kare(), i % okunanKareler);
    }
    QCOMPARE(animasyon.kareSayisi(), okunanKareler);
    if (okunanKareler > 0)
        QCOMPARE(animasyon.resim().pixel(0, 0), kirmizi);
}

void TestCerceve::ilkBoyamadanSonraHepsiCozulur_data()
{
    QTest::addColumn<int>("gosterilenKare"); // when the logo is first painted
    QTest::newRow("first frame") << 0;
    QTest::newRow("second frame") << 1;
}

// Once the first frame is on the screen, every other frame is decoded at
// once (a damaged file's count is known before any tick); the frame shown
// stays as it was.
void TestCerceve::ilkBoyamadanSonraHepsiCozulur()
{
    QFETCH(int, gosterilenKare);
    const QList<OrnekKare> kareler = ucKare(yerindeBirak, 2000);
    QByteArray bozuk = ornekGif(QSize(6, 4), kareler);
    // The third frame's LZW code size, as in hasarliDosya, is more than any GIF may have.
    bozuk[ornekGif(QSize(6, 4), kareler.mid(0, 2)).size() - 1 + 18] = 13;
    AnimasyonSahnesi sahne(bozuk);
    for (int i = 0; i < gosterilenKare; ++i)
        sahne.animasyon->sonrakiKare();
    const QImage once = sahne.animasyon->resim();
    QCOMPARE(sahne.animasyon->kareSayisi(), 3);

    sahne.zemin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sahne.zemin));
    QTRY_COMPARE(sahne.animasyon->kareSayisi(), 2);
    QCOMPARE(sahne.animasyon->kare(), gosterilenKare);
    QCOMPARE(sahne.animasyon->resim(), once);
    sahne.animasyon->sonrakiKare();
    QCOMPARE(sahne.animasyon->kare(), (gosterilenKare + 1) % 2);
    QCOMPARE(sahne.animasyon->resim().pixel(0, 0), kirmizi);
}

void TestCerceve::bosYerlerPencereyiGosterir()
{
    AnimasyonSahnesi sahne(ucKareliOrnek(yerindeBirak, 2000));
    sahne.animasyon->resize(sahne.animasyon->resimBoyu());
    sahne.zemin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sahne.zemin));
    const QImage resim = sahne.zemin.grab().toImage();
    const QPoint yer = sahne.animasyon->pos();
    QCOMPARE(resim.pixelColor(yer + QPoint(0, 0)), QColor(Qt::red));
    QCOMPARE(resim.pixelColor(yer + QPoint(4, 0)), QColor(Qt::white));
    QCOMPARE(resim.pixelColor(yer + QPoint(6, 0)), QColor(Qt::white));
}

// A first frame that covers the whole picture, then a frame whose area is
// restored to the background before the third: there the window shows
// again, in every pass, though nothing showed through before.
void TestCerceve::silinenYerPencereyiGosterir_data()
{
    QTest::addColumn<int>("adim");
    QTest::addColumn<QColor>("renk");
    QTest::newRow("whole first frame") << 0 << QColor(Qt::red);
    QTest::newRow("area restored to the background") << 2 << QColor(Qt::white);
    QTest::newRow("whole first frame, second pass") << 3 << QColor(Qt::red);
    QTest::newRow("area restored, second pass") << 5 << QColor(Qt::white);
}

void TestCerceve::silinenYerPencereyiGosterir()
{
    QFETCH(int, adim);
    QFETCH(QColor, renk);
    AnimasyonSahnesi sahne(
        ornekGif(QSize(6, 4),
                 {duzKare(QRect(0, 0, 6, 4), 'k', 2000), duzKare(QRect(2, 0, 4, 4), 'y', 2000, zemineDon),
                  duzKare(QRect(0, 0, 2, 2), 'm', 2000)}));
    sahne.animasyon->resize(sahne.animasyon->resimBoyu());
    sahne.zemin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sahne.zemin));
    for (int i = 0; i < adim; ++i)
        sahne.animasyon->sonrakiKare();
    const QImage resim = sahne.zemin.grab().toImage();
    QCOMPARE(resim.pixelColor(sahne.animasyon->pos() + QPoint(4, 0)), renk);
    QCOMPARE(resim.pixelColor(sahne.animasyon->pos() + QPoint(0, 3)), QColor(Qt::red));
}

// Delays of 0, 10 and 30 ms are held for 50 ms (Qt's reader reads the first
// two as 100 ms and leaves the third at 30 ms), 20 s for 10 s.
void TestCerceve::gecikmeSiniri()
{
    const QByteArray gif = ornekGif(QSize(2, 2),
                                    {duzKare(QRect(0, 0, 2, 2), 'k', 0), duzKare(QRect(0, 0, 2, 2), 'y', 1),
                                     duzKare(QRect(0, 0, 2, 2), 'b', 3), duzKare(QRect(0, 0, 2, 2), 'm', 2000)});
    AnimasyonSahnesi sahne(gif);
    GifAnimator *animasyon = sahne.animasyon;
    QCOMPARE(animasyon->gecikme(0), 50);
    QCOMPARE(animasyon->gecikme(1), 50);
    QCOMPARE(animasyon->gecikme(2), 50);
    QCOMPARE(animasyon->gecikme(3), 10000);

    QElapsedTimer saat;
    QList<qint64> anlar;
    QList<int> kareler;
    connect(animasyon, &GifAnimator::kareDegisti, animasyon, [&](int kare) {
        anlar << saat.elapsed();
        kareler << kare;
    });
    saat.start();
    sahne.zemin.show();
    QTest::qWait(600);
    QCOMPARE(kareler, (QList<int>{1, 2, 3}));
    QVERIFY2(anlar[0] >= 45, "a frame of no delay was not held for 50 ms");
    QVERIFY2(anlar[1] - anlar[0] >= 45, "a frame of 10 ms was not held for 50 ms");
    QVERIFY2(anlar[2] - anlar[1] >= 45, "a frame of 30 ms was not held for 50 ms");
}

void TestCerceve::zamanlaIlerler()
{
    AnimasyonSahnesi sahne(ucKareliOrnek(yerindeBirak));
    GifAnimator *animasyon = sahne.animasyon;
    QList<int> kareler;
    connect(animasyon, &GifAnimator::kareDegisti, animasyon, [&](int kare) { kareler << kare; });

    // Not before the first showing.
    QTest::qWait(250);
    QVERIFY(kareler.isEmpty());

    sahne.zemin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sahne.zemin));
    QTest::qWait(50);
    BoyamaGozcusu zemin(&sahne.zemin);
    QElapsedTimer saat;
    saat.start();
    QTRY_VERIFY_WITH_TIMEOUT(kareler.size() >= 4, 3000);
    QVERIFY2(saat.elapsed() >= 300, "frames of 100 ms went by too fast");
    QCOMPARE(kareler.mid(0, 4), (QList<int>{1, 2, 0, 1}));

    // Only the animation's own rectangle is repainted.
    QVERIFY(zemin.sayi > 0);
    QCOMPARE(zemin.boyanan.boundingRect() | animasyon->geometry(), animasyon->geometry());
}

void TestCerceve::modalAcikkenIlerler()
{
    AnimasyonSahnesi sahne(ucKareliOrnek(yerindeBirak));
    sahne.zemin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sahne.zemin));
    GifAnimator *logo = cetvelf->RxGIFAnimator1;
    QSignalSpy ornekKareleri(sahne.animasyon, &GifAnimator::kareDegisti);
    QSignalSpy logoKareleri(logo, &GifAnimator::kareDegisti);

    ModalGozcu gozcu;
    gozcu.kendisiKapatsin = false;
    int ornekAcikken = -1;
    int logoAcikken = -1;
    gozcu.acikken = [&](QDialog *pencere) {
        const int ornekBasta = ornekKareleri.count();
        const int logoBasta = logoKareleri.count();
        QTimer::singleShot(600, pencere, [&, pencere, ornekBasta, logoBasta] {
            ornekAcikken = ornekKareleri.count() - ornekBasta;
            logoAcikken = logoKareleri.count() - logoBasta;
            pencere->close();
        });
    };
    QTest::mouseClick(logo, Qt::LeftButton, {}, logo->rect().center());
    QTRY_VERIFY(!AboutF->isVisible());
    QCOMPARE(gozcu.gosterilenler, QStringList{"AboutF"});
    QVERIFY2(ornekAcikken >= 3, "the animation stopped while a modal window was open");
    if (logo->kareSayisi() > 1)
        QVERIFY2(logoAcikken >= 3, "the logo stopped while the about window was open");
}

void TestCerceve::logoTiklama_data()
{
    QTest::addColumn<int>("tus");
    QTest::addColumn<QPoint>("birakma"); // in the logo
    QTest::addColumn<bool>("acilir");
    QTest::newRow("left click") << int(Qt::LeftButton) << QPoint(46, 40) << true;
    QTest::newRow("left click at a corner") << int(Qt::LeftButton) << QPoint(0, 79) << true;
    QTest::newRow("released outside") << int(Qt::LeftButton) << QPoint(46, 90) << false;
    QTest::newRow("right click") << int(Qt::RightButton) << QPoint(46, 40) << false;
}

void TestCerceve::logoTiklama()
{
    QFETCH(int, tus);
    QFETCH(QPoint, birakma);
    QFETCH(bool, acilir);
    GifAnimator *logo = cetvelf->RxGIFAnimator1;
    QWindow *pencere = cetvelf->windowHandle();
    ModalGozcu gozcu;
    const QPoint merkez = logo->geometry().center();
    QTest::mousePress(pencere, Qt::MouseButton(tus), {}, merkez);
    QTest::mouseMove(pencere, logo->pos() + birakma);
    QTest::mouseRelease(pencere, Qt::MouseButton(tus), {}, logo->pos() + birakma);
    QTRY_VERIFY(!AboutF->isVisible());
    QCOMPARE(gozcu.gosterilenler, acilir ? QStringList{"AboutF"} : QStringList());
}

// ---- the status bar, after all of the above ----

void TestCerceve::durumCubugu()
{
    {
        ModalGozcu gozcu;
        QTest::mouseClick(cetvelf->StaticText3, Qt::LeftButton);
        QTest::mouseClick(cetvelf->hucre(26), Qt::LeftButton, {}, cetvelf->hucre(26)->rect().center());
        QTest::mouseClick(cetvelf->RxGIFAnimator1, Qt::LeftButton, {}, QPoint(40, 40));
        QTRY_VERIFY(!AboutF->isVisible());
        QCOMPARE(gozcu.gosterilenler, (QStringList{"grupf", "sabitf", "AboutF"}));
    }
    QTest::mouseMove(cetvelf->windowHandle(), cetvelf->RoundButton1->geometry().center());
    QTest::mouseMove(cetvelf->windowHandle(), QPoint(400, 470));
    QTest::qWait(300);

    StatusStrip *cubuk = cetvelf->StatusBar1;
    QCOMPARE(cubuk->bolmeler().size(), 2);
    QCOMPARE(cubuk->bolmeler()[0].metin, QString(" ZENTORA"));
    QCOMPARE(cubuk->bolmeler()[1].metin, QString());
    QCOMPARE(cubuk->bolmeAlani(0).width(), 75);
    QCOMPARE(cubuk->bolmeAlani(1).right(), cubuk->width() - 1);

    const QImage resim = cetvelf->grab(cubuk->geometry()).toImage();
    const QRect ilk = cubuk->bolmeAlani(0).adjusted(1, 1, -1, -1);
    const QRect ikinci = cubuk->bolmeAlani(1).adjusted(1, 1, -1, -1);
    const QRect yaziKutusu = koyuKutusu(resim, ilk);
    QVERIFY(yaziKutusu.width() > 30);
    QVERIFY2(yaziKutusu.left() >= 4, "no leading blank");
    QVERIFY(koyuKutusu(resim, ikinci).isEmpty());
    QCOMPARE(resim, ekran.copy(cubuk->geometry()));
}

QTEST_MAIN(TestCerceve)
#include "tst_cerceve.moc"
