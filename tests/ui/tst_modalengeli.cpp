// SPDX-License-Identifier: GPL-3.0-or-later
// While a modal window is up, nothing of the windows below it can be worked:
// not by assistive technology's "Press" action, not by a programmatic
// click, not by their keys. No window opens, nothing closes, no second modal
// loop runs and the program goes on.

#include "fixture.h"

#include "ui/about.h"
#include "ui/controls/buttonbar.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"

#include "ui/controls/captionbox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

class TestModalEngeli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void altPencereyeUlasilmaz_data();
    void altPencereyeUlasilmaz();
    void ustPencereCalisir();
};

namespace {

// The windows that a test opens, bottom to top.
enum class Yigin { Kart, Sinif, KartVeSinif, Hakkinda };

QString yiginAdi(Yigin y)
{
    switch (y) {
    case Yigin::Kart: return "card";
    case Yigin::Sinif: return "class";
    case Yigin::KartVeSinif: return "class over card";
    case Yigin::Hakkinda: return "about";
    }
    return {};
}

QStringList acilacaklar(Yigin y)
{
    switch (y) {
    case Yigin::Kart: return {"sabitf"};
    case Yigin::Sinif: return {"grupf"};
    case Yigin::KartVeSinif: return {"sabitf", "grupf"};
    case Yigin::Hakkinda: return {"AboutF"};
    }
    return {};
}

QWidget *kontrol(const QString &ad)
{
    if (ad == "card Kapat")
        return sabitf->ToolButton1;
    if (ad == "card Ayrıntı")
        return sabitf->ToolButton2;
    return cetvelf->findChild<QWidget *>(ad);
}

// Works a control as assistive technology does, then as a program does.
void calistir(QWidget *w)
{
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(w);
    QVERIFY(arayuz && arayuz->actionInterface());
    QVERIFY(arayuz->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    arayuz->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(250); // a button's Press clicks it 100 ms later
    if (auto *dugme = qobject_cast<QAbstractButton *>(w))
        dugme->click();
    else
        qobject_cast<CaptionBox *>(w)->click();
}

// What the windows show, to see that nothing of it changed.
QString durum()
{
    return QStringList{cetvelf->isVisible() ? "main shown" : "main hidden", sabitf->Label1->text(),
                       sabitf->Label2->text(), grupf->Label1->text(), grupf->metinAlani()->toPlainText().left(40)}
        .join(" | ");
}

} // namespace

Q_DECLARE_METATYPE(Yigin)

void TestModalEngeli::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestModalEngeli::cleanupTestCase()
{
    programiKaldir();
}

void TestModalEngeli::init()
{
    // A nested or recursive display of a modal window is the fault looked for.
    QTest::failOnWarning(QRegularExpression("Recursive call"));
}

void TestModalEngeli::altPencereyeUlasilmaz_data()
{
    QTest::addColumn<Yigin>("yigin");
    QTest::addColumn<QString>("hedef");
    const QStringList anaPencere{"RxSpeedButton1", "RxSpeedButton26", "StaticText3", "StaticText11",
                                 "StaticText12",   "RxGIFAnimator1",  "RoundButton1"};
    for (const Yigin y : {Yigin::Kart, Yigin::Sinif, Yigin::KartVeSinif, Yigin::Hakkinda})
        for (const QString &ad : anaPencere)
            QTest::newRow(qPrintable(yiginAdi(y) + ", " + ad)) << y << ad;
    QTest::newRow("class over card, card Kapat") << Yigin::KartVeSinif << "card Kapat";
    QTest::newRow("class over card, card Ayrıntı") << Yigin::KartVeSinif << "card Ayrıntı";
    QTest::newRow("class over card, card keys") << Yigin::KartVeSinif << "card keys";
    for (const Yigin y : {Yigin::Kart, Yigin::Sinif, Yigin::Hakkinda})
        QTest::newRow(qPrintable(yiginAdi(y) + ", main keys")) << y << "main keys";
}

void TestModalEngeli::altPencereyeUlasilmaz()
{
    QFETCH(Yigin, yigin);
    QFETCH(QString, hedef);
    const QStringList beklenen = acilacaklar(yigin);
    QDialog *ustteki = beklenen.last() == "sabitf" ? static_cast<QDialog *>(sabitf)
        : beklenen.last() == "grupf"               ? static_cast<QDialog *>(grupf)
                                                   : static_cast<QDialog *>(AboutF);

    ModalGozcu gozcu;
    QString once, sonra;
    bool ustAcikKaldi = false;
    gozcu.acikken = [&](QDialog *p) {
        if (p != ustteki) {
            sabitf->Ayrinti->trigger(); // the class window over the card
            return;
        }
        once = durum();
        if (hedef == "main keys") {
            cetvelf->kapat->trigger();
            for (const Qt::Key tus : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Space})
                QTest::keyClick(cetvelf, tus);
            QTest::keyClicks(cetvelf, "26");
        } else if (hedef == "card keys") {
            sabitf->Ayrinti->trigger();
            sabitf->kapat->trigger();
        } else {
            calistir(kontrol(hedef));
        }
        QTest::qWait(50);
        sonra = durum();
        ustAcikKaldi = p->isVisible() && QApplication::activeModalWidget() == p;
    };
    if (yigin == Yigin::Kart || yigin == Yigin::KartVeSinif)
        sabitf->elementGoster(26);
    else if (yigin == Yigin::Sinif)
        grupf->sinifGoster("Halojenler");
    else
        AboutF->ShowModal();

    QCOMPARE(gozcu.gosterilenler, beklenen);
    QVERIFY(!once.isEmpty());
    QCOMPARE(sonra, once);
    QVERIFY(ustAcikKaldi);
    QVERIFY(cetvelf->isVisible());
}

// The guard holds only under a modal window: on top, the same paths work.
void TestModalEngeli::ustPencereCalisir()
{
    ModalGozcu gozcu;
    gozcu.acikken = [](QDialog *p) {
        if (p == sabitf)
            calistir(sabitf->ToolButton2); // opens the class window twice, one after the other
    };
    calistir(cetvelf->StaticText11);
    QCOMPARE(gozcu.gosterilenler, (QStringList{"grupf", "grupf"}));
    QCOMPARE(grupf->Label1->text(), QString("Halojenler"));

    gozcu.gosterilenler.clear();
    calistir(cetvelf->findChild<QWidget *>("RxSpeedButton26"));
    QCOMPARE(gozcu.gosterilenler, (QStringList{"sabitf", "grupf", "grupf", "sabitf", "grupf", "grupf"}));
    QCOMPARE(sabitf->Label1->text(), QString("26"));
}

QTEST_MAIN(TestModalEngeli)
#include "tst_modalengeli.moc"
