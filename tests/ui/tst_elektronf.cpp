// SPDX-License-Identifier: GPL-3.0-or-later
// The electrons window: built on first use, modal over the card, and what a
// student sees in its pictures (electron dots on the shells, arrows in the
// orbital boxes, the Lewis dots) and hears of them. ctest runs it once more
// on a screen scaled by two.

#include "fixture.h"

#include "ui/controls/buttonbar.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/captionpanel.h"
#include "ui/elektronu.h"
#include "ui/sabitu.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>

#include <algorithm>
#include <cmath>

class TestElektronf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void ilkAcilistaKurulur();
    void katmanNoktalari_data();
    void katmanNoktalari();
    void kutuOklari_data();
    void kutuOklari();
    void lewisNoktalari_data();
    void lewisNoktalari();
    void okunanlar();
    void sekmeSirasi();
    void yazilarSigar();
    void modalDuzen();
    void kapatDugmesi();
    void dugmeVeErisim();
};

namespace {

// Opens the card of atomNo, F6 on it, runs bak while the electrons window is
// up; then Esc on each. Says whether the window came up.
bool elektronlariAc(int atomNo, const std::function<void()> &bak)
{
    bool acildi = false;
    olunca([] { return ustte(sabitf); }, [] { tus(Qt::Key_F6); });
    olunca([] { return ustte(elektronf); },
           [&] {
        acildi = true;
        bak();
        tus(Qt::Key_Escape);
        olunca([] { return ustte(sabitf); }, [] { tus(Qt::Key_Escape); });
    });
    sabitf->elementGoster(atomNo);
    return acildi;
}

// A patch of touching pixels of one kind: where its middle is, and how many
// of its pixels lie in its upper and lower thirds.
struct Leke {
    QPointF orta;
    int ust = 0, alt = 0;
};

// The patches of the pixels `sayilir` accepts, eight neighbours touching.
template<typename Kosul>
QList<Leke> lekeler(const QImage &resim, Kosul sayilir)
{
    const int w = resim.width(), h = resim.height();
    std::vector<char> gorulen(static_cast<std::size_t>(w * h));
    QList<Leke> bulunan;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (gorulen[static_cast<std::size_t>(y0 * w + x0)] || !sayilir(resim.pixelColor(x0, y0)))
                continue;
            QList<QPoint> noktalar{{x0, y0}}, bekleyen{{x0, y0}};
            gorulen[static_cast<std::size_t>(y0 * w + x0)] = 1;
            while (!bekleyen.isEmpty()) {
                const QPoint p = bekleyen.takeLast();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n = p + QPoint(dx, dy);
                        if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h)
                            continue;
                        char &g = gorulen[static_cast<std::size_t>(n.y() * w + n.x())];
                        if (g || !sayilir(resim.pixelColor(n)))
                            continue;
                        g = 1;
                        noktalar << n;
                        bekleyen << n;
                    }
            }
            int ust = h, alt = -1;
            QPointF toplam;
            for (const QPoint &p : noktalar) {
                ust = std::min(ust, p.y());
                alt = std::max(alt, p.y());
                toplam += p;
            }
            Leke leke{toplam / noktalar.size()};
            for (const QPoint &p : noktalar) {
                leke.ust += p.y() < ust + (alt - ust + 1) / 3;
                leke.alt += p.y() > alt - (alt - ust + 1) / 3;
            }
            bulunan << leke;
        }
    return bulunan;
}

// The electrons are drawn in blue: dots on the shells, arrows in the boxes.
bool mavi(const QColor &c)
{
    return c.blue() > 160 && c.red() < 110 && c.green() < 110;
}

// Groups sorted values wherever two neighbours lie more than `aralik` apart
// and counts each group.
QList<int> kumeler(QList<double> degerler, double aralik)
{
    std::sort(degerler.begin(), degerler.end());
    QList<int> sayilar;
    for (qsizetype i = 0; i < degerler.size(); ++i) {
        if (i == 0 || degerler[i] - degerler[i - 1] > aralik)
            sayilar << 0;
        ++sayilar.last();
    }
    return sayilar;
}

QImage resmi(QWidget *w)
{
    return w->grab().toImage();
}

} // namespace

void TestElektronf::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestElektronf::cleanupTestCase()
{
    programiKaldir();
    QVERIFY(!elektronf); // gone with the main window that owns it
}

