// SPDX-License-Identifier: GPL-3.0-or-later
// The states' view at a chosen temperature: the tiles, the legend's counts,
// the choice of a temperature and what the ear gets of a change.

#include "fixture.h"

#include "data/hucreler.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/choicebutton.h"
#include "ui/controls/klavyeimleci.h"
#include "ui/hucreler.h"

#include <QAccessible>
#include <QInputDialog>
#include <QMenu>

namespace {

QColor karoRengi(const QImage &ekran, int atomNo)
{
    const HucreKaydi &h = hucreler[size_t(atomNo - 1)];
    return ekran.pixelColor(hucreSol(h.Sutun) - 1, hucreUst(h.Satir) + hucreBoyu / 2);
}

const QColor kati = QColor::fromRgb(halRengi(Hal::Kati));
const QColor sivi = QColor::fromRgb(halRengi(Hal::Sivi));
const QColor gaz = QColor::fromRgb(halRengi(Hal::Gaz));

// Chooses item i of the temperature list, opened with Alt+S.
void sicaklikListesindenSec(int i)
{
    QTimer::singleShot(0, [i] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menu->setActiveAction(menu->actions().value(i));
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QTest::keyClick(cetvelf, Qt::Key_S, Qt::AltModifier);
}

} // namespace

class TestSicaklik : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void odaSicakligindaTasarim();
    void karolar_data();
    void karolar();
    void lejantSayilari();
    void aciklamaVeSoz();
    void kendiSicakligi();
    void egilimdePasif();

private:
    QImage baslangic;
};

void TestSicaklik::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
    QVERIFY(etkinlestir(cetvelf));
    baslangic = cetvelf->grab().toImage();
}

void TestSicaklik::cleanupTestCase()
{
    programiKaldir();
}

void TestSicaklik::cleanup()
{
    cetvelf->renklendirmeSec(Renklendirme::Hal);
    cetvelf->sicaklikSec(Tcetvelf::odaSicakligi);
}

// The table starts at 25 °C, and back at 25 °C every pixel is the table's own.
void TestSicaklik::odaSicakligindaTasarim()
{
    QCOMPARE(cetvelf->sicaklik(), 25);
    QCOMPARE(cetvelf->ComboBox2->seciliMetin(), QStringLiteral("25 °C"));
    cetvelf->sicaklikSec(1000);
    QVERIFY(cetvelf->grab().toImage() != baslangic);
    cetvelf->sicaklikSec(25);
    QCOMPARE(cetvelf->grab().toImage(), baslangic);
}

void TestSicaklik::karolar_data()
{
    QTest::addColumn<int>("celsius");
    QTest::addColumn<int>("atomNo");
    QTest::addColumn<QColor>("renk");
    QTest::newRow("30: galyum elde erir") << 30 << 31 << sivi;
    QTest::newRow("30: sezyum") << 30 << 55 << sivi;
    QTest::newRow("30: rubidyum") << 30 << 37 << kati;
    QTest::newRow("-200: azot") << -200 << 7 << sivi;
    QTest::newRow("0: cıva") << 0 << 80 << sivi;
    QTest::newRow("100: brom kaynamış") << 100 << 35 << gaz;
    QTest::newRow("3000: karbon") << 3000 << 6 << kati;
    QTest::newRow("3000: demir") << 3000 << 26 << gaz;
    QTest::newRow("1000: fermiyum bilinmez") << 1000 << 100 << QColor::fromRgb(halRengi(Hal::Yapay));
}

void TestSicaklik::karolar()
{
    QFETCH(int, celsius);
    QFETCH(int, atomNo);
    QFETCH(QColor, renk);
    cetvelf->sicaklikSec(celsius);
    QCOMPARE(karoRengi(cetvelf->grab().toImage(), atomNo), renk);
}

// At another temperature each state panel carries its count, the fourth the
// unknown ones, and the four make up the table; at 25 °C the table's words.
void TestSicaklik::lejantSayilari()
{
    const auto panel = [](int i) { return cetvelf->findChild<CaptionPanel *>(QStringLiteral("Panel%1").arg(i + 2)); };
    cetvelf->sicaklikSec(30);
    int toplam = 0;
    const QStringList basliklar{QStringLiteral("KATI "), QStringLiteral("SIVI "), QStringLiteral("GAZ "),
                                QStringLiteral("? ")};
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(panel(i)->text().startsWith(basliklar[i]), qPrintable(panel(i)->text()));
        toplam += panel(i)->text().section(QLatin1Char(' '), 1).toInt();
    }
    QCOMPARE(toplam, elementSayisi);
    QVERIFY(panel(3)->toolTip().startsWith(QStringLiteral("Bilinmiyor: ")));
    cetvelf->sicaklikSec(25);
    QCOMPARE(panel(1)->text(), QStringLiteral("SIVI"));
    QCOMPARE(panel(1)->toolTip(), QStringLiteral("Sıvı"));
}

void TestSicaklik::aciklamaVeSoz()
{
    QTest::keyClicks(cetvelf, QStringLiteral("fe"));
    cetvelf->sicaklikSec(30);
    QCOMPARE(cetvelf->hucre(31)->accessibleDescription(),
             QStringLiteral("Galyum, Metal, 30 derece Celsius'ta sıvı, ") + metin(hucreYeri(hucreler[30])));
    // The cursor stays on iron, which is heard with the change first.
    QCOMPARE(cetvelf->imlec->hedef(), cetvelf->hucre(26));
    const QString soz = QAccessible::queryAccessibleInterface(cetvelf->hucre(26))->text(QAccessible::Description);
    QVERIFY2(soz.startsWith(QStringLiteral("30 derece Celsius: ")) && soz.contains(QStringLiteral("galyum"))
                 && soz.contains(QStringLiteral("sezyum")) && soz.contains(QStringLiteral(" sıvı")),
             qPrintable(soz));
    QVERIFY(!soz.contains(QStringLiteral("rubidyum")));
}

// "Başka bir sıcaklık…" asks for a whole number of degrees in a window of its own.
void TestSicaklik::kendiSicakligi()
{
    ModalGozcu gozcu;
    gozcu.acikken = [](QDialog *p) {
        auto *soru = qobject_cast<QInputDialog *>(p);
        QVERIFY(soru);
        QCOMPARE(soru->intMinimum(), -273);
        QCOMPARE(soru->okButtonText(), QStringLiteral("Tamam"));
        QCOMPARE(soru->cancelButtonText(), QStringLiteral("Vazgeç"));
        QVERIFY(soru->intMaximum() > 5596); // above the highest boiling point (rhenium)
        soru->setIntValue(1234);
        soru->accept();
    };
    sicaklikListesindenSec(int(cetvelf->ComboBox2->secenekler().size()) - 1);
    QTRY_COMPARE(cetvelf->sicaklik(), 1234);
    QCOMPARE(cetvelf->ComboBox2->seciliMetin(), QStringLiteral("1234 °C"));
    QVERIFY(etkinlestir(cetvelf));
    sicaklikListesindenSec(3);
    QCOMPARE(cetvelf->sicaklik(), 37);
}

// The temperature is the states' own: in a trend view its choice is off.
void TestSicaklik::egilimdePasif()
{
    cetvelf->renklendirmeSec(Renklendirme::Yogunluk);
    QVERIFY(!cetvelf->ComboBox2->isEnabled());
    cetvelf->renklendirmeSec(Renklendirme::Hal);
    QVERIFY(cetvelf->ComboBox2->isEnabled());
}

QTEST_MAIN(TestSicaklik)
#include "tst_sicaklik.moc"
