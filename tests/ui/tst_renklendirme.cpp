// SPDX-License-Identifier: GPL-3.0-or-later
// The main window coloured by a trend: the view choice, the tiles, the
// legend, what assistive technology gets, and the explanation window.

#include "fixture.h"

#include "data/hucreler.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/choicebutton.h"
#include "ui/controls/colourscale.h"
#include "ui/controls/klavyeimleci.h"
#include "ui/controls/trendplot.h"
#include "ui/egilimu.h"
#include "ui/hucreler.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

Q_DECLARE_METATYPE(Renklendirme)

namespace {

// The colour of the tile of element n: its margin beside the cell.
QColor karoRengi(const QImage &ekran, int atomNo)
{
    const HucreKaydi &h = hucreler[size_t(atomNo - 1)];
    return ekran.pixelColor(hucreSol(h.Sutun) - 1, hucreUst(h.Satir) + hucreBoyu / 2);
}

// The ends of the viridis scale, as its table gives them.
const QColor viridisBasi(0x44, 0x01, 0x54);
const QColor viridisSonu(0xFD, 0xE7, 0x25);

// Chooses item i from the list of ComboBox1, opened as a user opens it
// (Alt+R), by the list's own keys.
void listedenSec(int i)
{
    QTimer::singleShot(0, [i] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        menu->setActiveAction(menu->actions().value(i));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(cetvelf, Qt::Key_R, Qt::AltModifier);
}

} // namespace

class TestRenklendirme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void halGorunumuDegismez();
    void karolar_data();
    void karolar();
    void hucreDegeriVeAciklamasi();
    void imlecYerindeKalir();
    void secimErisimi();
    void lejant();
    void yazilarSigar_data();
    void yazilarSigar();
    void aciklamaPenceresi();
    void modalAltindaSecilmez();

private:
    QImage baslangic;
};

void TestRenklendirme::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
    QVERIFY(etkinlestir(cetvelf));
    baslangic = cetvelf->grab().toImage();
}

void TestRenklendirme::cleanupTestCase()
{
    programiKaldir();
}

void TestRenklendirme::cleanup()
{
    cetvelf->renklendirmeSec(Renklendirme::Hal);
}

// Back in the states' view, every pixel is as at start-up, where the view is
// "Hal" and the legend the four state panels.
void TestRenklendirme::halGorunumuDegismez()
{
    QCOMPARE(cetvelf->renklendirme(), Renklendirme::Hal);
    QCOMPARE(cetvelf->ComboBox1->seciliMetin(), QStringLiteral("Hal"));
    QVERIFY(!cetvelf->ColourScale1->isVisible());
    cetvelf->renklendirmeSec(Renklendirme::IyonlasmaEnerjisi);
    QVERIFY(cetvelf->grab().toImage() != baslangic);
    cetvelf->renklendirmeSec(Renklendirme::Hal);
    QCOMPARE(cetvelf->grab().toImage(), baslangic);
    QCOMPARE(hucreYazisiFarkli(), QString());
}

void TestRenklendirme::karolar_data()
{
    QTest::addColumn<Renklendirme>("r");
    QTest::addColumn<int>("enKucuk");
    QTest::addColumn<int>("enBuyuk");
    QTest::addColumn<int>("bilinmeyen");
    QTest::newRow("yarıçap") << Renklendirme::AtomYaricapi << 2 << 87 << 97;
    QTest::newRow("iyonlaşma") << Renklendirme::IyonlasmaEnerjisi << 55 << 2 << 110;
    QTest::newRow("elektronegatiflik") << Renklendirme::Elektronegatiflik << 87 << 9 << 10;
    QTest::newRow("elektron ilgisi, anyonsuz") << Renklendirme::ElektronIlgisi << 20 << 17 << 7;
}

// The smallest figure gets the first colour of the scale, the largest the
// last; an element without a figure is hatched grey, in no colour of the scale.
void TestRenklendirme::karolar()
{
    QFETCH(Renklendirme, r);
    QFETCH(int, enKucuk);
    QFETCH(int, enBuyuk);
    QFETCH(int, bilinmeyen);
    cetvelf->renklendirmeSec(r);
    const QImage ekran = cetvelf->grab().toImage();
    QCOMPARE(karoRengi(ekran, enKucuk), viridisBasi);
    QCOMPARE(karoRengi(ekran, enBuyuk), viridisSonu);
    const HucreKaydi &h = hucreler[size_t(bilinmeyen - 1)];
    QSet<QRgb> renkler;
    for (int y = hucreUst(h.Satir) - 2; y < hucreUst(h.Satir) + hucreBoyu + 2; ++y)
        for (int x = hucreSol(h.Sutun) - 2; x < hucreSol(h.Sutun); ++x)
            renkler << ekran.pixel(x, y);
    const QSet<QRgb> gri{qRgb(0xD8, 0xD8, 0xD8), qRgb(0x80, 0x80, 0x80)};
    QVERIFY2(renkler.subtract(gri).isEmpty(), "the tile of an unknown figure is grey hatching only");
}

