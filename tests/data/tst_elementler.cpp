// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the built-in element table and its number forms.
//
// The expected fixed texts (the name list, the structure and discovery
// tables, the placements of "Bilinmiyor", whole records) are written out here
// independently, not copied from the table under test; the classes are
// worked out from the cells' places and colours. The derived figures
// (kelvin, Fahrenheit, neutrons) are recomputed here in floating point from
// the Celsius figure or the mass.

#include "data/elektrondizilisi.h"
#include "data/elementler.h"
#include "data/hucreler.h"
#include "data/sayibicimi.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace {

QString q(const std::string &metin)
{
    return QString::fromStdString(metin);
}

const QString bilinmiyor = QStringLiteral("Bilinmiyor");

// A set of atomic numbers: single numbers and ranges.
struct Aralik {
    int ilk;
    int son;
};

bool icinde(int z, std::initializer_list<Aralik> araliklar)
{
    for (const Aralik &a : araliklar)
        if (z >= a.ilk && z <= a.son)
            return true;
    return false;
}

// Names and symbols of all records: the symbols of IUPAC's 2005 and 2016
// recommendations, the names as TÜBİTAK's "Elementlerin Periyodik Tablosu"
// (Bilim ve Teknik, 2017) prints them, but for the accepted forms the table
// keeps (Stronsiyum, Teknesyum, Rutenyum, Rodyum, Tantal, Renyum,
// Rutherfordiyum, Seaborgiyum, Meitneriyum, Disprozyum), and Paladyum and
// Lavrensiyum as the Turkish Language Association's dictionary writes them.
struct AdSembol {
    const char *ad;
    const char *sembol;
};

const AdSembol adlar[118] = {
    {"Hidrojen", "H"},     {"Helyum", "He"},        {"Lityum", "Li"},       {"Berilyum", "Be"},
    {"Bor", "B"},          {"Karbon", "C"},         {"Azot", "N"},          {"Oksijen", "O"},
    {"Flor", "F"},         {"Neon", "Ne"},          {"Sodyum", "Na"},       {"Magnezyum", "Mg"},
    {"Alüminyum", "Al"},   {"Silisyum", "Si"},      {"Fosfor", "P"},        {"Kükürt", "S"},
    {"Klor", "Cl"},        {"Argon", "Ar"},         {"Potasyum", "K"},      {"Kalsiyum", "Ca"},
    {"Skandiyum", "Sc"},   {"Titanyum", "Ti"},      {"Vanadyum", "V"},      {"Krom", "Cr"},
    {"Mangan", "Mn"},      {"Demir", "Fe"},         {"Kobalt", "Co"},       {"Nikel", "Ni"},
    {"Bakır", "Cu"},       {"Çinko", "Zn"},         {"Galyum", "Ga"},       {"Germanyum", "Ge"},
    {"Arsenik", "As"},     {"Selenyum", "Se"},      {"Brom", "Br"},         {"Kripton", "Kr"},
    {"Rubidyum", "Rb"},    {"Stronsiyum", "Sr"},    {"İtriyum", "Y"},       {"Zirkonyum", "Zr"},
    {"Niyobyum", "Nb"},    {"Molibden", "Mo"},      {"Teknesyum", "Tc"},    {"Rutenyum", "Ru"},
    {"Rodyum", "Rh"},      {"Paladyum", "Pd"},      {"Gümüş", "Ag"},        {"Kadmiyum", "Cd"},
    {"İndiyum", "In"},     {"Kalay", "Sn"},         {"Antimon", "Sb"},      {"Tellür", "Te"},
    {"İyot", "I"},         {"Ksenon", "Xe"},        {"Sezyum", "Cs"},       {"Baryum", "Ba"},
    {"Lantan", "La"},      {"Seryum", "Ce"},        {"Praseodim", "Pr"},    {"Neodim", "Nd"},
    {"Prometyum", "Pm"},   {"Samaryum", "Sm"},      {"Evropiyum", "Eu"},    {"Gadolinyum", "Gd"},
    {"Terbiyum", "Tb"},    {"Disprozyum", "Dy"},    {"Holmiyum", "Ho"},     {"Erbiyum", "Er"},
    {"Tulyum", "Tm"},      {"İterbiyum", "Yb"},     {"Lutesyum", "Lu"},     {"Hafniyum", "Hf"},
    {"Tantal", "Ta"},      {"Tungsten", "W"},       {"Renyum", "Re"},       {"Osmiyum", "Os"},
    {"İridyum", "Ir"},     {"Platin", "Pt"},        {"Altın", "Au"},        {"Cıva", "Hg"},
    {"Talyum", "Tl"},      {"Kurşun", "Pb"},        {"Bizmut", "Bi"},       {"Polonyum", "Po"},
    {"Astatin", "At"},     {"Radon", "Rn"},         {"Fransiyum", "Fr"},    {"Radyum", "Ra"},
    {"Aktinyum", "Ac"},    {"Toryum", "Th"},        {"Protaktinyum", "Pa"}, {"Uranyum", "U"},
    {"Neptünyum", "Np"},   {"Plütonyum", "Pu"},     {"Amerikyum", "Am"},    {"Küriyum", "Cm"},
    {"Berkelyum", "Bk"},   {"Kaliforniyum", "Cf"},  {"Aynştaynyum", "Es"},  {"Fermiyum", "Fm"},
    {"Mendelevyum", "Md"}, {"Nobelyum", "No"},      {"Lavrensiyum", "Lr"},  {"Rutherfordiyum", "Rf"},
    {"Dubniyum", "Db"},    {"Seaborgiyum", "Sg"},   {"Bohriyum", "Bh"},     {"Hassiyum", "Hs"},
    {"Meitneriyum", "Mt"}, {"Darmstadtiyum", "Ds"}, {"Röntgenyum", "Rg"},   {"Kopernikyum", "Cn"},
    {"Nihonyum", "Nh"},    {"Flerovyum", "Fl"},     {"Moskovyum", "Mc"},    {"Livermoryum", "Lv"},
    {"Tenesin", "Ts"},     {"Oganesson", "Og"},
};

