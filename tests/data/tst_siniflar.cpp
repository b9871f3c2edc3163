// SPDX-License-Identifier: GPL-3.0-or-later
// The class text catalogue: its eleven entries, their titles and lines, the
// way the lines write groups and names, and the lookup by class name.

#include "data/siniflar.h"

#include "data/adlar.h"
#include "data/elementler.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>

namespace {

// How a line is known: either its whole text, or only the words it begins with.
enum class Bilinen { Tam, Baslangic };

struct BeklenenSatir {
    Bilinen bilinen;
    const char *metin;
};

struct BeklenenSinif {
    const char *anahtar;
    const char *baslik;
    QList<BeklenenSatir> satirlar;
};

using enum Bilinen;

// The kept lines open each entry, in their order; the entry goes on with lines
// of its own. Every entry's title is its key.
const QList<BeklenenSinif> beklenenKatalog{
    {"Hidrojen", "Hidrojen", {}},
    {"Alkali Metaller",
     "Alkali Metaller",
     {
         {Baslangic, "1A grubunda yer alan Li, Na, K, Rb, Cs ve Fr elementleri"},
         {Tam, "Alkali Metallerin Genel Özellikleri"},
         {Baslangic, "1-Alkali metaller değerlik katmanlarında"},
         {Tam, "2-Birkaç istisna dışında bileşikleri iyoniktir."},
         {Baslangic, "3-Metalik özellikleri gereği parlaktırlar;"},
         {Baslangic, "4-Aleve tutulduklarında çeşitli renkler oluştururlar;"},
         {Tam, "5-Isı ve elektriği çok iyi iletirler."},
         {Baslangic, "6-Bulundukları periyotta iyonlaşma enerjileri en küçük,"},
         {Baslangic,
          "7-Diğer metallerin aksine, yoğunlukları ve erime noktaları "
          "oldukça düşüktür."},
         {Baslangic, "Alkali metaller su ile reaksiyona girip, hidrojen gazı verirler."},
     }},
    {"Toprak Alkali Metaller", "Toprak Alkali Metaller", {}},
    {"Geçiş Elementleri",
     "Geçiş Elementleri",
     {
         {Baslangic, "Periyodik tabloda, 2A ve 3A grupları arasında kalan elementler"},
         {Baslangic, "Her periyotta on tane olmak üzere"},
         {Baslangic, "Periyodik tablodaki B(alt)gruplarının sıralanışı incelenecek olursa,"},
         {Baslangic, "Grup numaraları, genellikle"},
         {Baslangic, "8B grubunda, yatay benzerlikler"},
         {Baslangic, "Geçiş metallerinin erime noktaları oldukça yüksektir."},
     }},
    {"Lantanitler", "Lantanitler", {}},
    {"Aktinitler", "Aktinitler", {}},
    {"Diğer Metaller", "Diğer Metaller", {}},
    {"Yarımetaller", "Yarımetaller", {}},
    {"Ametaller", "Ametaller", {}},
    {"Halojenler",
     "Halojenler",
     {
         {Baslangic, "Periyodik tablonun 7A grubunda yer alan flor, klor, brom, iyot ve astatin"},
         {Baslangic, "Astatin oldukça az bulunan doğal radyoaktif bir elementtir."},
         {Baslangic, "Hepimizin çok yakından tanıdığımız NaCl (yemek tuzu)"},
     }},
    {"Soygazlar",
     "Soygazlar",
     {
         {Baslangic, "Bu gruba ait olan elementler"},
     }},
};

// Every class explains itself in at least this many paragraphs.
constexpr qsizetype enAzSatir = 5;

QByteArray bayt(std::string_view metin)
{
    return QByteArray(metin.data(), qsizetype(metin.size()));
}

std::string_view gorunum(const QByteArray &metin)
{
    return std::string_view(metin.constData(), size_t(metin.size()));
}

// Lines that carry a number ("1-" to "7-") are those of the numbered list.
bool numaraliMi(std::string_view satir)
{
    return satir.size() >= 2 && satir[0] >= '0' && satir[0] <= '9' && satir[1] == '-';
}

// Compares one entry's title and opening lines with what the class window
// must show, and checks that it says enough.
void satirlariKarsilastir(const SinifMetni &metin, const BeklenenSinif &beklenen)
{
    QCOMPARE(bayt(metin.Baslik), QByteArray(beklenen.baslik));
    QVERIFY2(qsizetype(metin.Satirlar.size()) >= std::max(enAzSatir, beklenen.satirlar.size()),
             QByteArray::number(qsizetype(metin.Satirlar.size())).constData());
    for (qsizetype i = 0; i < beklenen.satirlar.size(); ++i) {
        const QByteArray satir = bayt(metin.Satirlar[size_t(i)]);
        const BeklenenSatir &b = beklenen.satirlar[i];
        const QByteArray aciklama = "line " + QByteArray::number(i + 1) + ": " + satir;
        if (b.bilinen == Tam) {
            QVERIFY2(satir == b.metin, aciklama.constData());
        } else {
            // The opening words, then a blank and the rest of the line.
            const qsizetype n = qsizetype(qstrlen(b.metin));
            QVERIFY2(satir.startsWith(b.metin), aciklama.constData());
            QVERIFY2(satir.size() > n + 1 && satir.at(n) == ' ', aciklama.constData());
        }
    }
}

} // namespace

