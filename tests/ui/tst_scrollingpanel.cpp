// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling panel: its geometry, line height and end offset, starting and
// stopping, what a tick repaints, and the endless loop, on the about window's
// two panels and on panels made for a case.

#include "fixture.h"

#include "ui/about.h"
#include "ui/controls/scrollingpanel.h"
#include "ui/gorunum.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// A tick as the panel's own timer would deliver it.
void tikla(ScrollingPanel *panel, int kez = 1)
{
    for (int i = 0; i < kez; ++i) {
        QTimerEvent olay(panel->zamanlayiciKimligi());
        QCoreApplication::sendEvent(panel, &olay);
    }
}

QIcon duzResim(QSize boyut)
{
    QPixmap pixmap(boyut);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

ScrollingPanel::Ayarlar ayarlar(KenarTuru dis, KenarTuru ic, ScrollingPanel::YaziStili stil, int yaziBoyu,
                                QIcon resim = duzResim(QSize(21, 17)))
{
    ScrollingPanel::Ayarlar g;
    g.disKenar = dis;
    g.icKenar = ic;
    g.zemin = stil == ScrollingPanel::YaziStili::Duz ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0);
    g.yazi = yaziTipi(msSansSerif, yaziBoyu);
    g.yaziRengi = stil == ScrollingPanel::YaziStili::Duz ? QColor(0x00, 0xFF, 0x00) : QColor(Qt::black);
    g.stil = stil;
    g.resim = resim;
    return g;
}

// Like the information panel: black, both edges, flat lime text, 282 x 137.
std::unique_ptr<ScrollingPanel> bilgiGibi(const QStringList &satirlar,
                                          ScrollingPanel::YaziStili stil = ScrollingPanel::YaziStili::Duz)
{
    auto panel = std::make_unique<ScrollingPanel>(ayarlar(KenarTuru::Kabarik, KenarTuru::Cukur, stil, 11), satirlar);
    panel->resize(282, 137);
    return panel;
}

Murekkep murekkep(const QImage &resim, const QRect &alan, const QColor &zemin)
{
    return kosulluMurekkep(resim, alan, [zemin](const QColor &c) { return c.rgb() != zemin.rgb(); });
}

QImage goruntu(QWidget *w)
{
    return w->grab().toImage();
}

// Counts the panel's paint events and remembers the region of the last one.
class BoyamaSayaci : public QObject {
public:
    explicit BoyamaSayaci(QWidget *w) { w->installEventFilter(this); }
    int sayi = 0;
    QRegion sonBolge;

protected:
    bool eventFilter(QObject *, QEvent *olay) override
    {
        if (olay->type() == QEvent::Paint) {
            ++sayi;
            sonBolge = static_cast<QPaintEvent *>(olay)->region();
        }
        return false;
    }
};

} // namespace

class TestScrollingPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void yaziAlani_data();
    void yaziAlani();
    void satirYuksekligi_data();
    void satirYuksekligi();
    void sonKayma_data();
    void sonKayma();
    void birTurSuresi();
    void bosSatirlarAtlanir();

    void baslatmaVeDurdurma();
    void durmusPanelYalnizZemin();
    void calisanPanelResimVeYazi();
    void durdurduktanSonraCizimYok();
    void adimYalnizYaziAlaniniBoyar();

    void donguBasaDoner();
    void satirlarOrtaliVeKirpik();
    void isaretlerOlduguGibi();
    void oymaliYazi();

    void ekranOkuyucuMetni();

private:
    ScrollingPanel *yeniPanel(const ScrollingPanel::Ayarlar &g, QSize boyut)
    {
        paneller.push_back(std::make_unique<ScrollingPanel>(g, QStringList{QStringLiteral("A")}));
        paneller.back()->resize(boyut);
        return paneller.back().get();
    }

    std::vector<std::unique_ptr<ScrollingPanel>> paneller;
};

