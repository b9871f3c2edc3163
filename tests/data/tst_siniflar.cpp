// SPDX-License-Identifier: GPL-3.0-or-later
// The class text catalogue: its ten entries, their titles and lines, and the
// lookup by class name.

#include "data/siniflar.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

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

const QList<BeklenenSinif> beklenenKatalog{
    {"Alkali Metaller",
     "Alkali Metaller",
     {
         {Baslangic, "I A grubunda yer alan Li,Na,K,Rb,Cs ve Fr elementleri"},
         {Tam, "Alkali Metallerin Genel Özellikleri"},
         {Baslangic, "1-Alkali metaller değerlik tabakalarında"},
         {Tam, "2-Birkaç istisna dışında bileşikleri iyoniktir."},
         {Baslangic, "3-Metalik özellikleri gerği parlaktırlar;"},
         {Baslangic, "4-Aleve tutulduklarında çeşitli renkler oluştururlar;"},
         {Tam, "5-Isı ve elektriği çok iyi iletirler."},
         {Baslangic, "6-Bulundukları periyotta iyonlaşma enerjileri en küçük,"},
         {Baslangic,
          "7-Diğer metallerin aksine,yoğunlukları ve erime noktaları "
          "oldukça düşüktür."},
         {Baslangic, "Alkali metaller su ile reaksiyona girip, hidrojen gazı verirler."},
     }},
    {"Toprak Alkali Metaller", "Toprak Alkali Metaller", {}},
    {"Geçiş Elementleri",
     "Geçiş Elementleri",
     {
         {Baslangic, "Periyodik tabloda, II A ve III A grupları arasında kalan elementler"},
         {Baslangic, "Her periyotta on tane olmak üzere"},
         {Baslangic, "Periyodik tablodaki B(alt)gruplarının sıralanışı incelenecek olursa,"},
         {Baslangic, "Grup numaraları,genellikle"},
         {Baslangic, "VIII B grubunda,yatay benzerlikler"},
         {Baslangic, "Geçiş metallerinin erime noktaları oldukça yüksektir."},
     }},
    {"Lantanitler (Nadir bulunuyor.)", "Yapay Elementler", {}},
    {"Aktinitler", "Yapay Elementler", {}},
    {"Diğer Metaller", "Diğer Metaller", {}},
    {"Ametaller", "Ametaller", {}},
    {"Halojenler",
     "Halojenler",
     {
         {Baslangic, "Periyodik tablonun VII A grubunda yer alan flor,klor,brom,iyot ve astanin"},
         {Baslangic, "Astanin oldukça az bulunan doğal radyoaktif bir elementtir."},
         {Baslangic, "Hepimizin çok yakından tanıdığımız NaCl (yemek tuzu)"},
     }},
    {"Soygazlar",
     "Soygazlar",
     {
         {Tam, "Bu gruba ait olan elementler kararlı olup kimyasal tepkimeye girmezler."},
     }},
    {"Hidrojen", "Hidrojen", {}},
};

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

// Compares one entry's title and lines with what the class window must show.
void satirlariKarsilastir(const SinifMetni &metin, const BeklenenSinif &beklenen)
{
    QCOMPARE(bayt(metin.Baslik), QByteArray(beklenen.baslik));
    QCOMPARE(qsizetype(metin.Satirlar.size()), beklenen.satirlar.size());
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

    QTest::newRow("part of a key") << QByteArray("Nadir bulunuyor") << -1;
    QTest::newRow("start of a key") << QByteArray("Lantanitler") << -1;
    QTest::newRow("class without entry") << QByteArray("Geçiş Metalleri") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("lower case") << QByteArray("alkali metaller") << -1;
    QTest::newRow("upper case") << QByteArray("HALOJENLER") << -1;
    QTest::newRow("Turkish lower case") << QByteArray("Geçiş elementleri") << -1;
    QTest::newRow("trailing blank") << QByteArray("Soygazlar ") << -1;
    QTest::newRow("leading blank") << QByteArray(" Soygazlar") << -1;
    QTest::newRow("trailing NUL") << QByteArray("Hidrojen", 9) << -1;
    QTest::newRow("title, not a key") << QByteArray("Yapay Elementler") << -1;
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

// The line on the order of the B groups names each group once, and says that
// VIII B spans three columns.
void TestSiniflar::bGruplari_data()
{
    QTest::addColumn<QString>("grup");
    for (const char *grup : {"III", "IV", "V", "VI", "VII", "VIII", "I", "II"})
        QTest::newRow(grup) << QString::fromLatin1(grup);
}

void TestSiniflar::bGruplari()
{
    QFETCH(QString, grup);
    const QString g3 = satir("Geçiş Elementleri", 2);
    const QRegularExpression ad(QStringLiteral("(?<![IVX])%1 B\\b").arg(grup));
    QCOMPARE(g3.count(ad), 1);
    QVERIFY2(g3.contains(QStringLiteral("üç sütun")), qPrintable(g3));
}

QTEST_APPLESS_MAIN(TestSiniflar)
#include "tst_siniflar.moc"