class TestSiniflar : public QObject {
    Q_OBJECT

private slots:
    void katalogSirasi();

    void girdi_data();
    void girdi();

    void satirBicimi_data();
    void satirBicimi();

    void arama_data();
    void arama();

    void suylaKiyas();
    void bGruplari_data();
    void bGruplari();

    void yazim_data();
    void yazim();
    void soygazlarTepkimeye();
    void tahminEdilenler_data();
    void tahminEdilenler();
    void adlarTablodaki_data();
    void adlarTablodaki();
    void formuller_data();
    void formuller();
    void yanlislarYok_data();
    void yanlislarYok();

    void herElementinSinifi();
    void herSinifinElementi();
};

void TestSiniflar::katalogSirasi()
{
    const auto katalog = sinifMetinleri();
    QCOMPARE(qsizetype(katalog.size()), beklenenKatalog.size());
    QCOMPARE(qsizetype(sinifSayisi), beklenenKatalog.size());
    for (qsizetype i = 0; i < beklenenKatalog.size(); ++i)
        QCOMPARE(bayt(katalog[size_t(i)].SinifAdi), QByteArray(beklenenKatalog[i].anahtar));
}

void TestSiniflar::girdi_data()
{
    QTest::addColumn<int>("sira");
    for (int i = 0; i < beklenenKatalog.size(); ++i)
        QTest::newRow(beklenenKatalog[i].anahtar) << i;
}

void TestSiniflar::girdi()
{
    QFETCH(int, sira);
    const auto katalog = sinifMetinleri();
    QVERIFY(size_t(sira) < katalog.size());
    satirlariKarsilastir(katalog[size_t(sira)], beklenenKatalog[sira]);
}

void TestSiniflar::satirBicimi_data()
{
    QTest::addColumn<QByteArray>("satir");
    QTest::addColumn<QByteArray>("numara");
    for (const SinifMetni &metin : sinifMetinleri()) {
        int numara = 0;
        for (size_t i = 0; i < metin.Satirlar.size(); ++i) {
            const QByteArray satir = bayt(metin.Satirlar[i]);
            const bool listede = bayt(metin.SinifAdi) == "Alkali Metaller" && i >= 2 && i <= 8;
            const QByteArray beklenenNumara = listede ? QByteArray::number(++numara) + '-' : QByteArray();
            QTest::addRow("%s %zu", bayt(metin.SinifAdi).constData(), i + 1) << satir << beklenenNumara;
        }
    }
}

