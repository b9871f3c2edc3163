// SPDX-License-Identifier: GPL-3.0-or-later
// The card's figures against a second, independent data set: the Blue
// Obelisk Data Repository as Debian's bodr package installs it (elements.xml
// for masses, melting and boiling points and years of discovery, isotopes.xml for the isotopes'
// abundances, crystalstructures.xml for the space groups). A figure that
// differs beyond a sensible tolerance fails unless it is listed below with
// the reason why the card's figure is the right one; a listed difference
// that no longer differs fails as well, so that the list stays true.
// bodr gives no densities: those are checked by the element table's test.

#include "data/elementler.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

const QString bodrKlasoru = QStringLiteral("/usr/share/bodr/");

QString q(const std::string &metin)
{
    return QString::fromStdString(metin);
}

struct BodrElementi {
    double kutle = NAN;
    double erimeK = NAN;
    double kaynamaK = NAN;
    int enBolIzotop = 0; // mass number of the most abundant isotope, 0 if none is given
    double enBolOran = 0;
    int uzayGrubu = 0;
    int kesifYili = -1; // 0: known since antiquity, or no year given
};

QHash<int, BodrElementi> bodr;
QHash<QString, int> atomNolari; // symbol -> Z, from elements.xml

bool dosyaAc(QFile &dosya)
{
    if (dosya.open(QIODevice::ReadOnly))
        return true;
    qWarning("%s is missing: install the Debian package bodr (scripts/deps.sh lists it)", qPrintable(dosya.fileName()));
    return false;
}

bool elementleriOku()
{
    QFile dosya(bodrKlasoru + QStringLiteral("elements.xml"));
    if (!dosyaAc(dosya))
        return false;
    QXmlStreamReader xml(&dosya);
    int z = 0;
    BodrElementi e;
    QString sembol;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("atom")) {
            z = 0;
            e = BodrElementi();
            sembol.clear();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("label")
                   && xml.attributes().value("dictRef") == QLatin1String("bo:symbol")) {
            sembol = xml.attributes().value("value").toString();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("scalar")) {
            const QString ad = xml.attributes().value("dictRef").toString();
            const QString metin = xml.readElementText();
            if (ad == QLatin1String("bo:atomicNumber"))
                z = metin.toInt();
            else if (ad == QLatin1String("bo:mass"))
                e.kutle = metin.toDouble();
            else if (ad == QLatin1String("bo:meltingpoint"))
                e.erimeK = metin.toDouble();
            else if (ad == QLatin1String("bo:boilingpoint"))
                e.kaynamaK = metin.toDouble();
            else if (ad == QLatin1String("bo:discoveryDate"))
                e.kesifYili = metin.toInt();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("atom") && z >= 1 && z <= elementSayisi) {
            bodr[z] = e;
            atomNolari[sembol] = z;
        }
    }
    return !xml.hasError() && bodr.size() == elementSayisi;
}

bool izotoplariOku()
{
    QFile dosya(bodrKlasoru + QStringLiteral("isotopes.xml"));
    if (!dosyaAc(dosya))
        return false;
    QXmlStreamReader xml(&dosya);
    int kutleNo = 0;
    int z = 0;
    double oran = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("isotope")) {
            kutleNo = xml.attributes().value("number").toInt();
            z = 0;
            oran = 0;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("scalar")) {
            const QString ad = xml.attributes().value("dictRef").toString();
            const QString metin = xml.readElementText();
            if (ad == QLatin1String("bo:atomicNumber"))
                z = metin.toInt();
            else if (ad == QLatin1String("bo:relativeAbundance"))
                oran = metin.toDouble();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("isotope") && bodr.contains(z)
                   && oran > bodr[z].enBolOran) {
            bodr[z].enBolOran = oran;
            bodr[z].enBolIzotop = kutleNo;
        }
    }
    return !xml.hasError();
}

bool yapilariOku()
{
    QFile dosya(bodrKlasoru + QStringLiteral("crystalstructures.xml"));
    if (!dosyaAc(dosya))
        return false;
    QXmlStreamReader xml(&dosya);
    int grup = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("symmetry"))
            grup = xml.attributes().value("spaceGroup").toInt();
        else if (xml.isStartElement() && xml.name() == QLatin1String("atom") && grup > 0)
            bodr[atomNolari.value(xml.attributes().value("elementType").toString())].uzayGrubu = grup;
    }
    bodr.remove(0);
    return !xml.hasError();
}