void TestScrollingPanel::initTestCase()
{
    programiKur();
}

void TestScrollingPanel::cleanupTestCase()
{
    paneller.clear();
    programiKaldir();
}

void TestScrollingPanel::yaziAlani_data()
{
    QTest::addColumn<ScrollingPanel *>("panel");
    QTest::addColumn<QRect>("resim");
    QTest::addColumn<QRect>("yazi");
    QTest::newRow("SecretPanel1") << AboutF->SecretPanel1 << QRect(130, 8, 21, 17)
                                  << QRect(QPoint(5, 33), QPoint(276, 131));
    QTest::newRow("SecretPanel2") << AboutF->SecretPanel2 << QRect(45, 6, 21, 17)
                                  << QRect(QPoint(3, 29), QPoint(107, 136));

    // A picture wider than the text area starts at its left edge.
    auto *dar = yeniPanel(ayarlar(KenarTuru::Yok, KenarTuru::Yok, ScrollingPanel::YaziStili::Duz, 11), QSize(20, 60));
    QTest::newRow("narrow") << dar << QRect(3, 6, 21, 17) << QRect(3, 29, 14, 28);
    // Without a picture the text area is the inset inner area.
    auto *resimsiz = yeniPanel(
        ayarlar(KenarTuru::Kabarik, KenarTuru::Cukur, ScrollingPanel::YaziStili::Duz, 11, QIcon()), QSize(100, 50));
    QTest::newRow("no picture") << resimsiz << QRect() << QRect(5, 5, 90, 40);
}

void TestScrollingPanel::yaziAlani()
{
    QFETCH(ScrollingPanel *, panel);
    QFETCH(QRect, resim);
    QFETCH(QRect, yazi);
    QCOMPARE(panel->resimAlani(), resim);
    QCOMPARE(panel->yaziAlani(), yazi);
}

// A line is as high as the font's lines, one pixel more when engraved: with
// the faces the program is lettered in, the information panel's 11 px text
// takes 12 px, the credits' engraved 12 px text 15 px.
void TestScrollingPanel::satirYuksekligi_data()
{
    QTest::addColumn<ScrollingPanel *>("panel");
    QTest::addColumn<int>("yukseklik");
    QTest::newRow("SecretPanel1 flat") << AboutF->SecretPanel1 << 12;
    QTest::newRow("SecretPanel2 engraved") << AboutF->SecretPanel2 << 15;
}

void TestScrollingPanel::satirYuksekligi()
{
    QFETCH(ScrollingPanel *, panel);
    QFETCH(int, yukseklik);
    QCOMPARE(panel->satirYuksekligi(), yukseklik);
}

// The last offset of a pass: the text area's height, then every line once.
void TestScrollingPanel::sonKayma_data()
{
    QTest::addColumn<ScrollingPanel *>("panel");
    QTest::addColumn<int>("satirSayisi");
    QTest::addColumn<int>("sonKayma");
    QTest::newRow("SecretPanel1: 99 + 18 x 12") << AboutF->SecretPanel1 << 18 << 315;
    QTest::newRow("SecretPanel2: 108 + 8 x 15") << AboutF->SecretPanel2 << 8 << 228;
}

void TestScrollingPanel::sonKayma()
{
    QFETCH(ScrollingPanel *, panel);
    QFETCH(int, satirSayisi);
    QFETCH(int, sonKayma);
    QCOMPARE(panel->satirlar().size(), satirSayisi);
    QCOMPARE(panel->ilkSatir(), 0);
    QCOMPARE(panel->sonKayma(), sonKayma);
}

// With a 13 px line (11 px engraved text) the information panel's 18 lines
// take 334 ticks a pass: from offset 0 back to 0.
void TestScrollingPanel::birTurSuresi()
{
    auto panel = bilgiGibi(AboutF->SecretPanel1->satirlar(), ScrollingPanel::YaziStili::Oymali);
    QCOMPARE(panel->satirYuksekligi(), 13);
    panel->baslat();
    int adim = 0;
    do {
        tikla(panel.get());
        ++adim;
    } while (panel->kayma() != 0 && adim < 1000);
    QCOMPARE(adim, 334);
    QCOMPARE(panel->sonKayma(), 333);
}

