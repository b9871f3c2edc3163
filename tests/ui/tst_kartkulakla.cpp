// SPDX-License-Identifier: GPL-3.0-or-later
// The element card by ear: what a screen reader says for the card and its
// values while their visible texts stay readable, the arrow keys that move
// from value to value and the key that reads the whole card.

#include "fixture.h"

#include "ui/controls/autosizelabel.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/etchedbox.h"
#include "ui/sabitu.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

class TestKartKulakla : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void degerlerinOkunusu_data();
    void degerlerinOkunusu();
    void altBaslikOkunusu();
    void yazininYeri_data();
    void yazininYeri();
    void kartinAdi();

    void oklarSekmeGibi();
    void basaVeSona_data();
    void basaVeSona();
    void kartiOkur();

private:
    // Runs `acikken` on the active card of atomNo.
    void kartta(int atomNo, const std::function<void()> &acikken);
};

namespace {

QLabel *etiket(const QString &ad)
{
    return sabitf->findChild<QLabel *>(ad);
}

QString odaktakininAdi()
{
    return sabitf->focusWidget() ? sabitf->focusWidget()->objectName() : QString();
}

} // namespace

void TestKartKulakla::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestKartKulakla::cleanupTestCase()
{
    programiKaldir();
}

void TestKartKulakla::kartta(int atomNo, const std::function<void()> &acikken)
{
    ModalGozcu gozcu;
    bool calisti = false;
    gozcu.acikken = [&](QDialog *p) {
        if (!etkinlestir(p))
            return;
        acikken();
        calisti = true;
    };
    sabitf->elementGoster(atomNo);
    QVERIFY2(calisti, "the card did not come up active");
}

void TestKartKulakla::degerlerinOkunusu_data()
{
    QTest::addColumn<int>("atomNo");
    QTest::addColumn<QString>("etiketAdi");
    QTest::addColumn<QString>("okunus");
    QTest::newRow("atomic mass") << 26 << "Label4"
                                 << "55,845 atomik kütle birimi";
    QTest::newRow("mass number") << 114 << "Label4"
                                 << "kütle numarası 289, en uzun ömürlü izotopu";
    QTest::newRow("density") << 26 << "Label11"
                             << "7,874 gram bölü santimetre küp";
    QTest::newRow("configuration") << 26 << "Label12"
                                   << "Argon dizilişi, 4s 2, 3d 6";
    QTest::newRow("class") << 26 << "Label9"
                           << "Geçiş Elementleri";
    QTest::newRow("atomic number") << 26 << "Label1"
                                   << "26";
}

// Each value is heard in its spoken form, while the text on the card stays
// the text assistive technology reads from it (a braille display shows that).
void TestKartKulakla::degerlerinOkunusu()
{
    QFETCH(int, atomNo);
    QFETCH(QString, etiketAdi);
    QFETCH(QString, okunus);
    QString ad, yazi, gorunen;
    kartta(atomNo, [&] {
        QLabel *deger = etiket(etiketAdi);
        QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(deger);
        ad = arayuz->text(QAccessible::Name);
        gorunen = deger->text();
        if (QAccessibleTextInterface *metin = arayuz->textInterface())
            yazi = metin->text(0, metin->characterCount());
    });
    QCOMPARE(ad, okunus);
    QVERIFY(!gorunen.isEmpty());
    QCOMPARE(yazi, gorunen);
}

// A caption is heard with its abbreviations written out and read as shown.
void TestKartKulakla::altBaslikOkunusu()
{
    auto *altBaslik = sabitf->findChild<CaptionBox *>(QStringLiteral("StaticText5"));
    QVERIFY(altBaslik);
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(altBaslik);
    QCOMPARE(arayuz->text(QAccessible::Name), QStringLiteral("Proton ve elektron sayısı"));
    QVERIFY(arayuz->textInterface());
    QCOMPARE(arayuz->textInterface()->text(0, arayuz->textInterface()->characterCount()),
             QStringLiteral("Prt.ve Elek.Sayısı "));
}

void TestKartKulakla::yazininYeri_data()
{
    QTest::addColumn<QString>("ad");
    QTest::newRow("value, from the left") << "Label4";
    QTest::newRow("caption, from the right") << "StaticText3";
}

// Each character's place, as a magnifier or a braille display's routing asks
// for it, lies on the card where the label shows its text, and leads back to
// that character.
void TestKartKulakla::yazininYeri()
{
    QFETCH(QString, ad);
    QStringList sorunlar;
    kartta(26, [&] {
        QLabel *gosteren = etiket(ad);
        QAccessibleTextInterface *yazi = QAccessible::queryAccessibleInterface(gosteren)->textInterface();
        const QRect alan(gosteren->mapToGlobal(QPoint(0, 0)), gosteren->size());
        const int genislik = gosteren->fontMetrics().horizontalAdvance(gosteren->text());
        const QRect ilk = yazi->characterRect(0), son = yazi->characterRect(yazi->characterCount() - 1);
        if (!alan.contains(ilk) || !alan.contains(son))
            sorunlar << "outside the label";
        // A right-aligned caption ends at the label's right edge, a value starts at its left.
        const bool sagaYasli = gosteren->alignment() & Qt::AlignRight;
        if (sagaYasli ? std::abs(son.right() - (alan.right() - 1)) > 2 : ilk.left() != alan.left())
            sorunlar << "not where the text stands";
        if (son.right() - ilk.left() + 1 > genislik + 1 || son.right() - ilk.left() + 1 < genislik - 2)
            sorunlar << "not as wide as the text";
        for (int konum = 0; konum < yazi->characterCount(); ++konum) {
            if (yazi->offsetAtPoint(yazi->characterRect(konum).center()) != konum)
                sorunlar << QStringLiteral("character %1 not found at its place").arg(konum);
        }
    });
    QCOMPARE(sorunlar.join("; "), QString());
}