// Every line is valid UTF-8 text without stray blanks; only the numbered list of
// the alkali metals carries "1-" to "7-", with no blank after the hyphen.
void TestSiniflar::satirBicimi()
{
    QFETCH(QByteArray, satir);
    QFETCH(QByteArray, numara);

    QVERIFY(!satir.isEmpty());
    QCOMPARE(satir.trimmed(), satir);
    QVERIFY(!satir.contains("  "));

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString metin = utf8(satir);
    QVERIFY(!utf8.hasError());
    QCOMPARE(metin.toUtf8(), satir);

    if (numara.isEmpty()) {
        QVERIFY(!numaraliMi(gorunum(satir)));
    } else {
        QVERIFY(satir.startsWith(numara));
        QVERIFY(satir.at(numara.size()) != ' ');
    }
}

void TestSiniflar::arama_data()
{
    QTest::addColumn<QByteArray>("ad");
    QTest::addColumn<int>("sira"); // the entry found, -1 for none

    for (int i = 0; i < beklenenKatalog.size(); ++i)
        QTest::newRow(beklenenKatalog[i].anahtar) << QByteArray(beklenenKatalog[i].anahtar) << i;

    QTest::newRow("part of a key") << QByteArray("Metaller") << -1;
    QTest::newRow("start of a key") << QByteArray("Toprak Alkali") << -1;
    QTest::newRow("key with more") << QByteArray("Lantanitler (Nadir bulunuyor.)") << -1;
    QTest::newRow("former class name") << QByteArray("Nadir bulunuyor") << -1;
    QTest::newRow("similar class name") << QByteArray("Geçiş Metalleri") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("lower case") << QByteArray("alkali metaller") << -1;
    QTest::newRow("upper case") << QByteArray("HALOJENLER") << -1;
    QTest::newRow("Turkish lower case") << QByteArray("Geçiş elementleri") << -1;
    QTest::newRow("trailing blank") << QByteArray("Soygazlar ") << -1;
    QTest::newRow("leading blank") << QByteArray(" Soygazlar") << -1;
    QTest::newRow("trailing NUL") << QByteArray("Hidrojen", 9) << -1;
    QTest::newRow("former title") << QByteArray("Yapay Elementler") << -1;
    QTest::newRow("one word as two") << QByteArray("Yarı Metaller") << -1;
}

void TestSiniflar::arama()
{
    QFETCH(QByteArray, ad);
    QFETCH(int, sira);

    const SinifMetni *bulunan = sinifBul(gorunum(ad));
    if (sira < 0) {
        QCOMPARE(bulunan, nullptr);
        return;
    }
    QVERIFY(bulunan);
    QCOMPARE(bulunan, &sinifMetinleri()[size_t(sira)]);
    QCOMPARE(bayt(bulunan->SinifAdi), ad);
    satirlariKarsilastir(*bulunan, beklenenKatalog[sira]);
}

namespace {

QString satir(std::string_view sinif, size_t sira)
{
    const std::string_view metin = sinifBul(sinif)->Satirlar[sira];
    return QString::fromUtf8(metin.data(), qsizetype(metin.size()));
}

} // namespace

// Densities are compared with water's density, not with water.
void TestSiniflar::suylaKiyas()
{
    const QString a9 = satir("Alkali Metaller", 8);
    QVERIFY2(a9.contains(QStringLiteral("yoğunluğu suyunkinden küçüktür")), qPrintable(a9));
    QVERIFY2(!a9.contains(QStringLiteral("sudan küçük")), qPrintable(a9));
}

// The line on the order of the B groups names each group once, as the headers
// write it, and says that 8B spans three columns.
void TestSiniflar::bGruplari_data()
{
    QTest::addColumn<QString>("grup");
    for (const char *grup : {"3B", "4B", "5B", "6B", "7B", "8B", "1B", "2B"})
        QTest::newRow(grup) << QString::fromLatin1(grup);
}

void TestSiniflar::bGruplari()
{
    QFETCH(QString, grup);
    const QString g3 = satir("Geçiş Elementleri", 2);
    const QRegularExpression ad(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(grup));
    QCOMPARE(g3.count(ad), 1);
    QVERIFY2(g3.contains(QStringLiteral("üç sütun")), qPrintable(g3));
}

