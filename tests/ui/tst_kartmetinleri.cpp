// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the element table fits on the element card. A value label is
// as wide as its text in the card's own font; it must end inside the value
// area's frame (right column) or before the right column's caption boxes
// (left column), with a little room to spare, and the element's name must fit
// its header. The texts are measured on the real card, filled as a cell click
// fills it.

#include "fixture.h"

#include "data/elementler.h"
#include "data/kullanimlar.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/etchedbox.h"
#include "ui/gorunum.h"
#include "ui/sabitu.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>

namespace {

// The value area's etched frame is two lines wide; a value keeps this much
// room before it, or before the next column, so that it never touches them.
constexpr int cerceveKalinligi = 2;
constexpr int bosluk = 4;

// The left edge of the right column's caption boxes.
int sagSutununSolu()
{
    int sol = sabitf->GroupBox1->width();
    for (CaptionBox *kutu : sabitf->GroupBox1->findChildren<CaptionBox *>())
        if (kutu->x() > sabitf->GroupBox1->width() / 3)
            sol = std::min(sol, kutu->x());
    return sol;
}

// Where a value label at x must end at the latest (its last pixel column).
int sonSutun(int x)
{
    const int sagSutun = sagSutununSolu();
    const int sinir = x < sagSutun ? sagSutun : sabitf->GroupBox1->width() - cerceveKalinligi;
    return sinir - bosluk - 1;
}

// The width of a label's text as drawn: the label's own size, and no less
// than the font's advance of the text.
int genislik(const QLabel *etiket)
{
    return std::max(etiket->width(), QFontMetrics(etiket->font()).horizontalAdvance(etiket->text()));
}

// The value labels that run past their room on the shown card, as
// "Label14 \"text\" ends at 640, may end at 634".
QStringList tasanlar()
{
    QStringList liste;
    for (AutoSizeLabel *etiket : sabitf->GroupBox1->findChildren<AutoSizeLabel *>()) {
        if (etiket->text().isEmpty())
            continue;
        const int son = etiket->x() + genislik(etiket) - 1;
        if (son > sonSutun(etiket->x()))
            liste << QStringLiteral("%1 \"%2\" ends at %3, may end at %4")
                         .arg(etiket->objectName(), etiket->text())
                         .arg(son)
                         .arg(sonSutun(etiket->x()));
    }
    const int ad = QFontMetrics(sabitf->Label2->font()).horizontalAdvance(sabitf->Label2->text());
    if (ad > sabitf->Label2->width() - 2 * bosluk)
        liste << QStringLiteral("Label2 \"%1\" is %2 wide").arg(sabitf->Label2->text()).arg(ad);
    return liste;
}

} // namespace

class TestKartMetinleri : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void olcuSiniri();
    void degerlerSigar_data();
    void degerlerSigar();
    void kullanimlarTamBoyda_data();
    void kullanimlarTamBoyda();
    void sayilarVirgullu();
};

void TestKartMetinleri::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestKartMetinleri::cleanupTestCase()
{
    programiKaldir();
}

// The measure itself: a text too long for the room even at the smallest
// size fails, one with room passes, in the right column as in the left. A
// text that would reach the frame in the card's font takes a smaller size.
void TestKartMetinleri::olcuSiniri()
{
    ModalGozcu gozcu;
    QStringList uzun, kisa, solUzun;
    int kucultulmus = 0;
    gozcu.acikken = [&](QDialog *) {
        const QString eski = sabitf->Label14->text();
        const QFont kartYazisi = sabitf->Label14->font();
        const int sagAlan = sabitf->GroupBox1->width() - sabitf->Label14->x();
        QString metin = QStringLiteral("W");
        while (QFontMetrics(kartYazisi).horizontalAdvance(metin) < sagAlan - cerceveKalinligi)
            metin += QLatin1Char('W');
        sabitf->Label14->setText(metin);
        kucultulmus = kartYazisi.pixelSize() - sabitf->Label14->font().pixelSize();
        QVERIFY(tasanlar().isEmpty());
        sabitf->Label14->setText(metin.repeated(3));
        uzun = tasanlar();
        sabitf->Label14->setText(QStringLiteral("Henri Moissan (Fransız)"));
        kisa = tasanlar();
        sabitf->Label14->setText(eski);

        const QString solEski = sabitf->Label9->text();
        sabitf->Label9->setText(QStringLiteral("Lantanitler (Nadir bulunuyor.) ve daha fazlası").repeated(2));
        solUzun = tasanlar();
        sabitf->Label9->setText(solEski);
    };
    sabitf->elementGoster(9);
    QVERIFY(kucultulmus > 0);
    QCOMPARE(sabitf->Label14->font().pixelSize(), 11);
    QCOMPARE(uzun.size(), 1);
    QVERIFY(uzun.first().startsWith(QLatin1String("Label14")));
    QCOMPARE(kisa, QStringList());
    QCOMPARE(solUzun.size(), 1);
    QVERIFY(solUzun.first().startsWith(QLatin1String("Label9")));
}

