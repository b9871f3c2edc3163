// SPDX-License-Identifier: GPL-3.0-or-later
// What the electrons window says of an element's electrons. The period and
// group read from a configuration are checked against the places of the
// cells in the main window (a table of its own), the rest against the rules
// of a grade-9 chemistry book and the exceptions the configurations hold.

#include "data/elektronbilgisi.h"
#include "data/elektrondizilisi.h"
#include "data/hucreler.h"

#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <algorithm>

namespace {

QString q(std::string_view metin)
{
    return QString::fromUtf8(metin.data(), static_cast<qsizetype>(metin.size()));
}

const HucreKaydi &hucre(int z)
{
    return hucreler[static_cast<std::size_t>(z - 1)];
}

// The period of the cell's row: the lanthanides and actinides stand in rows
// 8 and 9 below the table.
int hucreninPeriyodu(int z)
{
    const int satir = hucre(z).Satir;
    return satir == 8 ? 6 : satir == 9 ? 7 : satir;
}

// The configurations that leave the filling order (NIST, ground levels of the
// neutral atoms, as the configuration table's own test lists them).
const int istisnalar[] = {24, 29, 41, 42, 44, 45, 46, 47, 57, 58, 64, 78, 79, 89, 90, 91, 92, 93, 96, 103};

} // namespace

class TestElektronBilgisi : public QObject {
    Q_OBJECT

private slots:
    void periyotVeGrupHucreyleAyni_data() { herElement(); }
    void periyotVeGrupHucreyleAyni();
    void anaGruptaKatmanlarYeriVerir_data();
    void anaGruptaKatmanlarYeriVerir();
    void bloklar_data();
    void bloklar();
    void degerlikElektronlari_data();
    void degerlikElektronlari();
    void anlatimlar_data();
    void anlatimlar();
    void okunusSozcuklerle_data() { herElement(); }
    void okunusSozcuklerle();
    void istisnalarListelenir_data() { herElement(); }
    void istisnalarListelenir();
    void istisnaSatirlari_data();
    void istisnaSatirlari();
    void lewisKurallari_data() { herElement(); }
    void lewisKurallari();
    void lewisOrnekleri_data();
    void lewisOrnekleri();
    void kutularinCekirdegi_data();
    void kutularinCekirdegi();
    void resimOkunuslari_data();
    void resimOkunuslari();

private:
    static void herElement();
};

void TestElektronBilgisi::herElement()
{
    QTest::addColumn<int>("z");
    for (int z = 1; z <= elementSayisi; ++z)
        QTest::addRow("%d %s", z, hucre(z).Sembol.data()) << z;
}

// The period and group a configuration gives are where the main window
// shows the element; the f rows stand under 3B.
void TestElektronBilgisi::periyotVeGrupHucreyleAyni()
{
    QFETCH(int, z);
    QCOMPARE(periyot(z), hucreninPeriyodu(z));
    const QString grup = hucre(z).Satir >= 8 ? QStringLiteral("3B") : q(grupAdi(hucre(z).Sutun));
    QCOMPARE(q(grupAdiBul(z)), grup);
}

// For the A groups of periods 1 to 3 (helium aside, whose only shell is full
// with two) the number of shells is the period and the last shell's
// electrons the group, as a student reads them from "2, 8, 1".
void TestElektronBilgisi::anaGruptaKatmanlarYeriVerir_data()
{
    QTest::addColumn<int>("z");
    for (int z = 1; z <= 18; ++z)
        if (z != 2)
            QTest::addRow("%d %s", z, hucre(z).Sembol.data()) << z;
}

void TestElektronBilgisi::anaGruptaKatmanlarYeriVerir()
{
    QFETCH(int, z);
    QVERIFY(anaGrupElementi(z));
    const std::vector<int> katmanlar = katmanDizilimi(z);
    QCOMPARE(int(katmanlar.size()), hucre(z).Satir);
    QCOMPARE(QString::number(katmanlar.back()) + QLatin1Char('A'), q(grupAdi(hucre(z).Sutun)));
    QCOMPARE(degerlikElektronu(z), katmanlar.back());
}

void TestElektronBilgisi::bloklar_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QChar>("blok");
    QTest::newRow("H") << 1 << QChar('s');
    QTest::newRow("He, s though in 8A") << 2 << QChar('s');
    QTest::newRow("B") << 5 << QChar('p');
    QTest::newRow("K") << 19 << QChar('s');
    QTest::newRow("Fe") << 26 << QChar('d');
    QTest::newRow("Zn") << 30 << QChar('d');
    QTest::newRow("Ga") << 31 << QChar('p');
    QTest::newRow("Pd, no 5s electron") << 46 << QChar('d');
    QTest::newRow("La, under 3B") << 57 << QChar('d');
    QTest::newRow("Ce") << 58 << QChar('f');
    QTest::newRow("Lu, the row's end") << 71 << QChar('f');
    QTest::newRow("Lr, 7p¹") << 103 << QChar('f');
    QTest::newRow("Cn") << 112 << QChar('d');
    QTest::newRow("Og") << 118 << QChar('p');
}

