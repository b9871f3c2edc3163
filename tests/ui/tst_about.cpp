// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: what every showing prepares, the keys and the two views,
// every way of closing, the links, the keyboard focus and what a screen
// reader finds, the message for an address nothing opens, and the look of
// its own controls.

#include "fixture.h"

#include "ui/about.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/bevelpanel.h"
#include "ui/controls/flatbutton.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/scaledpicture.h"
#include "ui/controls/scrollingpanel.h"
#include "ui/controls/shadowlabel.h"
#include "ui/gorunum.h"

#include <QAccessible>
#include <QAction>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <functional>

namespace {

void tikla(ScrollingPanel *panel, int kez)
{
    for (int i = 0; i < kez; ++i) {
        QTimerEvent olay(panel->zamanlayiciKimligi());
        QCoreApplication::sendEvent(panel, &olay);
    }
}

// Shows the about window modally as the main window's logo does, runs `is`
// while it is up and active, and closes it afterwards if `is` has not.
// `ardindan` names the windows expected to come up over it meanwhile; `is`
// answers them itself.
void acikken(const std::function<void()> &is, const QStringList &ardindan = {})
{
    ModalGozcu gozcu;
    gozcu.kendisiKapatsin = false;
    gozcu.acikken = [&](QDialog *pencere) {
        if (pencere != AboutF)
            return;
        const bool etkin = QTest::qWaitForWindowActive(AboutF);
        if (etkin)
            is();
        AboutF->adresMesaji->close();
        AboutF->close();
        QVERIFY2(etkin, "the about window did not become active");
    };
    AboutF->ShowModal();
    QCOMPARE(gozcu.gosterilenler, QStringList{QStringLiteral("AboutF")} + ardindan);
}

enum class AcikPanel { Bilgi, Kunye, Kapali };

AcikPanel acikPanel()
{
    if (!AboutF->isVisible())
        return AcikPanel::Kapali;
    return AboutF->SecretPanel2->isVisible() ? AcikPanel::Kunye : AcikPanel::Bilgi;
}

QWindow *pencere()
{
    return AboutF->windowHandle();
}

// Tabs on until `kontrol` has the keyboard focus.
void odakla(QWidget *kontrol)
{
    for (int i = 0; i < 4 && !kontrol->hasFocus(); ++i)
        QTest::keyClick(pencere(), Qt::Key_Tab);
    QVERIFY(kontrol->hasFocus());
}

// Every name and value a screen reader finds in an accessible object and
// under it, one a line.
QString erisimMetni(QAccessibleInterface *arayuz)
{
    QStringList metinler{arayuz->text(QAccessible::Name), arayuz->text(QAccessible::Value)};
    for (int i = 0; i < arayuz->childCount(); ++i)
        metinler << erisimMetni(arayuz->child(i));
    return metinler.join(QLatin1Char('\n'));
}

// Counts the events of one type that reach an object.
class OlaySayaci : public QObject {
public:
    OlaySayaci(QObject *nesne, QEvent::Type sayilanTur)
        : tur(sayilanTur)
    {
        nesne->installEventFilter(this);
    }
    int sayi = 0;

protected:
    bool eventFilter(QObject *, QEvent *olay) override
    {
        sayi += olay->type() == tur;
        return false;
    }

private:
    QEvent::Type tur;
};

ScrollingPanel *gorunenPanel()
{
    return AboutF->SecretPanel2->isVisible() ? AboutF->SecretPanel2 : AboutF->SecretPanel1;
}

// Stands in for the desktop while it lives: catches the addresses handed to it.
class AdresYakalayici : public QObject {
    Q_OBJECT

public:
    AdresYakalayici()
    {
        for (const QString &sema : semalar)
            QDesktopServices::setUrlHandler(sema, this, "ac");
    }
    ~AdresYakalayici() override
    {
        for (const QString &sema : semalar)
            QDesktopServices::unsetUrlHandler(sema);
    }

    QList<QUrl> adresler;

public slots:
    void ac(const QUrl &adres) { adresler << adres; }

private:
    const QStringList semalar{QStringLiteral("http"), QStringLiteral("mailto")};
};

template<typename Kosul>
Murekkep murekkep(const QImage &resim, Kosul sayilir)
{
    return kosulluMurekkep(resim, resim.rect(), sayilir);
}

} // namespace

Q_DECLARE_METATYPE(AcikPanel)
Q_DECLARE_METATYPE(std::function<void()>)

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void herGosterim();
    void tuslar_data();
    void tuslar();
    void kapatmaYollari_data();
    void kapatmaYollari();

    void baglantilar_data();
    void baglantilar();
    void sekmeSirasi();
    void odakIsareti_data();
    void odakIsareti();
    void odaktaykenTuslar_data();
    void odaktaykenTuslar();
    void klavyeyleCalistirma_data();
    void klavyeyleCalistirma();
    void erisimBilgileri_data();
    void erisimBilgileri();
    void panellerOkunur();
    void erisimleCalistirma_data();
    void erisimleCalistirma();
    void ciftTiklamaBirKez_data();
    void ciftTiklamaBirKez();
    void baglantiAcilamazsa_data();
    void baglantiAcilamazsa();
    void mesajAcikkenAltiCalismaz();

    void metinler();
    void baglantilarPaneleSigar();
    void sirketAdiKutusunaSigar();
    void ipuclariVeImlecler_data();
    void ipuclariVeImlecler();
    void golgeliYazilar_data();
    void golgeliYazilar();
    void golgeYeri();
    void logoZeminiSaydam();
    void tamamDugmesi();
    void kunyeGorunumundeBosYer();
};

void TestAbout::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestAbout::cleanupTestCase()
{
    programiKaldir();
}

