// SPDX-License-Identifier: GPL-3.0-or-later
// The element card's texts as a Turkish voice should say them.
#include "data/elementler.h"
#include "data/kartokunusu.h"

#include <QRegularExpression>
#include <QString>
#include <QTest>

class TestKartOkunusu : public QObject {
    Q_OBJECT

private slots:
    void altBasliklar_data();
    void altBasliklar();
    void degerler_data();
    void degerler();
    void kart();
    void tablodaSimgeKalmaz();
};

void TestKartOkunusu::altBasliklar_data()
{
    QTest::addColumn<QString>("altBaslik");
    QTest::addColumn<QString>("okunus");
    QTest::newRow("abbreviated") << "Prt.ve Elek.Sayısı "
                                 << "Proton ve elektron sayısı";
    QTest::newRow("plain") << "Atom Numarası "
                           << "Atom Numarası";
    QTest::newRow("with a Turkish letter") << "Elde Ediliş Şekli "
                                           << "Elde Ediliş Şekli";
}

void TestKartOkunusu::altBasliklar()
{
    QFETCH(QString, altBaslik);
    QFETCH(QString, okunus);
    QCOMPARE(QString::fromStdString(altBaslikOkunusu(altBaslik.toStdString())), okunus);
}

void TestKartOkunusu::degerler_data()
{
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("okunus");

    QTest::newRow("mass") << "55,845 akb"
                          << "55,845 atomik kütle birimi";
    QTest::newRow("mass number") << "(294) akb"
                                 << "kütle numarası 294, en uzun ömürlü izotopu";
    QTest::newRow("mass number, estimated") << "(98) akb (tahmini)"
                                            << "kütle numarası 98, en uzun ömürlü izotopu, tahmini";

    QTest::newRow("neutrons") << "30"
                              << "30";
    QTest::newRow("neutrons of an isotope") << "34 (⁶³Cu)"
                                            << "34, bakır altmış üç izotopu";
    QTest::newRow("isotope with a dotted capital") << "74 (¹²⁷I)"
                                                   << "74, iyot yüz yirmi yedi izotopu";
    QTest::newRow("isotope of one digit") << "0 (¹H)"
                                          << "0, hidrojen bir izotopu";
    QTest::newRow("isotope of no element") << "34 (⁶³Xx)"
                                           << "34, altmış üç Xx";

    QTest::newRow("temperature") << "1535 °C (1808,15 K; 2795 °F)"
                                 << "1535 derece Celsius, 1808,15 kelvin, 2795 derece Fahrenheit";
    QTest::newRow("whole temperature") << "1538 °C (1811,15 K; 2800 °F)"
                                       << "1538 derece Celsius, 1811,15 kelvin, 2800 derece Fahrenheit";
    QTest::newRow("below zero") << "-259,14 °C (14,01 K; -434,45 °F)"
                                << "eksi 259,14 derece Celsius, 14,01 kelvin, eksi 434,45 derece Fahrenheit";
    QTest::newRow("minus sign") << "−7,2 °C (265,95 K; 19,0 °F)"
                                << "eksi 7,2 derece Celsius, 265,95 kelvin, 19,0 derece Fahrenheit";
    QTest::newRow("estimated temperature") << "1538 °C (1811,15 K; 2800 °F) (tahmini)"
                                           << "1538 derece Celsius, 1811,15 kelvin, 2800 derece Fahrenheit, tahmini";
    QTest::newRow("estimate before the figures") << "900 °C (tahmini)"
                                                 << "900 derece Celsius, tahmini";
    QTest::newRow("sublimes") << "3825 °C'de süblimleşir"
                              << "3825 derece Celsius'ta süblimleşir";
    QTest::newRow("sublimes at 1 atm") << "1 atm'de erimeden süblimleşir"
                                       << "1 atmosferde erimeden süblimleşir";
    QTest::newRow("does not solidify") << "1 atm basınçta katılaşmaz"
                                       << "1 atmosfer basınçta katılaşmaz";

    QTest::newRow("density") << "7,86 g/cm³"
                             << "7,86 gram bölü santimetre küp";
    QTest::newRow("gas density") << "0,0899 g/L"
                                 << "0,0899 gram bölü litre";
    QTest::newRow("gas density, small l") << "0,1786 g/l"
                                          << "0,1786 gram bölü litre";

    QTest::newRow("water") << "H₂O"
                           << "H iki O";
    QTest::newRow("two lowered digits") << "C₁₂H₂₂O₁₁ yapımında."
                                        << "C on iki H yirmi iki O on bir yapımında.";
    QTest::newRow("ion") << "Fe²⁺ iyonu"
                         << "Fe iki artı iyonu";
    QTest::newRow("negative ion") << "O²⁻, SO₄²⁻"
                                  << "O iki eksi, SO dört iki eksi";
    QTest::newRow("single charge") << "Na⁺ ve Cl⁻"
                                   << "Na artı ve Cl eksi";

    QTest::newRow("discoverer") << "Adair Crawford (İrlandalı)"
                                << "Adair Crawford, İrlandalı";
    QTest::newRow("two laboratories") << "Dubna (Rusya) ve Livermore (ABD)"
                                      << "Dubna, Rusya ve Livermore, ABD";
    QTest::newRow("hyphenated name") << "Antoine-Jérôme Balard (Fransız)"
                                     << "Antoine Jérôme Balard, Fransız";

    QTest::newRow("isotope by name") << "Plütonyum-238 üretiminde."
                                     << "Plütonyum 238 üretiminde.";
    QTest::newRow("potassium's symbol") << "K"
                                        << "K";
    QTest::newRow("a word with a unit inside") << "Dakbirim"
                                               << "Dakbirim";
    QTest::newRow("unknown") << "Bilinmiyor"
                             << "Bilinmiyor";
    QTest::newRow("antiquity") << "Antik çağlardan beri biliniyor"
                               << "Antik çağlardan beri biliniyor";
    QTest::newRow("empty") << ""
                           << "";
}