void TestElektronBilgisi::bloklar()
{
    QFETCH(int, z);
    QFETCH(QChar, blok);
    QCOMPARE(QChar(::blok(z)), blok);
    QCOMPARE(anaGrupElementi(z), blok == QLatin1Char('s') || blok == QLatin1Char('p'));
}

void TestElektronBilgisi::degerlikElektronlari_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("degerlik");
    QTest::newRow("Na") << 11 << 1;
    QTest::newRow("He") << 2 << 2;
    QTest::newRow("Ne") << 10 << 8;
    QTest::newRow("Cl") << 17 << 7;
    QTest::newRow("Ca") << 20 << 2;
    QTest::newRow("Br, not the 3d") << 35 << 7;
    QTest::newRow("Fe, 4s² 3d⁶") << 26 << 8;
    QTest::newRow("Cr, 4s¹ 3d⁵") << 24 << 6;
    QTest::newRow("Cu") << 29 << 11;
    QTest::newRow("Pd, 4d¹⁰") << 46 << 10;
    QTest::newRow("Pb") << 82 << 4;
    QTest::newRow("Ce, not counted") << 58 << 0;
}

void TestElektronBilgisi::degerlikElektronlari()
{
    QFETCH(int, z);
    QFETCH(int, degerlik);
    QCOMPARE(degerlikElektronu(z), degerlik);
}

// The sentences on the window, in print and for the ear.
void TestElektronBilgisi::anlatimlar_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<QString>("okunus");
    QTest::newRow("Na") << 11
                        << "Son alt katmanı 3s: s bloğu. Son katmanı 3. katman: 3. periyot; son katmanında 1 değerlik "
                           "elektronu: 1A grubu."
                        << "Son alt katmanı 3s: s bloğu. Son katmanı üçüncü katman: üçüncü periyot; son katmanında "
                           "bir değerlik elektronu: bir A grubu.";
    QTest::newRow("Ne, full") << 10
                              << "Son alt katmanı 2p: p bloğu. Son katmanı 2. katman: 2. periyot; son katmanı dolu (8 "
                                 "elektron): 8A grubu."
                              << "Son alt katmanı 2p: p bloğu. Son katmanı ikinci katman: ikinci periyot; son katmanı "
                                 "dolu (sekiz elektron): sekiz A grubu.";
    QTest::newRow("Fe") << 26
                        << "Son alt katmanı 3d: d bloğu. Son katmanı 4. katman: 4. periyot; değerlik elektronları 4s "
                           "ve 3d alt katmanlarında 2 + 6 = 8: 8B grubu."
                        << "Son alt katmanı 3d: d bloğu. Son katmanı dördüncü katman: dördüncü periyot; değerlik "
                           "elektronları 4s ve 3d alt katmanlarında iki artı altı, sekiz: sekiz B grubu.";
    QTest::newRow("Pd, period without its s") << 46
                                              << "Son alt katmanı 4d: d bloğu. 5s boş olsa da 5. periyot; değerlik "
                                                 "elektronları 5s ve 4d alt katmanlarında 0 + 10 = 10: 8B grubu."
                                              << "Son alt katmanı 4d: d bloğu. 5s boş olsa da beşinci periyot; "
                                                 "değerlik elektronları 5s ve 4d alt katmanlarında sıfır artı on, on: "
                                                 "sekiz B grubu.";
    QTest::newRow("U") << 92
                       << "Aktinitler sırasında: f bloğu (5f alt katmanının dolduğu sıra). Son katmanı 7. katman: 7. "
                          "periyot, 3B grubu."
                       << "Aktinitler sırasında: f bloğu (5f alt katmanının dolduğu sıra). Son katmanı yedinci katman: "
                          "yedinci periyot, üç B grubu.";
}

void TestElektronBilgisi::anlatimlar()
{
    QFETCH(int, z);
    QFETCH(QString, yazi);
    QFETCH(QString, okunus);
    const Anlatim anlatim = blokAnlatimi(z);
    QCOMPARE(q(anlatim.yazi), yazi);
    QCOMPARE(q(anlatim.okunus), okunus);
}

