// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk over whatever window is on top: clicks and keys,
// minimising and restoring, with the rules of the window stack checked after
// every step. The seed is printed;
// set CETVEL_TOHUM to replay a walk, CETVEL_ADIM to change its length.

#include "fixture.h"

#include "ui/about.h"
#include "ui/elektronu.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"

#include <QDesktopServices>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QUrl>
#include <QWindow>

namespace {

// Resident memory of this process, in KiB.
long yerlesikBellek()
{
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : durum.readAll().split('\n')) {
        if (satir.startsWith("VmRSS:"))
            return satir.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool bellekOlculur = false; // the sanitizer's quarantine grows by design
#else
constexpr bool bellekOlculur = true;
#endif

// Swallows the about window's link requests instead of starting a browser.
class AdresYutucu : public QObject {
    Q_OBJECT
public slots:
    void ac(const QUrl &) { }
};

class Yuruyus : public QObject {
public:
    Yuruyus(quint32 tohum, int adimSayisi)
        : rastgele(tohum)
        , toplam(adimSayisi)
    {
    }

    QString hata;
    QMap<QString, int> gorulenYiginlar; // how often the walk saw each stack
    long ilkBellek = -1;
    long sonBellek = -1;
    int atilanAdim = 0;

    void basla() { sonrakiAdim(); }

private:
    QRandomGenerator rastgele;
    int toplam;
    int suranEylem = 0; // actions still under way: each waits in a modal loop
    QList<QWidget *> beklenenYigin;

    void sonrakiAdim()
    {
        QTimer::singleShot(0, this, [this] { adim(); });
    }

    static QList<QWidget *> yigin()
    {
        QList<QWidget *> gorunen;
        for (QWidget *p :
             {static_cast<QWidget *>(cetvelf), static_cast<QWidget *>(sabitf), static_cast<QWidget *>(grupf),
              static_cast<QWidget *>(elektronf), static_cast<QWidget *>(AboutF)})
            if (p && p->isVisible()) // the electrons window exists once first opened
                gorunen << p;
        return gorunen;
    }

    static QWidget *ust()
    {
        QWidget *modal = QApplication::activeModalWidget();
        return modal ? modal : cetvelf;
    }

    bool kurallariDenetle()
    {
        const QList<QWidget *> gorunen = yigin();
        const QList<QList<QWidget *>> izinli{
            {cetvelf},        {cetvelf, sabitf}, {cetvelf, sabitf, grupf}, {cetvelf, sabitf, elektronf},
            {cetvelf, grupf}, {cetvelf, AboutF}};
        if (!izinli.contains(gorunen))
            return hataVer(QStringLiteral("window stack not allowed"));
        if (gorunen.last() != ust())
            return hataVer(QStringLiteral("the top window is not the modal one"));
        if (!beklenenYigin.isEmpty() && gorunen != beklenenYigin)
            return hataVer(QStringLiteral("a click on a lower window changed the stack"));
        beklenenYigin.clear();
        QStringList adlar;
        for (QWidget *p : gorunen)
            adlar << p->objectName();
        ++gorulenYiginlar[adlar.join(QLatin1Char('+'))];
        for (QWidget *p : gorunen)
            if (p->windowTitle() != cetvelf->windowTitle())
                return hataVer(QStringLiteral("%1 carries the title \"%2\"").arg(p->objectName(), p->windowTitle()));
        return true;
    }

    bool hataVer(const QString &neden)
    {
        QStringList adlar;
        for (QWidget *p : yigin())
            adlar << p->objectName();
        hata = QStringLiteral("step %1: %2 (shown: %3)").arg(atilanAdim).arg(neden, adlar.join(", "));
        return false;
    }

    void adim()
    {
        // A window just closed: its modal loop still has to return before
        // the user can act again.
        if (donuyor()) {
            sonrakiAdim();
            return;
        }
        if (QWidget *acilir = QApplication::activePopupWidget()) {
            // A context menu: the user dismisses it.
            QTest::keyClick(acilir->windowHandle(), Qt::Key_Escape);
            sonrakiAdim();
            return;
        }
        if (!kurallariDenetle() || atilanAdim >= toplam) {
            kapatmaZinciri();
            return;
        }
        ++atilanAdim;
        if (atilanAdim == 100)
            ilkBellek = yerlesikBellek();
        sonrakiAdim();
        ++suranEylem;
        rastgeleEylem();
        --suranEylem;
    }

    void rastgeleEylem()
    {
        QWidget *pencere = ust();
        if (pencere->isMinimized()) {
            // Out of sight: the user acts on a window still shown, or on the task bar.
            if (pencere != cetvelf && rastgele.bounded(2))
                alttakiPencereyeTikla();
            else
                kucultulenleriGeriGetir();
            return;
        }
        const int zar = rastgele.bounded(100);
        if (pencere != cetvelf && zar < 10)
            tusGonder(pencere, Qt::Key_Escape); // most cells open the card: leave it as often
        else if (zar < 45)
            denetimeTikla(pencere);
        else if (zar < 60)
            rastgeleNoktayaTikla(pencere);
        else if (zar < 68)
            alttakiPencereyeTikla();
        else if (zar < 72)
            pencere->showMinimized(); // its title bar's box, or the window manager's command
        else if (zar < 76)
            kucultulenleriGeriGetir();
        else
            tusaBas(pencere);
    }

    // What a task bar does for a minimised window of the program.
    static void kucultulenleriGeriGetir()
    {
        for (QWidget *p : yigin())
            if (p->isMinimized())
                p->showNormal();
    }

    // The main window's close button and its Esc end the walk early: left out.
    static bool sonaErdirir(QWidget *pencere, QPoint nokta)
    {
        return pencere == cetvelf && QRect(4, 40, 55, 33).contains(nokta);
    }

    void tikla(QWidget *pencere, QPoint nokta)
    {
        if (sonaErdirir(pencere, nokta))
            return;
        const Qt::MouseButton tus = rastgele.bounded(10) < 8 ? Qt::LeftButton : Qt::RightButton;
        QTest::mouseClick(pencere->windowHandle(), tus, Qt::NoModifier, nokta);
    }

    void denetimeTikla(QWidget *pencere)
    {
        QList<QWidget *> denetimler;
        for (QWidget *w : pencere->findChildren<QWidget *>())
            if (w->isVisible() && w->window() == pencere)
                denetimler << w;
        if (denetimler.isEmpty())
            return;
        QWidget *hedef = denetimler[rastgele.bounded(int(denetimler.size()))];
        tikla(pencere, hedef->mapTo(pencere, hedef->rect().center()));
    }

    void rastgeleNoktayaTikla(QWidget *pencere)
    {
        tikla(pencere, QPoint(rastgele.bounded(pencere->width()), rastgele.bounded(pencere->height())));
    }

    void alttakiPencereyeTikla()
    {
        const QList<QWidget *> gorunen = yigin();
        if (gorunen.size() < 2)
            return;
        QWidget *alttaki = gorunen[rastgele.bounded(int(gorunen.size()) - 1)];
        beklenenYigin = gorunen;
        const QPoint nokta(rastgele.bounded(alttaki->width()), rastgele.bounded(alttaki->height()));
        QTest::mouseClick(alttaki->windowHandle(), Qt::LeftButton, Qt::NoModifier, nokta);
    }

    void tusaBas(QWidget *pencere)
    {
        struct Tus {
            Qt::Key tus;
            Qt::KeyboardModifiers degistirici;
        };
        // clang-format off
        static const Tus tuslar[] = {
            {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_F5, Qt::NoModifier},
            {Qt::Key_F6, Qt::NoModifier},
            {Qt::Key_T, Qt::ControlModifier | Qt::AltModifier},
            {Qt::Key_Escape, Qt::ShiftModifier},
            {Qt::Key_T, Qt::NoModifier},
            {Qt::Key_T, Qt::ControlModifier},
            {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Tab, Qt::NoModifier},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_F4, Qt::AltModifier},
        };
        // clang-format on
        const Tus &secilen = tuslar[rastgele.bounded(int(std::size(tuslar)))];
        const bool anaPencereyiKapatir = pencere == cetvelf
            && ((secilen.tus == Qt::Key_Escape && secilen.degistirici == Qt::NoModifier) || secilen.tus == Qt::Key_F4);
        if (!anaPencereyiKapatir)
            tusGonder(pencere, secilen.tus, secilen.degistirici);
    }

    // Keys go to the active window; on a desktop the top window is the active one.
    static void tusGonder(QWidget *pencere, Qt::Key tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier)
    {
        QApplication::setActiveWindow(pencere);
        QTest::keyClick(pencere->windowHandle(), tus, degistirici);
    }

    bool donuyor() const { return suranEylem > yigin().size() - 1 + (QApplication::activePopupWidget() ? 1 : 0); }

    // Esc on each window from the top down; on the main window it ends the program.
    void kapatmaZinciri()
    {
        if (sonBellek < 0)
            sonBellek = yerlesikBellek();
        QTimer::singleShot(0, this, [this] {
            if (donuyor()) {
                kapatmaZinciri();
                return;
            }
            QWidget *acilir = QApplication::activePopupWidget();
            QWidget *pencere = acilir ? acilir : ust();
            tusGonder(pencere, Qt::Key_Escape);
            if (pencere != cetvelf)
                kapatmaZinciri();
        });
    }
};

} // namespace