void TestScrollingPanel::bosSatirlarAtlanir()
{
    auto panel = bilgiGibi({QString(), QStringLiteral("   "), QStringLiteral("X"), QString(), QStringLiteral("Y")});
    const int yukseklik = panel->satirYuksekligi();
    QCOMPARE(panel->ilkSatir(), 2);
    QCOMPARE(panel->sonKayma(), panel->yaziAlani().height() + 3 * yukseklik);

    // "X" is the first line to come up from the bottom edge.
    panel->baslat();
    tikla(panel.get(), yukseklik);
    const QRect alan = panel->yaziAlani();
    const Murekkep m = murekkep(goruntu(panel.get()), alan, Qt::black);
    QVERIFY(!m.bos());
    QVERIFY2(m.ust >= alan.bottom() + 1 - yukseklik, "a line of blanks took room above the first line");
}

void TestScrollingPanel::baslatmaVeDurdurma()
{
    auto panel = bilgiGibi({QStringLiteral("A")});
    QVERIFY(!panel->calisiyor());
    panel->durdur(); // stopping a stopped panel changes nothing
    QVERIFY(!panel->calisiyor());

    panel->baslat();
    QVERIFY(panel->calisiyor());
    QCOMPARE(panel->kayma(), 0);
    tikla(panel.get(), 5);
    QCOMPARE(panel->kayma(), 5);

    const int zamanlayici = panel->zamanlayiciKimligi();
    panel->baslat(); // already running: no reset
    QCOMPARE(panel->kayma(), 5);
    QCOMPARE(panel->zamanlayiciKimligi(), zamanlayici);

    panel->durdur();
    QVERIFY(!panel->calisiyor());
    QCOMPARE(panel->kayma(), 0);

    panel->baslat();
    QCOMPARE(panel->kayma(), 0);
}

void TestScrollingPanel::durmusPanelYalnizZemin()
{
    auto panel = bilgiGibi(AboutF->SecretPanel1->satirlar());
    panel->baslat();
    tikla(panel.get(), 60);
    panel->durdur();

    const QImage resim = goruntu(panel.get());
    const QPalette renkler = panel->palette();
    const QRect ic = panel->rect().adjusted(2, 2, -2, -2);
    QVERIFY(murekkep(resim, ic, Qt::black).bos());
    // Outer edge raised, inner edge sunken.
    QCOMPARE(resim.pixelColor(10, 0).rgb(), renkler.color(QPalette::Light).rgb());
    QCOMPARE(resim.pixelColor(10, 136).rgb(), renkler.color(QPalette::Dark).rgb());
    QCOMPARE(resim.pixelColor(1, 10).rgb(), renkler.color(QPalette::Dark).rgb());
    QCOMPARE(resim.pixelColor(280, 10).rgb(), renkler.color(QPalette::Light).rgb());
}

void TestScrollingPanel::calisanPanelResimVeYazi()
{
    auto panel = bilgiGibi({QStringLiteral("ZENTORA")});
    panel->baslat();
    QImage resim = goruntu(panel.get());
    QCOMPARE(resim.pixelColor(panel->resimAlani().center()).rgb(), QColor(Qt::red).rgb());
    QVERIFY2(murekkep(resim, panel->yaziAlani(), Qt::black).bos(), "the text area is empty at the start");

    tikla(panel.get(), panel->satirYuksekligi());
    resim = goruntu(panel.get());
    QVERIFY(!murekkep(resim, panel->yaziAlani(), Qt::black).bos());
}