// A voice says no ordinal as "4." nor a sum as "+", and meets no raised digit.
void TestElektronBilgisi::okunusSozcuklerle()
{
    QFETCH(int, z);
    static const QRegularExpression yasak(QStringLiteral("\\d\\.|[+=⁰¹²³⁴⁵⁶⁷⁸⁹]"));
    for (const Anlatim &anlatim : {blokAnlatimi(z), istisnaAnlatimi(z)}) {
        QVERIFY2(!q(anlatim.okunus).contains(yasak), anlatim.okunus.c_str());
        QCOMPARE(anlatim.okunus.empty(), anlatim.yazi.empty());
    }
    QVERIFY(!blokAnlatimi(z).yazi.empty());
}

// Exactly the elements whose configuration leaves the filling order get an
// explanation.
void TestElektronBilgisi::istisnalarListelenir()
{
    QFETCH(int, z);
    const bool istisna = std::find(std::begin(istisnalar), std::end(istisnalar), z) != std::end(istisnalar);
    QCOMPARE(!istisnaAnlatimi(z).yazi.empty(), istisna);
}

void TestElektronBilgisi::istisnaSatirlari_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<QString>("okunus");
    QTest::newRow("Cr") << 24 << "Krom: yarı dolu d orbitali daha kararlı olduğu için 4s¹ 3d⁵"
                        << "Krom: yarı dolu d orbitali daha kararlı olduğu için 4s 1, 3d 5";
    QTest::newRow("Cu") << 29 << "Bakır: tam dolu d orbitali daha kararlı olduğu için 4s¹ 3d¹⁰"
                        << "Bakır: tam dolu d orbitali daha kararlı olduğu için 4s 1, 3d 10";
    QTest::newRow("Pd, the empty 5s said") << 46 << "Paladyum: tam dolu d orbitali daha kararlı olduğu için 5s⁰ 4d¹⁰"
                                           << "Paladyum: tam dolu d orbitali daha kararlı olduğu için 5s 0, 4d 10";
    QTest::newRow("Gd") << 64 << "Gadolinyum: yarı dolu f orbitali daha kararlı olduğu için 4f⁷ 5d¹"
                        << "Gadolinyum: yarı dolu f orbitali daha kararlı olduğu için 4f 7, 5d 1";
    QTest::newRow("Pt, neither half nor full") << 78 << "Platin: 6s ve 5d enerjileri çok yakın olduğu için 6s¹ 5d⁹"
                                               << "Platin: 6s ve 5d enerjileri çok yakın olduğu için 6s 1, 5d 9";
    QTest::newRow("La, no 4f") << 57 << "Lantan: 4f ve 5d enerjileri çok yakın olduğu için 4f⁰ 5d¹"
                               << "Lantan: 4f ve 5d enerjileri çok yakın olduğu için 4f 0, 5d 1";
    QTest::newRow("Lr, 7p instead of 6d") << 103 << "Lavrensiyum: 6d ve 7p enerjileri çok yakın olduğu için 6d⁰ 7p¹"
                                          << "Lavrensiyum: 6d ve 7p enerjileri çok yakın olduğu için 6d 0, 7p 1";
    QTest::newRow("Fe, plain") << 26 << ""
                               << "";
}

void TestElektronBilgisi::istisnaSatirlari()
{
    QFETCH(int, z);
    QFETCH(QString, yazi);
    QFETCH(QString, okunus);
    QCOMPARE(q(istisnaAnlatimi(z).yazi), yazi);
    QCOMPARE(q(istisnaAnlatimi(z).okunus), okunus);
}

// An A-group element's dots are its last shell's electrons, one a side
// before any pair; no other element has a Lewis symbol here.
void TestElektronBilgisi::lewisKurallari()
{
    QFETCH(int, z);
    const std::array<int, 4> noktalar = lewisNoktalari(z);
    int toplam = 0;
    for (const int n : noktalar) {
        QVERIFY(n >= 0 && n <= 2);
        toplam += n;
    }
    if (!anaGrupElementi(z)) {
        QCOMPARE(toplam, 0);
        return;
    }
    QCOMPARE(toplam, katmanDizilimi(z).back());
    if (z != 2) {
        const bool cift = std::count(noktalar.begin(), noktalar.end(), 2) > 0;
        const bool bos = std::count(noktalar.begin(), noktalar.end(), 0) > 0;
        QVERIFY(!(cift && bos));
    }
}

void TestElektronBilgisi::lewisOrnekleri_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("tek");
    QTest::addColumn<int>("cift");
    QTest::newRow("H") << 1 << 1 << 0;
    QTest::newRow("He, one pair") << 2 << 0 << 1;
    QTest::newRow("C") << 6 << 4 << 0;
    QTest::newRow("N") << 7 << 3 << 1;
    QTest::newRow("O") << 8 << 2 << 2;
    QTest::newRow("Ar") << 18 << 0 << 4;
    QTest::newRow("Ba") << 56 << 2 << 0;
    QTest::newRow("Fe, none") << 26 << 0 << 0;
}