// The figure replaces the atomic number on the tile; the symbol stays, and
// the screen reader hears the figure with its unit and its rank.
void TestRenklendirme::hucreDegeriVeAciklamasi()
{
    const HucreKaydi &sodyum = hucreler[10];
    const QString halAciklamasi = metin(hucreAciklamasi(sodyum));
    QCOMPARE(cetvelf->hucre(11)->accessibleDescription(), halAciklamasi);
    cetvelf->renklendirmeSec(Renklendirme::AtomYaricapi);
    QCOMPARE(cetvelf->hucre(11)->degerSatiri(), QStringLiteral("166"));
    QCOMPARE(cetvelf->hucre(11)->altSatir(), QStringLiteral("Na"));
    QCOMPARE(cetvelf->hucre(11)->accessibleDescription(),
             QStringLiteral("Sodyum, atom yarıçapı 166 pikometre, üçüncü periyodun en büyüğü, ")
                 + metin(hucreYeri(sodyum)));
    QCOMPARE(cetvelf->hucre(11)->accessibleName(), QStringLiteral("11 Na"));
    cetvelf->renklendirmeSec(Renklendirme::ElektronIlgisi);
    QCOMPARE(cetvelf->hucre(85)->degerSatiri(), QStringLiteral("≈270")); // astatine's is calculated
    QVERIFY(cetvelf->hucre(85)->accessibleDescription().startsWith(
        QStringLiteral("Astatin, elektron ilgisi 270 kilojul bölü mol (tahmini), ")));
    QVERIFY(cetvelf->hucre(7)->accessibleDescription().startsWith(
        QStringLiteral("Azot, elektron ilgisi kararlı anyon oluşturmaz, ")));
    cetvelf->renklendirmeSec(Renklendirme::Hal);
    QCOMPARE(cetvelf->hucre(11)->degerSatiri(), QString());
    QCOMPARE(cetvelf->hucre(11)->accessibleDescription(), halAciklamasi);
}

// Alt+R opens the list; choosing from it leaves the keyboard cursor on its cell.
void TestRenklendirme::imlecYerindeKalir()
{
    QTest::keyClicks(cetvelf, QStringLiteral("fe"));
    QCOMPARE(cetvelf->imlec->hedef(), cetvelf->hucre(26));
    listedenSec(1);
    QCOMPARE(cetvelf->renklendirme(), Renklendirme::AtomYaricapi);
    QCOMPARE(cetvelf->imlec->hedef(), cetvelf->hucre(26));
    QTest::keyClick(cetvelf, Qt::Key_Right);
    QCOMPARE(cetvelf->imlec->hedef(), cetvelf->hucre(27));
}

