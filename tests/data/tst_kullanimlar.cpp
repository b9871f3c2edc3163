// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the areas of use and the ways of obtaining: every element has
// both, each one clean line, each its own unless the facts are shared, and
// every record of the element table shows them.

#include "data/elementler.h"
#include "data/kullanimlar.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTest>

namespace {

QString q(std::string_view metin)
{
    return QString::fromUtf8(metin.data(), qsizetype(metin.size()));
}

// The texts that several elements may share, because their facts are the
// same: the elements made only for research, the two studied for cancer
// treatment, the gases won from liquid air, and elements won together from
// the same raw material in the same way.
const QSet<QString> ortakMetinler{
    QStringLiteral("Yalnızca bilimsel araştırmalarda."), QStringLiteral("Sıvı hava ayrımsal damıtılarak."),
    QStringLiteral("Sıvı havadan, yan ürün olarak."),    QStringLiteral("Nadir toprak cevherlerinden, elektrolizle."),
    QStringLiteral("Florürü kalsiyumla indirgenerek."),  QStringLiteral("Oksidi lantanla indirgenerek."),
    QStringLiteral("Platin arıtımının artıklarından."),  QStringLiteral("Reaktörde küriyum nötronla ışınlanarak."),
    QStringLiteral("Bakır arıtımının anot çamurundan."), QStringLiteral("Kanser tedavisi araştırmalarında."),
};

// The elements from mendelevium on are made only in accelerators, a few atoms at a time.
constexpr int ilkHizlandiriciElementi = 101;

} // namespace

class TestKullanimlar : public QObject {
    Q_OBJECT

private slots:
    void metinBicimi_data();
    void metinBicimi();
    void ortakMetinlerSinirli();
    void hizlandiriciElementleri();
    void hidrojen();
    void terimler_data();
    void terimler();
    void bilesikKullanimi_data();
    void bilesikKullanimi();
    void tabloDisi();
    void kayitlardaGorunur();
};

void TestKullanimlar::metinBicimi_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("sutun"); // 1: area of use, 2: way of obtaining
    for (int z = 1; z <= kullanimSayisi; ++z) {
        QTest::addRow("%d kullanım", z) << z << 1;
        QTest::addRow("%d elde", z) << z << 2;
    }
}

// One sentence on one line: a capital first letter, a full stop at the end,
// single blanks between words and none at either end, valid UTF-8.
void TestKullanimlar::metinBicimi()
{
    QFETCH(int, z);
    QFETCH(int, sutun);
    const KullanimKaydi kayit = kullanimKaydi(z);
    const std::string_view ham = sutun == 1 ? kayit.kullanimAlani : kayit.eldeEdilis;
    const QString metin = q(ham);
    QVERIFY2(!metin.isEmpty(), "no text");
    QVERIFY2(metin.toUtf8() == QByteArray(ham.data(), qsizetype(ham.size())), "not UTF-8");
    QVERIFY2(metin.at(0).isUpper(), qPrintable(metin));
    QVERIFY2(metin.endsWith(QLatin1Char('.')) && !metin.endsWith(QLatin1String("..")), qPrintable(metin));
    QVERIFY2(metin == metin.trimmed(), qPrintable(metin));
    QVERIFY2(metin == metin.simplified(), qPrintable(metin)); // no line break, tab or double blank
    QVERIFY2(!metin.contains(QLatin1String(" .")) && !metin.contains(QLatin1String(" ,")), qPrintable(metin));
    // A formula or an ion carries subscript and superscript digits (H₂O, Fe²⁺).
    static const QRegularExpression duzRakam(QStringLiteral("\\b[A-Z][a-z]?[0-9]|[A-Z][a-z]?[+-](?![a-zçğıöşü])"));
    QVERIFY2(!duzRakam.match(metin).hasMatch(), qPrintable(metin));
}

// Two elements share a text only where the facts are the same.
void TestKullanimlar::ortakMetinlerSinirli()
{
    QHash<QString, QList<int>> kullananlar;
    for (int z = 1; z <= kullanimSayisi; ++z) {
        const KullanimKaydi kayit = kullanimKaydi(z);
        kullananlar[q(kayit.kullanimAlani)] << z;
        kullananlar[q(kayit.eldeEdilis)] << z;
    }
    QStringList tekrarlar;
    for (auto it = kullananlar.cbegin(); it != kullananlar.cend(); ++it) {
        if (it.value().size() > 1 && !ortakMetinler.contains(it.key())) {
            QStringList zler;
            for (const int z : it.value())
                zler << QString::number(z);
            tekrarlar << QStringLiteral("\"%1\" (%2)").arg(it.key(), zler.join(QLatin1String(", ")));
        }
    }
    QVERIFY2(tekrarlar.isEmpty(), qPrintable(tekrarlar.join(QLatin1String("; "))));
}