void TestScrollingPanel::durdurduktanSonraCizimYok()
{
    auto panel = bilgiGibi(AboutF->SecretPanel1->satirlar());
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    panel->baslat();
    QTRY_VERIFY(panel->kayma() >= 2); // the real timer runs
    const int eskiZamanlayici = panel->zamanlayiciKimligi();
    panel->durdur();
    QTest::qWait(20); // the repaint that shows the stopped panel

    BoyamaSayaci sayac(panel.get());
    QTest::qWait(6 * ScrollingPanel::adimSuresi);
    QTimerEvent eskiAdim(eskiZamanlayici);
    QCoreApplication::sendEvent(panel.get(), &eskiAdim);
    QTest::qWait(ScrollingPanel::adimSuresi);
    QCOMPARE(sayac.sayi, 0);
    QCOMPARE(panel->kayma(), 0);
    QVERIFY(!panel->calisiyor());
}

void TestScrollingPanel::adimYalnizYaziAlaniniBoyar()
{
    auto panel = bilgiGibi(AboutF->SecretPanel1->satirlar());
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    panel->baslat();
    BoyamaSayaci sayac(panel.get());
    QTRY_VERIFY(sayac.sayi > 0); // the full repaint of the start
    QVERIFY(sayac.sonBolge.boundingRect() != panel->yaziAlani());

    const int onceki = sayac.sayi;
    tikla(panel.get());
    QTRY_VERIFY(sayac.sayi > onceki);
    QCOMPARE(sayac.sonBolge, QRegion(panel->yaziAlani()));
}

// After the last line has left the top edge no line touches the text area
// for two ticks, then the first comes up from the bottom again.
void TestScrollingPanel::donguBasaDoner()
{
    ScrollingPanel *panel = AboutF->SecretPanel1;
    panel->baslat();
    const int son = panel->sonKayma();
    const int yukseklik = panel->satirYuksekligi();
    const QRect alan = panel->yaziAlani();
    tikla(panel, son - yukseklik / 2);

    // Half of the last line is left, at the top.
    Murekkep m = murekkep(goruntu(panel), alan, Qt::black);
    QVERIFY(!m.bos());
    QVERIFY(m.alt < alan.top() + yukseklik);

    tikla(panel, yukseklik / 2);
    QCOMPARE(panel->kayma(), son);
    QVERIFY(murekkep(goruntu(panel), alan, Qt::black).bos());
    tikla(panel);
    QCOMPARE(panel->kayma(), 0);
    QVERIFY(murekkep(goruntu(panel), alan, Qt::black).bos());

    tikla(panel, yukseklik);
    m = murekkep(goruntu(panel), alan, Qt::black);
    QVERIFY(!m.bos());
    QVERIFY(m.ust > alan.bottom() - yukseklik);
    QVERIFY(panel->calisiyor());
    panel->durdur();
}

void TestScrollingPanel::satirlarOrtaliVeKirpik()
{
    const QString cizgi(80, QLatin1Char('_')); // far wider than the text area
    auto panel = bilgiGibi({QStringLiteral("I"), cizgi});
    panel->baslat();
    const QRect alan = panel->yaziAlani();
    const QRect ic = panel->rect().adjusted(2, 2, -2, -2);
    const QRegion disari = QRegion(ic) - QRegion(alan) - QRegion(panel->resimAlani());
    const int yukseklik = panel->satirYuksekligi();
    const QRect enAltSatir(alan.left(), alan.bottom() + 1 - yukseklik, alan.width(), yukseklik);

    for (int kayma = 1; kayma <= panel->sonKayma(); ++kayma) {
        tikla(panel.get());
        const QImage resim = goruntu(panel.get());
        for (const QRect &parca : disari)
            QVERIFY2(murekkep(resim, parca, Qt::black).bos(), qPrintable(QString("offset %1").arg(kayma)));
        if (kayma == yukseklik) {
            const Murekkep m = murekkep(resim, enAltSatir, Qt::black);
            QVERIFY(!m.bos());
            QVERIFY(qAbs((m.sol + m.sag) - (alan.left() + alan.right())) <= 2);
        } else if (kayma == 2 * yukseklik) {
            const Murekkep m = murekkep(resim, enAltSatir, Qt::black);
            QCOMPARE(m.sol, alan.left());
            QCOMPARE(m.sag, alan.right());
        }
    }
}