void TestRenklendirme::secimErisimi()
{
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(cetvelf->ComboBox1);
    QVERIFY(arayuz);
    QCOMPARE(arayuz->role(), QAccessible::ComboBox);
    QCOMPARE(arayuz->text(QAccessible::Name), QStringLiteral("Renkler"));
    QCOMPARE(arayuz->text(QAccessible::Value), QStringLiteral("Hal"));
    QVERIFY(arayuz->actionInterface());
    QVERIFY(arayuz->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    cetvelf->renklendirmeSec(Renklendirme::Elektronegatiflik);
    QCOMPARE(arayuz->text(QAccessible::Value), QStringLiteral("Elektronegatiflik"));
    QAccessibleTextInterface *yazi = arayuz->textInterface();
    QVERIFY(yazi);
    QCOMPARE(yazi->text(0, yazi->characterCount()), QStringLiteral("Elektronegatiflik"));
    // The cursor's control, wherever it is, is heard with the view's range first.
    QVERIFY(QAccessible::queryAccessibleInterface(cetvelf->imlec->hedef())
                ->text(QAccessible::Description)
                .startsWith(QStringLiteral("Elektronegatiflik: en küçük fransiyum, en büyük flor")));
}

// In a trend view the scale stands where the state panels stood, with its
// ends, its unit and the trend's line.
void TestRenklendirme::lejant()
{
    cetvelf->renklendirmeSec(Renklendirme::AtomYaricapi);
    QVERIFY(cetvelf->ColourScale1->isVisible());
    for (const char *ad : {"Panel2", "Panel3", "Panel4", "Panel5"})
        QVERIFY(!cetvelf->findChild<QWidget *>(QLatin1String(ad))->isVisible());
    const ColourScale::Icerik &icerik = cetvelf->ColourScale1->icerik();
    QCOMPARE(icerik.enKucuk, QStringLiteral("He 28 pm"));
    QCOMPARE(icerik.enBuyuk, QStringLiteral("Fr 260 pm"));
    QCOMPARE(icerik.egilim, QStringLiteral("Periyotta soldan sağa azalır →; grupta yukarıdan aşağı artar ↓"));
    const QImage ekran = cetvelf->grab().toImage();
    const QRect cubuk = cetvelf->ColourScale1->cubukAlani().translated(cetvelf->ColourScale1->pos());
    QCOMPARE(ekran.pixelColor(cubuk.left(), cubuk.center().y()), viridisBasi);
    QCOMPARE(ekran.pixelColor(cubuk.right(), cubuk.center().y()), viridisSonu);
    for (QRect alan : {cetvelf->ColourScale1->enKucukAlani(), cetvelf->ColourScale1->egilimAlani()}) {
        alan.translate(cetvelf->ColourScale1->pos());
        QVERIFY(renkSayisi(ekran, alan, Qt::black) > 0);
    }
}

void TestRenklendirme::yazilarSigar_data()
{
    QTest::addColumn<Renklendirme>("r");
    for (const Renklendirme r : renklendirmeler)
        if (r != Renklendirme::Hal)
            QTest::newRow(std::string(renklendirmeAdi(r)).c_str()) << r;
}

// Each view's name fits the choice, and the legend's texts their places, in
// the 11-pixel face they are drawn in, without shrinking.
void TestRenklendirme::yazilarSigar()
{
    QFETCH(Renklendirme, r);
    cetvelf->renklendirmeSec(r);
    const ColourScale &olcek = *cetvelf->ColourScale1;
    const QFontMetrics duz(yaziTipi(msSansSerif, 11));
    const QFontMetrics kalin(yaziTipi(msSansSerif, 11, true));
    QVERIFY2(kalin.horizontalAdvance(metin(renklendirmeAdi(r))) <= cetvelf->ComboBox1->width() - 24,
             "the view's name fits beside the list's arrow");
    QVERIFY(kalin.horizontalAdvance(olcek.icerik().enKucuk) <= olcek.enKucukAlani().width());
    QVERIFY(kalin.horizontalAdvance(olcek.icerik().enBuyuk) <= olcek.enBuyukAlani().width());
    QVERIFY(duz.horizontalAdvance(ColourScale::degerYokSozu) <= olcek.degerYokAlani().width());
    QVERIFY(duz.horizontalAdvance(ColourScale::tahminiSozu) <= olcek.tahminiAlani().width());
    QVERIFY2(duz.horizontalAdvance(olcek.icerik().egilim) <= olcek.egilimAlani().width(),
             qPrintable(olcek.icerik().egilim));
}

// A click on the scale, Alt+N and the scale's Press action each open the
// explanation of the view, titled with the property, with its graph.
void TestRenklendirme::aciklamaPenceresi()
{
    cetvelf->renklendirmeSec(Renklendirme::IyonlasmaEnerjisi);
    ModalGozcu gozcu;
    QString baslik;
    QString grafik;
    QString metinIlkSatiri;
    gozcu.acikken = [&](QDialog *p) {
        auto *pencere = qobject_cast<Tegilimf *>(p);
        QVERIFY(pencere);
        baslik = pencere->Panel1->text();
        grafik = pencere->Chart1->accessibleDescription();
        metinIlkSatiri = pencere->Memo1->document()->firstBlock().text();
    };
    QTest::mouseClick(cetvelf->ColourScale1, Qt::LeftButton, {}, QPoint(200, 20));
    QCOMPARE(gozcu.gosterilenler, QStringList{QStringLiteral("egilimf")});
    QCOMPARE(baslik, QStringLiteral("İyonlaşma enerjisi"));
    QVERIFY(metinIlkSatiri.startsWith(QStringLiteral("Birinci iyonlaşma enerjisi")));
    QVERIFY2(grafik.contains(QStringLiteral("her periyodun en büyüğü: helyum, neon, argon, kripton, ksenon, radon")),
             qPrintable(grafik));
    QVERIFY2(grafik.contains(QStringLiteral("en küçüğü: hidrojen, lityum, sodyum, potasyum, rubidyum, sezyum, "
                                            "fransiyum")),
             qPrintable(grafik));

    QVERIFY(etkinlestir(cetvelf));
    QTest::keyClick(cetvelf, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(gozcu.gosterilenler.size(), 2);

    QAccessibleInterface *olcek = QAccessible::queryAccessibleInterface(cetvelf->ColourScale1);
    QCOMPARE(olcek->role(), QAccessible::Button);
    olcek->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(gozcu.gosterilenler.size(), 3);
}

// While a modal window is over the main window, the choice opens no list and
// takes no view, whoever asks.
void TestRenklendirme::modalAltindaSecilmez()
{
    ModalGozcu gozcu;
    bool acildi = false;
    gozcu.acikken = [&](QDialog *) {
        // A list that opens anyway is noted and closed, so the test goes on.
        const auto listeyiKapat = [&] {
            if (QWidget *liste = QApplication::activePopupWidget()) {
                acildi = true;
                liste->close();
            }
        };
        QTimer::singleShot(0, listeyiKapat);
        cetvelf->ComboBox1->click();
        QAccessible::queryAccessibleInterface(cetvelf->ComboBox1)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTimer::singleShot(0, listeyiKapat);
        QTest::qWait(20);
        listeyiKapat();
    };
    cetvelf->RxSpeedButton1Click(hucreler[25]);
    QCOMPARE(gozcu.gosterilenler, QStringList{QStringLiteral("sabitf")});
    QVERIFY(!acildi);
    QCOMPARE(cetvelf->renklendirme(), Renklendirme::Hal);
}

QTEST_MAIN(TestRenklendirme)
#include "tst_renklendirme.moc"