// Nothing of the window is made at start-up; the first F6 makes it.
void TestElektronf::ilkAcilistaKurulur()
{
    QVERIFY(!elektronf);
    QVERIFY(!cetvelf->findChild<Telektronf *>());
    QVERIFY(elektronlariAc(1, [] {}));
    QVERIFY(elektronf);
    Telektronf *ilk = elektronf;
    QVERIFY(elektronlariAc(2, [] {}));
    QCOMPARE(elektronf, ilk); // made once
}

// The blue dots on each circle, counted from the nucleus outwards, are the
// shell distribution a textbook prints.
void TestElektronf::katmanNoktalari_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QList<int>>("katmanlar");
    QTest::newRow("H") << 1 << QList<int>{1};
    QTest::newRow("Na") << 11 << QList<int>{2, 8, 1};
    QTest::newRow("Cr") << 24 << QList<int>{2, 8, 13, 1};
    QTest::newRow("Fe") << 26 << QList<int>{2, 8, 14, 2};
    QTest::newRow("Og") << 118 << QList<int>{2, 8, 18, 32, 32, 18, 8};
}

void TestElektronf::katmanNoktalari()
{
    QFETCH(int, z);
    QFETCH(QList<int>, katmanlar);
    QImage resim;
    QVERIFY(elektronlariAc(z, [&] { resim = resmi(elektronf->Image1); }));
    const double oran = resim.devicePixelRatio();
    QCOMPARE(resim.size(), elektronf->Image1->size() * oran);
    const QPointF merkez(resim.width() / 2.0, resim.height() / 2.0);
    QList<double> uzakliklar;
    for (const Leke &leke : lekeler(resim, mavi))
        uzakliklar << std::hypot(leke.orta.x() - merkez.x(), leke.orta.y() - merkez.y());
    QCOMPARE(kumeler(uzakliklar, 4 * oran), katmanlar);
    // The red nucleus in the middle.
    QVERIFY(renkSayisi(resim, QRect(merkez.toPoint() - QPoint(5, 5) * oran, QSize(10, 10) * oran), QColor(0xE0, 0, 0))
            > 0);
}

// The arrows in each row of boxes, top row first, and how many of them point
// up: one up in each box before any box takes a down arrow (Hund), never more
// than a pair (Pauli). The exceptions drawn as they are.
void TestElektronf::kutuOklari_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QList<int>>("oklar");
    QTest::addColumn<QList<int>>("yukari");
    QTest::newRow("H") << 1 << QList<int>{1} << QList<int>{1};
    QTest::newRow("Na") << 11 << QList<int>{2, 2, 6, 1} << QList<int>{1, 1, 3, 1};
    QTest::newRow("Cr, 4s¹ 3d⁵") << 24 << QList<int>{2, 2, 6, 2, 6, 1, 5} << QList<int>{1, 1, 3, 1, 3, 1, 5};
    QTest::newRow("Fe") << 26 << QList<int>{2, 2, 6, 2, 6, 2, 6} << QList<int>{1, 1, 3, 1, 3, 1, 5};
    QTest::newRow("Og, after [Rn]") << 118 << QList<int>{2, 14, 10, 6} << QList<int>{1, 7, 5, 3};
}

void TestElektronf::kutuOklari()
{
    QFETCH(int, z);
    QFETCH(QList<int>, oklar);
    QFETCH(QList<int>, yukari);
    QImage resim;
    QVERIFY(elektronlariAc(z, [&] { resim = resmi(elektronf->Image2); }));
    const double oran = resim.devicePixelRatio();
    QList<Leke> oklarinLekeleri = lekeler(resim, mavi);
    std::sort(oklarinLekeleri.begin(), oklarinLekeleri.end(),
              [](const Leke &a, const Leke &b) { return a.orta.y() < b.orta.y(); });
    QList<int> satirOklari, satirYukari;
    for (qsizetype i = 0; i < oklarinLekeleri.size(); ++i) {
        if (i == 0 || oklarinLekeleri[i].orta.y() - oklarinLekeleri[i - 1].orta.y() > 5 * oran) {
            satirOklari << 0;
            satirYukari << 0;
        }
        ++satirOklari.last();
        satirYukari.last() += oklarinLekeleri[i].ust > oklarinLekeleri[i].alt; // the head is the wide end
    }
    QCOMPARE(satirOklari, oklar);
    QCOMPARE(satirYukari, yukari);
}

void TestElektronf::lewisNoktalari_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("noktalar"); // -1: no Lewis symbol shown
    QTest::newRow("H") << 1 << 1;
    QTest::newRow("Na") << 11 << 1;
    QTest::newRow("O") << 8 << 6;
    QTest::newRow("Ne") << 10 << 8;
    QTest::newRow("Fe, a B group") << 26 << -1;
    QTest::newRow("Og") << 118 << 8;
}

