// SPDX-License-Identifier: GPL-3.0-or-later
// The trend tables against a second source, the trends their texts state,
// and the figures as the ear and the tiles get them.
#include "data/adlar.h"
#include "data/egilimler.h"
#include "data/egilimtablolari.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <set>

Q_DECLARE_METATYPE(Renklendirme)

namespace {

// Blue Obelisk Data Repository, Debian package bodr.
const QString bodrDosyasi = QStringLiteral("/usr/share/bodr/elements.xml");

// One element's scalars in bodr by their dictionary name ("ionization").
using BodrKaydi = QMap<QString, double>;

QMap<int, BodrKaydi> bodrOku()
{
    QMap<int, BodrKaydi> tablo;
    QFile dosya(bodrDosyasi);
    if (!dosya.open(QIODevice::ReadOnly))
        return tablo;
    QXmlStreamReader xml(&dosya);
    BodrKaydi kayit;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("atom")) {
            kayit.clear();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("scalar")) {
            const QString ad =
                xml.attributes().value(QStringLiteral("dictRef")).toString().section(QLatin1Char(':'), 1);
            bool sayi = false;
            const double deger = xml.readElementText().toDouble(&sayi);
            if (sayi)
                kayit.insert(ad, deger);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("atom")
                   && kayit.contains(QStringLiteral("atomicNumber"))) {
            tablo.insert(int(kayit.value(QStringLiteral("atomicNumber"))), kayit);
        }
    }
    return tablo;
}

// Where the two sources disagree, and why that is right.
struct Fark {
    int atomNo;
    const char *neden;
};

} // namespace

class TestEgilimler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ikinciKaynak_data();
    void ikinciKaynak();
    void egilimlerTutar_data();
    void egilimlerTutar();
    void okunus_data();
    void okunus();
    void uclar_data();
    void uclar();

private:
    QMap<int, BodrKaydi> bodr;
};

void TestEgilimler::initTestCase()
{
    bodr = bodrOku();
    if (bodr.isEmpty())
        QSKIP("bodr is not installed (apt-get install bodr)");
}

void TestEgilimler::ikinciKaynak_data()
{
    QTest::addColumn<QString>("bodrAdi");
    QTest::addColumn<int>("tablo"); // 0 ionisation, 1 affinity, 2 electronegativity, 3 radius
    QTest::addColumn<double>("tolerans");
    QTest::newRow("iyonlaşma enerjisi (eV)") << QStringLiteral("ionization") << 0 << 0.01;
    QTest::newRow("elektron ilgisi (eV)") << QStringLiteral("electronAffinity") << 1 << 0.01;
    QTest::newRow("elektronegatiflik") << QStringLiteral("electronegativityPauling") << 2 << 0.001;
    // Both covalent radii, but of two sets: within 15 % of each other.
    QTest::newRow("atom yarıçapı (pm)") << QStringLiteral("radiusCovalent") << 3 << 0.15;
}

