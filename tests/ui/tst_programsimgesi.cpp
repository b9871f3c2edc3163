// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program's icon as the desktop and the title bars get it: one picture
// for each size they ask for, drawn for that size, on the navy ground of
// MAINICON and without transparent pixels.

#include "app/uygulama.h"

#include <QApplication>
#include <QIcon>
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
    // scaled on the way to a title bar or a task bar.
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