// Every showing copies the main window's title of the moment, shows the
// version and starts the information panel from the beginning, however the
// last showing was left.
void TestAbout::herGosterim()
{
    const QString anaBaslik = cetvelf->windowTitle();
    QVERIFY(!AboutF->SecretPanel1->calisiyor());
    for (const QString &baslik : {anaBaslik, QStringLiteral("Başka bir başlık"), anaBaslik}) {
        cetvelf->setWindowTitle(baslik);
        QElapsedTimer sure;
        sure.start();
        acikken([&] {
            QCOMPARE(AboutF->windowTitle(), baslik);
            QCOMPARE(AboutF->srm->text(), QStringLiteral("s1.01"));
            QCOMPARE(AboutF->srm->pos(), QPoint(256, 55));
            QVERIFY(AboutF->SecretPanel1->isVisible());
            QVERIFY(AboutF->SecretPanel1->calisiyor());
            QVERIFY(AboutF->SecretPanel1->kayma() <= sure.elapsed() / ScrollingPanel::adimSuresi + 1);
            QVERIFY(AboutF->SecretPanel2->isHidden());
            QVERIFY(!AboutF->SecretPanel2->calisiyor());
            // Leave it far along, in the credits view.
            tikla(AboutF->SecretPanel1, 100);
            QTest::keyClick(AboutF, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
            tikla(AboutF->SecretPanel2, 50);
        });
        QVERIFY(!AboutF->SecretPanel1->calisiyor());
    }
    cetvelf->setWindowTitle(anaBaslik);
}

void TestAbout::tuslar_data()
{
    QTest::addColumn<AcikPanel>("once");
    QTest::addColumn<int>("tus");
    QTest::addColumn<Qt::KeyboardModifiers>("degistiriciler");
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<AcikPanel>("sonra");

    const Qt::KeyboardModifiers yok, ctrl(Qt::ControlModifier), alt(Qt::AltModifier), shift(Qt::ShiftModifier);
    const auto satir = [](const char *ad, AcikPanel once, int tus, Qt::KeyboardModifiers d, AcikPanel sonra,
                          const QString &yazi = QString()) { QTest::newRow(ad) << once << tus << d << yazi << sonra; };
    const AcikPanel b = AcikPanel::Bilgi, k = AcikPanel::Kunye, x = AcikPanel::Kapali;
    satir("Ctrl+Alt+T", b, Qt::Key_T, ctrl | alt, k);
    satir("Ctrl+Alt+T, Caps Lock on", b, Qt::Key_T, ctrl | alt, k, QStringLiteral("T"));
    satir("Ctrl+Alt+T, control character", b, Qt::Key_T, ctrl | alt, k, QStringLiteral("\x14"));
    satir("Ctrl+Shift+Alt+T", b, Qt::Key_T, ctrl | shift | alt, b);
    satir("Ctrl+T", b, Qt::Key_T, ctrl, b);
    satir("Alt+T", b, Qt::Key_T, alt, b);
    satir("T", b, Qt::Key_T, yok, b);
    satir("Shift+T", b, Qt::Key_T, shift, b);
    satir("Ctrl+Alt+F5", b, Qt::Key_F5, ctrl | alt, b);
    satir("Shift+Esc in the normal view", b, Qt::Key_Escape, shift, b);
    satir("Return", b, Qt::Key_Return, yok, b);
    satir("Enter", b, Qt::Key_Enter, Qt::KeypadModifier, b);
    satir("Esc in the normal view", b, Qt::Key_Escape, yok, x);

    satir("Ctrl+Alt+T again", k, Qt::Key_T, ctrl | alt, k);
    satir("Shift+Esc in the credits view", k, Qt::Key_Escape, shift, b);
    satir("Ctrl+Esc in the credits view", k, Qt::Key_Escape, ctrl, b);
    satir("Ctrl+Shift+Alt+T in the credits view", k, Qt::Key_T, ctrl | shift | alt, k);
    satir("Ctrl+Alt+F5 in the credits view", k, Qt::Key_F5, ctrl | alt, k);
    satir("Return in the credits view", k, Qt::Key_Return, yok, k);
    satir("Esc in the credits view", k, Qt::Key_Escape, yok, x);
}

void TestAbout::tuslar()
{
    QFETCH(AcikPanel, once);
    QFETCH(int, tus);
    QFETCH(Qt::KeyboardModifiers, degistiriciler);
    QFETCH(QString, yazi);
    QFETCH(AcikPanel, sonra);

    acikken([&] {
        if (once == AcikPanel::Kunye)
            QTest::keyClick(AboutF, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(acikPanel(), once);
        ScrollingPanel *oncekiPanel = gorunenPanel();
        tikla(oncekiPanel, 40);
        const int oncekiKayma = oncekiPanel->kayma();

        // Through the window system's path, as a real key press comes.
        QWindow *pencere = AboutF->windowHandle();
        if (yazi.isNull())
            QTest::keyClick(pencere, Qt::Key(tus), degistiriciler);
        else
            QTest::sendKeyEvent(QTest::Click, pencere, Qt::Key(tus), yazi, degistiriciler);

        QCOMPARE(acikPanel(), sonra);
        if (sonra == AcikPanel::Kapali)
            return;
        ScrollingPanel *gorunen = gorunenPanel();
        ScrollingPanel *gizli = gorunen == AboutF->SecretPanel1 ? AboutF->SecretPanel2 : AboutF->SecretPanel1;
        QVERIFY(gorunen->calisiyor());
        QVERIFY(!gizli->calisiyor());
        QVERIFY(gizli->isHidden());
        if (sonra == once)
            QVERIFY2(gorunen->kayma() >= oncekiKayma, "the panel was started again");
        else
            QCOMPARE(gorunen->kayma(), 0);
    });
    QVERIFY(!AboutF->isVisible());
}

void TestAbout::kapatmaYollari_data()
{
    QTest::addColumn<std::function<void()>>("kapat");
    QTest::newRow("Esc") << std::function<void()>([] { QTest::keyClick(AboutF, Qt::Key_Escape); });
    QTest::newRow("Tamam") << std::function<void()>([] { QTest::mouseClick(AboutF->SpeedButton1, Qt::LeftButton); });
    QTest::newRow("close box or window menu") << std::function<void()>([] {
        QCloseEvent olay; // what the window manager sends
        QCoreApplication::sendEvent(AboutF->windowHandle(), &olay);
    });
    QTest::newRow("kapat action") << std::function<void()>([] { AboutF->kapat->trigger(); });
    QTest::newRow("done()") << std::function<void()>([] { AboutF->done(QDialog::Accepted); });
    QTest::newRow("hide()") << std::function<void()>([] { AboutF->hide(); });
}

void TestAbout::kapatmaYollari()
{
    QFETCH(std::function<void()>, kapat);
    bool kapandi = false;
    acikken([&] {
        tikla(AboutF->SecretPanel1, 60);
        kapat();
        kapandi = !AboutF->isVisible();
    });
    QVERIFY(kapandi);
    QVERIFY(!AboutF->SecretPanel1->calisiyor());
    QCOMPARE(AboutF->SecretPanel1->kayma(), 0);
    QVERIFY(AboutF->isHidden());
}

void TestAbout::baglantilar_data()
{
    QTest::addColumn<LinkLabel *>("link");
    QTest::addColumn<QUrl>("adres");
    QTest::newRow("web") << AboutF->RxLabel1 << QUrl(QStringLiteral("http://www.zentora.example"));
    QTest::newRow("mail") << AboutF->RxLabel2 << QUrl(QStringLiteral("mailto:bilgi@zentora.example"));
}

void TestAbout::baglantilar()
{
    QFETCH(LinkLabel *, link);
    QFETCH(QUrl, adres);
    AdresYakalayici yakalayici;
    acikken([&] {
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::RightButton); // only the left button clicks
        QVERIFY(AboutF->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), AboutF);
        QVERIFY2(!link->hasFocus(), "a click gave the link the keyboard focus");
    });
    QCOMPARE(yakalayici.adresler, QList<QUrl>{adres});
}