namespace {

// Every line of the catalogue with the entry it belongs to, as row data.
void herSatir()
{
    QTest::addColumn<QString>("satir");
    for (const SinifMetni &metin : sinifMetinleri())
        for (size_t i = 0; i < metin.Satirlar.size(); ++i)
            QTest::addRow("%s %zu", bayt(metin.SinifAdi).constData(), i + 1)
                << QString::fromUtf8(bayt(metin.Satirlar[i]));
}

} // namespace

void TestSiniflar::yazim_data()
{
    herSatir();
}

// Groups are written as the headers write them ("1A", "8B"): a Turkish voice
// reads "I A" as a letter, and a student would see two names for one group.
// Every comma is followed by a blank (but in a decimal number), and astatine
// is spelt as the dictionary spells it.
void TestSiniflar::yazim()
{
    QFETCH(QString, satir);
    static const QRegularExpression romaRakamiyla(QStringLiteral("(?<!\\w)(?:I{1,3}|IV|VI{0,3})\\s?[AB](?!\\w)"));
    QVERIFY2(!satir.contains(romaRakamiyla), qPrintable(romaRakamiyla.match(satir).captured()));
    static const QRegularExpression bosluksuzVirgul(QStringLiteral(",(?! )(?!\\d)"));
    QVERIFY2(!satir.contains(bosluksuzVirgul), qPrintable(satir));
    QVERIFY2(!satir.contains(QStringLiteral("astanin"), Qt::CaseInsensitive), qPrintable(satir));
    QVERIFY2(!satir.contains(QStringLiteral("gerği")), qPrintable(satir));
}

// The noble gases are very stable but not inert: xenon and krypton form
// compounds (since 1962), and no line says that they never react.
void TestSiniflar::soygazlarTepkimeye()
{
    const SinifMetni *soygazlar = sinifBul("Soygazlar");
    QVERIFY(soygazlar);
    QString metin;
    for (std::string_view s : soygazlar->Satirlar)
        metin += QString::fromUtf8(bayt(s)) + QLatin1Char('\n');
    QVERIFY2(!metin.contains(QStringLiteral("tepkimeye girmez")), qPrintable(metin));
    QVERIFY2(!metin.contains(QStringLiteral("tepkime vermez")), qPrintable(metin));
    for (const char *gaz : {"ksenon", "kripton", "flor"})
        QVERIFY2(metin.contains(QString::fromUtf8(gaz)), gaz);
}

void TestSiniflar::tahminEdilenler_data()
{
    QTest::addColumn<QByteArray>("sinif");
    QTest::addColumn<QString>("sembol");
    QTest::newRow("113") << QByteArray("Diğer Metaller") << "Nh";
    QTest::newRow("114") << QByteArray("Diğer Metaller") << "Fl";
    QTest::newRow("115") << QByteArray("Diğer Metaller") << "Mc";
    QTest::newRow("116") << QByteArray("Yarımetaller") << "Lv";
    QTest::newRow("117") << QByteArray("Halojenler") << "Ts";
    QTest::newRow("118") << QByteArray("Soygazlar") << "Og";
}

// The class of each of 113 to 118 names it and says that its chemistry is
// predicted, not measured.
void TestSiniflar::tahminEdilenler()
{
    QFETCH(QByteArray, sinif);
    QFETCH(QString, sembol);
    const SinifMetni *metin = sinifBul(gorunum(sinif));
    QVERIFY(metin);
    const QRegularExpression sembolle(QStringLiteral("\\(%1\\)").arg(sembol));
    QStringList bulunan;
    for (std::string_view s : metin->Satirlar)
        if (const QString satir = QString::fromUtf8(bayt(s)); satir.contains(sembolle))
            bulunan << satir;
    QCOMPARE(bulunan.size(), 1);
    QVERIFY2(bulunan[0].contains(QStringLiteral("tahmin")), qPrintable(bulunan[0]));
}

void TestSiniflar::adlarTablodaki_data()
{
    herSatir();
}