// Class of every record, worked out from its cell: the group of its column,
// the lanthanide or actinide row (lanthanum and actinium with them), and in
// the columns 13 to 16 the category its caption colour shows, so that a card
// never contradicts its cell.
QString beklenenSinif(int z)
{
    const HucreKaydi &h = hucreler[size_t(z - 1)];
    if (z == 1)
        return QStringLiteral("Hidrojen");
    if (h.Satir == 8 || z == 57)
        return QStringLiteral("Lantanitler");
    if (h.Satir == 9 || z == 89)
        return QStringLiteral("Aktinitler");
    switch (h.Sutun) {
    case 1: return QStringLiteral("Alkali Metaller");
    case 2: return QStringLiteral("Toprak Alkali Metaller");
    case 17: return QStringLiteral("Halojenler");
    case 18: return QStringLiteral("Soygazlar");
    default: break;
    }
    if (h.Sutun <= 12)
        return QStringLiteral("Geçiş Elementleri");
    switch (h.Kategori) {
    case Kategori::Metal: return QStringLiteral("Diğer Metaller");
    case Kategori::Yarimetal: return QStringLiteral("Yarımetaller");
    case Kategori::Ametal: return QStringLiteral("Ametaller");
    case Kategori::Soygaz: break;
    }
    return QStringLiteral("<no class>");
}

// The structure words of the textbooks; a gas or a liquid at room
// temperature says so first and then names its solid's structure.
const QStringList yapilar{"Hacim merkezli kübik",
                          "Yüzey merkezli kübik",
                          "Elmas kübik",
                          "Basit kübik",
                          "Kübik",
                          "Hekzagonal sıkı istif",
                          "Hekzagonal",
                          "Tetragonal",
                          "Çift hekzagonal sıkı istif",
                          "Ortorombik",
                          "Monoklinik",
                          "Romboedral"};

// The elements known since antiquity, with their discoverer unknown.
bool antikCagdan(int z)
{
    return icinde(z, {{6, 6}, {16, 16}, {26, 26}, {29, 29}, {47, 47}, {50, 51}, {79, 80}, {82, 82}});
}
const QString antikMetni = QStringLiteral("Antik çağlardan beri biliniyor");
// Carbon and arsenic sublime at 1 atm: their melting point is a note.
bool sublimlesir(int z)
{
    return z == 6 || z == 33;
}
const QString sublimlesmeNotu = QStringLiteral("1 atm'de erimeden süblimleşir");
bool parantezliYigin(int z)
{
    return icinde(z, {{43, 43}, {61, 61}, {84, 89}, {93, 118}});
}
bool erimeBilinmiyor(int z)
{
    return icinde(z, {{100, 118}});
}
// Helium solidifies only under pressure.
const QString katilasmazNotu = QStringLiteral("1 atm'de katılaşmaz");
// Astatine's and francium's melting and boiling points are estimates.
// Estimates: astatine's and francium's points, neptunium's boiling point (an extrapolation).
bool tahmini(int z, bool erime)
{
    return z == 85 || z == 87 || (z == 93 && !erime);
}
bool kaynamaBilinmiyor(int z)
{
    return icinde(z, {{91, 91}, {97, 118}});
}
bool yogunlukBilinmiyor(int z)
{
    return icinde(z, {{85, 85}, {87, 87}, {100, 118}});
}
bool kasifBilinmiyor(int z)
{
    return antikCagdan(z);
}
// The elements that are gases at 0 degC and 1 atm, and the liquids at room temperature.
bool gaz(int z)
{
    return icinde(z, {{1, 2}, {7, 10}, {17, 18}, {36, 36}, {54, 54}, {86, 86}});
}
bool sivi(int z)
{
    return z == 35 || z == 80;
}

// The one number form: "-", digits without leading zeros (a single "0"
// below 1), then a decimal comma and digits unless the figure is whole; no
// exponent, no grouping, no ",0" of a whole figure.
const QRegularExpression sayiDeseni(QStringLiteral("^-?(0|[1-9][0-9]*)(,[0-9]*[1-9][0-9]*)?$"));

int ondalikBasamagi(const QString &metin)
{
    const qsizetype virgul = metin.indexOf(QLatin1Char(','));
    return virgul < 0 ? 0 : int(metin.size() - virgul - 1);
}

