// The about window: what every showing prepares, the keys and the two views,
// every way of closing, the links, and the look of its own controls.

#include "fixture.h"

#include "ui/about.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/bevelpanel.h"
#include "ui/controls/flatbutton.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/picture.h"
#include "ui/controls/scrollingpanel.h"
#include "ui/controls/shadowlabel.h"
#include "ui/gorunum.h"

#include <QAction>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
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
void acikken(const std::function<void()> &is)
{
    ModalGozcu gozcu;
    gozcu.acikken = [&](QDialog *) {
        if (QTest::qWaitForWindowActive(AboutF))
            is();
        else
            QFAIL("the about window did not become active");
    };
    AboutF->ShowModal();
    QCOMPARE(gozcu.gosterilenler, QStringList{QStringLiteral("AboutF")});
}

enum class Gorunum { Bilgi, Kunye, Kapali };

Gorunum gorunum()
{
    if (!AboutF->isVisible())
        return Gorunum::Kapali;
    return AboutF->SecretPanel2->isVisible() ? Gorunum::Kunye : Gorunum::Bilgi;
}

ScrollingPanel *gorunenPanel()
{
    return AboutF->SecretPanel2->isVisible() ? AboutF->SecretPanel2 : AboutF->SecretPanel1;
}

// Catches the addresses handed to the desktop.
class AdresYakalayici : public QObject {
    Q_OBJECT

public:
    QList<QUrl> adresler;

public slots:
    void ac(const QUrl &adres) { adresler << adres; }
};

int gorunenPencereler()
{
    int sayi = 0;
    for (const QWidget *w : QApplication::topLevelWidgets())
        sayi += w->isVisible() && !(w->windowType() == Qt::ToolTip);
    return sayi;
}

template<typename Kosul>
Murekkep murekkep(const QImage &resim, Kosul sayilir)
{
    return kosulluMurekkep(resim, resim.rect(), sayilir);
}

} // namespace

Q_DECLARE_METATYPE(Gorunum)
Q_DECLARE_METATYPE(std::function<void()>)

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void herGosterim();
    void tuslar_data();
    void tuslar();
    void odakAlanYok();
    void kapatmaYollari_data();
    void kapatmaYollari();

    void baglantilar_data();
    void baglantilar();
    void baglantiAcilamazsa();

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
    QTest::addColumn<Gorunum>("once");
    QTest::addColumn<int>("tus");
    QTest::addColumn<Qt::KeyboardModifiers>("degistiriciler");
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<Gorunum>("sonra");

    const Qt::KeyboardModifiers yok, ctrl(Qt::ControlModifier), alt(Qt::AltModifier), shift(Qt::ShiftModifier);
    const auto satir = [](const char *ad, Gorunum once, int tus, Qt::KeyboardModifiers d, Gorunum sonra,
                          const QString &yazi = QString()) {
        QTest::newRow(ad) << once << tus << d << yazi << sonra;
    };
    const Gorunum b = Gorunum::Bilgi, k = Gorunum::Kunye, x = Gorunum::Kapali;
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
    QFETCH(Gorunum, once);
    QFETCH(int, tus);
    QFETCH(Qt::KeyboardModifiers, degistiriciler);
    QFETCH(QString, yazi);
    QFETCH(Gorunum, sonra);

    acikken([&] {
        if (once == Gorunum::Kunye)
            QTest::keyClick(AboutF, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(gorunum(), once);
        ScrollingPanel *oncekiPanel = gorunenPanel();
        tikla(oncekiPanel, 40);
        const int oncekiKayma = oncekiPanel->kayma();

        // Through the window system's path, as a real key press comes.
        QWindow *pencere = AboutF->windowHandle();
        if (yazi.isNull())
            QTest::keyClick(pencere, Qt::Key(tus), degistiriciler);
        else
            QTest::sendKeyEvent(QTest::Click, pencere, Qt::Key(tus), yazi, degistiriciler);

        QCOMPARE(gorunum(), sonra);
        if (sonra == Gorunum::Kapali)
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

// The window itself takes the keys: none of its controls takes the focus.
void TestAbout::odakAlanYok()
{
    for (const QWidget *w : AboutF->findChildren<QWidget *>())
        QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName() + " " + w->metaObject()->className()));
    acikken([] {
        QTest::keyClick(AboutF, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), nullptr);
    });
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
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &yakalayici, "ac");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &yakalayici, "ac");
    acikken([&] {
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::RightButton); // only the left button clicks
        QVERIFY(AboutF->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), AboutF);
    });
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QCOMPARE(yakalayici.adresler, QList<QUrl>{adres});
}

// Nothing on this desktop opens the addresses: nothing happens, no message.
void TestAbout::baglantiAcilamazsa()
{
    acikken([] {
        const int pencereler = gorunenPencereler();
        for (LinkLabel *link : {AboutF->RxLabel1, AboutF->RxLabel2}) {
            QTest::mouseClick(link, Qt::LeftButton);
            QTest::qWait(50);
            QVERIFY(AboutF->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), AboutF);
            QCOMPARE(gorunenPencereler(), pencereler);
        }
    });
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
