// SPDX-License-Identifier: GPL-3.0-or-later
// The logo, the close button and the cells on a high-density screen
// (everything scaled by two): the double-size animation is drawn into the
// same logical area.

#include "fixture.h"
#include "gifornegi.h"

#include "ui/controls/gifanimator.h"
#include "ui/controls/roundbutton.h"
#include "ui/gorunum.h"

#include <QIcon>
#include <QTest>

class TestCerceve2x : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void ikiKatResim_data();
    void ikiKatResim();
    void logo();
    void kapatDugmesi();
    void hucreYazilari();
    void kutuKenarlari();
    void resimlerinIkiKati();
};

void TestCerceve2x::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestCerceve2x::cleanupTestCase()
{
    programiKaldir();
}

void TestCerceve2x::ikiKatResim_data()
{
    QTest::addColumn<QByteArray>("ikiKat");
    QTest::addColumn<QStringList>("beklenen"); // device pixels of the logical 2 x 2 area
    QTest::newRow("double-size variant") << ornekGif(QSize(4, 4),
                                                     {{QRect(0, 0, 4, 4), {"yymm", "yymm", "kkkk", "k..k"}}})
                                         << QStringList{"yymm", "yymm", "kkkk", "kbbk"};
    QTest::newRow("no variant: the picture is scaled") << QByteArray() << QStringList(4, "kkkk");
    QTest::newRow("variant with another frame count")
        << ornekGif(QSize(4, 4), {duzKare(QRect(0, 0, 4, 4), 'y'), duzKare(QRect(0, 0, 4, 4), 'm')})
        << QStringList(4, "kkkk");
}

void TestCerceve2x::ikiKatResim()
{
    QFETCH(QByteArray, ikiKat);
    QFETCH(QStringList, beklenen);
    QWidget zemin;
    QPalette renkler = zemin.palette();
    renkler.setColor(QPalette::Window, Qt::white);
    zemin.setPalette(renkler);
    zemin.setAutoFillBackground(true);
    zemin.resize(20, 20);
    auto *animasyon = new GifAnimator(&zemin);
    animasyon->setGeometry(4, 4, 2, 2);
    QVERIFY(animasyon->yukle(ornekGif(QSize(2, 2), {duzKare(QRect(0, 0, 2, 2), 'k')}), ikiKat));
    zemin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zemin));

    const QImage resim = zemin.grab(animasyon->geometry()).toImage();
    QCOMPARE(resim.size(), QSize(4, 4));
    const QMap<QChar, QRgb> renk{{'k', 0xFFFF0000}, {'y', 0xFF00FF00}, {'m', 0xFF0000FF}, {'b', 0xFFFFFFFF}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            QCOMPARE(resim.pixel(x, y), renk[beklenen[y][x]]);
}

void TestCerceve2x::logo()
{
    GifAnimator *logo = cetvelf->RxGIFAnimator1;
    QVERIFY(logo->ikiKatVar());
    QCOMPARE(logo->resimBoyu(), QSize(93, 80));
    QCOMPARE(logo->size(), QSize(93, 80));
    QCOMPARE(logo->resim().size(), QSize(186, 160));
    const int ilk = logo->kare();
    QTRY_VERIFY_WITH_TIMEOUT(logo->kare() != ilk, 1000);
    QCOMPARE(logo->resim().size(), QSize(186, 160));
}

// The outline stays one logical pixel wide, on the same sides of the diagonal.
void TestCerceve2x::kapatDugmesi()
{
    RoundButton *dugme = cetvelf->RoundButton1;
    dugme->setDown(false);
    QTest::mousePress(dugme, Qt::LeftButton, {}, dugme->rect().center());
    const QImage resim = cetvelf->grab(dugme->geometry()).toImage();
    QTest::mouseRelease(dugme, Qt::LeftButton, {}, QPoint(-50, -50));
    QCOMPARE(resim.size(), QSize(110, 66));
    QCOMPARE(resim.pixelColor(54, 0), QColor(Qt::black));
    QCOMPARE(resim.pixelColor(54, 1), QColor(Qt::black));
    QCOMPARE(resim.pixelColor(54, 2), QColor(0x9D, 0xCE, 0xFF));
    QCOMPARE(resim.pixelColor(54, 65), QColor(Qt::white));
    QCOMPARE(resim.pixelColor(54, 64), QColor(Qt::white));
    QCOMPARE(resim.pixelColor(54, 63), QColor(0x9D, 0xCE, 0xFF));
    QCOMPARE(resim.pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(cetvelf->isVisible());
}

// On this scale too the captions look as Qt's text layout draws them:
// kerned pairs such as "Te" move by a device pixel here, which drawing the
// captions glyph by glyph, as the cells do at 1x, would lose.
// The caption boxes, panels and status bar panels draw their edge
// themselves, pixel for pixel as Qt draws a panel frame.
void TestCerceve2x::kutuKenarlari()
{
    QCOMPARE(kenarFarkli(), QString());
    QVERIFY(cubukKenarlariQtunki());
}

void TestCerceve2x::hucreYazilari()
{
    QCOMPARE(hucreYazisiFarkli(), QString());
}

// Qt's own lookup of a double-size file keeps the suffix: it finds
// "logo_kucuk@2x.png" beside "logo_kucuk.png" but not "kitap@2x.png" beside
// "kitap.xpm", which the windows' pictures pair themselves.
void TestCerceve2x::resimlerinIkiKati()
{
    QCOMPARE(QIcon(":/assets/logo_kucuk.png").availableSizes(), (QList<QSize>{{50, 39}, {100, 78}}));
    QCOMPARE(QIcon(":/assets/kitap.xpm").availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(varlikSimgesiAl(QStringLiteral("kitap")).availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication uygulama(argc, argv);
    TestCerceve2x test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cerceve2x.moc"