class TestRastgele : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        programiKur();
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &yutucu, "ac");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &yutucu, "ac");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        programiKaldir();
    }

    void yuruyus()
    {
        const quint32 tohum = qEnvironmentVariableIsSet("CETVEL_TOHUM")
            ? quint32(qEnvironmentVariableIntValue("CETVEL_TOHUM"))
            : QRandomGenerator::global()->generate();
        const int adimSayisi = qEnvironmentVariableIsSet("CETVEL_ADIM") ? qEnvironmentVariableIntValue("CETVEL_ADIM")
                                                                        : 4000;
        qInfo("random walk: seed %u, %d steps (replay with CETVEL_TOHUM=%u)", tohum, adimSayisi, tohum);

        cetvelf->show();
        QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
        Yuruyus yuruyus(tohum, adimSayisi);
        yuruyus.basla();
        const int sonuc = QApplication::exec();

        for (auto it = yuruyus.gorulenYiginlar.cbegin(); it != yuruyus.gorulenYiginlar.cend(); ++it)
            qInfo("%5d steps on %s", it.value(), qPrintable(it.key()));
        QVERIFY2(yuruyus.hata.isEmpty(), qPrintable(yuruyus.hata));
        QCOMPARE(yuruyus.atilanAdim, adimSayisi);
        QCOMPARE(sonuc, 0);
        QVERIFY(!cetvelf->isVisible());
        if (bellekOlculur) {
            qInfo("resident memory: %ld KiB after 100 steps, %ld KiB at the end", yuruyus.ilkBellek, yuruyus.sonBellek);
            QVERIFY2(yuruyus.sonBellek - yuruyus.ilkBellek < 4096, "memory grew by more than 4 MiB during the walk");
        }
    }

private:
    AdresYutucu yutucu;
};

QTEST_MAIN(TestRastgele)
#include "tst_rastgele.moc"