// A number text written as the locale-free form QString::number reads and writes.
QString virgullu(double deger, int basamak)
{
    return QString::number(deger, 'f', basamak).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Checks that metin is in the number form and returns its value.
double sayiDenetle(const QString &metin)
{
    [&] { QVERIFY2(sayiDeseni.match(metin).hasMatch(), qPrintable(metin)); }();
    return QString(metin).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

const QRegularExpression sicaklikDeseni(QStringLiteral("^(\\S+) \u00B0C \\((\\S+) K; (\\S+) \u00B0F\\)$"));
const QRegularExpression yiginDeseni(QStringLiteral("^(\\S+) akb$"));
const QRegularExpression parantezliYiginDeseni(QStringLiteral("^\\(([1-9][0-9]*)\\) akb$"));
const QRegularExpression yogunlukDeseni(QStringLiteral("^(\\S+) g/cm\u00B3$"));
const QRegularExpression gazYogunluguDeseni(QStringLiteral("^(\\S+) g/L$"));
const QRegularExpression sublimlesmeDeseni(QStringLiteral("^(\\S+) \u00B0C'de süblimleşir$"));
// "34 (⁶³Cu)": the neutron count and the isotope's mass number in superscript digits.
const QRegularExpression
    notronDeseni(QStringLiteral("^(0|[1-9][0-9]*) \\(([\u2070\u00B9\u00B2\u00B3\u2074-\u2079]+)([A-Z][a-z]?)\\)$"));

// The superscript digits as a number: "⁶³" -> 63.
int ustSimgeSayi(const QString &metin)
{
    const QString rakamlar = QStringLiteral("\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079");
    int sayi = 0;
    for (const QChar c : metin)
        sayi = sayi * 10 + int(rakamlar.indexOf(c));
    return sayi;
}

// Checks a temperature text and returns its Celsius figure: the kelvin and
// Fahrenheit figures follow from it, the kelvin one with the two decimals of
// 273,15 or the Celsius figure's own, the Fahrenheit one with the Celsius
// figure's, and no more.
double sicaklikDenetle(const QString &metin)
{
    const QRegularExpressionMatch m = sicaklikDeseni.match(metin);
    [&] { QVERIFY2(m.hasMatch(), qPrintable(metin)); }();
    if (!m.hasMatch())
        return NAN;
    const double c = sayiDenetle(m.captured(1));
    const int basamak = ondalikBasamagi(m.captured(1));
    [&] {
        QVERIFY2(m.captured(2) == virgullu(c + 273.15, std::max(basamak, 2)), qPrintable(metin + ": kelvin"));
        QVERIFY2(m.captured(3) == virgullu(c * 1.8 + 32.0, basamak), qPrintable(metin + ": Fahrenheit"));
        }();
    return c;
}

// Checks a mass text and returns its figure.
double yiginDenetle(int z, const QString &metin)
{
    const QRegularExpressionMatch m = (parantezliYigin(z) ? parantezliYiginDeseni : yiginDeseni).match(metin);
    [&] { QVERIFY2(m.hasMatch(), qPrintable(metin)); }();
    if (!m.hasMatch())
        return NAN;
    return parantezliYigin(z) ? m.captured(1).toDouble() : sayiDenetle(m.captured(1));
}

// The mass numbers of the longest-lived isotopes from 93 on, NUBASE2020
// (Chinese Physics C 45 (2021) 030001), for Hs the 269 that IUPAC's table
// prints.
const int kutleNumaralari[] = {237, 244, 243, 247, 247, 251, 252, 257, 258, 259, 266, 267, 268,
                               269, 270, 269, 278, 281, 282, 285, 286, 289, 290, 293, 294, 294};

// The people texts: one person or several, each group with a nationality
// adjective ("Henri Moissan (Fransız)", "Bunsen ve Kirchhoff (Alman)",
// "Janssen (Fransız) ve Lockyer (İngiliz)"), or a team by its leader and its
// place ("Ghiorso ve arkadaşları (Berkeley, ABD)", "GSI (Darmstadt,
// Almanya)"), or the Curies by their country.
const QString sifatlar = QStringLiteral(
    "Alman|Amerikalı|Avusturyalı|Danimarkalı|Fin|Fransız|Hollandalı|İngiliz|İrlandalı|İskoç|"
    "İspanyol|İsveçli|İsviçreli|İtalyan|Macar|Polonyalı|Rus");
// Names: words without parentheses or commas, joined by ", " and " ve ".
const QString kisiler = QStringLiteral("[^\\s(),][^(),]*(, [^\\s(),][^(),]*)*");
const QRegularExpression kisiDeseni(QStringLiteral("^%1 \\((%2)\\)( ve %1 \\((%2)\\))?$").arg(kisiler, sifatlar));
const QRegularExpression ekipDeseni(QStringLiteral("^([A-Z][a-zè]+ ve arkadaşları|GSI|RIKEN) \\((Berkeley|Chicago|Oak "
                                                   "Ridge|Darmstadt|Wako|Dubna), (ABD|Almanya|Japonya|SSCB)\\)$"));
// Laboratories credited together, each with its country.
const QRegularExpression laboratuvarDeseni(
    QStringLiteral("^(Dubna \\((SSCB|Rusya)\\)(, Livermore)?|Berkeley) ve (Berkeley|Livermore|Oak Ridge) \\(ABD\\)$"));

} // namespace

class TestElementler : public QObject {
    Q_OBJECT

    // One row per record, 1 to 118; the per-record tests share these rows.
    static void kayitSatirlari();

private slots:
    void sayiBicimi_data();
    void sayiBicimi();
    void sicaklikBicimi_data();
    void sicaklikBicimi();
    void dereceIsareti();

    void adVeSembol_data() { kayitSatirlari(); }
    void adVeSembol();
    void hucreylaAyniAd_data() { kayitSatirlari(); }
    void hucreylaAyniAd();
    void sinifVeYapi_data() { kayitSatirlari(); }
    void sinifVeYapi();
    void yapiOrnekleri_data();
    void yapiOrnekleri();
    void bulunusTarihi_data() { kayitSatirlari(); }
    void bulunusTarihi();
    void bulusuYapan_data() { kayitSatirlari(); }
    void bulusuYapan();
    void kisiBicimi_data() { kayitSatirlari(); }
    void kisiBicimi();
    void kisiMetinleri_data();
    void kisiMetinleri();
    void bulunusKurali_data();
    void bulunusKurali();
    void agirElementler_data();
    void agirElementler();
    void yiginVeNotron_data() { kayitSatirlari(); }
    void yiginVeNotron();
    void izotoplar_data();
    void izotoplar();
    void sicakliklar_data() { kayitSatirlari(); }
    void sicakliklar();
    void yogunluk_data() { kayitSatirlari(); }
    void yogunluk();
    void protonElektron_data() { kayitSatirlari(); }
    void protonElektron();
    void elektronDizilisi_data() { kayitSatirlari(); }
    void elektronDizilisi();
    void makulDegerler_data() { kayitSatirlari(); }
    void makulDegerler();
    void duzeltilenler_data();
    void duzeltilenler();
    void ilkVeSonKayit();
    void eskiMetinlerYok();

    void yillarinAraligi();

    void tamKayit_data();
    void tamKayit();
};

void TestElementler::sayiBicimi_data()
{
    QTest::addColumn<QString>("ondalik");
    QTest::addColumn<QString>("metin");
    QTest::newRow("83.8") << "83.8"
                          << "83,8";
    QTest::newRow("5.0") << "5.0"
                         << "5,0";
    QTest::newRow("0.08988") << "0.08988"
                             << "0,08988";
    QTest::newRow("whole") << "1535.0"
                           << "1535,0";
    QTest::newRow("negative") << "-259.14"
                              << "-259,14";
    QTest::newRow("hydrogen's density") << "0.00008988"
                                        << "0,00008988";
    QTest::newRow("no grouping") << "12345.5"
                                 << "12345,5";
    QTest::newRow("no noise digits") << "18.9984032"
                                     << "18,9984032";
}

void TestElementler::sayiBicimi()
{
    QFETCH(QString, ondalik);
    QFETCH(QString, metin);
    QCOMPARE(q(ondalikMetni(ondalik.toStdString())), metin);
}

// Worked out by hand: K = C + 273,15 and F = C × 1,8 + 32.
void TestElementler::sicaklikBicimi_data()
{
    QTest::addColumn<QString>("celsius");
    QTest::addColumn<QString>("metin");
    QTest::newRow("H m.p.") << "-259.14"
                            << "-259,14 °C (14,01 K; -434,45 °F)";
    QTest::newRow("H b.p.") << "-252.87"
                            << "-252,87 °C (20,28 K; -423,17 °F)";
    QTest::newRow("Li m.p.") << "180.54"
                             << "180,54 °C (453,69 K; 356,97 °F)";
    QTest::newRow("Li b.p.") << "1347.0"
                             << "1347,0 °C (1620,15 K; 2456,6 °F)";
    QTest::newRow("Fe m.p.") << "1535.0"
                             << "1535,0 °C (1808,15 K; 2795,0 °F)";
    QTest::newRow("Fe b.p.") << "2750.0"
                             << "2750,0 °C (3023,15 K; 4982,0 °F)";
    QTest::newRow("Zn m.p., three decimals") << "419.527"
                                             << "419,527 °C (692,677 K; 787,149 °F)";
    QTest::newRow("Hg m.p., negative F") << "-38.829"
                                         << "-38,829 °C (234,321 K; -37,892 °F)";
    QTest::newRow("He m.p., F rounds up") << "-272.2"
                                          << "-272,2 °C (0,95 K; -458,0 °F)";
}

void TestElementler::sicaklikBicimi()
{
    QFETCH(QString, celsius);
    QFETCH(QString, metin);
    QCOMPARE(q(sicaklikMetni(celsius.toStdString())), metin);
}

// The kelvin has no degree sign; Celsius and Fahrenheit keep theirs.
void TestElementler::dereceIsareti()
{
    for (int z = 1; z <= elementSayisi; ++z)
        for (const std::string *alan : {&elementler[z].ErimeNoktasi, &elementler[z].KaynamaNoktasi}) {
            const QString metin = q(*alan);
            QVERIFY2(!metin.contains(QStringLiteral("°K")), qPrintable(metin));
            if (metin.contains(QLatin1Char('(')))
                QCOMPARE(metin.count(QChar(0x00B0)), 2);
        }
}

void TestElementler::kayitSatirlari()
{
    QTest::addColumn<int>("z");
    for (int z = 1; z <= elementSayisi; ++z)
        QTest::addRow("%d %s", z, adlar[z - 1].sembol) << z;
}

void TestElementler::adVeSembol()
{
    QFETCH(int, z);
    QCOMPARE(q(elementler[z].Ad), QString::fromUtf8(adlar[z - 1].ad));
    QCOMPARE(q(elementler[z].Sembol), QString::fromUtf8(adlar[z - 1].sembol));
}

// A cell reads its card's symbol and its tool tip is its card's name.
void TestElementler::hucreylaAyniAd()
{
    QFETCH(int, z);
    const HucreKaydi &h = hucreler[size_t(z - 1)];
    QCOMPARE(h.AtomNo, z);
    QCOMPARE(q(std::string(h.Sembol)), q(elementler[z].Sembol));
    QCOMPARE(q(std::string(h.Ipucu)), q(elementler[z].Ad));
}

void TestElementler::ilkVeSonKayit()
{
    QCOMPARE(elementSayisi, 118);
    QCOMPARE(q(elementler[1].Ad), QStringLiteral("Hidrojen"));
    QCOMPARE(q(elementler[118].Ad), QStringLiteral("Oganesson"));
    QCOMPARE(q(elementler[2].Sembol), QStringLiteral("He"));
    QCOMPARE(q(elementler[81].Sembol), QStringLiteral("Tl"));
}

// The withdrawn placeholder names and the texts of the table of about 2000.
void TestElementler::eskiMetinlerYok()
{
    const QStringList eskiler{"Ununnilyum",
                              "Unununyum",
                              "Ununbiyum",
                              "Ununtriyum",
                              "Ununquadiyum",
                              "Uun",
                              "Uuu",
                              "Uub",
                              "Uut",
                              "Uuq",
                              "Henüz Keşfedilmedi",
                              "Nadir bulunuyor",
                              "Geçiş Metalleri",
                              "amu",
                              "g/cm3",
                              "°K",
                              "Orthorhombic",
                              "Rhombohedral",
                              "Monoclinic",
                              "Hekzogonal",
                              "Hekzoganal",
                              "Rombohedral",
                              "Palladyum",
                              "Lorentiyum",
                              "Antik Çağ",
                              "Antik Çağda",
                              "Çok eski zamanlardan beri biliniyor",
                              "Tahminen milattan önce",
                              "TI"};
    for (int z = 1; z <= elementSayisi; ++z)
        for (int sutun = 1; sutun <= ElementKaydi::sutunSayisi; ++sutun) {
            const QString metin = q(elementler[z].sutun(sutun));
            for (const QString &eski : eskiler)
                QVERIFY2(metin != eski && !metin.contains(eski + QLatin1Char(' '))
                             && !metin.endsWith(QLatin1Char(' ') + eski),
                         qPrintable(QStringLiteral("%1, column %2: %3").arg(z).arg(sutun).arg(metin)));
        }
}

void TestElementler::sinifVeYapi()
{
    QFETCH(int, z);
    QCOMPARE(q(elementler[z].Sinif), beklenenSinif(z));
    QString yapi = q(elementler[z].KristalYapi);
    // Not measured for astatine, francium and from fermium on.
    if (icinde(z, {{85, 85}, {87, 87}, {100, 118}})) {
        QCOMPARE(yapi, bilinmiyor);
        return;
    }
    const QString hal = gaz(z) ? QStringLiteral("Gaz; katı hâlde ")
        : sivi(z)              ? QStringLiteral("Sıvı; katı hâlde ")
                               : QString();
    if (!hal.isEmpty()) {
        QVERIFY2(yapi.startsWith(hal), qPrintable(yapi));
        yapi = yapi.mid(hal.size());
        yapi[0] = yapi[0].toUpper();
    }
    QVERIFY2(yapilar.contains(yapi), qPrintable(q(elementler[z].KristalYapi)));
}

// Structures a textbook teaches by name, and the ones an older table had wrong.
void TestElementler::yapiOrnekleri_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("yapi");
    QTest::newRow("Fe, ferrite") << 26 << "Hacim merkezli kübik";
    QTest::newRow("Na") << 11 << "Hacim merkezli kübik";
    QTest::newRow("Cu") << 29 << "Yüzey merkezli kübik";
    QTest::newRow("Al") << 13 << "Yüzey merkezli kübik";
    QTest::newRow("Mg") << 12 << "Hekzagonal sıkı istif";
    QTest::newRow("Zn") << 30 << "Hekzagonal sıkı istif";
    QTest::newRow("Si") << 14 << "Elmas kübik";
    QTest::newRow("Ge") << 32 << "Elmas kübik";
    QTest::newRow("C, graphite") << 6 << "Hekzagonal";
    QTest::newRow("Sn, white tin") << 50 << "Tetragonal";
    QTest::newRow("Po, the one simple cubic") << 84 << "Basit kübik";
    QTest::newRow("Pa, body-centred tetragonal") << 91 << "Tetragonal";
    QTest::newRow("La") << 57 << "Çift hekzagonal sıkı istif";
    QTest::newRow("Cm") << 96 << "Çift hekzagonal sıkı istif";
    QTest::newRow("Bk") << 97 << "Çift hekzagonal sıkı istif";
    QTest::newRow("Cf") << 98 << "Çift hekzagonal sıkı istif";
    QTest::newRow("Es, the heaviest measured") << 99 << "Yüzey merkezli kübik";
    QTest::newRow("U") << 92 << "Ortorombik";
    QTest::newRow("Pu") << 94 << "Monoklinik";
    QTest::newRow("Bi") << 83 << "Romboedral";
    QTest::newRow("O, a gas") << 8 << "Gaz; katı hâlde kübik";
    QTest::newRow("Cl, a gas") << 17 << "Gaz; katı hâlde ortorombik";
    QTest::newRow("Br, a liquid") << 35 << "Sıvı; katı hâlde ortorombik";
    QTest::newRow("Hg, a liquid") << 80 << "Sıvı; katı hâlde romboedral";
    QTest::newRow("Fr, never measured") << 87 << "Bilinmiyor";
}

