// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in words, as a Turkish voice should say them, and the card's
// figures as numbers for the views that compare elements.
#include "data/elementler.h"
#include "data/okunus.h"

#include <QString>
#include <QTest>

class TestOkunus : public QObject {
    Q_OBJECT

private slots:
    void sayilar_data();
    void sayilar();
    void siraSayilari_data();
    void siraSayilari();
    void kartinSayilari();
};

void TestOkunus::sayilar_data()
{
    QTest::addColumn<int>("sayi");
    QTest::addColumn<QString>("okunus");
    QTest::newRow("0") << 0 << "sıfır";
    QTest::newRow("8") << 8 << "sekiz";
    QTest::newRow("11") << 11 << "on bir";
    QTest::newRow("100") << 100 << "yüz";
    QTest::newRow("118") << 118 << "yüz on sekiz";
    QTest::newRow("294") << 294 << "iki yüz doksan dört";
    QTest::newRow("1000") << 1000 << "bin";
    QTest::newRow("1869") << 1869 << "bin sekiz yüz altmış dokuz";
    QTest::newRow("2861") << 2861 << "iki bin sekiz yüz altmış bir";
}

void TestOkunus::sayilar()
{
    QFETCH(int, sayi);
    QFETCH(QString, okunus);
    QCOMPARE(QString::fromStdString(sayiOkunusu(sayi)), okunus);
}

void TestOkunus::siraSayilari_data()
{
    QTest::addColumn<int>("sayi");
    QTest::addColumn<QString>("okunus");
    // Every vowel of the four-way harmony, after a vowel and a consonant.
    QTest::newRow("1") << 1 << "birinci";
    QTest::newRow("2") << 2 << "ikinci";
    QTest::newRow("3") << 3 << "üçüncü";
    QTest::newRow("4") << 4 << "dördüncü";
    QTest::newRow("5") << 5 << "beşinci";
    QTest::newRow("6") << 6 << "altıncı";
    QTest::newRow("7") << 7 << "yedinci";
    QTest::newRow("8") << 8 << "sekizinci";
    QTest::newRow("9") << 9 << "dokuzuncu";
    QTest::newRow("10") << 10 << "onuncu";
    QTest::newRow("14") << 14 << "on dördüncü";
    QTest::newRow("18") << 18 << "on sekizinci";
    QTest::newRow("20") << 20 << "yirminci";
    QTest::newRow("30") << 30 << "otuzuncu";
    QTest::newRow("40") << 40 << "kırkıncı";
    QTest::newRow("50") << 50 << "ellinci";
    QTest::newRow("60") << 60 << "altmışıncı";
    QTest::newRow("80") << 80 << "sekseninci";
    QTest::newRow("90") << 90 << "doksanıncı";
    QTest::newRow("100") << 100 << "yüzüncü";
    QTest::newRow("118") << 118 << "yüz on sekizinci";
    QTest::newRow("1000") << 1000 << "bininci";
}

void TestOkunus::siraSayilari()
{
    QFETCH(int, sayi);
    QFETCH(QString, okunus);
    QCOMPARE(QString::fromStdString(siraOkunusu(sayi)), okunus);
}

// What the views read agrees with what the card prints.
void TestOkunus::kartinSayilari()
{
    for (int n = 1; n <= elementSayisi; ++n) {
        const ElementSayilari &s = elementSayilari(n);
        const ElementKaydi &kayit = elementler[n];
        QVERIFY2(s.atomKutlesi.biliniyor(), qPrintable(QString::number(n)));
        QCOMPARE(s.kutleNumarasi, kayit.AtomikYigin.front() == '(');
        // Helium's melting point is the note that it does not solidify at 1 atm.
        QCOMPARE(s.erime.biliniyor() || s.sublimlesir || n == 2, kayit.ErimeNoktasi != "Bilinmiyor");
        QCOMPARE(s.yogunluk.biliniyor(), kayit.Yogunluk != "Bilinmiyor");
        QVERIFY(s.bulunusYili == antikCag || (s.bulunusYili >= 1000 && s.bulunusYili <= 2026));
        if (s.erime.biliniyor() && s.kaynama.biliniyor())
            QVERIFY2(s.erime.deger < s.kaynama.deger, qPrintable(QString::number(n)));
    }
    QVERIFY(elementSayilari(6).sublimlesir);
    QVERIFY(!elementSayilari(6).erime.biliniyor());
    QCOMPARE(elementSayilari(1).bulunusYili, 1766);
    QCOMPARE(elementSayilari(79).bulunusYili, antikCag);
    QCOMPARE(elementSayilari(118).atomKutlesi.deger, 294.0);
    QVERIFY(elementSayilari(118).kutleNumarasi);

    // The sublimation point stands as the boiling point.
    QCOMPARE(elementSayilari(6).kaynama.deger, 3825.0);
    QVERIFY(elementSayilari(33).sublimlesir);
    // Astatine's and francium's figures are estimates, not measurements.
    for (const int n : {85, 87}) {
        QCOMPARE(elementSayilari(n).erime.tur, OlcuTuru::Tahmini);
        QCOMPARE(elementSayilari(n).kaynama.tur, OlcuTuru::Tahmini);
    }
    QCOMPARE(elementSayilari(26).erime.tur, OlcuTuru::Olculmus);
    // The card writes a gas's density in g/L; the figure stays in g/cm³.
    QCOMPARE(elementSayilari(1).yogunluk.deger, 0.00008988);
    QCOMPARE(elementSayilari(26).yogunluk.deger, 7.874);
    // A dated discovery text counts by its year, however it goes on.
    QCOMPARE(elementSayilari(33).bulunusYili, 1250);
    QCOMPARE(elementSayilari(83).bulunusYili, 1753);
    QCOMPARE(elementSayilari(26).bulunusYili, antikCag);
}

QTEST_APPLESS_MAIN(TestOkunus)
#include "tst_okunus.moc"