// An element named with its symbol, "kalay (Sn)", bears the name its cell and
// card show, so that a student meets one name for one element.
void TestSiniflar::adlarTablodaki()
{
    QFETCH(QString, satir);
    static const QRegularExpression adSembol(QStringLiteral("(\\w+) \\(([A-Z][a-z]?)\\)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    const QLocale turkce(QLocale::Turkish);
    for (auto eslesme = adSembol.globalMatch(satir); eslesme.hasNext();) {
        const auto bulunan = eslesme.next();
        const auto adi = std::find_if(elementAdlari.begin(), elementAdlari.end(), [&](const ElementAdi &e) {
            return QString::fromUtf8(bayt(e.Sembol)) == bulunan.captured(2);
        });
        QVERIFY2(adi != elementAdlari.end(), qPrintable(bulunan.captured()));
        QCOMPARE(turkce.toLower(bulunan.captured(1)), turkce.toLower(QString::fromUtf8(bayt(adi->Ad))));
    }
}

void TestSiniflar::formuller_data()
{
    herSatir();
}

// Formulas and ions carry subscript and superscript digits, "H₂O", "Fe²⁺":
// no symbol is followed by a plain digit or a plain charge sign.
void TestSiniflar::formuller()
{
    QFETCH(QString, satir);
    static const QRegularExpression duzRakam(QStringLiteral("\\b[A-Z][a-z]?[0-9]|[A-Z][a-z]?[+-](?![a-zçğıöşü])"));
    const QRegularExpressionMatch m = duzRakam.match(satir);
    QVERIFY2(!m.hasMatch(), qPrintable(m.captured() + QStringLiteral(" in: ") + satir));
}

// Statements a chemistry teacher marks wrong, once written in these texts.
void TestSiniflar::yanlislarYok_data()
{
    QTest::addColumn<QString>("sinif");
    QTest::addColumn<QString>("yanlis");
    QTest::newRow("noble gases are a class of their own") << "Ametaller"
                                                          << "soygazlar da ametaldir";
    QTest::newRow("gallium melts, gases liquefy") << "Diğer Metaller"
                                                  << "sıvılaşır";
    QTest::newRow("As, Sb, Po conduct as metals") << "Yarımetaller"
                                                  << "Bu yüzden yarı iletkendirler";
    QTest::newRow("La, Sm, Lu have radioactive isotopes too") << "Lantanitler"
                                                              << "Yalnızca prometyum (Pm) radyoaktiftir";
    QTest::newRow("covalent hydrogen has no charge") << "Hidrojen"
                                                     << "çoğunlukla +1 yüklüdür";
    QTest::newRow("a shell is a katman") << "Alkali Metaller"
                                         << "tabakalarında";
    QTest::newRow("a shell is a katman, halogens") << "Halojenler"
                                                   << "tabakalarında";
}

void TestSiniflar::yanlislarYok()
{
    QFETCH(QString, sinif);
    QFETCH(QString, yanlis);
    const SinifMetni *metin = sinifBul(sinif.toStdString());
    QVERIFY(metin);
    for (std::string_view s : metin->Satirlar)
        QVERIFY2(!QString::fromUtf8(bayt(s)).contains(yanlis), qPrintable(QString::fromUtf8(bayt(s))));
}

// Every element's card leads to a class with its own title and lines: no card
// opens an empty class window.
void TestSiniflar::herElementinSinifi()
{
    QStringList sinifsizlar;
    for (int z = 1; z <= elementSayisi; ++z) {
        const SinifMetni *metin = sinifBul(elementler[z].Sinif);
        if (!metin || metin->Satirlar.empty())
            sinifsizlar << QString::number(z) + ": " + QString::fromStdString(elementler[z].Sinif);
    }
    QCOMPARE(sinifsizlar, QStringList());
}

// Every class of the catalogue is the class of some element, so each one is
// reached from a card.
void TestSiniflar::herSinifinElementi()
{
    QSet<QByteArray> kullanilan;
    for (int z = 1; z <= elementSayisi; ++z)
        kullanilan << QByteArray::fromStdString(elementler[z].Sinif);
    for (const SinifMetni &metin : sinifMetinleri())
        QVERIFY2(kullanilan.contains(bayt(metin.SinifAdi)), bayt(metin.SinifAdi).constData());
}

QTEST_APPLESS_MAIN(TestSiniflar)
#include "tst_siniflar.moc"