// An element made only in an accelerator serves only research, and each is
// made by its own reaction: no two of them share their way of obtaining.
void TestKullanimlar::hizlandiriciElementleri()
{
    QHash<QString, int> tepkimeler;
    for (int z = ilkHizlandiriciElementi; z <= kullanimSayisi; ++z) {
        const KullanimKaydi kayit = kullanimKaydi(z);
        QCOMPARE(q(kayit.kullanimAlani), QStringLiteral("Yalnızca bilimsel araştırmalarda."));
        const QString elde = q(kayit.eldeEdilis);
        QVERIFY2(elde.endsWith(QStringLiteral(" çarptırılarak.")), qPrintable(elde));
        QVERIFY2(!tepkimeler.contains(elde),
                 qPrintable(QStringLiteral("%1 and %2: \"%3\"").arg(tepkimeler.value(elde)).arg(z).arg(elde)));
        tepkimeler.insert(elde, z);
    }
}

// Hydrogen serves mostly ammonia and refining and is made from natural gas
// and water; it is not mined, and balloons are filled with helium.
void TestKullanimlar::hidrojen()
{
    const KullanimKaydi kayit = kullanimKaydi(1);
    QCOMPARE(q(kayit.kullanimAlani), QStringLiteral("Amonyak yapımında ve petrol arıtımında."));
    QCOMPARE(q(kayit.eldeEdilis), QStringLiteral("Doğal gazdan ve su elektroliz edilerek."));
}

// One term for one thing, and no word a student reads as another: "fosfor"
// is the element, not a screen's glowing coat.
void TestKullanimlar::terimler_data()
{
    QTest::addColumn<QString>("eski");
    QTest::newRow("electrolysis") << "elektrolizlenerek";
    QTest::newRow("distillation") << "Sıvılaştırılmış hava damıtılarak";
    QTest::newRow("catalytic converter") << "Taşıt katalizör";
    QTest::newRow("phosphor") << "fosforlarında";
    QTest::newRow("mined hydrogen") << "Maden, petrol ve gaz yataklarından";
}

void TestKullanimlar::terimler()
{
    QFETCH(QString, eski);
    for (int z = 1; z <= kullanimSayisi; ++z) {
        const KullanimKaydi kayit = kullanimKaydi(z);
        for (const std::string_view metin : {kayit.kullanimAlani, kayit.eldeEdilis})
            QVERIFY2(!q(metin).contains(eski, Qt::CaseInsensitive), qPrintable(QString::number(z) + ": " + q(metin)));
    }
}

// What a compound serves is said of the compound: potassium, calcium and
// barium metals are not fertiliser, cement or an X-ray meal.
void TestKullanimlar::bilesikKullanimi_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("ozne");
    QTest::newRow("K, fertiliser") << 19 << "Bileşikleri";
    QTest::newRow("Ca, cement") << 20 << "Bileşikleri";
    QTest::newRow("F, toothpaste") << 9 << "Bileşikleri";
    QTest::newRow("Ba, barium meal") << 56 << "Sülfatı";
    QTest::newRow("In, touch screens") << 49 << "Bileşiği";
}

void TestKullanimlar::bilesikKullanimi()
{
    QFETCH(int, z);
    QFETCH(QString, ozne);
    const QString metin = q(kullanimKaydi(z).kullanimAlani);
    QVERIFY2(metin.startsWith(ozne + QLatin1Char(' ')), qPrintable(metin));
}

void TestKullanimlar::tabloDisi()
{
    for (const int z : {-1, 0, kullanimSayisi + 1}) {
        const KullanimKaydi kayit = kullanimKaydi(z);
        QVERIFY(kayit.kullanimAlani.empty());
        QVERIFY(kayit.eldeEdilis.empty());
    }
}

// Every record of the element table carries its element's two texts.
void TestKullanimlar::kayitlardaGorunur()
{
    QVERIFY(elementSayisi <= kullanimSayisi);
    for (int z = 1; z <= elementSayisi; ++z) {
        const KullanimKaydi kayit = kullanimKaydi(z);
        QCOMPARE(q(elementler[z].KullanimAlani), q(kayit.kullanimAlani));
        QCOMPARE(q(elementler[z].EldeEdilis), q(kayit.eldeEdilis));
    }
}

QTEST_MAIN(TestKullanimlar)
#include "tst_kullanimlar.moc"