void TestElektronBilgisi::lewisOrnekleri()
{
    QFETCH(int, z);
    QFETCH(int, tek);
    QFETCH(int, cift);
    const std::array<int, 4> noktalar = lewisNoktalari(z);
    QCOMPARE(int(std::count(noktalar.begin(), noktalar.end(), 1)), tek);
    QCOMPARE(int(std::count(noktalar.begin(), noktalar.end(), 2)), cift);
}

// The boxes are drawn in full up to krypton, after the noble-gas core from
// rubidium on.
void TestElektronBilgisi::kutularinCekirdegi_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("cekirdek");
    QTest::addColumn<QString>("ilkSatir");
    QTest::newRow("H") << 1 << 0 << "1s";
    QTest::newRow("Sc, [Ar] on the card") << 21 << 0 << "1s";
    QTest::newRow("Kr, the last in full") << 36 << 0 << "1s";
    QTest::newRow("Rb") << 37 << 36 << "5s";
    QTest::newRow("Pd, no 5s") << 46 << 36 << "4d";
    QTest::newRow("Cs") << 55 << 54 << "6s";
    QTest::newRow("Og") << 118 << 86 << "7s";
}

void TestElektronBilgisi::kutularinCekirdegi()
{
    QFETCH(int, z);
    QFETCH(int, cekirdek);
    QFETCH(QString, ilkSatir);
    QCOMPARE(kutuCekirdegi(z), cekirdek);
    const std::vector<AltKatman> satirlar = kutuSatirlari(z);
    QVERIFY(!satirlar.empty());
    QCOMPARE(QString::number(satirlar.front().katman) + QLatin1Char(satirlar.front().tur), ilkSatir);
    int elektron = 0;
    for (const AltKatman &satir : satirlar)
        elektron += satir.elektron;
    QCOMPARE(elektron, z - cekirdek);
}

// What the pictures say to a screen reader, in the words of the design.
void TestElektronBilgisi::resimOkunuslari_data()
{
    QTest::addColumn<QString>("okunan");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("iron's shells") << q(katmanAnlatimi(26, 30))
                                   << "Çekirdekte 26 proton ve 30 nötron. Birinci katmanda 2, ikinci katmanda 8, "
                                      "üçüncü katmanda 14, dördüncü katmanda 2 elektron.";
    QTest::newRow("hydrogen, no neutron")
        << q(katmanAnlatimi(1, 0)) << "Çekirdekte 1 proton ve 0 nötron. Birinci katmanda 1 elektron.";
    QTest::newRow("neutrons unknown") << q(katmanAnlatimi(3, -1))
                                      << "Çekirdekte 3 proton. Birinci katmanda 2, ikinci katmanda 1 elektron.";
    QTest::newRow("3d⁶") << q(altKatmanAnlatimi({3, 'd', 6}))
                         << "3d alt katmanında 6 elektron: 4 orbitalde tek, 1 orbitalde çift";
    QTest::newRow("1s², pairs only") << q(altKatmanAnlatimi({1, 's', 2}))
                                     << "1s alt katmanında 2 elektron: 1 orbitalde çift";
    QTest::newRow("2p³, singles only") << q(altKatmanAnlatimi({2, 'p', 3}))
                                       << "2p alt katmanında 3 elektron: 3 orbitalde tek";
    QTest::newRow("lithium's boxes") << q(kutuAnlatimi(3))
                                     << "1s alt katmanında 2 elektron: 1 orbitalde çift; 2s alt katmanında 1 "
                                        "elektron: 1 orbitalde tek.";
    QTest::newRow("rubidium's boxes, after the core")
        << q(kutuAnlatimi(37)) << "Kripton dizilişinden sonra: 5s alt katmanında 1 elektron: 1 orbitalde tek.";
    QTest::newRow("sodium's Lewis symbol")
        << q(lewisAnlatimi(11)) << "Na simgesinin çevresinde 1 nokta: 1 değerlik elektronu.";
    QTest::newRow("no Lewis symbol for iron") << q(lewisAnlatimi(26)) << "";
}

void TestElektronBilgisi::resimOkunuslari()
{
    QFETCH(QString, okunan);
    QFETCH(QString, beklenen);
    QCOMPARE(okunan, beklenen);
}

QTEST_APPLESS_MAIN(TestElektronBilgisi)
#include "tst_elektronbilgisi.moc"