// Every figure of the tables against bodr; each difference is listed with its
// reason, and every listed difference is still one.
void TestEgilimler::ikinciKaynak()
{
    QFETCH(QString, bodrAdi);
    QFETCH(int, tablo);
    QFETCH(double, tolerans);

    static const std::vector<Fark> farklar[] = {
        {
            {43, "NIST gives technetium's newer measurement (7,119 eV, 2016); bodr the older 7,28"},
            {85, "astatine measured by laser spectroscopy in 2013 (9,318 eV); bodr has none"},
            {89, "actinium remeasured in 2015 (5,380 eV); bodr the older 5,17"},
            {99, "einsteinium measured in 2018 (6,368 eV); bodr an older estimate"},
            {102, "nobelium measured in 2018 (6,626 eV); bodr an older estimate"},
            {103, "lawrencium measured in 2015 (4,96 eV); bodr the estimate 4,9"},
            {104, "rutherfordium only calculated: unknown here; bodr has 6,0"},
        },
        {
            {58, "bodr puts 0,5 eV for every lanthanide as a placeholder; unknown here"},
            {59, "placeholder"},
            {60, "placeholder"},
            {61, "placeholder"},
            {62, "placeholder"},
            {63, "placeholder"},
            {64, "placeholder"},
            {65, "placeholder"},
            {66, "placeholder"},
            {67, "placeholder"},
            {68, "placeholder"},
            {69, "placeholder"},
            {70, "placeholder"},
            {71, "placeholder"},
            {72, "bodr's 0 means unbound; hafnium's anion was found bound after the handbook's edition: unknown"},
        },
        {},
        {
            {1, "bodr takes half of the H-H bond (37 pm); Cordero's 31 pm is the average over compounds"},
            {9, "bodr: half of the F-F bond (71 pm), long because the bond is weak; Cordero 57 pm"},
            {10, "neon forms no bond: bodr and Cordero each estimate, differently"},
            {21, "bodr's transition-metal radii are older, shorter single-bond figures"},
            {23, "as scandium"},
            {26, "as scandium; Cordero's high-spin iron"},
            {27, "as scandium; Cordero's high-spin cobalt"},
            {40, "as scandium"},
            {41, "as scandium"},
            {57, "as scandium"},
            {73, "as scandium"},
            {58, "bodr has no covalent radii for the lanthanides"},
            {59, "as cerium"},
            {60, "as cerium"},
            {61, "as cerium"},
            {62, "as cerium"},
            {63, "as cerium"},
            {64, "as cerium"},
            {65, "as cerium"},
            {66, "as cerium"},
            {67, "as cerium"},
            {68, "as cerium"},
            {69, "as cerium"},
            {70, "as cerium"},
            {84, "bodr has no covalent radius from polonium on"},
            {85, "as polonium"},
            {87, "as polonium"},
            {88, "as polonium"},
            {89, "as polonium"},
            {90, "as polonium"},
            {91, "as polonium"},
            {92, "as polonium"},
            {93, "as polonium"},
            {94, "as polonium"},
            {95, "as polonium"},
            {96, "as polonium"},
        },
    };
    std::set<int> bekleneneFark;
    for (const Fark &f : farklar[tablo])
        bekleneneFark.insert(f.atomNo);

    QStringList bulunan;
    for (int n = 1; n <= elementSayisi; ++n) {
        const BodrKaydi kayit = bodr.value(n);
        const bool bodrda = kayit.contains(bodrAdi) && !(tablo == 0 && kayit.value(bodrAdi) == 0);
        const double oteki = kayit.value(bodrAdi);
        bool ayni = false;
        switch (tablo) {
        case 0: {
            const double ev = iyonlasmaElektronVolt(n);
            ayni = ev == 0 ? !bodrda : bodrda && std::fabs(ev - oteki) <= tolerans;
            break;
        }
        case 1: {
            const double ev = elektronIlgisiElektronVolt(n);
            if (ev == -1) // no stable anion: bodr writes 0, or a negative figure
                ayni = bodrda && oteki <= 0;
            else if (ev == -2)
                ayni = !bodrda;
            else
                ayni = bodrda && std::fabs(ev - oteki) <= tolerans;
            break;
        }
        case 2: {
            const EgilimDegeri d = elektronegatiflik(n);
            ayni = d.sayiVar() ? bodrda && std::fabs(d.deger - oteki) <= tolerans : !bodrda;
            break;
        }
        case 3: {
            const EgilimDegeri d = atomYaricapi(n);
            ayni = d.sayiVar() ? bodrda && std::fabs(d.deger - 100 * oteki) <= tolerans * d.deger : !bodrda;
            break;
        }
        }
        if (ayni == (bekleneneFark.count(n) > 0))
            bulunan << QStringLiteral("%1 (%2)").arg(n).arg(ayni ? QStringLiteral("listed, but agrees")
                                                                 : QStringLiteral("differs, not listed"));
    }
    QVERIFY2(bulunan.isEmpty(), qPrintable(bulunan.join(QStringLiteral(", "))));
}

void TestEgilimler::egilimlerTutar_data()
{
    QTest::addColumn<Renklendirme>("r");
    for (const Renklendirme r : renklendirmeler)
        if (egilimYonu(r).periyotta != 0 || egilimYonu(r).grupta != 0)
            QTest::newRow(std::string(renklendirmeAdi(r)).c_str()) << r;
}

// Along periods 2 and 3 and down every A group, each step between two
// elements with a figure goes the way the text says, unless the text names
// it as an exception; and each named exception is such a step.
void TestEgilimler::egilimlerTutar()
{
    QFETCH(Renklendirme, r);
    const Yonler yon = egilimYonu(r);
    std::vector<std::pair<std::vector<int>, int>> cizgiler;
    for (const int periyot : {2, 3})
        cizgiler.push_back({periyotElemanlari(periyot), yon.periyotta});
    for (const int sutun : {1, 2, 13, 14, 15, 16, 17, 18})
        cizgiler.push_back({grupElemanlari(sutun), yon.grupta});

    std::set<std::pair<int, int>> terstekiler;
    QStringList aykiri;
    for (const auto &[cizgi, beklenen] : cizgiler) {
        int onceki = 0;
        for (const int n : cizgi) {
            if (!egilimDegeri(r, n).sayiVar())
                continue;
            if (onceki) {
                const double fark = egilimDegeri(r, n).deger - egilimDegeri(r, onceki).deger;
                if (fark * beklenen < 0) {
                    terstekiler.insert({onceki, n});
                    bool adlandi = false;
                    for (const auto &istisna : istisnalar(r))
                        adlandi = adlandi || istisna == std::pair(onceki, n);
                    if (!adlandi)
                        aykiri << QStringLiteral("%1 → %2").arg(onceki).arg(n);
                }
            }
            onceki = n;
        }
    }
    QVERIFY2(aykiri.isEmpty(), qPrintable(QStringLiteral("against the trend, not named: ") + aykiri.join(u", ")));
    for (const auto &istisna : istisnalar(r))
        QVERIFY2(terstekiler.count(istisna),
                 qPrintable(
                     QStringLiteral("named, but follows the trend: %1 → %2").arg(istisna.first).arg(istisna.second)));
}