void TestKartMetinleri::degerlerSigar_data()
{
    QTest::addColumn<int>("z");
    for (int z = 1; z <= elementSayisi; ++z)
        QTest::addRow("%d %s", z, elementler[z].Sembol.c_str()) << z;
}

void TestKartMetinleri::degerlerSigar()
{
    QFETCH(int, z);
    ModalGozcu gozcu;
    QStringList tasan{QStringLiteral("<card not shown>")};
    QString dolan;
    gozcu.acikken = [&](QDialog *) {
        tasan = tasanlar();
        dolan = sabitf->Label14->text();
    };
    sabitf->elementGoster(z);
    QCOMPARE(dolan, metin(elementler[z].BulusuYapan)); // the card held this record
    QVERIFY2(tasan.isEmpty(), qPrintable(tasan.join(QLatin1String("; "))));
}

void TestKartMetinleri::kullanimlarTamBoyda_data()
{
    QTest::addColumn<int>("z");
    for (int z = 1; z <= kullanimSayisi; ++z)
        QTest::addRow("%d", z) << z;
}

// An element's area of use and way of obtaining stand in the card's right
// column at the card's own size, not a smaller one, in the faces that share
// the card font's measures. The texts go on the shown card even for the
// numbers the element table has no record for yet.
void TestKartMetinleri::kullanimlarTamBoyda()
{
    QFETCH(int, z);
    const KullanimKaydi kayit = kullanimKaydi(z);
    ModalGozcu gozcu;
    QString yuz;
    int kartBoyu = 0;
    int kullanimBoyu = 0;
    int eldeBoyu = 0;
    QStringList tasan{QStringLiteral("<card not shown>")};
    gozcu.acikken = [&](QDialog *) {
        kartBoyu = sabitf->Label14->font().pixelSize();
        yuz = QFontInfo(sabitf->Label14->font()).family();
        sabitf->Label15->setText(metin(kayit.kullanimAlani));
        sabitf->Label16->setText(metin(kayit.eldeEdilis));
        kullanimBoyu = sabitf->Label15->font().pixelSize();
        eldeBoyu = sabitf->Label16->font().pixelSize();
        tasan = tasanlar();
    };
    sabitf->elementGoster(1);
    QVERIFY2(tasan.isEmpty(), qPrintable(tasan.join(QLatin1String("; "))));
    if (!QStringList{"Liberation Sans", "Arimo", "Nimbus Sans"}.contains(yuz))
        QSKIP(qPrintable(QStringLiteral("the card is drawn in %1, wider than its own face").arg(yuz)));
    QCOMPARE(kartBoyu, 11);
    QVERIFY2(kullanimBoyu == kartBoyu,
             qPrintable(QStringLiteral("%1 px: %2").arg(kullanimBoyu).arg(metin(kayit.kullanimAlani))));
    QVERIFY2(eldeBoyu == kartBoyu, qPrintable(QStringLiteral("%1 px: %2").arg(eldeBoyu).arg(metin(kayit.eldeEdilis))));
}

// The card's figures are written as Turkish writes numbers.
void TestKartMetinleri::sayilarVirgullu()
{
    ModalGozcu gozcu;
    QStringList gorulen;
    gozcu.acikken = [&](QDialog *) {
        gorulen = {sabitf->Label11->text(), sabitf->Label4->text(), sabitf->Label5->text()};
    };
    sabitf->elementGoster(1);
    QCOMPARE(gorulen, (QStringList{"0,08988 g/L", "1,00794 akb", "-259,14 °C (14,01 K; -434,45 °F)"}));
}

QTEST_MAIN(TestKartMetinleri)
#include "tst_kartmetinleri.moc"