void TestKartOkunusu::degerler()
{
    QFETCH(QString, deger);
    QFETCH(QString, okunus);
    QCOMPARE(QString::fromStdString(degerOkunusu(deger.toStdString())), okunus);
}

void TestKartOkunusu::kart()
{
    QCOMPARE(QString::fromStdString(kartOkunusu("Demir")), QStringLiteral("Demir kartı"));
}

// Whatever the card shows, a voice hears no bracket, semicolon, unit sign, or
// raised or lowered character, and no hyphen inside a name: a screen reader
// names each of them ("açparantez", "noktalıvirgül", "tire").
void TestKartOkunusu::tablodaSimgeKalmaz()
{
    const QString simgeler = QStringLiteral("()[];°/³²¹⁰⁴⁵⁶⁷⁸⁹⁺⁻₀₁₂₃₄₅₆₇₈₉−");
    for (int atomNo = 1; atomNo <= elementSayisi; ++atomNo) {
        const ElementKaydi &kayit = elementler[atomNo];
        for (int sutun = 1; sutun <= ElementKaydi::sutunSayisi; ++sutun) {
            if (&kayit.sutun(sutun) == &kayit.ElektronDizilisi)
                continue; // said by its own spoken form
            const QString okunus = QString::fromStdString(degerOkunusu(kayit.sutun(sutun)));
            for (QChar simge : simgeler)
                QVERIFY2(!okunus.contains(simge), qPrintable(QStringLiteral("%1: %2").arg(atomNo).arg(okunus)));
            QVERIFY2(!okunus.contains(QStringLiteral("akb"))
                         && !okunus.contains(QRegularExpression(QStringLiteral("\\w-")))
                         && !okunus.contains(QRegularExpression(QStringLiteral("\\d K\\b"))),
                     qPrintable(QStringLiteral("%1: %2").arg(atomNo).arg(okunus)));
        }
    }
}

QTEST_GUILESS_MAIN(TestKartOkunusu)
#include "tst_kartokunusu.moc"