void TestScrollingPanel::isaretlerOlduguGibi()
{
    // An ampersand marks no shortcut and a tab moves to the next tab stop.
    const auto genislik = [](const QString &satir) {
        auto panel = bilgiGibi({satir});
        panel->baslat();
        tikla(panel.get(), panel->satirYuksekligi());
        const Murekkep m = murekkep(goruntu(panel.get()), panel->yaziAlani(), Qt::black);
        return m.bos() ? 0 : m.sag - m.sol + 1;
    };
    QVERIFY(genislik(QStringLiteral("&")) > 0);
    QVERIFY(genislik(QStringLiteral("A&B")) > genislik(QStringLiteral("AB")));
    const int bosluk = QFontMetrics(yaziTipi(msSansSerif, 11)).horizontalAdvance(QLatin1Char(' '));
    QVERIFY(genislik(QStringLiteral("A\tB")) > genislik(QStringLiteral("A B")) + 2 * bosluk);
    // A line break inside a line does not break it.
    QVERIFY(genislik(QStringLiteral("A\nB")) >= genislik(QStringLiteral("A B")));
}

void TestScrollingPanel::oymaliYazi()
{
    // Without antialiasing every pixel of the two copies is plain to see.
    ScrollingPanel::Ayarlar g = ayarlar(KenarTuru::Yok, KenarTuru::Yok, ScrollingPanel::YaziStili::Oymali, 12);
    g.yazi.setStyleStrategy(QFont::NoAntialias);
    auto panel = std::make_unique<ScrollingPanel>(g, QStringList{"Grup"});
    panel->resize(111, 140);
    panel->baslat();
    tikla(panel.get(), panel->satirYuksekligi());
    const QImage resim = goruntu(panel.get());
    // Pixels lighter than the silver ground belong to the highlight copy,
    // darker ones to the text; the copy reaches one pixel further right and down.
    const int zemin = QColor(0xC0, 0xC0, 0xC0).lightness();
    const QRect alan = panel->yaziAlani();
    const Murekkep isik = kosulluMurekkep(resim, alan, [zemin](QColor c) { return c.lightness() > zemin; });
    const Murekkep koyu = kosulluMurekkep(resim, alan, [zemin](QColor c) { return c.lightness() < zemin; });
    QVERIFY(!isik.bos());
    QVERIFY(!koyu.bos());
    QCOMPARE(isik.alt, koyu.alt + 1);
    QCOMPARE(isik.sag, koyu.sag + 1);
    QCOMPARE(isik.ust, koyu.ust + 1);
}

// A screen reader reads the panel as static text: the lines that hold
// something, each whole on a line of its own, the same wherever the
// scrolling stands.
void TestScrollingPanel::ekranOkuyucuMetni()
{
    auto panel = bilgiGibi({QString(), QStringLiteral("  "), QStringLiteral(" Bir "), QString(),
                            QStringLiteral("İki\r\nÜç"), QStringLiteral("\t")});
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(panel.get());
    QVERIFY(arayuz);
    QCOMPARE(arayuz->role(), QAccessible::StaticText);
    const QString metin = QStringLiteral("Bir\nİki  Üç");
    QCOMPARE(arayuz->text(QAccessible::Name), metin);
    panel->baslat();
    tikla(panel.get(), 40);
    QCOMPARE(arayuz->text(QAccessible::Name), metin);
    QVERIFY(!arayuz->state().focusable);
}

QTEST_MAIN(TestScrollingPanel)
#include "tst_scrollingpanel.moc"