void TestElementler::yapiOrnekleri()
{
    QFETCH(int, z);
    QFETCH(QString, yapi);
    QCOMPARE(q(elementler[z].KristalYapi), yapi);
}

void TestElementler::bulunusTarihi()
{
    QFETCH(int, z);
    const QString metin = q(elementler[z].BulunusTarihi);
    if (antikCagdan(z)) {
        QCOMPARE(metin, antikMetni);
        return;
    }
    // A year; "dolayı" where only the time is known.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^([0-9]{4})( dolayı)?$")).match(metin);
    QVERIFY2(m.hasMatch(), qPrintable(metin));
    QVERIFY2(m.captured(1).toInt() >= 1250 && m.captured(1).toInt() <= 2010, qPrintable(metin));
}

void TestElementler::yillarinAraligi()
{
    int enEski = 9999;
    int enYeni = 0;
    for (int z = 1; z <= elementSayisi; ++z) {
        if (antikCagdan(z))
            continue;
        const int y = q(elementler[z].BulunusTarihi).left(4).toInt();
        enEski = std::min(enEski, y);
        enYeni = std::max(enYeni, y);
    }
    QCOMPARE(enEski, 1250); // arsenic
    QCOMPARE(enYeni, 2010); // tennessine
}

void TestElementler::bulusuYapan()
{
    QFETCH(int, z);
    const QString metin = q(elementler[z].BulusuYapan);
    if (kasifBilinmiyor(z)) {
        QCOMPARE(metin, bilinmiyor);
        return;
    }
    QVERIFY2(!metin.isEmpty() && metin != bilinmiyor, qPrintable(metin));
    QVERIFY2(metin == metin.trimmed() && !metin.contains(QLatin1Char('\n')), qPrintable(metin));
    // A name (capitalised), optionally followed by a note in parentheses.
    QVERIFY2(metin.at(0).isUpper(), qPrintable(metin));
    QCOMPARE(metin.count(QLatin1Char('(')), metin.count(QLatin1Char(')')));
    QVERIFY2(!metin.contains(QLatin1Char('(')) || metin.endsWith(QLatin1Char(')')), qPrintable(metin));
}