// The structure words a space group allows (International Tables numbering):
// the cubic lattices by their groups, the crystal systems by their ranges.
// Group 194 (P6₃/mmc) holds the close-packed, the double close-packed and
// graphite's layers alike; the trigonal groups with a rhombohedral lattice
// are "Romboedral", the others (Se, Te chains) "Hekzagonal".
QStringList yapiKelimeleri(int grup)
{
    switch (grup) {
    case 229: return {QStringLiteral("Hacim merkezli kübik")};
    case 225: return {QStringLiteral("Yüzey merkezli kübik")};
    case 227: return {QStringLiteral("Elmas kübik")};
    case 221: return {QStringLiteral("Basit kübik")};
    case 194:
        return {QStringLiteral("Hekzagonal sıkı istif"), QStringLiteral("Çift hekzagonal sıkı istif"),
                QStringLiteral("Hekzagonal")};
    case 146:
    case 148:
    case 155:
    case 160:
    case 161:
    case 166:
    case 167: return {QStringLiteral("Romboedral")};
    default: break;
    }
    if (grup >= 195)
        return {QStringLiteral("Kübik")};
    if (grup >= 143)
        return {QStringLiteral("Hekzagonal")};
    if (grup >= 75)
        return {QStringLiteral("Tetragonal")};
    if (grup >= 16)
        return {QStringLiteral("Ortorombik")};
    if (grup >= 3)
        return {QStringLiteral("Monoklinik")};
    return {QStringLiteral("Triklinik")};
}

// The card's structure without a gas's or a liquid's note, capitalised.
QString katiYapisi(int z)
{
    QString yapi = q(elementler[z].KristalYapi);
    const qsizetype not_ = yapi.indexOf(QStringLiteral("katı hâlde "));
    if (not_ >= 0) {
        yapi = yapi.mid(not_ + 11);
        yapi[0] = yapi[0].toUpper();
    }
    return yapi;
}

// A card's temperature in kelvin: NAN where it gives none. The sublimation
// point counts as the boiling point, as bodr keeps it.
double kelvin(const std::string &alan)
{
    static const QRegularExpression sicaklik(QStringLiteral("^(-?[0-9]+(,[0-9]+)?) \u00B0C"));
    const QRegularExpressionMatch m = sicaklik.match(q(alan));
    return m.hasMatch() ? m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() + 273.15 : NAN;
}

enum class Alan { Erime, Kaynama, Kutle, Izotop, Yapi, Yil };

// The differences beyond the tolerances, each with its reason.
struct Fark {
    int z;
    Alan alan;
    const char *neden;
};

