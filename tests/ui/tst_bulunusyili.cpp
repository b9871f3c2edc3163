// SPDX-License-Identifier: GPL-3.0-or-later
// The view "Bulunuş yılı": the elements known in a chosen year.

#include "fixture.h"

#include "data/hucreler.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/choicebutton.h"
#include "ui/controls/klavyeimleci.h"
#include "ui/hucreler.h"

#include <QAccessible>
#include <QDate>
#include <QInputDialog>
#include <QMenu>

namespace {

QColor karoRengi(const QImage &ekran, int atomNo)
{
    const HucreKaydi &h = hucreler[size_t(atomNo - 1)];
    return ekran.pixelColor(hucreSol(h.Sutun) - 1, hucreUst(h.Satir) + hucreBoyu / 2);
}

const QColor soluk(0xE4, 0xE4, 0xE4);
const QColor yeni(0xFF, 0xD7, 0x00);

void yilListesindenSec(int i)
{
    QTimer::singleShot(0, [i] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menu->setActiveAction(menu->actions().value(i));
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QTest::keyClick(cetvelf, Qt::Key_Y, Qt::AltModifier);
}

} // namespace

class TestBulunusYili : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void halaDonus(); // first, before a key shows the keyboard cursor's mark
    void mendeleyevinYili();
    void buYilTaninanlar();
    void kendiYili();

private:
    QImage baslangic;
};

void TestBulunusYili::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
    QVERIFY(etkinlestir(cetvelf));
    baslangic = cetvelf->grab().toImage();
}

void TestBulunusYili::cleanupTestCase()
{
    programiKaldir();
}

void TestBulunusYili::cleanup()
{
    cetvelf->renklendirmeSec(Renklendirme::Hal);
}

// 1869: gallium, one of Mendeleyev's gaps, is faded; iron keeps its state's colour.
void TestBulunusYili::mendeleyevinYili()
{
    cetvelf->renklendirmeSec(Renklendirme::BulunusYili);
    cetvelf->yilSec(1869);
    QVERIFY(cetvelf->ComboBox3->isVisible());
    QVERIFY(!cetvelf->ComboBox2->isVisible());
    QCOMPARE(cetvelf->StaticText37->text(), QStringLiteral("1869: 63 element biliniyordu"));
    const QImage ekran = cetvelf->grab().toImage();
    QCOMPARE(karoRengi(ekran, 31), soluk);
    QCOMPARE(karoRengi(ekran, 26), QColor::fromRgb(halRengi(Hal::Kati)));
    QCOMPARE(cetvelf->hucre(31)->accessibleDescription(),
             QStringLiteral("Galyum, 1869 yılında henüz bilinmiyordu, ") + metin(hucreYeri(hucreler[30])));
    QVERIFY(cetvelf->hucre(26)->accessibleDescription().startsWith(
        QStringLiteral("Demir, antik çağlardan beri biliniyor, ")));
}

// An element recognised in the year stands out, and the ear hears its name.
void TestBulunusYili::buYilTaninanlar()
{
    cetvelf->renklendirmeSec(Renklendirme::BulunusYili);
    QTest::keyClicks(cetvelf, QStringLiteral("fe"));
    cetvelf->yilSec(1875);
    QCOMPARE(karoRengi(cetvelf->grab().toImage(), 31), yeni);
    QCOMPARE(cetvelf->imlec->hedef(), cetvelf->hucre(26));
    QCOMPARE(QAccessible::queryAccessibleInterface(cetvelf->hucre(26))->text(QAccessible::Description),
             QStringLiteral("1875: 64 element biliniyordu; bu yıl tanınan: galyum. ")
                 + cetvelf->hucre(26)->accessibleDescription());
}

// "Başka bir yıl…" asks for a year up to this one; the noble gases of 1898 stand out.
void TestBulunusYili::kendiYili()
{
    cetvelf->renklendirmeSec(Renklendirme::BulunusYili);
    ModalGozcu gozcu;
    gozcu.acikken = [](QDialog *p) {
        auto *soru = qobject_cast<QInputDialog *>(p);
        QVERIFY(soru);
        QCOMPARE(soru->intMaximum(), QDate::currentDate().year());
        soru->setIntValue(1898);
        soru->accept();
    };
    yilListesindenSec(int(cetvelf->ComboBox3->secenekler().size()) - 1);
    QTRY_COMPARE(cetvelf->yil(), 1898);
    QCOMPARE(cetvelf->ComboBox3->seciliMetin(), QStringLiteral("1898"));
    const QImage ekran = cetvelf->grab().toImage();
    for (const int n : {10, 36, 54})
        QCOMPARE(karoRengi(ekran, n), yeni);
}

// Out of the view, the year's controls go and the table is the table's own.
void TestBulunusYili::halaDonus()
{
    cetvelf->renklendirmeSec(Renklendirme::BulunusYili);
    cetvelf->renklendirmeSec(Renklendirme::Hal);
    QVERIFY(!cetvelf->ComboBox3->isVisible());
    QVERIFY(!cetvelf->StaticText37->isVisible());
    QCOMPARE(cetvelf->grab().toImage(), baslangic);
}

QTEST_MAIN(TestBulunusYili)
#include "tst_bulunusyili.moc"