void TestElementler::yiginVeNotron()
{
    QFETCH(int, z);
    const ElementKaydi &k = elementler[z];
    const double yigin = yiginDenetle(z, q(k.AtomikYigin));
    if (QTest::currentTestFailed())
        return;
    if (z >= 93)
        QCOMPARE(int(yigin), kutleNumaralari[z - 93]);
    // The neutrons of one isotope of the element, named on the card.
    const QRegularExpressionMatch m = notronDeseni.match(q(k.Notron));
    QVERIFY2(m.hasMatch(), k.Notron.c_str());
    QCOMPARE(m.captured(3), q(k.Sembol));
    const int kutleNo = ustSimgeSayi(m.captured(2));
    QCOMPARE(m.captured(1).toInt() + z, kutleNo);
    // Where the card gives a mass number, the isotope is that one.
    if (parantezliYigin(z))
        QCOMPARE(kutleNo, int(yigin));
}

// The most abundant isotope, not the one nearest the atomic weight: IUPAC's
// isotopic compositions of 2013 (Pure Appl. Chem. 88 (2016) 293).
void TestElementler::izotoplar_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("notron");
    QTest::newRow("H") << 1 << "0 (¹H)";
    QTest::newRow("Cl, 35 of 35,45") << 17 << "18 (³⁵Cl)";
    QTest::newRow("Ni, 58 not 59") << 28 << "30 (⁵⁸Ni)";
    QTest::newRow("Cu, 63 not 64") << 29 << "34 (⁶³Cu)";
    QTest::newRow("Zn, 64 not 65") << 30 << "34 (⁶⁴Zn)";
    QTest::newRow("Br, 79 by a hair") << 35 << "44 (⁷⁹Br)";
    QTest::newRow("Mo, 98") << 42 << "56 (⁹⁸Mo)";
    QTest::newRow("Tc, longest-lived") << 43 << "55 (⁹⁸Tc)";
    QTest::newRow("Te, 130 not 128") << 52 << "78 (¹³⁰Te)";
    QTest::newRow("Tl, 205 not 204") << 81 << "124 (²⁰⁵Tl)";
    QTest::newRow("Pb, 208") << 82 << "126 (²⁰⁸Pb)";
    QTest::newRow("U, 238") << 92 << "146 (²³⁸U)";
    QTest::newRow("Og") << 118 << "176 (²⁹⁴Og)";
}

void TestElementler::izotoplar()
{
    QFETCH(int, z);
    QFETCH(QString, notron);
    QCOMPARE(q(elementler[z].Notron), notron);
}

void TestElementler::sicakliklar()
{
    QFETCH(int, z);
    const ElementKaydi &k = elementler[z];
    const std::pair<const std::string *, bool> alanlar[2] = {
        {&k.ErimeNoktasi, erimeBilinmiyor(z)},
        {&k.KaynamaNoktasi, kaynamaBilinmiyor(z)},
    };
    for (const auto &[alan, bilinmiyorMu] : alanlar) {
        QString metin = q(*alan);
        const bool erime = alan == &k.ErimeNoktasi;
        if (erime && sublimlesir(z)) {
            QCOMPARE(metin, sublimlesmeNotu);
        } else if (erime && z == 2) {
            QCOMPARE(metin, katilasmazNotu);
        } else if (!erime && sublimlesir(z)) {
            const QRegularExpressionMatch m = sublimlesmeDeseni.match(metin);
            QVERIFY2(m.hasMatch(), qPrintable(metin));
            sayiDenetle(m.captured(1));
        } else if (bilinmiyorMu) {
            QCOMPARE(metin, bilinmiyor);
        } else {
            const QString tahminNotu = QStringLiteral(" (tahmini)");
            QCOMPARE(metin.endsWith(tahminNotu), tahmini(z, erime));
            metin.chop(tahmini(z, erime) ? tahminNotu.size() : 0);
            sicaklikDenetle(metin);
        }
        if (QTest::currentTestFailed())
            return;
    }
}