void TestElektronf::lewisNoktalari()
{
    QFETCH(int, z);
    QFETCH(int, noktalar);
    bool gorunur = false;
    QImage resim;
    QVERIFY(elektronlariAc(z, [&] {
        gorunur = elektronf->Image3->isVisible();
        resim = resmi(elektronf->Image3);
    }));
    QCOMPARE(gorunur, noktalar >= 0);
    if (gorunur)
        QCOMPARE(lekeler(resim, mavi).size(), noktalar);
}

// What a screen reader hears of each picture and text: its caption as the
// name, then what it shows; the visible sentence stays its text.
void TestElektronf::okunanlar()
{
    QStringList duyulan;
    QString baslik, aciklama;
    QVERIFY(elektronlariAc(26, [&] {
        baslik = elektronf->windowTitle();
        aciklama = QAccessible::queryAccessibleInterface(elektronf)->text(QAccessible::Name);
        for (QWidget *w : {static_cast<QWidget *>(elektronf->Image1), static_cast<QWidget *>(elektronf->Image2),
                           static_cast<QWidget *>(elektronf->Image3), static_cast<QWidget *>(elektronf->Label2)}) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            duyulan << a->text(QAccessible::Name) + " | " + a->text(QAccessible::Description);
        }
        QAccessibleInterface *resim = QAccessible::queryAccessibleInterface(elektronf->Image1);
        QCOMPARE(resim->role(), QAccessible::Graphic);
        QVERIFY(resim->state().focusable);
    }));
    QCOMPARE(baslik, cetvelf->windowTitle());
    QCOMPARE(aciklama, QString("Demir atomunun elektronları")); // announced by what it shows
    QCOMPARE(duyulan[0],
             QString("Katmanlar | Çekirdekte 26 proton ve 30 nötron. Birinci katmanda 2, ikinci katmanda 8, "
                     "üçüncü katmanda 14, dördüncü katmanda 2 elektron."));
    QVERIFY2(duyulan[1].startsWith("Orbitaller | 1s alt katmanında 2 elektron: 1 orbitalde çift; "),
             qPrintable(duyulan[1]));
    QVERIFY2(duyulan[1].endsWith("; 3d alt katmanında 6 elektron: 4 orbitalde tek, 1 orbitalde çift."),
             qPrintable(duyulan[1]));
    QVERIFY2(duyulan[3].contains("dördüncü periyot") && duyulan[3].contains("sekiz B grubu"), qPrintable(duyulan[3]));

    // An exception says its line; a prediction says so; a noble-gas core is
    // named where the boxes leave it out.
    QString krom, darmstadtiyum, ksenon;
    QVERIFY(elektronlariAc(24, [&] { krom = elektronf->Label1->isVisible() ? elektronf->Label1->text() : QString(); }));
    QCOMPARE(krom, QString("Krom: yarı dolu d orbitali daha kararlı olduğu için 4s¹ 3d⁵"));
    QVERIFY(elektronlariAc(110, [&] { darmstadtiyum = elektronf->Label1->text(); }));
    QVERIFY(darmstadtiyum.endsWith("(tahmini)."));
    QVERIFY(elektronlariAc(54, [&] { ksenon = elektronf->Image2->accessibleDescription(); }));
    QVERIFY2(ksenon.startsWith("Kripton dizilişinden sonra: 5s alt katmanında 2 elektron"), qPrintable(ksenon));
    bool bosNot = true;
    QVERIFY(elektronlariAc(26, [&] { bosNot = !elektronf->Label1->isVisible(); }));
    QVERIFY(bosNot);
}

// Tab goes from the shells to the boxes, the sentence, the Lewis symbol and
// the Kapat button, and round again.
void TestElektronf::sekmeSirasi()
{
    QList<QWidget *> sira;
    QVERIFY(elektronlariAc(11, [&] {
        QVERIFY(etkinlestir(elektronf));
        sira << elektronf->focusWidget();
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(elektronf->focusWidget(), Qt::Key_Tab);
            sira << elektronf->focusWidget();
        }
    }));
    QCOMPARE(sira,
             (QList<QWidget *>{elektronf->Image1, elektronf->Image2, elektronf->Label2, elektronf->Image3,
                               elektronf->ToolButton1, elektronf->Image1}));
}