// The card is announced by the element it shows; its title bar keeps the
// program's title.
void TestKartKulakla::kartinAdi()
{
    QStringList adlar, basliklar;
    for (int atomNo : {26, 2}) {
        kartta(atomNo, [&] {
            adlar << QAccessible::queryAccessibleInterface(sabitf)->text(QAccessible::Name);
            basliklar << sabitf->windowTitle();
        });
    }
    QCOMPARE(adlar, (QStringList{"Demir kartı", "Helyum kartı"}));
    QCOMPARE(basliklar, (QStringList{cetvelf->windowTitle(), cetvelf->windowTitle()}));
}

// From the name and from every value, Down goes where Tab goes and Up where
// Shift+Tab goes.
void TestKartKulakla::oklarSekmeGibi()
{
    QStringList sekmeyle, oklarla, geriSekmeyle, yukariyla;
    kartta(26, [&] {
        QList<QWidget *> duraklar{sabitf->Label2};
        for (QWidget *w : sabitf->GroupBox1->findChildren<AutoSizeLabel *>())
            duraklar << w;
        for (QWidget *durak : duraklar) {
            const auto git = [&](Qt::Key tus, Qt::KeyboardModifiers degistirici, QStringList &nereye) {
                durak->setFocus();
                QTest::keyClick(durak, tus, degistirici);
                nereye << durak->objectName() + " -> " + odaktakininAdi();
            };
            git(Qt::Key_Tab, Qt::NoModifier, sekmeyle);
            git(Qt::Key_Down, Qt::NoModifier, oklarla);
            git(Qt::Key_Tab, Qt::ShiftModifier, geriSekmeyle);
            git(Qt::Key_Up, Qt::NoModifier, yukariyla);
        }
    });
    QVERIFY(sekmeyle.contains("Label2 -> Label1"));
    QCOMPARE(oklarla, sekmeyle);
    QCOMPARE(yukariyla, geriSekmeyle);
}

void TestKartKulakla::basaVeSona_data()
{
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<int>("tus");
    QTest::addColumn<QString>("varis");
    QTest::newRow("End from the name") << "Label2" << int(Qt::Key_End) << "Label15";
    QTest::newRow("End from a value") << "Label9" << int(Qt::Key_End) << "Label15";
    QTest::newRow("Home from the last value") << "Label15" << int(Qt::Key_Home) << "Label2";
    QTest::newRow("Home from the right column") << "Label5" << int(Qt::Key_Home) << "Label2";
    QTest::newRow("Home on the name") << "Label2" << int(Qt::Key_Home) << "Label2";
}

// Home goes to the element's name, End to the last value, "Kullanım Alanı".
void TestKartKulakla::basaVeSona()
{
    QFETCH(QString, baslangic);
    QFETCH(int, tus);
    QFETCH(QString, varis);
    QString odakta;
    kartta(26, [&] {
        etiket(baslangic)->setFocus();
        QTest::keyClick(etiket(baslangic), Qt::Key(tus));
        odakta = odaktakininAdi();
    });
    QCOMPARE(odakta, varis);
}

// Space has the whole card read: an object named with its name and every
// row that holds a value, caption before value, comes up for the screen
// reader to be sent to. Pressed again, another one does, as a screen reader
// does not read again the object it is on. The keyboard focus stays on the
// value.
void TestKartKulakla::kartiOkur()
{
    QStringList okunanlar;
    QList<QWidget *> okuyucular;
    QString odakta;
    kartta(26, [&] {
        sabitf->Label9->setFocus();
        sabitf->Label15->setText(QString()); // a row without a value
        sabitf->Label15->setAccessibleName(QString());
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(sabitf->Label9, Qt::Key_Space);
            for (QWidget *w : sabitf->findChildren<QWidget *>()) {
                QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(w);
                if (w->isVisible() && arayuz->text(QAccessible::Name).startsWith("Demir kartı")) {
                    okuyucular << w;
                    okunanlar << arayuz->text(QAccessible::Name);
                }
            }
        }
        odakta = odaktakininAdi();
    });
    QCOMPARE(okunanlar.size(), 2);
    QVERIFY(okuyucular[0] != okuyucular[1]);
    QCOMPARE(okunanlar[0], okunanlar[1]);
    const QString &okunan = okunanlar[0];
    QVERIFY2(okunan.startsWith(
                 "Demir kartı. Atom Numarası 26. Sembol Fe. Atomik Yığın 55,845 atomik kütle birimi. "
                 "Sınıfı Geçiş Elementleri. Proton ve elektron sayısı 26. Nötron Sayısı 30, demir elli altı "
                 "izotopu. Yoğunluk 7,874 gram bölü santimetre küp. Katman Dizilimi 2, 8, 14, 2. Elektron Dizilişi "
                 "Argon dizilişi, 4s 2, 3d 6. "
                 "Erime Noktası 15"),
             qPrintable(okunan));
    QVERIFY2(okunan.contains(". Elde Ediliş Şekli ") && !okunan.contains("Kullanım Alanı"), qPrintable(okunan));
    QVERIFY2(!okunan.contains(".."), qPrintable(okunan));
    QCOMPARE(odakta, QStringLiteral("Label9"));

    // Closed while read and opened for another element: nothing of iron is
    // left for a screen reader to find.
    QStringList kalanlar;
    kartta(2, [&] {
        for (QWidget *w : sabitf->findChildren<QWidget *>()) {
            if (w->isVisible() && QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).contains("Demir"))
                kalanlar << w->objectName();
        }
    });
    QCOMPARE(kalanlar, QStringList());
}

QTEST_MAIN(TestKartKulakla)
#include "tst_kartkulakla.moc"
