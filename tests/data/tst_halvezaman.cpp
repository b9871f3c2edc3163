// SPDX-License-Identifier: GPL-3.0-or-later
// The states at the temperatures a student checks, and the elements known in
// the years a teacher tells of, from the cards' figures.
#include "data/adlar.h"
#include "data/halvezaman.h"

#include <QtTest>

Q_DECLARE_METATYPE(SicaklikHali)

class TestHalVeZaman : public QObject {
    Q_OBJECT

private slots:
    void hal_data();
    void hal();
    void odaSicakligi();
    void yillar_data();
    void yillar();
    void mendeleyevinBosluklari();
};

void TestHalVeZaman::hal_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<int>("atomNo");
    QTest::addColumn<SicaklikHali>("hal");
    const auto satir = [](const char *ad, double c, int n, SicaklikHali h) { QTest::newRow(ad) << c << n << h; };
    using H = SicaklikHali;
    satir("-200: azot sıvı (erir -210, kaynar -196)", -200, 7, H::Sivi);
    satir("-200: oksijen sıvı", -200, 8, H::Sivi);
    satir("-200: argon katı (erir -189)", -200, 18, H::Kati);
    satir("-200: neon gaz", -200, 10, H::Gaz);
    satir("0: cıva sıvı", 0, 80, H::Sivi);
    satir("0: brom sıvı", 0, 35, H::Sivi);
    satir("0: klor gaz", 0, 17, H::Gaz);
    satir("25: galyum katı (erir 29,8)", 25, 31, H::Kati);
    satir("25: sezyum katı (erir 28,4)", 25, 55, H::Kati);
    satir("30: galyum elde erir", 30, 31, H::Sivi);
    satir("30: sezyum sıvı", 30, 55, H::Sivi);
    satir("30: rubidyum katı (erir 39)", 30, 37, H::Kati);
    satir("100: sodyum sıvı (erir 98)", 100, 11, H::Sivi);
    satir("100: brom gaz (kaynar 59)", 100, 35, H::Gaz);
    satir("100: iyot katı (erir 114)", 100, 53, H::Kati);
    satir("1000: alüminyum sıvı", 1000, 13, H::Sivi);
    satir("1000: gümüş sıvı (erir 962)", 1000, 47, H::Sivi);
    satir("1000: altın katı (erir 1064)", 1000, 79, H::Kati);
    satir("1000: çinko gaz (kaynar 907)", 1000, 30, H::Gaz);
    satir("1000: arsenik süblimleşmiş", 1000, 33, H::Gaz);
    satir("25: arsenik katı", 25, 33, H::Kati);
    satir("3000: tungsten katı", 3000, 74, H::Kati);
    satir("3000: karbon erimeden katı", 3000, 6, H::Kati);
    satir("3000: demir gaz", 3000, 26, H::Gaz);
    satir("25: fermiyumun değerleri yok", 25, 100, H::Bilinmiyor);
    satir("-272: helyum 1 atm'de katılaşmaz", -272, 2, H::Sivi);
    satir("25: helyum gaz", 25, 2, H::Gaz);
    satir("25: berkelyum katı (erir 1050)", 25, 97, H::Kati);
    satir("2000: berkelyumun kaynama noktası ölçülmedi", 2000, 97, H::Bilinmiyor);
}

void TestHalVeZaman::hal()
{
    QFETCH(double, celsius);
    QFETCH(int, atomNo);
    QFETCH(SicaklikHali, hal);
    QCOMPARE(sicakliktakiHal(atomNo, celsius), hal);
}

// At room temperature two elements are liquid and eleven gases, as every
// school table shows; the four counts make up the table.
void TestHalVeZaman::odaSicakligi()
{
    const HalSayilari s = halSayilari(25);
    QCOMPARE(s.sivi, 2);
    QCOMPARE(s.gaz, 11);
    QCOMPARE(s.kati + s.sivi + s.gaz + s.bilinmiyor, elementSayisi);
    QVERIFY(QString::fromStdString(halSayilariMetni(25)).startsWith(QStringLiteral("Katı ")));
    QVERIFY(QString::fromStdString(halSayilariMetni(25)).contains(QStringLiteral(", Sıvı 2, Gaz 11, Bilinmiyor ")));
}

void TestHalVeZaman::yillar_data()
{
    QTest::addColumn<int>("yil");
    QTest::addColumn<QString>("metin");
    // The ten of antiquity, arsenic (about 1250) and phosphorus (1669).
    QTest::newRow("1700") << 1700 << "1700: 12 element biliniyordu";
    // Mendeleyev's table of 1869 placed the 63 elements then known.
    QTest::newRow("1869") << 1869 << "1869: 63 element biliniyordu";
    // Up to uranium but Tc, Pm, Eu, Lu, Hf, Re, At, Fr and Pa.
    QTest::newRow("1900") << 1900 << "1900: 83 element biliniyordu";
    // Every element up to californium (1950); einsteinium came in 1952.
    QTest::newRow("1950") << 1950 << "1950: 98 element biliniyordu";
    QTest::newRow("today") << 2026 << "2026: 118 element biliniyordu";
}

void TestHalVeZaman::yillar()
{
    QFETCH(int, yil);
    QFETCH(QString, metin);
    QCOMPARE(QString::fromStdString(bilinenlerMetni(yil)), metin);
}

// Gallium (1875), scandium (1879) and germanium (1886) were the gaps of
// 1869; the noble gases came in the 1890s; iron was known in 1700, since
// antiquity, and phosphorus (1669), but not yet hydrogen (1766).
void TestHalVeZaman::mendeleyevinBosluklari()
{
    for (const int n : {21, 31, 32})
        QVERIFY(!yilindaBiliniyor(n, 1869));
    for (const int n : {10, 18, 36, 54})
        QVERIFY(!yilindaBiliniyor(n, 1893) && yilindaBiliniyor(n, 1900));
    QVERIFY(yilindaBiliniyor(26, 1700)); // iron, since antiquity
    QVERIFY(yilindaBiliniyor(15, 1700)); // phosphorus, 1669
    QVERIFY(!yilindaBiliniyor(1, 1700)); // hydrogen, 1766
    QVERIFY(bilinenElementSayisi(1700) < bilinenElementSayisi(1869));
    QVERIFY(bilinenElementSayisi(1900) < bilinenElementSayisi(1950));
}

QTEST_GUILESS_MAIN(TestHalVeZaman)
#include "tst_halvezaman.moc"