void TestElementler::yogunluk()
{
    QFETCH(int, z);
    const QString metin = q(elementler[z].Yogunluk);
    if (yogunlukBilinmiyor(z)) {
        QCOMPARE(metin, bilinmiyor);
        return;
    }
    // A gas's density in g/L at 0 °C and 1 atm, a solid's or a liquid's in g/cm³.
    const QRegularExpressionMatch m = (gaz(z) ? gazYogunluguDeseni : yogunlukDeseni).match(metin);
    QVERIFY2(m.hasMatch(), qPrintable(metin));
    const double v = sayiDenetle(m.captured(1));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(v > 0.0, qPrintable(metin));
}

void TestElementler::protonElektron()
{
    QFETCH(int, z);
    QCOMPARE(q(elementler[z].ProtonElektron), QString::number(z));
}

// Every record holds the configuration of its own atomic number and its
// texts of use and obtaining (each checked by its own table's test).
void TestElementler::elektronDizilisi()
{
    QFETCH(int, z);
    QCOMPARE(q(elementler[z].ElektronDizilisi), q(std::string(::elektronDizilisi(z))));
    // Every card says what the element serves and how it is obtained.
    QVERIFY(!elementler[z].KullanimAlani.empty());
    QVERIFY(!elementler[z].EldeEdilis.empty());
}

