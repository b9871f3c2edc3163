// What assistive technology reads from each window: every button has a name,
// every tool tip begins its description, and the custom-painted controls
// name what they show.

#include "fixture.h"

#include "ui/about.h"
#include "ui/controls/cellbutton.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"

#include <QAccessible>
#include <QTest>

class TestErisilebilirlik : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        programiKur();
        cetvelf->show();
        QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
    }
    void cleanupTestCase() { programiKaldir(); }

    void pencereler_data();
    void pencereler();
    void ozelCizilenler_data();
    void ozelCizilenler();
};

namespace {

QString denetle(QWidget *pencere)
{
    QStringList sorunlar;
    for (QWidget *w : pencere->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(pencere))
            continue;
        QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(w);
        if (!arayuz) {
            sorunlar << w->objectName() + ": no accessible interface";
            continue;
        }
        if (arayuz->role() == QAccessible::Button && arayuz->text(QAccessible::Name).trimmed().isEmpty())
            sorunlar << w->objectName() + ": a button without a name";
        if (!w->toolTip().isEmpty() && !arayuz->text(QAccessible::Description).startsWith(w->toolTip()))
            sorunlar << w->objectName() + ": tool tip not given as description";
    }
    return sorunlar.join(QLatin1String("; "));
}

} // namespace

void TestErisilebilirlik::pencereler_data()
{
    QTest::addColumn<QString>("pencere");
    QTest::newRow("main") << "cetvelf";
    QTest::newRow("card") << "sabitf";
    QTest::newRow("class") << "grupf";
    QTest::newRow("about") << "AboutF";
}

void TestErisilebilirlik::pencereler()
{
    QFETCH(QString, pencere);
    if (pencere == "cetvelf") {
        QCOMPARE(denetle(cetvelf), QString());
        return;
    }
    ModalGozcu gozcu;
    QString sorunlar = "not shown";
    gozcu.acikken = [&](QDialog *p) { sorunlar = denetle(p); };
    if (pencere == "sabitf")
        sabitf->elementGoster(26);
    else if (pencere == "grupf")
        grupf->sinifGoster("Alkali Metaller");
    else
        AboutF->ShowModal();
    QCOMPARE(sorunlar, QString());
}

void TestErisilebilirlik::ozelCizilenler_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("beklenen");
    QTest::addColumn<int>("rol");
    QTest::newRow("iron cell") << "RxSpeedButton26" << "26 Fe" << int(QAccessible::Button);
    QTest::newRow("thallium cell") << "RxSpeedButton81" << "81 TI" << int(QAccessible::Button);
    QTest::newRow("close button") << "RoundButton1" << "Kapat" << int(QAccessible::Button);
    QTest::newRow("logo") << "RxGIFAnimator1" << "Logo" << int(QAccessible::Button);
    QTest::newRow("status bar") << "StatusBar1" << "ZENTORA" << -1;
}

void TestErisilebilirlik::ozelCizilenler()
{
    QFETCH(QString, ad);
    QFETCH(QString, beklenen);
    QFETCH(int, rol);
    auto *w = cetvelf->findChild<QWidget *>(ad);
    QVERIFY2(w, qPrintable(ad));
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(w);
    QVERIFY(arayuz);
    QCOMPARE(arayuz->text(QAccessible::Name), beklenen);
    if (rol >= 0)
        QCOMPARE(int(arayuz->role()), rol);
}

QTEST_MAIN(TestErisilebilirlik)
#include "tst_erisilebilirlik.moc"
