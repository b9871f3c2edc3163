// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program's icon as the desktop and the title bars get it: one picture
// for each size they ask for, drawn for that size, on the navy ground of
// MAINICON and without transparent pixels; the pixels of the PNGs in assets/,
// shown from the program's read-only data, and at every other size what Qt
// makes of those PNGs.

#include "app/uygulama.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QResource>
#include <QTest>

namespace {

bool opak(const QImage &resim)
{
    const QImage argb = resim.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

QString pngAdi(int boy)
{
    return boy == 32 ? QStringLiteral(":/assets/MAINICON.png") : QStringLiteral(":/assets/simge/%1x%1.png").arg(boy);
}

// The icon as Qt builds it from the PNGs themselves.
QIcon pngSimgesi()
{
    QIcon simge;
    for (int boy : {32, 16, 22, 24, 48, 64, 128})
        simge.addFile(pngAdi(boy));
    return simge;
}

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icon painted into a transparent square of `boy` × `boy` device-independent pixels.
QImage boyali(const QIcon &simge, int boy, qreal olcek, QIcon::Mode kip)
{
    QImage resim(QSize(boy, boy) * olcek, QImage::Format_ARGB32_Premultiplied);
    resim.setDevicePixelRatio(olcek);
    resim.fill(Qt::transparent);
    QPainter painter(&resim);
    simge.paint(&painter, QRect(0, 0, boy, boy), Qt::AlignCenter, kip);
    return resim;
}

} // namespace

class TestProgramSimgesi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { uygulamayiHazirla(*qApp); }

    void everySize_data()
    {
        QTest::addColumn<int>("boy");
        for (int boy : {16, 22, 24, 32, 48, 64, 128})
            QTest::addRow("%dx%d", boy, boy) << boy;
    }

    // The window icon holds a picture of exactly this size: nothing is
    // scaled on the way to a title bar or a task bar. It is the PNG's
    // picture, pixel for pixel, and its pixels are those built into the
    // program, not a copy of them.
    void everySize()
    {
        QFETCH(int, boy);
        const QIcon simge = QApplication::windowIcon();
        QVERIFY2(simge.availableSizes().contains(QSize(boy, boy)), "no picture of this size");
        const QImage resim = simge.pixmap(QSize(boy, boy), 1.0).toImage();
        QCOMPARE(resim.size(), QSize(boy, boy));
        QVERIFY2(opak(resim), "a transparent pixel");
        const QRgb lacivert = qRgb(0x00, 0x00, 0x80); // the ground
        QCOMPARE(resim.pixel(0, 0), lacivert);
        QCOMPARE(resim.pixel(boy - 1, 0), lacivert);
        QCOMPARE(resim.convertToFormat(QImage::Format_ARGB32),
                 QImage(pngAdi(boy)).convertToFormat(QImage::Format_ARGB32));

        const QResource gomulu(QString(pngAdi(boy)).replace(QLatin1String(".png"), QLatin1String(".pixels")));
        QVERIFY2(gomulu.isValid(), "no pixels built in for this size");
        const uchar *bitler = resim.constBits();
        QVERIFY2(bitler > gomulu.data() && bitler + resim.sizeInBytes() <= gomulu.data() + gomulu.size(),
                 "the picture is a copy, not the program's own pixels");
    }

    // The desktop is handed the sizes in the order they are offered.
    void sizesInOrder() { QCOMPARE(QApplication::windowIcon().availableSizes(), pngSimgesi().availableSizes()); }

    void sizesInBetween_data()
    {
        QTest::addColumn<QSize>("istenen");
        QTest::addColumn<qreal>("olcek");
        QTest::addColumn<QIcon::Mode>("kip");
        const QList<QSize> boylar = {{8, 8},   {20, 20},   {23, 23},   {30, 30}, {33, 33},
                                     {40, 40}, {100, 100}, {200, 200}, {48, 20}, {20, 64}};
        for (qreal olcek : {1.0, 1.5, 2.0})
            for (const QSize &boy : boylar)
                QTest::addRow("%dx%d@%g", boy.width(), boy.height(), olcek) << boy << olcek << QIcon::Normal;
        QTest::addRow("disabled 24x24") << QSize(24, 24) << 1.0 << QIcon::Disabled;
        QTest::addRow("disabled 40x40@2") << QSize(40, 40) << 2.0 << QIcon::Disabled;
        QTest::addRow("selected 32x32") << QSize(32, 32) << 1.0 << QIcon::Selected;
    }

    // A size the icon has no picture for, or a denser screen, gets what Qt
    // makes of the PNGs: the nearest larger picture scaled down smoothly.
    void sizesInBetween()
    {
        QFETCH(QSize, istenen);
        QFETCH(qreal, olcek);
        QFETCH(QIcon::Mode, kip);
        const QIcon simge = QApplication::windowIcon();
        const QIcon beklenen = pngSimgesi();
        const QPixmap pixmap = simge.pixmap(istenen, olcek, kip);
        const QPixmap beklenenPixmap = beklenen.pixmap(istenen, olcek, kip);
        QCOMPARE(pixmap.size(), beklenenPixmap.size());
        QCOMPARE(pixmap.devicePixelRatio(), beklenenPixmap.devicePixelRatio());
        QCOMPARE(argb(pixmap), argb(beklenenPixmap));
        QCOMPARE(simge.actualSize(istenen, kip), beklenen.actualSize(istenen, kip));
        const int kenar = std::max(istenen.width(), istenen.height());
        QCOMPARE(boyali(simge, kenar, olcek, kip), boyali(beklenen, kenar, olcek, kip));
    }

    void the32IsMainIcon()
    {
        const QImage resim = QApplication::windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
        QCOMPARE(resim.convertToFormat(QImage::Format_RGB32),
                 QImage(QStringLiteral(":/assets/MAINICON.xpm")).convertToFormat(QImage::Format_RGB32));
    }

    // A larger picture is drawn anew, not MAINICON's pixels made bigger: the
    // glass walls keep a width of a few pixels instead of growing with it.
    void largerSizesAreNotBlownUp()
    {
        const QImage anaSimge = QImage(QStringLiteral(":/assets/MAINICON.xpm")).convertToFormat(QImage::Format_RGB32);
        for (int boy : {64, 128}) {
            const QImage resim =
                QApplication::windowIcon().pixmap(QSize(boy, boy), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(resim != anaSimge.scaled(boy, boy, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                     qPrintable(QString::number(boy)));
            QVERIFY2(resim != anaSimge.scaled(boy, boy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                     qPrintable(QString::number(boy)));
        }
    }
};

QTEST_MAIN(TestProgramSimgesi)
#include "tst_programsimgesi.moc"