// Plausibility of the figures taken from the references; these
// catch slips such as a misplaced decimal comma or a swapped column.
void TestElementler::makulDegerler()
{
    QFETCH(int, z);
    const ElementKaydi &k = elementler[z];
    auto yiginOf = [](int n) {
        const QRegularExpressionMatch m =
            (parantezliYigin(n) ? parantezliYiginDeseni : yiginDeseni).match(q(elementler[n].AtomikYigin));
        return m.hasMatch() ? QString(m.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : NAN;
    };
    const double yigin = yiginOf(z);
    QVERIFY(std::isfinite(yigin));
    const int notron = q(k.Notron).section(QLatin1Char(' '), 0, 0).toInt();
    QVERIFY2(notron >= z - 1 && notron <= 1.6 * z, qPrintable(QStringLiteral("N = %1").arg(notron)));
    // Masses grow with Z except at the known inversions Ar/K, Co/Ni, Te/I,
    // Th/Pa, U/Np, Pu/Am and among the isotope mass numbers Cm/Bk, Bh/Hs and
    // Ts/Og.
    const bool tersinme =
        icinde(z, {{19, 19}, {28, 28}, {53, 53}, {91, 91}, {93, 93}, {95, 95}, {97, 97}, {108, 108}, {118, 118}});
    if (z > 1)
        QVERIFY2(tersinme || yigin > yiginOf(z - 1), qPrintable(QString::number(yigin)));

    const QRegularExpressionMatch e = sicaklikDeseni.match(q(k.ErimeNoktasi));
    const QRegularExpressionMatch b = sicaklikDeseni.match(q(k.KaynamaNoktasi));
    auto deger = [](const QRegularExpressionMatch &m) {
        return QString(m.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    if (e.hasMatch() && b.hasMatch())
        QVERIFY(deger(e) < deger(b));
    for (const QRegularExpressionMatch *m : {&e, &b})
        if (m->hasMatch())
            QVERIFY(deger(*m) > -273.15 && deger(*m) < 6000.0);

    const QRegularExpressionMatch d = yogunlukDeseni.match(q(k.Yogunluk));
    if (d.hasMatch())
        QVERIFY2(deger(d) > 0.5 && deger(d) < 23.0, qPrintable(q(k.Yogunluk)));
    const QRegularExpressionMatch g = gazYogunluguDeseni.match(q(k.Yogunluk));
    if (g.hasMatch()) // in g/L: hydrogen's 0,08988 is the lightest, radon's 9,73 the heaviest
        QVERIFY2(deger(g) > 0.08 && deger(g) < 10.0, qPrintable(q(k.Yogunluk)));
}

// Records written out whole; configurations, uses and ways of obtaining are
// checked with their own tables.
void TestElementler::tamKayit_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QStringList>("sutunlar"); // columns 1 to 10, 12, 13; "<name>" stands for a person's name

    QTest::newRow("1") << 1 << QStringList{"Hidrojen",
                                           "H",
                                           "1,00794 akb",
                                           "-259,14 °C (14,01 K; -434,45 °F)",
                                           "-252,87 °C (20,28 K; -423,17 °F)",
                                           "1",
                                           "0 (¹H)",
                                           "Hidrojen",
                                           "Gaz; katı hâlde hekzagonal",
                                           "0,08988 g/L",
                                           "1766",
                                           "<name>"};
    QTest::newRow("3")
        << 3
        << QStringList{
               "Lityum", "Li",      "6,941 akb",       "180,5 °C (453,65 K; 356,9 °F)", "1342 °C (1615,15 K; 2448 °F)",
               "3",      "4 (⁷Li)", "Alkali Metaller", "Hacim merkezli kübik",          "0,534 g/cm³",
               "1817",   "<name>"};
    QTest::newRow("26") << 26
                        << QStringList{"Demir",
                                       "Fe",
                                       "55,845 akb",
                                       "1538 °C (1811,15 K; 2800 °F)",
                                       "2861 °C (3134,15 K; 5182 °F)",
                                       "26",
                                       "30 (⁵⁶Fe)",
                                       "Geçiş Elementleri",
                                       "Hacim merkezli kübik",
                                       "7,874 g/cm³",
                                       "Antik çağlardan beri biliniyor",
                                       "Bilinmiyor"};
    QTest::newRow("110") << 110
                         << QStringList{"Darmstadtiyum", "Ds",         "(281) akb",   "Bilinmiyor",
                                        "Bilinmiyor",    "110",        "171 (²⁸¹Ds)", "Geçiş Elementleri",
                                        "Bilinmiyor",    "Bilinmiyor", "1994",        "GSI (Darmstadt, Almanya)"};
    QTest::newRow("113") << 113 << QStringList{"Nihonyum",   "Nh",         "(286) akb",   "Bilinmiyor",
                                               "Bilinmiyor", "113",        "173 (²⁸⁶Nh)", "Diğer Metaller",
                                               "Bilinmiyor", "Bilinmiyor", "2004",        "RIKEN (Wako, Japonya)"};
    QTest::newRow("118") << 118
                         << QStringList{"Oganesson",  "Og",         "(294) akb",   "Bilinmiyor",
                                        "Bilinmiyor", "118",        "176 (²⁹⁴Og)", "Soygazlar",
                                        "Bilinmiyor", "Bilinmiyor", "2002",        "Dubna (Rusya) ve Livermore (ABD)"};
}

void TestElementler::tamKayit()
{
    QFETCH(int, z);
    QFETCH(QStringList, sutunlar);
    const int sutunNolari[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
    QCOMPARE(sutunlar.size(), int(std::size(sutunNolari)));
    const ElementKaydi &k = elementler[z];
    for (int i = 0; i < sutunlar.size(); ++i) {
        const int sutun = sutunNolari[i];
        const QString beklenen = sutunlar.at(i);
        const QString metin = q(k.sutun(sutun));
        if (beklenen == QLatin1String("<name>")) {
            // "a person's name": a capitalised name, not a placeholder text.
            QVERIFY2(!metin.isEmpty() && metin.at(0).isUpper() && metin != bilinmiyor
                         && metin.contains(QLatin1Char(' ')),
                     qPrintable(metin));
        } else {
            QVERIFY2(metin == beklenen,
                     qPrintable(QStringLiteral("column %1: \"%2\" != \"%3\"").arg(sutun).arg(metin, beklenen)));
        }
    } // A column number outside 1 to 15 has no text.
    QVERIFY(k.sutun(0).empty());
    QVERIFY(k.sutun(16).empty());
}

// Figures that earlier handbooks gave differently, as the card shows them;
// kelvin and Fahrenheit worked out by hand from the Celsius figure.
void TestElementler::duzeltilenler_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("sutun");
    QTest::addColumn<QString>("metin");
    const int yigin = 3, erime = 4, kaynama = 5, yogunluk = 10;
    // Whole figures as the handbook prints them, without ",0".
    QTest::newRow("Fe m.p.") << 26 << erime << "1538 °C (1811,15 K; 2800 °F)";
    QTest::newRow("Fe b.p.") << 26 << kaynama << "2861 °C (3134,15 K; 5182 °F)";
    QTest::newRow("Fe density") << 26 << yogunluk << "7,874 g/cm³";
    QTest::newRow("Li m.p.") << 3 << erime << "180,5 °C (453,65 K; 356,9 °F)";
    QTest::newRow("Li b.p.") << 3 << kaynama << "1342 °C (1615,15 K; 2448 °F)";
    QTest::newRow("Ga m.p.") << 31 << erime << "29,7646 °C (302,9146 K; 85,5763 °F)";
    QTest::newRow("N b.p.") << 7 << kaynama << "-195,795 °C (77,355 K; -320,431 °F)";
    QTest::newRow("Cu b.p.") << 29 << kaynama << "2562 °C (2835,15 K; 4644 °F)";
    QTest::newRow("Zr b.p.") << 40 << kaynama << "4409 °C (4682,15 K; 7968 °F)";
    QTest::newRow("Pr b.p.") << 59 << kaynama << "3520 °C (3793,15 K; 6368 °F)";
    QTest::newRow("Rn b.p.") << 86 << kaynama << "-61,7 °C (211,45 K; -79,1 °F)";
    QTest::newRow("Pa m.p.") << 91 << erime << "1572 °C (1845,15 K; 2862 °F)";
    QTest::newRow("Pr m.p.") << 59 << erime << "931 °C (1204,15 K; 1708 °F)";
    QTest::newRow("Nd m.p.") << 60 << erime << "1021 °C (1294,15 K; 1870 °F)";
    QTest::newRow("Hg b.p.") << 80 << kaynama << "356,73 °C (629,88 K; 674,11 °F)";
    QTest::newRow("Pu m.p.") << 94 << erime << "640 °C (913,15 K; 1184 °F)";
    QTest::newRow("Am density") << 95 << yogunluk << "13,67 g/cm³";
    QTest::newRow("He b.p.") << 2 << kaynama << "-268,928 °C (4,222 K; -452,070 °F)";
    QTest::newRow("Ra density") << 88 << yogunluk << "5 g/cm³";
    // Helium does not solidify at 1 atm; carbon and arsenic sublime.
    QTest::newRow("He m.p.") << 2 << erime << "1 atm'de katılaşmaz";
    QTest::newRow("C m.p.") << 6 << erime << "1 atm'de erimeden süblimleşir";
    QTest::newRow("C sublimation") << 6 << kaynama << "3825 °C'de süblimleşir";
    QTest::newRow("As sublimation") << 33 << kaynama << "613 °C'de süblimleşir";
    // Estimates say so.
    QTest::newRow("At m.p.") << 85 << erime << "302 °C (575,15 K; 576 °F) (tahmini)";
    QTest::newRow("Fr b.p.") << 87 << kaynama << "677 °C (950,15 K; 1251 °F) (tahmini)";
    // Gases in g/L at 0 °C and 1 atm.
    QTest::newRow("H density") << 1 << yogunluk << "0,08988 g/L";
    QTest::newRow("O density") << 8 << yogunluk << "1,429 g/L";
    QTest::newRow("Rn density") << 86 << yogunluk << "9,73 g/L";
    // Standard atomic weights of 2021 (Pure Appl. Chem. 94 (2022) 573).
    QTest::newRow("F mass") << 9 << yigin << "18,998403162 akb";
    QTest::newRow("Zn mass") << 30 << yigin << "65,38 akb";
    QTest::newRow("Ge mass") << 32 << yigin << "72,630 akb";
    QTest::newRow("Se mass") << 34 << yigin << "78,971 akb";
    QTest::newRow("Kr mass") << 36 << yigin << "83,798 akb";
    QTest::newRow("Mo mass") << 42 << yigin << "95,95 akb";
    QTest::newRow("Cd mass") << 48 << yigin << "112,414 akb";
    QTest::newRow("Pt mass") << 78 << yigin << "195,084 akb";
    QTest::newRow("Th mass") << 90 << yigin << "232,0377 akb";
    // The design's figures lie inside today's intervals and stay.
    QTest::newRow("H mass") << 1 << yigin << "1,00794 akb";
    QTest::newRow("Li mass") << 3 << yigin << "6,941 akb";
    QTest::newRow("Fe mass") << 26 << yigin << "55,845 akb";
}

void TestElementler::duzeltilenler()
{
    QFETCH(int, z);
    QFETCH(int, sutun);
    QFETCH(QString, metin);
    QCOMPARE(q(elementler[z].sutun(sutun)), metin);
}

// One form for people and places; no "ve ekibi", no "Finli".
void TestElementler::kisiBicimi()
{
    QFETCH(int, z);
    const QString metin = q(elementler[z].BulusuYapan);
    if (kasifBilinmiyor(z))
        return;
    QVERIFY2(!metin.contains(QLatin1String("ekib")) && !metin.contains(QLatin1String("Finli")), qPrintable(metin));
    const bool curie = metin == QStringLiteral("Marie ve Pierre Curie (Fransa)");
    QVERIFY2(curie || kisiDeseni.match(metin).hasMatch() || ekipDeseni.match(metin).hasMatch()
                 || laboratuvarDeseni.match(metin).hasMatch(),
             qPrintable(metin));
}

void TestElementler::kisiMetinleri_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("metin");
    QTest::newRow("He") << 2 << "Janssen (Fransız) ve Lockyer (İngiliz)";
    QTest::newRow("B") << 5 << "Gay-Lussac ve Thénard (Fransız)";
    QTest::newRow("Ne") << 10 << "Ramsay (İskoç) ve Travers (İngiliz)";
    QTest::newRow("Ar") << 18 << "Rayleigh (İngiliz) ve Ramsay (İskoç)";
    QTest::newRow("Rb") << 37 << "Bunsen ve Kirchhoff (Alman)";
    QTest::newRow("Y") << 39 << "Johan Gadolin (Fin)";
    QTest::newRow("In") << 49 << "Reich ve Richter (Alman)";
    QTest::newRow("Cs") << 55 << "Bunsen ve Kirchhoff (Alman)";
    QTest::newRow("Hf") << 72 << "Coster (Hollandalı) ve de Hevesy (Macar)";
    QTest::newRow("Ra") << 88 << "Marie ve Pierre Curie (Fransa)";
    QTest::newRow("Cf") << 98 << "Thompson ve arkadaşları (Berkeley, ABD)";
    QTest::newRow("As") << 33 << "Albertus Magnus (Alman)";
    QTest::newRow("Bi") << 83 << "Claude François Geoffroy (Fransız)";
    QTest::newRow("Hs") << 108 << "GSI (Darmstadt, Almanya)";
}

void TestElementler::kisiMetinleri()
{
    QFETCH(int, z);
    QFETCH(QString, metin);
    QCOMPARE(q(elementler[z].BulusuYapan), metin);
}

// The year an element was first recognised, not the year it was isolated.
void TestElementler::bulunusKurali_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("yil");
    QTest::addColumn<QString>("kasif");
    QTest::newRow("V, del Río before Sefström") << 23 << "1801"
                                                << "Andrés Manuel del Río (İspanyol)";
    QTest::newRow("Mn, Scheele before Gahn") << 25 << "1774"
                                             << "Carl Wilhelm Scheele (İsveçli)";
    QTest::newRow("Ba, Scheele before Davy") << 56 << "1774"
                                             << "Carl Wilhelm Scheele (İsveçli)";
    QTest::newRow("W, Scheele before Elhuyar") << 74 << "1781"
                                               << "Carl Wilhelm Scheele (İsveçli)";
    QTest::newRow("Pa, Fajans before Hahn") << 91 << "1913"
                                            << "Fajans (Polonyalı) ve Göhring (Alman)";
    QTest::newRow("Ca, known as lime: isolated") << 20 << "1808"
                                                 << "Humphry Davy (İngiliz)";
    QTest::newRow("F, only guessed: isolated") << 9 << "1886"
                                               << "Henri Moissan (Fransız)";
    QTest::newRow("As, told apart as a metal") << 33 << "1250 dolayı"
                                               << "Albertus Magnus (Alman)";
    QTest::newRow("Bi, told apart from lead and tin") << 83 << "1753"
                                                      << "Claude François Geoffroy (Fransız)";
}

