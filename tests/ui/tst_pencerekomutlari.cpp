// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' commands: their keys (Esc, F5, ...), which a screen reader
// hears first and may hold back, run once however long they are held; and
// the Press actions of assistive technology, which answer before the window
// they open runs.

#include "fixture.h"

#include "ui/about.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"

#include "ui/cetvelu.h"
#include "ui/controls/buttonbar.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

class TestPencereKomutlari : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void komutTusu_data();
    void komutTusu();
    void basmaEylemiHemenDoner_data();
    void basmaEylemiHemenDoner();
};

namespace {

// What a screen reader does with a key it takes for itself (its learn mode,
// its pass-through): the toolkit's accessibility bridge hands it every key
// press the window system reports, and the press goes no further.
class TusuTutanOkuyucu : public QObject {
public:
    TusuTutanOkuyucu() { qApp->installEventFilter(this); }
    ~TusuTutanOkuyucu() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *olay) override
    {
        return olay->type() == QEvent::KeyPress && olay->spontaneous();
    }
};

enum class Basis { Bir, OkuyucuTutar, BasiliTutulur };

QWidget *pencereAdli(const QString &ad)
{
    for (QWidget *pencere : QApplication::topLevelWidgets())
        if (pencere->objectName() == ad)
            return pencere;
    return nullptr;
}

// Presses the key in the window as the window system reports it: once, or
// held down so that the keyboard repeats it three times.
void tusaBas(QWidget *pencere, Qt::Key tus, Qt::KeyboardModifiers degistiriciler, bool basiliTut)
{
    QWindow *w = pencere->windowHandle();
    QTest::simulateEvent(w, true, tus, degistiriciler, QString(), false);
    for (int i = 0; basiliTut && i < 3; ++i)
        QTest::simulateEvent(w, true, tus, degistiriciler, QString(), true);
    QTest::simulateEvent(w, false, tus, degistiriciler, QString(), false);
}

} // namespace

void TestPencereKomutlari::initTestCase()
{
    programiKur();
}

void TestPencereKomutlari::cleanupTestCase()
{
    programiKaldir();
}

void TestPencereKomutlari::komutTusu_data()
{
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<int>("tus");
    QTest::addColumn<int>("degistiriciler");
    QTest::addColumn<QString>("komut");
    QTest::addColumn<Basis>("basis");
    QTest::addColumn<int>("calisma");

    struct Komut {
        const char *pencere, *tusAdi;
        Qt::Key tus;
        Qt::KeyboardModifiers degistiriciler;
        const char *komut;
    };
    const Komut komutlar[] = {
        {"cetvelf", "Esc", Qt::Key_Escape, Qt::NoModifier, "kapat"},
        {"sabitf", "Esc", Qt::Key_Escape, Qt::NoModifier, "kapat"},
        {"sabitf", "F5", Qt::Key_F5, Qt::NoModifier, "Ayrinti"},
        {"grupf", "Esc", Qt::Key_Escape, Qt::NoModifier, "kapat"},
        {"AboutF", "Esc", Qt::Key_Escape, Qt::NoModifier, "kapat"},
        {"cetvelf", "F1", Qt::Key_F1, Qt::NoModifier, "yardimKomutu"},
        {"sabitf", "F1", Qt::Key_F1, Qt::NoModifier, "yardimKomutu"},
        {"grupf", "F1", Qt::Key_F1, Qt::NoModifier, "yardimKomutu"},
        {"AboutF", "F1", Qt::Key_F1, Qt::NoModifier, "yardimKomutu"},
    };
    for (const Komut &k : komutlar) {
        const auto satir = [&](const char *nasil, Basis basis, int calisma) {
            QTest::addRow("%s, %s, %s", k.pencere, k.tusAdi, nasil)
                << QString::fromLatin1(k.pencere) << int(k.tus) << int(k.degistiriciler) << QString::fromLatin1(k.komut)
                << basis << calisma;
        };
        satir("pressed", Basis::Bir, 1);
        satir("held back by the screen reader", Basis::OkuyucuTutar, 0);
        satir("held down", Basis::BasiliTutulur, 1);
    }
}

void TestPencereKomutlari::komutTusu()
{
    QFETCH(QString, pencere);
    QFETCH(int, tus);
    QFETCH(int, degistiriciler);
    QFETCH(QString, komut);
    QFETCH(Basis, basis);
    QFETCH(int, calisma);

    QWidget *w = pencereAdli(pencere);
    QVERIFY(w);
    auto *eylem = w->findChild<QAction *>(komut);
    QVERIFY(eylem);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w); // keys go to the active window

    ModalGozcu gozcu; // closes what the command opens
    QSignalSpy calisan(eylem, &QAction::triggered);
    {
        std::unique_ptr<TusuTutanOkuyucu> okuyucu;
        if (basis == Basis::OkuyucuTutar)
            okuyucu = std::make_unique<TusuTutanOkuyucu>();
        tusaBas(w, Qt::Key(tus), Qt::KeyboardModifiers(degistiriciler), basis == Basis::BasiliTutulur);
    }
    QCOMPARE(calisan.count(), calisma);
    w->hide();
}

void TestPencereKomutlari::basmaEylemiHemenDoner_data()
{
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<QString>("kontrol");
    QTest::addColumn<QString>("acilan");
    QTest::newRow("a cell") << "cetvelf"
                            << "RxSpeedButton26"
                            << "sabitf";
    QTest::newRow("a group header with a class") << "cetvelf"
                                                 << "StaticText3"
                                                 << "grupf";
    QTest::newRow("the logo") << "cetvelf"
                              << "RxGIFAnimator1"
                              << "AboutF";
    QTest::newRow("the card's Ayrıntı") << "sabitf"
                                        << "ToolButton2"
                                        << "grupf";
}

// An assistive tool that presses a control waits for the action's answer:
// it comes before the window the control opens runs its own loop, and the
// window opens right after.
void TestPencereKomutlari::basmaEylemiHemenDoner()
{
    QFETCH(QString, pencere);
    QFETCH(QString, kontrol);
    QFETCH(QString, acilan);
    QWidget *w = pencereAdli(pencere);
    QVERIFY(w);
    auto *hedef = w->findChild<QWidget *>(kontrol);
    QVERIFY(hedef);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    ModalGozcu gozcu;
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(hedef);
    QVERIFY(arayuz && arayuz->actionInterface());
    arayuz->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(gozcu.gosterilenler, QStringList());
    QTRY_COMPARE(gozcu.gosterilenler, QStringList{acilan});
    if (w != cetvelf)
        w->hide();
}

QTEST_MAIN(TestPencereKomutlari)
#include "tst_pencerekomutlari.moc"