// At first the window itself has the keyboard, so Return and Space do
// nothing; Tab goes round the two links and "Tamam", Shift+Tab the other way,
// and nothing else takes the focus. Every showing starts again that way.
void TestAbout::sekmeSirasi()
{
    const QList<QWidget *> sira{AboutF->RxLabel1, AboutF->RxLabel2, AboutF->SpeedButton1};
    for (QWidget *w : AboutF->findChildren<QWidget *>())
        if (w->window() == AboutF && !sira.contains(w))
            QVERIFY2(w->focusPolicy() == Qt::NoFocus, w->metaObject()->className());
    for (int gosterim = 0; gosterim < 2; ++gosterim) {
        acikken([&] {
            QCOMPARE(QApplication::focusWidget(), AboutF);
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(pencere(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), sira[i % 3]);
            }
            for (QWidget *geri : {sira[2], sira[1], sira[0]}) {
                QTest::keyClick(pencere(), Qt::Key_Tab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), geri);
            }
        });
    }
}

void TestAbout::odakIsareti_data()
{
    QTest::addColumn<QWidget *>("kontrol");
    QTest::addColumn<int>("icerde"); // px between the edge and the mark
    QTest::newRow("web link") << static_cast<QWidget *>(AboutF->RxLabel1) << 0;
    QTest::newRow("mail link") << static_cast<QWidget *>(AboutF->RxLabel2) << 0;
    QTest::newRow("Tamam") << static_cast<QWidget *>(AboutF->SpeedButton1) << 2;
}

// The mark is there only while the control has the keyboard focus: a frame
// of dots in the window-text colour around what it shows, which stays as it
// was. The mouse never gives the focus, so a mouse user never sees it.
void TestAbout::odakIsareti()
{
    QFETCH(QWidget *, kontrol);
    QFETCH(int, icerde);
    acikken([&] {
        const QImage duz = kontrol->grab().toImage();
        QTest::mousePress(kontrol, Qt::LeftButton);
        QTest::mouseRelease(kontrol, Qt::LeftButton, {}, QPoint(-5, -5)); // let go outside: no click
        QVERIFY(!kontrol->hasFocus());
        QCOMPARE(kontrol->grab().toImage(), duz);

        odakla(kontrol);
        const QImage odakli = kontrol->grab().toImage();
        const QRect cerceve = kontrol->rect().adjusted(icerde, icerde, -icerde, -icerde);
        const QRgb yazi = kontrol->palette().color(QPalette::WindowText).rgb();
        int noktalar = 0;
        for (int y = 0; y < duz.height(); ++y)
            for (int x = 0; x < duz.width(); ++x) {
                const QPoint p(x, y);
                const bool kenarda = cerceve.contains(p) && !cerceve.adjusted(1, 1, -1, -1).contains(p);
                if (!kenarda)
                    QCOMPARE(odakli.pixel(p), duz.pixel(p));
                else if (odakli.pixel(p) != duz.pixel(p))
                    QCOMPARE(odakli.pixel(p), yazi);
                noktalar += kenarda && odakli.pixel(p) == yazi;
            }
        const int cevre = 2 * (cerceve.width() + cerceve.height());
        QVERIFY2(noktalar >= cevre / 3, qPrintable(QString::number(noktalar)));

        QTest::keyClick(pencere(), Qt::Key_Tab);
        QVERIFY(!kontrol->hasFocus());
        QCOMPARE(kontrol->grab().toImage(), duz);
    });
}