// clang-format off
const Fark farklar[] = {
    // Melting and boiling points: the card follows the CRC Handbook, 97th
    // edition (2016); bodr's figures are older compilations.
    {2, Alan::Erime, "He does not solidify at 1 atm; bodr's 0,95 K is under 25 atm"},
    {4, Alan::Kaynama, "Be: CRC 97 gives 2469 °C; bodr's 2970 °C is an old figure"},
    {5, Alan::Erime, "B: CRC 97 gives 2075 °C; bodr 2092 °C"},
    {6, Alan::Erime, "C sublimes at 1 atm; bodr's 3825 K is no melting point at 1 atm"},
    {6, Alan::Kaynama, "C: CRC 97's sublimation point 3825 °C; bodr 4827 °C"},
    {12, Alan::Kaynama, "Mg: CRC 97 gives 1090 °C; bodr 1107 °C"},
    {13, Alan::Kaynama, "Al: CRC 97 gives 2519 °C; bodr 2467 °C, an old figure"},
    {14, Alan::Kaynama, "Si: CRC 97 gives 3265 °C; bodr's 2357 °C is far off every handbook"},
    {23, Alan::Erime, "V: CRC 97 gives 1910 °C; bodr 1890 °C, an old figure"},
    {23, Alan::Kaynama, "V: CRC 97 gives 3407 °C; bodr 3377 °C"},
    {24, Alan::Erime, "Cr: CRC 97 gives 1907 °C; bodr 1857 °C, an old figure"},
    {25, Alan::Kaynama, "Mn: CRC 97 gives 2061 °C; bodr 1962 °C, an old figure"},
    {26, Alan::Kaynama, "Fe: CRC 97 gives 2861 °C; bodr's 2750 °C is the older figure"},
    {27, Alan::Kaynama, "Co: CRC 97 gives 2927 °C; bodr 2870 °C, an old figure"},
    {28, Alan::Kaynama, "Ni: CRC 97 gives 2913 °C; bodr 2732 °C, an old figure"},
    {31, Alan::Kaynama, "Ga: CRC 97 gives 2229 °C; bodr 2205 °C"},
    {33, Alan::Erime, "As sublimes at 1 atm; bodr's 817 °C is the triple point at 3,6 MPa"},
    {33, Alan::Kaynama, "As: CRC 97's sublimation point 613 °C; bodr 603 °C"},
    {43, Alan::Erime, "Tc: CRC 97 gives 2157 °C; bodr 2204 °C"},
    {56, Alan::Kaynama, "Ba: CRC 97 gives 1845 °C; bodr 1805 °C"},
    {76, Alan::Kaynama, "Os: CRC 97 gives 5012 °C; bodr 5027 °C"},
    {84, Alan::Kaynama, "Po: CRC 97 gives 962 °C; bodr has none"},
    {88, Alan::Kaynama, "Ra: CRC 97 gives 1737 °C; bodr's 1140 °C is another estimate"},
    {91, Alan::Kaynama, "Pa: CRC 97 gives no boiling point; bodr's 4027 °C is an estimate"},
    {93, Alan::Kaynama, "Np: 4174 °C, an extrapolation, marked as an estimate; bodr gives the older estimate 3902 °C"},
    {95, Alan::Kaynama, "Am: CRC gives 2011 °C; bodr's 2607 °C is a calculated figure"},
    {97, Alan::Erime, "Bk: CRC 97 gives 1050 °C; bodr 985 °C, an old figure"},
    {97, Alan::Kaynama, "Bk: CRC 97 gives no boiling point; bodr's is an estimate"},
    {98, Alan::Kaynama, "Cf: CRC 97 gives no boiling point; bodr's is an estimate"},
    {100, Alan::Erime, "Fm: never measured in bulk; bodr's figure is an estimate"},
    {101, Alan::Erime, "Md: never measured in bulk; bodr's figure is an estimate"},
    {102, Alan::Erime, "No: never measured in bulk; bodr's figure is an estimate"},
    {103, Alan::Erime, "Lr: never measured in bulk; bodr's figure is an estimate"},
    // Longest-lived isotopes: NUBASE2020 against bodr's older tables.
    {43, Alan::Kutle, "Tc: the card keeps 98 (half-life 4,2 My, as 97's); bodr 97"},
    {103, Alan::Kutle, "Lr: NUBASE2020's longest-lived 266; bodr 262"},
    {105, Alan::Kutle, "Db: NUBASE2020's longest-lived 268; bodr 270"},
    {106, Alan::Kutle, "Sg: NUBASE2020's longest-lived 269; bodr 271"},
    {108, Alan::Kutle, "Hs: 269 as IUPAC prints it; bodr 277"},
    {109, Alan::Kutle, "Mt: NUBASE2020's longest-lived 278; bodr 276"},
    {113, Alan::Kutle, "Nh: NUBASE2020's longest-lived 286; bodr has none"},
    {115, Alan::Kutle, "Mc: NUBASE2020's longest-lived 290; bodr has none"},
    {43, Alan::Izotop, "Tc: the isotope of the card's mass number, 98"},
    {103, Alan::Izotop, "Lr: the isotope of the card's mass number"},
    {105, Alan::Izotop, "Db: the isotope of the card's mass number"},
    {106, Alan::Izotop, "Sg: the isotope of the card's mass number"},
    {108, Alan::Izotop, "Hs: the isotope of the card's mass number"},
    {109, Alan::Izotop, "Mt: the isotope of the card's mass number"},
    {113, Alan::Izotop, "Nh: the isotope of the card's mass number"},
    {115, Alan::Izotop, "Mc: the isotope of the card's mass number"},
    // Structures: bodr names a low-temperature form, or is wrong.
    {2, Alan::Yapi, "He solidifies hexagonal close-packed at 25 atm; bodr's fcc needs far more pressure"},
    {8, Alan::Yapi, "O: gamma-O2, cubic, just below the melting point; bodr's monoclinic alpha-O2 is below 24 K"},
    {9, Alan::Yapi, "F: beta-F2, cubic, just below the melting point; bodr's monoclinic alpha-F2 is below 45 K"},
    {15, Alan::Yapi, "P: white phosphorus is cubic at room temperature; bodr's triclinic form is below -77 °C"},
    {32, Alan::Yapi, "Ge has the diamond structure (Fd-3m); bodr's fcc is an error"},
    {34, Alan::Yapi, "Se: grey selenium, the stable form, is trigonal (hexagonal axes); bodr's monoclinic is red Se"},
    {58, Alan::Yapi, "Ce: gamma-Ce, fcc, as handbooks give it at room temperature; bodr's dhcp beta-Ce forms on cooling"},
    {83, Alan::Yapi, "Bi is rhombohedral (R-3m); bodr describes it in a monoclinic setting"},
    // Years: the card dates the first recognition as a new element; bodr
    // often dates the first isolation, and has no year for some.
    {2, Alan::Yil, "He: recognised in the Sun's spectrum in 1868; bodr's 1895 is Ramsay's isolation"},
    {12, Alan::Yil, "Mg: Black told magnesia apart in 1755; bodr's 1808 is Davy's isolation"},
    {23, Alan::Yil, "V: del Rio 1801; bodr's 1830 is Sefstrom's rediscovery"},
    {33, Alan::Yil, "As: Albertus Magnus about 1250; bodr gives none"},
    {56, Alan::Yil, "Ba: Scheele 1774; bodr's 1808 is Davy's isolation"},
    {83, Alan::Yil, "Bi: Geoffroy 1753; bodr gives none"},
    {91, Alan::Yil, "Pa: Fajans and Gohring 1913; bodr's 1917 is Hahn and Meitner's isotope"},
    {102, Alan::Yil, "No: credited to Dubna, 1966; bodr's 1958 is Berkeley's unconfirmed claim"},
    {104, Alan::Yil, "Rf: credit shared by Dubna and Berkeley for 1969; bodr's 1964 is Dubna's first claim"},
    {105, Alan::Yil, "Db: credit shared by Dubna and Berkeley for 1970; bodr's 1967 is Dubna's first claim"},
    {117, Alan::Yil, "Ts: Dubna, Livermore and Oak Ridge 2010; bodr gives none"},
};
// clang-format on

