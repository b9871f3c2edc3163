// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: F1 in each window opens the keys of that window, modal
// over it, in the class window's look; built the first time it is asked for.

#include "fixture.h"

#include "ui/about.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/buttonbar.h"
#include "ui/controls/captionpanel.h"
#include "ui/egilimu.h"
#include "ui/elektronu.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"
#include "ui/yardimu.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

class TestYardimf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void ilkIstenildigindeKurulur();
    void pencereninTuslari_data();
    void pencereninTuslari();
    void kapatmaYollari_data();
    void kapatmaYollari();
};

namespace {

QWidget *pencereAdli(const QString &ad)
{
    for (QWidget *pencere : QApplication::topLevelWidgets())
        if (pencere->objectName() == ad)
            return pencere;
    return nullptr;
}

// Presses F1 in the window as the window system reports it.
void yardimIste(QWidget *pencere)
{
    QApplication::setActiveWindow(pencere);
    QTest::keyClick(pencere->windowHandle(), Qt::Key_F1);
}

// What the help shows and where it stands, read while it is up.
struct Gorulen {
    bool ustte = false;
    QString sahip; // the window it stands over
    QString panel, pencereAdi, metin, erisimAdi;
};

Gorulen yardimOku()
{
    Gorulen g;
    g.ustte = QApplication::activeModalWidget() == yardimf;
    if (const QWindow *sahip = yardimf->windowHandle()->transientParent())
        if (QWidget *w = QWidget::find(sahip->winId()))
            g.sahip = w->objectName();
    g.panel = yardimf->Panel1->text();
    g.pencereAdi = yardimf->Label1->text();
    g.metin = yardimf->metinAlani()->toPlainText();
    g.erisimAdi = yardimf->accessibleName();
    return g;
}

} // namespace

void TestYardimf::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestYardimf::cleanupTestCase()
{
    programiKaldir();
}

// Nobody sees the help before F1: it costs nothing at start-up.
void TestYardimf::ilkIstenildigindeKurulur()
{
    QVERIFY(!yardimf);
    QVERIFY(!cetvelf->findChild<Tyardimf *>());
    ModalGozcu gozcu;
    yardimIste(cetvelf);
    QCOMPARE(gozcu.gosterilenler, QStringList{"yardimf"});
    QVERIFY(yardimf);
    QCOMPARE(yardimf->parentWidget(), cetvelf); // it lives as long as the other windows
}

void TestYardimf::pencereninTuslari_data()
{
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<QString>("pencereAdi");
    QTest::newRow("main window") << "cetvelf"
                                 << "Ana pencere";
    QTest::newRow("card") << "sabitf"
                          << "Element kartı";
    QTest::newRow("class window") << "grupf"
                                  << "Sınıf penceresi";
    QTest::newRow("about window") << "AboutF"
                                  << "Program hakkında";
    QTest::newRow("electrons window") << "elektronf"
                                      << "Elektronlar penceresi";
    QTest::newRow("explanation window") << "egilimf"
                                        << "Özellik açıklaması";
}

// F1 opens, modal over the window it was pressed in, a help named after that
// window which tells every key the window has.
void TestYardimf::pencereninTuslari()
{
    QFETCH(QString, pencere);
    QFETCH(QString, pencereAdi);
    if (pencere == "elektronf" && !elektronf)
        elektronf = new Telektronf(sabitf->ImageList1, cetvelf);
    if (pencere == "egilimf" && !egilimf)
        egilimf = new Tegilimf(sabitf->ImageList1, cetvelf);
    QWidget *w = pencereAdli(pencere);
    QVERIFY(w);
    Gorulen g;
    ModalGozcu gozcu;
    gozcu.acikken = [&](QDialog *p) {
        if (p == w) {
            yardimIste(w);
            return;
        }
        if (p == yardimf)
            g = yardimOku();
    };
    if (auto *modal = qobject_cast<ModalPencere *>(w)) {
        if (w == grupf)
            grupf->sinifGoster(QStringLiteral("Halojenler"));
        else if (w == sabitf)
            sabitf->elementGoster(26);
        else if (w == elektronf)
            elektronf->elektronGoster(26);
        else if (w == egilimf)
            egilimf->egilimGoster(Renklendirme::IyonlasmaEnerjisi);
        else
            modal->ShowModal();
    } else {
        yardimIste(w);
    }
    QVERIFY(g.ustte);
    QCOMPARE(g.sahip, pencere);
    QCOMPARE(g.panel, QString("Yardım"));
    QCOMPARE(g.pencereAdi, pencereAdi);
    QCOMPARE(g.erisimAdi, pencereAdi + " için yardım");
    for (const QAction *komut : w->actions()) {
        // Written for the ear: "Alt ile R", as a voice says it.
        const QString tus = komut->shortcut()
                                .toString(QKeySequence::PortableText)
                                .replace(QLatin1String("Alt+"), QLatin1String("Alt ile "));
        QVERIFY2(g.metin.contains(tus + QLatin1Char(':')), qPrintable("no word on " + tus));
    }
}

void TestYardimf::kapatmaYollari_data()
{
    QTest::addColumn<QString>("yol");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Kapat") << "Kapat";
    QTest::newRow("Esc held down") << "held";
}

// Esc and its Kapat button close the help and nothing more: the window below
// stays, with the keyboard; the help's own F1 opens nothing more.
void TestYardimf::kapatmaYollari()
{
    QFETCH(QString, yol);
    bool kapandi = false, altiAcik = false, ikinciAcilmadi = false;
    ModalGozcu gozcu;
    gozcu.kendisiKapatsin = false;
    gozcu.acikken = [&](QDialog *p) {
        if (p == sabitf) {
            yardimIste(sabitf);
            sabitf->close();
            return;
        }
        if (p != yardimf)
            return;
        QApplication::setActiveWindow(yardimf);
        QTest::keyClick(yardimf->windowHandle(), Qt::Key_F1);
        ikinciAcilmadi = gozcu.gosterilenler.count("yardimf") == 1;
        if (yol == "Kapat") {
            yardimf->ToolButton1->click();
        } else {
            const bool tekrar = yol == "held";
            QTest::simulateEvent(yardimf->windowHandle(), true, Qt::Key_Escape, {}, QString(), false);
            for (int i = 0; tekrar && i < 3; ++i)
                QTest::simulateEvent(yardimf->windowHandle(), true, Qt::Key_Escape, {}, QString(), true);
            QTest::simulateEvent(yardimf->windowHandle(), false, Qt::Key_Escape, {}, QString(), false);
        }
        kapandi = !yardimf->isVisible();
        altiAcik = sabitf->isVisible();
        if (!kapandi)
            yardimf->close();
    };
    sabitf->elementGoster(26);
    QVERIFY(ikinciAcilmadi);
    QVERIFY(kapandi);
    QVERIFY(altiAcik);
}

QTEST_MAIN(TestYardimf)
#include "tst_yardimf.moc"