void TestAbout::odaktaykenTuslar_data()
{
    QTest::addColumn<QWidget *>("odak");
    QTest::addColumn<AcikPanel>("once");
    QTest::addColumn<int>("tus");
    QTest::addColumn<Qt::KeyboardModifiers>("degistiriciler");
    QTest::addColumn<AcikPanel>("sonra");

    const Qt::KeyboardModifiers yok, ctrlAlt(Qt::ControlModifier | Qt::AltModifier), shift(Qt::ShiftModifier);
    const AcikPanel b = AcikPanel::Bilgi, k = AcikPanel::Kunye, x = AcikPanel::Kapali;
    const QList<std::pair<const char *, QWidget *>> kontroller{{"web link", AboutF->RxLabel1},
                                                               {"mail link", AboutF->RxLabel2},
                                                               {"Tamam", AboutF->SpeedButton1}};
    for (const auto &[ad, kontrol] : kontroller) {
        const auto satir = [&](const char *tuslar, AcikPanel once, int tus, Qt::KeyboardModifiers d, AcikPanel sonra) {
            QTest::addRow("%s: %s", ad, tuslar) << kontrol << once << tus << d << sonra;
        };
        satir("Ctrl+Alt+T", b, Qt::Key_T, ctrlAlt, k);
        satir("Shift+Esc in the credits view", k, Qt::Key_Escape, shift, b);
        satir("Esc", b, Qt::Key_Escape, yok, x);
        satir("Esc in the credits view", k, Qt::Key_Escape, yok, x);
        satir("T", b, Qt::Key_T, yok, b);
    }
}