const Fark *fark(int z, Alan alan)
{
    for (const Fark &f : farklar)
        if (f.z == z && f.alan == alan)
            return &f;
    return nullptr;
}

// Checks that the card agrees with bodr, or that the difference is listed.
void karsilastir(int z, Alan alan, bool ayni, const QString &ayrinti)
{
    const Fark *f = fark(z, alan);
    if (f)
        QVERIFY2(!ayni, qPrintable(QStringLiteral("listed, but agrees now: %1 (%2)").arg(f->neden, ayrinti)));
    else
        QVERIFY2(ayni, qPrintable(ayrinti));
}

bool yakin(double kart, double ikinci, double tolerans)
{
    if (std::isnan(kart) || std::isnan(ikinci))
        return std::isnan(kart) && std::isnan(ikinci);
    return std::abs(kart - ikinci) <= tolerans;
}

} // namespace

class TestIkinciKaynak : public QObject {
    Q_OBJECT

    static void satirlar();

private slots:
    void initTestCase();
    void sicakliklar_data() { satirlar(); }
    void sicakliklar();
    void kutle_data() { satirlar(); }
    void kutle();
    void izotop_data() { satirlar(); }
    void izotop();
    void yapi_data() { satirlar(); }
    void yapi();
    void yil_data() { satirlar(); }
    void yil();
};