// Every element's texts fit their boxes at the window's size.
void TestElektronf::yazilarSigar()
{
    QStringList sigmayan;
    QVERIFY(elektronlariAc(1, [&] {
        for (int z = 1; z <= elementSayisi; ++z) {
            elektronf->elektronlariYaz(z);
            for (QLabel *etiket : {elektronf->Label1, elektronf->Label2})
                if (etiket->heightForWidth(etiket->width()) > etiket->height())
                    sigmayan << QString::number(z) + ": " + etiket->text();
            const QFontMetrics olcu(elektronf->Panel1->font());
            if (olcu.horizontalAdvance(elektronf->Panel1->text()) > elektronf->Panel1->width() - 4)
                sigmayan << elektronf->Panel1->text();
        }
    }));
    QVERIFY2(sigmayan.isEmpty(), qPrintable(sigmayan.join('\n')));
}

// F6 opens the window over the card; while it is up the card's keys do
// nothing; Esc closes it alone, and the focus is back where it was on the card.
void TestElektronf::modalDuzen()
{
    QStringList adimlar;
    QWidget *odakOnce = nullptr;
    olunca([] { return ustte(sabitf); },
           [&] {
        QVERIFY(etkinlestir(sabitf));
        QTest::keyClick(sabitf->focusWidget(), Qt::Key_Tab);
        odakOnce = sabitf->focusWidget();
        adimlar << "card";
        tus(Qt::Key_F6);
    });
    olunca([] { return ustte(elektronf) && QApplication::activeWindow() == elektronf; },
           [&] {
        adimlar << "electrons over the card";
        QTest::keyClick(sabitf->windowHandle(), Qt::Key_F5);
        QTest::keyClick(sabitf->windowHandle(), Qt::Key_F6);
        QApplication::processEvents();
        if (ustte(elektronf) && !sabitf->elektronlar->isEnabled() && !sabitf->Ayrinti->isEnabled())
            adimlar << "card keys ignored";
        tus(Qt::Key_Escape);
        olunca([] { return ustte(sabitf); },
               [&] {
            adimlar << "card again";
            if (sabitf->focusWidget() == odakOnce)
                adimlar << "focus back";
            tus(Qt::Key_Escape);
        });
    });
    sabitf->elementGoster(26);
    QCOMPARE(adimlar,
             (QStringList{"card", "electrons over the card", "card keys ignored", "card again", "focus back"}));
    QVERIFY(!elektronf->isVisible());
    QVERIFY(!sabitf->isVisible());
}

// The window's Kapat closes it alone; the card is active again below it.
void TestElektronf::kapatDugmesi()
{
    QStringList adimlar;
    olunca([] { return ustte(sabitf); }, [] { tus(Qt::Key_F6); });
    olunca([] { return ustte(elektronf); },
           [&] {
        adimlar << "electrons";
        QTest::mouseClick(elektronf->ToolButton1, Qt::LeftButton);
        olunca([] { return ustte(sabitf); },
               [&] {
            if (!elektronf->isVisible())
                adimlar << "card, electrons closed";
            tus(Qt::Key_Escape);
        });
    });
    sabitf->elementGoster(1);
    QCOMPARE(adimlar, (QStringList{"electrons", "card, electrons closed"}));
}

// The card's third button: its look beside the other two, its words for a
// screen reader, and its Press action, which opens the window.
void TestElektronf::dugmeVeErisim()
{
    BarButton *dugme = sabitf->ToolButton3;
    QCOMPARE(dugme->geometry(), QRect(94, 2, 35, 36));
    QCOMPARE(dugme->text(), QString("Atom"));
    QVERIFY(dugme->toolTip().endsWith("(F6)"));
    QCOMPARE(sabitf->elektronlar->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(dugme->cursor().shape(), Qt::PointingHandCursor);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(dugme);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), QString("Atom"));
    QCOMPARE(a->text(QAccessible::Description), dugme->toolTip());

    // The picture: the red nucleus and the yellow electrons, at the screen's scale.
    const QImage resim = dugme->icon().pixmap(QSize(16, 16), dugme->devicePixelRatio()).toImage();
    QCOMPARE(resim.size(), QSize(16, 16) * dugme->devicePixelRatio());
    QVERIFY(renkSayisi(resim, resim.rect(), Qt::red) > 0);
    QVERIFY(renkSayisi(resim, resim.rect(), Qt::yellow) > 0);

    QStringList acilanlar;
    ModalGozcu gozcu;
    gozcu.acikken = [&](QDialog *p) {
        if (p != sabitf)
            return;
        QAccessible::queryAccessibleInterface(sabitf->ToolButton3)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
    };
    sabitf->elementGoster(8);
    QVERIFY2(gozcu.gosterilenler.contains("elektronf"), qPrintable(gozcu.gosterilenler.join(',')));
}

QTEST_MAIN(TestElektronf)
#include "tst_elektronf.moc"