// The window's keys work wherever the focus is, and the focus stays put.
void TestAbout::odaktaykenTuslar()
{
    QFETCH(QWidget *, odak);
    QFETCH(AcikPanel, once);
    QFETCH(int, tus);
    QFETCH(Qt::KeyboardModifiers, degistiriciler);
    QFETCH(AcikPanel, sonra);
    AdresYakalayici yakalayici;
    acikken([&] {
        if (once == AcikPanel::Kunye)
            QTest::keyClick(pencere(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        odakla(odak);
        QCOMPARE(acikPanel(), once);
        QTest::keyClick(pencere(), Qt::Key(tus), degistiriciler);
        QCOMPARE(acikPanel(), sonra);
        if (sonra != AcikPanel::Kapali)
            QCOMPARE(QApplication::focusWidget(), odak);
    });
    QCOMPARE(yakalayici.adresler, QList<QUrl>());
}

void TestAbout::klavyeyleCalistirma_data()
{
    QTest::addColumn<QWidget *>("odak");
    QTest::addColumn<int>("tus");
    QTest::addColumn<Qt::KeyboardModifiers>("degistiriciler");
    QTest::addColumn<QList<QUrl>>("adresler");
    QTest::addColumn<bool>("kapanir");

    const QList<QUrl> web{QUrl(QStringLiteral("http://www.zentora.example"))};
    const QList<QUrl> posta{QUrl(QStringLiteral("mailto:bilgi@zentora.example"))};
    const Qt::KeyboardModifiers yok, tuslar(Qt::KeypadModifier), ctrl(Qt::ControlModifier);
    auto *webLinki = static_cast<QWidget *>(AboutF->RxLabel1);
    auto *postaLinki = static_cast<QWidget *>(AboutF->RxLabel2);
    auto *tamam = static_cast<QWidget *>(AboutF->SpeedButton1);
    QTest::newRow("web link, Return") << webLinki << int(Qt::Key_Return) << yok << web << false;
    QTest::newRow("web link, Enter") << webLinki << int(Qt::Key_Enter) << tuslar << web << false;
    QTest::newRow("web link, Space") << webLinki << int(Qt::Key_Space) << yok << web << false;
    QTest::newRow("web link, Ctrl+Return") << webLinki << int(Qt::Key_Return) << ctrl << QList<QUrl>() << false;
    QTest::newRow("mail link, Return") << postaLinki << int(Qt::Key_Return) << yok << posta << false;
    QTest::newRow("mail link, Space") << postaLinki << int(Qt::Key_Space) << yok << posta << false;
    QTest::newRow("Tamam, Return") << tamam << int(Qt::Key_Return) << yok << QList<QUrl>() << true;
    QTest::newRow("Tamam, Space") << tamam << int(Qt::Key_Space) << yok << QList<QUrl>() << true;
}

// Return, Enter and Space work the focused control once, as a click does.
void TestAbout::klavyeyleCalistirma()
{
    QFETCH(QWidget *, odak);
    QFETCH(int, tus);
    QFETCH(Qt::KeyboardModifiers, degistiriciler);
    QFETCH(QList<QUrl>, adresler);
    QFETCH(bool, kapanir);
    AdresYakalayici yakalayici;
    bool acik = true;
    acikken([&] {
        odakla(odak);
        QTest::keyClick(pencere(), Qt::Key(tus), degistiriciler);
        acik = AboutF->isVisible();
    });
    QCOMPARE(acik, !kapanir);
    QCOMPARE(yakalayici.adresler, adresler);
}

void TestAbout::erisimBilgileri_data()
{
    QTest::addColumn<QWidget *>("kontrol");
    QTest::addColumn<int>("rol");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("basilir");

    const auto satir = [](const char *ad, QWidget *w, QAccessible::Role rol, const QString &metin, bool basilir) {
        QTest::newRow(ad) << w << int(rol) << metin << basilir;
    };
    satir("web link", AboutF->RxLabel1, QAccessible::Link, "www.zentora.example", true);
    satir("mail link", AboutF->RxLabel2, QAccessible::Link, "bilgi@zentora.example", true);
    satir("Tamam", AboutF->SpeedButton1, QAccessible::Button, "Tamam", true);
    satir("Ardelio", AboutF->RxLabel4, QAccessible::StaticText, "Ardelio", false);
    satir("Periyodik Cetvel", AboutF->RxLabel3, QAccessible::StaticText, "Periyodik Cetvel", false);
    satir("version", AboutF->srm, QAccessible::StaticText, "s1.01", false);
    satir("brand", AboutF->Label4, QAccessible::StaticText, "ZENTORA", false);
    satir("company", AboutF->Label5, QAccessible::StaticText, AboutF->Label5->text(), false);
    satir("logo", AboutF->Image2, QAccessible::Graphic, "ZENTORA", false);
}

// What a screen reader says of each control of the shown window: its role,
// its name, and for what can be pressed, the Press action.
void TestAbout::erisimBilgileri()
{
    QFETCH(QWidget *, kontrol);
    QFETCH(int, rol);
    QFETCH(QString, ad);
    QFETCH(bool, basilir);
    acikken([&] {
        QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(kontrol);
        QVERIFY(arayuz);
        QCOMPARE(int(arayuz->role()), rol);
        QCOMPARE(arayuz->text(QAccessible::Name), ad);
        QVERIFY(!arayuz->state().invisible);
        QAccessibleActionInterface *eylemler = arayuz->actionInterface();
        const QStringList adlar = eylemler ? eylemler->actionNames() : QStringList();
        QCOMPARE(adlar.contains(QAccessibleActionInterface::pressAction()), basilir);
        if (basilir) {
            QVERIFY(arayuz->state().focusable);
            QCOMPARE(arayuz->state().linked, rol == QAccessible::Link);
            odakla(kontrol);
            QVERIFY(arayuz->state().focused);
        }
    });
}

// The scrolling panels read as static text: every line that holds something,
// whole and in order, wherever the scrolling stands; the hidden one is
// reported hidden.
void TestAbout::panellerOkunur()
{
    acikken([] {
        QAccessibleInterface *bilgi = QAccessible::queryAccessibleInterface(AboutF->SecretPanel1);
        QAccessibleInterface *kunye = QAccessible::queryAccessibleInterface(AboutF->SecretPanel2);
        QCOMPARE(bilgi->role(), QAccessible::StaticText);
        QCOMPARE(kunye->role(), QAccessible::StaticText);

        const QStringList satirlar = bilgi->text(QAccessible::Name).split(QLatin1Char('\n'));
        QCOMPARE(satirlar.size(), 13); // 18 lines, 5 of them empty
        QCOMPARE(satirlar.first(), QStringLiteral("ZENTORA"));
        QCOMPARE(satirlar[1], QStringLiteral("Ardelio Periyodik Cetvel"));
        const int posta = satirlar.indexOf(QString::fromLatin1(ePostaAdresi));
        QVERIFY(posta > 1);
        QCOMPARE(satirlar.indexOf(QString::fromLatin1(webAdresi)), posta + 1);
        for (const QString &satir : satirlar)
            QVERIFY2(!satir.isEmpty() && satir == satir.trimmed(), qPrintable(satir));
        QVERIFY(!bilgi->state().invisible);
        QVERIFY(kunye->state().invisible);

        QTest::keyClick(pencere(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        tikla(AboutF->SecretPanel2, 30);
        const QStringList kunyeSatirlari = kunye->text(QAccessible::Name).split(QLatin1Char('\n'));
        QCOMPARE(kunyeSatirlari.size(), 7);
        QCOMPARE(kunyeSatirlari.mid(0, 2), (QStringList{"ZENTORA", "Programlama Grubu"}));
        QVERIFY(!kunye->state().invisible);
        QVERIFY(bilgi->state().invisible);
    });
}

void TestAbout::erisimleCalistirma_data()
{
    QTest::addColumn<QWidget *>("kontrol");
    QTest::addColumn<QList<QUrl>>("adresler");
    QTest::addColumn<bool>("kapanir");
    QTest::newRow("web link") << static_cast<QWidget *>(AboutF->RxLabel1)
                              << QList<QUrl>{QUrl(QStringLiteral("http://www.zentora.example"))} << false;
    QTest::newRow("mail link") << static_cast<QWidget *>(AboutF->RxLabel2)
                               << QList<QUrl>{QUrl(QStringLiteral("mailto:bilgi@zentora.example"))} << false;
    QTest::newRow("Tamam") << static_cast<QWidget *>(AboutF->SpeedButton1) << QList<QUrl>() << true;
}

// A screen reader's Press works the control as a click does.
void TestAbout::erisimleCalistirma()
{
    QFETCH(QWidget *, kontrol);
    QFETCH(QList<QUrl>, adresler);
    QFETCH(bool, kapanir);
    AdresYakalayici yakalayici;
    bool acik = true;
    acikken([&] {
        QAccessible::queryAccessibleInterface(kontrol)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // The click comes once the action has returned.
        (void)QTest::qWaitFor([&] { return !AboutF->isVisible() || !yakalayici.adresler.isEmpty(); }, 1000);
        acik = AboutF->isVisible();
    });
    QCOMPARE(acik, !kapanir);
    QCOMPARE(yakalayici.adresler, adresler);
}

void TestAbout::ciftTiklamaBirKez_data()
{
    baglantilar_data();
}

// A student who double-clicks a link gets one browser window, not two.
void TestAbout::ciftTiklamaBirKez()
{
    QFETCH(LinkLabel *, link);
    QFETCH(QUrl, adres);
    AdresYakalayici yakalayici;
    OlaySayaci ciftTiklamalar(link, QEvent::MouseButtonDblClick);
    acikken([&] {
        QTest::mouseDClick(pencere(), Qt::LeftButton, {}, link->mapTo(AboutF, link->rect().center()));
        QVERIFY(AboutF->isVisible());
    });
    QCOMPARE(ciftTiklamalar.sayi, 1); // it was taken as a double-click
    QCOMPARE(yakalayici.adresler, QList<QUrl>{adres});
}

void TestAbout::baglantiAcilamazsa_data()
{
    QTest::addColumn<LinkLabel *>("link");
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("klavyeyle");
    QTest::addColumn<std::function<void()>>("kapat");

    const auto tus = [](Qt::Key t) {
        return std::function<void()>([t] { QTest::keyClick(AboutF->adresMesaji->windowHandle(), t); });
    };
    const std::function<void()> tamam = [] {
        QTest::mouseClick(AboutF->adresMesaji->buttons().constFirst(), Qt::LeftButton);
    };
    const std::function<void()> ekranOkuyucu = [] {
        QAccessible::queryAccessibleInterface(AboutF->adresMesaji->buttons().constFirst())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    };
    LinkLabel *web = AboutF->RxLabel1, *posta = AboutF->RxLabel2;
    const QString webYazisi = QString::fromLatin1(webAdresi), postaYazisi = QString::fromLatin1(ePostaAdresi);
    QTest::newRow("web, clicked, Esc") << web << webYazisi << false << tus(Qt::Key_Escape);
    QTest::newRow("web, clicked, Return") << web << webYazisi << false << tus(Qt::Key_Return);
    QTest::newRow("web, Return, Tamam clicked") << web << webYazisi << true << tamam;
    QTest::newRow("mail, clicked, Esc") << posta << postaYazisi << false << tus(Qt::Key_Escape);
    QTest::newRow("mail, Return, Space") << posta << postaYazisi << true << tus(Qt::Key_Space);
    QTest::newRow("mail, clicked, screen reader") << posta << postaYazisi << false << ekranOkuyucu;
}

// Nothing on this desktop opens the addresses (the offscreen platform opens
// none): a message titled like the window names the address to type, reads
// as text to a screen reader, closes by its "Tamam", Return or Esc, and the
// about window is modal and active again.
void TestAbout::baglantiAcilamazsa()
{
    QFETCH(LinkLabel *, link);
    QFETCH(QString, adres);
    QFETCH(bool, klavyeyle);
    QFETCH(std::function<void()>, kapat);
    acikken(
        [&] {
        if (klavyeyle) {
            odakla(link);
            QTest::keyClick(pencere(), Qt::Key_Return);
        } else {
            QTest::mouseClick(link, Qt::LeftButton);
        }
        QMessageBox *mesaj = AboutF->adresMesaji;
        QCOMPARE(QApplication::activeModalWidget(), mesaj);
        QVERIFY(QTest::qWaitForWindowActive(mesaj));
        QCOMPARE(mesaj->windowTitle(), AboutF->windowTitle());
        QCOMPARE(mesaj->text().split(QLatin1Char('\n')).constLast(), adres);
        QCOMPARE(mesaj->buttons().size(), 1);
        QCOMPARE(mesaj->buttons().constFirst()->text(), QStringLiteral("Tamam"));
        QVERIFY(erisimMetni(QAccessible::queryAccessibleInterface(mesaj)).contains(adres));

        kapat();
        QTRY_VERIFY(!mesaj->isVisible()); // a screen reader's Press clicks after a moment
        QCOMPARE(QApplication::activeModalWidget(), AboutF);
        QVERIFY(QTest::qWaitForWindowActive(AboutF));
        QCOMPARE(acikPanel(), AcikPanel::Bilgi);
        if (klavyeyle)
            QCOMPARE(QApplication::focusWidget(), link); // the student goes on from there
        },
        {QStringLiteral("adresMesaji")});
}

// With the message up, nothing of the about window acts, whatever the path:
// a screen reader's Press, a click through the window system, its keys.
void TestAbout::mesajAcikkenAltiCalismaz()
{
    acikken(
        [] {
        QTest::mouseClick(AboutF->RxLabel1, Qt::LeftButton);
        QMessageBox *mesaj = AboutF->adresMesaji;
        QVERIFY(QTest::qWaitForWindowActive(mesaj));
        QSignalSpy tiklamalar1(AboutF->RxLabel1, &QAbstractButton::clicked);
        QSignalSpy tiklamalar2(AboutF->RxLabel2, &QAbstractButton::clicked);
        QSignalSpy tiklamalar3(AboutF->SpeedButton1, &QAbstractButton::clicked);
        for (QWidget *kontrol : std::initializer_list<QWidget *>{AboutF->RxLabel2, AboutF->SpeedButton1}) {
            QAccessible::queryAccessibleInterface(kontrol)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            QTest::mouseClick(pencere(), Qt::LeftButton, {}, kontrol->mapTo(AboutF, kontrol->rect().center()));
        }
        QTest::keyClick(mesaj->windowHandle(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(tiklamalar1.size() + tiklamalar2.size() + tiklamalar3.size(), 0);
        QVERIFY(AboutF->isVisible());
        QCOMPARE(acikPanel(), AcikPanel::Bilgi);
        QCOMPARE(QApplication::activeModalWidget(), mesaj);
        QTest::keyClick(mesaj->windowHandle(), Qt::Key_Escape);
        QVERIFY(AboutF->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), AboutF);
        },
        {QStringLiteral("adresMesaji")});
}

void TestAbout::metinler()
{
    const QStringList bilgi = AboutF->SecretPanel1->satirlar();
    QCOMPARE(bilgi.size(), 18);
    QCOMPARE(bilgi[0], QStringLiteral("ZENTORA"));
    QCOMPARE(bilgi[1], QStringLiteral("Ardelio Periyodik Cetvel"));
    for (int bos : {2, 5, 9, 13, 16})
        QVERIFY2(bilgi[bos].isEmpty(), qPrintable(QString::number(bos + 1)));
    for (int birBosluklu : {3, 6})
        QVERIFY(bilgi[birBosluklu].endsWith(QLatin1Char(' ')) && !bilgi[birBosluklu].endsWith(QLatin1String("  ")));
    QVERIFY(bilgi[12].endsWith(QLatin1String("   ( Fax )")) && !bilgi[12].endsWith(QLatin1String("    ( Fax )")));
    QCOMPARE(bilgi[14], QString::fromLatin1(ePostaAdresi));
    QCOMPARE(bilgi[15], QString::fromLatin1(webAdresi));
    QVERIFY(!bilgi[17].trimmed().isEmpty());
    QVERIFY(bilgi[4].contains(AboutF->Label5->text()));

    const QStringList kunye = AboutF->SecretPanel2->satirlar();
    QCOMPARE(kunye.size(), 8);
    QCOMPARE(kunye[0], QStringLiteral(" ZENTORA"));
    QCOMPARE(kunye[1], QStringLiteral("Programlama Grubu"));
    QVERIFY(kunye[2].isEmpty());
    // The five names fit the narrow credits panel.
    const QFontMetrics olcu(AboutF->SecretPanel2->font());
    for (int i = 3; i < 8; ++i) {
        QVERIFY(!kunye[i].trimmed().isEmpty());
        QVERIFY2(olcu.horizontalAdvance(kunye[i]) <= AboutF->SecretPanel2->yaziAlani().width(), qPrintable(kunye[i]));
    }

    QCOMPARE(AboutF->RxLabel1->text(), QString::fromLatin1(webAdresi));
    QCOMPARE(AboutF->RxLabel2->text(), QString::fromLatin1(ePostaAdresi));
    QVERIFY(QString::fromLatin1(webAdresi).endsWith(QLatin1String(".example")));
    QVERIFY(QString::fromLatin1(ePostaAdresi).endsWith(QLatin1String(".example")));
}

// The addresses stand whole inside the panel's edge, one under the other,
// clear of the brand name.
void TestAbout::baglantilarPaneleSigar()
{
    const QRect ic = AboutF->Panel1->rect().adjusted(1, 1, -1, -1);
    for (const LinkLabel *link : {AboutF->RxLabel1, AboutF->RxLabel2}) {
        QVERIFY(ic.contains(link->geometry()));
        QCOMPARE(link->width(), link->fontMetrics().horizontalAdvance(link->text()));
        QVERIFY(link->x() > AboutF->Label4->geometry().right());
        QVERIFY(link->x() <= 185);
    }
    QCOMPARE(AboutF->RxLabel1->y(), 212);
    QCOMPARE(AboutF->RxLabel2->y(), 230);
    QCOMPARE(AboutF->RxLabel1->x(), AboutF->RxLabel2->x());
}

void TestAbout::sirketAdiKutusunaSigar()
{
    const QLabel *etiket = AboutF->Label5;
    QCOMPARE(etiket->geometry(), QRect(59, 232, 115, 13));
    QVERIFY(etiket->text().contains(QLatin1String("ZENTORA")));
    const QFontMetrics olcu(etiket->font());
    QVERIFY(olcu.horizontalAdvance(etiket->text()) <= etiket->width());
    QVERIFY(olcu.height() <= etiket->height());
    QVERIFY2(etiket->font().pixelSize() >= 8, "too small to read");
}

void TestAbout::ipuclariVeImlecler_data()
{
    QTest::addColumn<QWidget *>("kontrol");
    QTest::addColumn<QString>("ipucu");
    QTest::newRow("web link") << static_cast<QWidget *>(AboutF->RxLabel1)
                              << "Program hakkındaki gelişmeleri sitemizden takip edebilirsiniz...";
    QTest::newRow("mail link") << static_cast<QWidget *>(AboutF->RxLabel2)
                               << "Program hakkındaki istek ve önerileriniz için...";
    QTest::newRow("Tamam") << static_cast<QWidget *>(AboutF->SpeedButton1) << "Kapat";
}

void TestAbout::ipuclariVeImlecler()
{
    QFETCH(QWidget *, kontrol);
    QFETCH(QString, ipucu);
    QCOMPARE(kontrol->toolTip(), ipucu);
    QCOMPARE(kontrol->cursor().shape(), Qt::PointingHandCursor);
}

void TestAbout::golgeliYazilar_data()
{
    QTest::addColumn<QWidget *>("etiket");
    QTest::newRow("Ardelio") << static_cast<QWidget *>(AboutF->RxLabel4);
    QTest::newRow("Periyodik Cetvel") << static_cast<QWidget *>(AboutF->RxLabel3);
    QTest::newRow("web link") << static_cast<QWidget *>(AboutF->RxLabel1);
    QTest::newRow("mail link") << static_cast<QWidget *>(AboutF->RxLabel2);
}

// The highlight copy is there, lighter than the button face.
void TestAbout::golgeliYazilar()
{
    QFETCH(QWidget *, etiket);
    const QImage resim = etiket->grab().toImage();
    const int yuz = AboutF->palette().color(QPalette::Button).lightness();
    QVERIFY(!murekkep(resim, [yuz](const QColor &c) { return c.lightness() > yuz; }).bos());
    QVERIFY(!murekkep(resim, [yuz](const QColor &c) { return c.lightness() < yuz; }).bos());
}

// With crisp text: the highlight copy stands one pixel up and left of the text.
void TestAbout::golgeYeri()
{
    QFont yazi = yaziTipi(timesNewRoman, 24, true);
    yazi.setStyleStrategy(QFont::NoAntialias);
    ShadowLabel baslik(QStringLiteral("Ardelio"), yazi, Qt::blue, Qt::AlignHCenter | Qt::AlignTop);
    baslik.resize(291, 26);
    LinkLabel link(QString::fromLatin1(webAdresi));
    yazi = yaziTipi(msSansSerif, 11);
    yazi.setStyleStrategy(QFont::NoAntialias);
    link.setFont(yazi);
    link.resize(link.sizeHint());

    const int yuz = AboutF->palette().color(QPalette::Button).lightness();
    for (QWidget *etiket : {static_cast<QWidget *>(&baslik), static_cast<QWidget *>(&link)}) {
        const QImage resim = etiket->grab().toImage();
        const Murekkep isik = murekkep(resim, [yuz](const QColor &c) { return c.lightness() > yuz; });
        const Murekkep koyu = murekkep(resim, [yuz](const QColor &c) { return c.lightness() < yuz; });
        QVERIFY(!koyu.bos());
        QCOMPARE(isik.ust, koyu.ust - 1);
        if (koyu.sol > 0)
            QCOMPARE(isik.sol, koyu.sol - 1);
    }
}

void TestAbout::logoZeminiSaydam()
{
    const QRect yer = AboutF->Image2->geometry();
    QCOMPARE(yer, QRect(4, 209, 50, 39));
    const QImage resim = AboutF->grab().toImage();
    const QColor yuz = AboutF->palette().color(QPalette::Button);
    QCOMPARE(resim.pixelColor(yer.bottomLeft()).rgb(), yuz.rgb());
    int logo = 0;
    for (int y = yer.top(); y <= yer.bottom(); ++y)
        for (int x = yer.left(); x <= yer.right(); ++x)
            logo += resim.pixelColor(x, y).rgb() != yuz.rgb();
    QVERIFY2(logo > 100, "the logo is missing");
}

// Flat at rest, a thin raised frame under the pointer, a thin sunken one
// held down with picture and caption one pixel right and down.
void TestAbout::tamamDugmesi()
{
    FlatButton *dugme = AboutF->SpeedButton1;
    QCOMPARE(dugme->geometry(), QRect(102, 249, 91, 20));
    const QPalette renkler = dugme->palette();
    const QColor yuz = renkler.color(QPalette::Button);
    const QColor isik = renkler.color(QPalette::Light);
    const QColor golge = renkler.color(QPalette::Dark);
    const QPoint solUst(5, 0), sagAlt(dugme->width() - 1, 10);

    const QImage duz = dugme->grab().toImage();
    QCOMPARE(duz.pixelColor(solUst).rgb(), yuz.rgb());
    QCOMPARE(duz.pixelColor(sagAlt).rgb(), yuz.rgb());
    QCOMPARE(duz.pixelColor(0, 10).rgb(), yuz.rgb());

    QEnterEvent giris(QPointF(5, 5), QPointF(5, 5), dugme->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(dugme, &giris);
    QVERIFY(dugme->uzerinde());
    const QImage uzerinde = dugme->grab().toImage();
    QCOMPARE(uzerinde.pixelColor(solUst).rgb(), isik.rgb());
    QCOMPARE(uzerinde.pixelColor(0, 10).rgb(), isik.rgb());
    QCOMPARE(uzerinde.pixelColor(sagAlt).rgb(), golge.rgb());

    dugme->setDown(true);
    const QImage basili = dugme->grab().toImage();
    dugme->setDown(false);
    QCOMPARE(basili.pixelColor(solUst).rgb(), golge.rgb());
    QCOMPARE(basili.pixelColor(sagAlt).rgb(), isik.rgb());
    const QRect ic = dugme->rect().adjusted(2, 2, -3, -3);
    QCOMPARE(basili.copy(ic.translated(1, 1)), duz.copy(ic));

    QEvent cikis(QEvent::Leave);
    QCoreApplication::sendEvent(dugme, &cikis);
    QVERIFY(!dugme->uzerinde());
    QCOMPARE(dugme->grab().toImage(), duz);

    // The picture and caption, 4 px apart, are centred as a block.
    int sol = duz.width(), sag = -1;
    for (int y = 0; y < duz.height(); ++y)
        for (int x = 0; x < duz.width(); ++x)
            if (duz.pixelColor(x, y).rgb() != yuz.rgb()) {
                sol = std::min(sol, x);
                sag = std::max(sag, x);
            }
    const int blok = FlatButton::resimBoyu.width() + FlatButton::aralik
        + dugme->fontMetrics().horizontalAdvance(dugme->text());
    QVERIFY(sol >= (dugme->width() - blok) / 2);
    QVERIFY(sag <= (dugme->width() - blok) / 2 + blok);
    QVERIFY(qAbs((sol + sag) - (dugme->width() - 1)) <= 3);
}

// The narrower credits panel leaves the rest of the information panel's
// place to the plain button face.
void TestAbout::kunyeGorunumundeBosYer()
{
    acikken([] {
        QTest::keyClick(AboutF, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        const QImage resim = AboutF->grab().toImage();
        const QColor yuz = AboutF->palette().color(QPalette::Button);
        for (const QPoint &p : {QPoint(200, 100), QPoint(280, 200), QPoint(120, 75), QPoint(5, 71)})
            QCOMPARE(resim.pixelColor(p).rgb(), yuz.rgb());
        QCOMPARE(resim.pixelColor(10, 200).rgb(), qRgb(0xC0, 0xC0, 0xC0));
    });
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