void TestIkinciKaynak::initTestCase()
{
    QVERIFY(elementleriOku());
    QVERIFY(izotoplariOku());
    QVERIFY(yapilariOku());
}

void TestIkinciKaynak::satirlar()
{
    QTest::addColumn<int>("z");
    for (int z = 1; z <= elementSayisi; ++z)
        QTest::addRow("%d %s", z, elementler[z].Sembol.c_str()) << z;
}

// 10 K: handbooks of the last decades agree within a few kelvin; a slip
// (a digit, a column, kelvin for Celsius) is far beyond that.
void TestIkinciKaynak::sicakliklar()
{
    QFETCH(int, z);
    const ElementKaydi &k = elementler[z];
    const double erime = kelvin(k.ErimeNoktasi);
    const double kaynama = kelvin(k.KaynamaNoktasi);
    karsilastir(z, Alan::Erime, yakin(erime, bodr[z].erimeK, 10),
                QStringLiteral("melting point %1 K, bodr %2 K").arg(erime).arg(bodr[z].erimeK));
    karsilastir(z, Alan::Kaynama, yakin(kaynama, bodr[z].kaynamaK, 10),
                QStringLiteral("boiling point %1 K, bodr %2 K").arg(kaynama).arg(bodr[z].kaynamaK));
}

// 0,015 akb: the revisions of the standard atomic weights since bodr's table
// (Se 78,96 -> 78,971, Mo 95,96 -> 95,95) stay inside it; a mistyped digit
// does not. A mass number must be the same.
void TestIkinciKaynak::kutle()
{
    QFETCH(int, z);
    const ElementSayilari &s = elementSayilari(z);
    const double ikinci = bodr[z].kutle;
    const bool ayni = s.kutleNumarasi ? ikinci == s.atomKutlesi.deger : yakin(s.atomKutlesi.deger, ikinci, 0.015);
    karsilastir(z, Alan::Kutle, ayni, QStringLiteral("mass %1, bodr %2").arg(s.atomKutlesi.deger).arg(ikinci));
}

// The isotope the card counts the neutrons of is bodr's most abundant one,
// or, for an element without natural abundances, the isotope of bodr's mass
// number.
void TestIkinciKaynak::izotop()
{
    QFETCH(int, z);
    const QString notron = q(elementler[z].Notron);
    const int kartinKutlesi = notron.section(QLatin1Char(' '), 0, 0).toInt() + z;
    const int ikinci = bodr[z].enBolIzotop ? bodr[z].enBolIzotop : int(std::lround(bodr[z].kutle));
    karsilastir(z, Alan::Izotop, kartinKutlesi == ikinci,
                QStringLiteral("%1, bodr's isotope %2").arg(notron).arg(ikinci));
}

void TestIkinciKaynak::yapi()
{
    QFETCH(int, z);
    const QString yapi = katiYapisi(z);
    const int grup = bodr[z].uzayGrubu;
    if (grup == 0) {
        // bodr has none: the card has one only where a handbook gives it
        // (einsteinium's fcc metal was measured on thin films).
        QVERIFY2(yapi == QLatin1String("Bilinmiyor") || z == 61 || z <= 92 || z == 99,
                 qPrintable(QStringLiteral("%1, bodr has no structure").arg(yapi)));
        return;
    }
    karsilastir(z, Alan::Yapi, yapiKelimeleri(grup).contains(yapi),
                QStringLiteral("%1, bodr's space group %2").arg(yapi).arg(grup));
}

// 2 years: the sources date the same work a year apart (a paper's year or
// the experiment's); a slipped digit or the wrong century is far beyond that.
// Known since antiquity is bodr's year 0.
void TestIkinciKaynak::yil()
{
    QFETCH(int, z);
    const int kart = elementSayilari(z).bulunusYili;
    const int ikinci = bodr[z].kesifYili;
    const bool ayni = kart == antikCag ? ikinci == 0 : ikinci > 0 && std::abs(kart - ikinci) <= 2;
    karsilastir(z, Alan::Yil, ayni, QStringLiteral("year %1, bodr %2").arg(kart).arg(ikinci));
}

QTEST_APPLESS_MAIN(TestIkinciKaynak)
#include "tst_ikincikaynak.moc"