void TestElementler::bulunusKurali()
{
    QFETCH(int, z);
    QFETCH(QString, yil);
    QFETCH(QString, kasif);
    QCOMPARE(q(elementler[z].BulunusTarihi), yil);
    QCOMPARE(q(elementler[z].BulusuYapan), kasif);
}

// The elements from 102 on as the IUPAC/IUPAP working groups credited their
// discoveries (reports of 1993, 2001, 2003, 2009, 2011, 2016).
void TestElementler::agirElementler_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("yil");
    QTest::addColumn<QString>("kasif");
    const QString dubnaBerkeley = QStringLiteral("Dubna (SSCB) ve Berkeley (ABD)");
    const QString gsi = QStringLiteral("GSI (Darmstadt, Almanya)");
    const QString dubnaLivermore = QStringLiteral("Dubna (Rusya) ve Livermore (ABD)");
    QTest::newRow("102 No, Dubna") << 102 << "1966"
                                   << "Flerov ve arkadaşları (Dubna, SSCB)";
    QTest::newRow("103 Lr, shared") << 103 << "1961" << dubnaBerkeley;
    QTest::newRow("104 Rf, shared") << 104 << "1969" << dubnaBerkeley;
    QTest::newRow("105 Db, shared") << 105 << "1970" << dubnaBerkeley;
    QTest::newRow("106 Sg, with Livermore") << 106 << "1974"
                                            << "Berkeley ve Livermore (ABD)";
    QTest::newRow("107 Bh") << 107 << "1981" << gsi;
    QTest::newRow("110 Ds") << 110 << "1994" << gsi;
    QTest::newRow("111 Rg") << 111 << "1994" << gsi;
    QTest::newRow("112 Cn") << 112 << "1996" << gsi;
    QTest::newRow("113 Nh") << 113 << "2004"
                            << "RIKEN (Wako, Japonya)";
    QTest::newRow("114 Fl") << 114 << "1999" << dubnaLivermore;
    QTest::newRow("115 Mc") << 115 << "2003" << dubnaLivermore;
    QTest::newRow("116 Lv") << 116 << "2000" << dubnaLivermore;
    QTest::newRow("117 Ts, with Oak Ridge") << 117 << "2010"
                                            << "Dubna (Rusya), Livermore ve Oak Ridge (ABD)";
    QTest::newRow("118 Og") << 118 << "2002" << dubnaLivermore;
}

void TestElementler::agirElementler()
{
    QFETCH(int, z);
    QFETCH(QString, yil);
    QFETCH(QString, kasif);
    QCOMPARE(q(elementler[z].BulunusTarihi), yil);
    QCOMPARE(q(elementler[z].BulusuYapan), kasif);
}

QTEST_APPLESS_MAIN(TestElementler)
#include "tst_elementler.moc"