void TestEgilimler::okunus_data()
{
    QTest::addColumn<Renklendirme>("r");
    QTest::addColumn<int>("atomNo");
    QTest::addColumn<QString>("kisa");
    QTest::addColumn<QString>("okunus");
    QTest::addColumn<QString>("yer");
    QTest::newRow("sodyumun yarıçapı") << Renklendirme::AtomYaricapi << 11 << "166"
                                       << "166 pikometre"
                                       << "üçüncü periyodun en büyüğü";
    QTest::newRow("klorun yarıçapı") << Renklendirme::AtomYaricapi << 17 << "102"
                                     << "102 pikometre"
                                     << "üçüncü periyodun en küçüğü";
    QTest::newRow("helyumun iyonlaşması") << Renklendirme::IyonlasmaEnerjisi << 2 << "2372"
                                          << "2372 kilojul bölü mol"
                                          << "birinci periyodun en büyüğü";
    QTest::newRow("oksijenin iyonlaşması") << Renklendirme::IyonlasmaEnerjisi << 8 << "1314"
                                           << "1314 kilojul bölü mol"
                                           << "ikinci periyotta büyüklükte dördüncü";
    QTest::newRow("hidrojenin elektronegatifliği") << Renklendirme::Elektronegatiflik << 1 << "2,20"
                                                   << "2,20"
                                                   << ""; // the only figure of its period
    QTest::newRow("fransiyum tahmini") << Renklendirme::Elektronegatiflik << 87 << "0,70"
                                       << "0,70 (tahmini)"
                                       << "yedinci periyodun en küçüğü";
    QTest::newRow("neonun elektronegatifliği yok") << Renklendirme::Elektronegatiflik << 10 << "?"
                                                   << "bilinmiyor"
                                                   << "";
    QTest::newRow("klorun ilgisi") << Renklendirme::ElektronIlgisi << 17 << "349"
                                   << "349 kilojul bölü mol"
                                   << "üçüncü periyodun en büyüğü";
    QTest::newRow("azot anyon oluşturmaz") << Renklendirme::ElektronIlgisi << 7 << "–"
                                           << "kararlı anyon oluşturmaz"
                                           << "";
    QTest::newRow("helyum anyon oluşturmaz") << Renklendirme::ElektronIlgisi << 2 << "–"
                                             << "kararlı anyon oluşturmaz"
                                             << "";
    QTest::newRow("astatin tahmini") << Renklendirme::ElektronIlgisi << 85 << "270"
                                     << "270 kilojul bölü mol (tahmini)"
                                     << "altıncı periyodun en büyüğü";
    QTest::newRow("berkelyumun yarıçapı yok") << Renklendirme::AtomYaricapi << 97 << "?"
                                              << "bilinmiyor"
                                              << "";
}

void TestEgilimler::okunus()
{
    QFETCH(Renklendirme, r);
    QFETCH(int, atomNo);
    QFETCH(QString, kisa);
    QFETCH(QString, okunus);
    QFETCH(QString, yer);
    const EgilimDegeri d = egilimDegeri(r, atomNo);
    QCOMPARE(QString::fromStdString(kisaDeger(r, d)), kisa);
    QCOMPARE(QString::fromStdString(degerOkunusu(r, d)), okunus);
    QCOMPARE(QString::fromStdString(siraYeri(r, atomNo)), yer);
}

void TestEgilimler::uclar_data()
{
    QTest::addColumn<Renklendirme>("r");
    QTest::addColumn<QString>("soz");
    QTest::newRow("yarıçap") << Renklendirme::AtomYaricapi << "Atom yarıçapı: en küçük helyum, en büyük fransiyum";
    QTest::newRow("iyonlaşma") << Renklendirme::IyonlasmaEnerjisi
                               << "İyonlaşma enerjisi: en küçük sezyum, en büyük helyum";
    QTest::newRow("elektronegatiflik") << Renklendirme::Elektronegatiflik
                                       << "Elektronegatiflik: en küçük fransiyum, en büyük flor";
    QTest::newRow("elektron ilgisi") << Renklendirme::ElektronIlgisi
                                     << "Elektron ilgisi: en küçük kalsiyum, en büyük klor";
}

void TestEgilimler::uclar()
{
    QFETCH(Renklendirme, r);
    QFETCH(QString, soz);
    QCOMPARE(QString::fromStdString(uclarSozu(r)), soz);
}

QTEST_GUILESS_MAIN(TestEgilimler)
#include "tst_egilimler.moc"
