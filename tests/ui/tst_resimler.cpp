// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the assets as the windows get them: each variant where it
// belongs on every scale, masked backgrounds, and the style's disabled look.

#include "app/uygulama.h"
#include "ui/gorunum.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace {

QImage dosyadan(const QString &dosya)
{
    return QImage(dosya).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage resmi(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A magenta picture of `boyut` logical pixels at scale `oran`.
QImage zemin(QSize boyut, qreal oran)
{
    QImage tuval(boyut * oran, QImage::Format_ARGB32_Premultiplied);
    tuval.setDevicePixelRatio(oran);
    tuval.fill(Qt::magenta);
    return tuval;
}

// `resim` painted into `boyut` logical pixels at scale `oran`, over magenta.
QImage boyanmis(const QIcon &resim, QSize boyut, qreal oran)
{
    QImage tuval = zemin(boyut, oran);
    QPainter painter(&tuval);
    resim.paint(&painter, QRect(QPoint(), boyut));
    return tuval;
}

} // namespace

class TestResimler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void varyantlar_data();
    void varyantlar();
    void saydamZemin_data();
    void saydamZemin();
    void pasifGorunum();
};

void TestResimler::initTestCase()
{
    uygulamayiHazirla(*qApp);
}

void TestResimler::varyantlar_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("birKat");
    for (const char *ad : {"kitap", "kapi_yesil", "kapi_mavi", "atom", "tamam", "tamam_pasif", "panel_resmi"})
        QTest::newRow(ad) << ad << QStringLiteral(":/assets/%1.xpm").arg(QLatin1String(ad));
    QTest::newRow("logo_kucuk") << "logo_kucuk"
                                << ":/assets/logo_kucuk.png";
}

// 1x on normal screens, the double-size file on high-density ones, in the
// same logical size; both asked for and painted.
void TestResimler::varyantlar()
{
    QFETCH(QString, ad);
    QFETCH(QString, birKat);
    const QImage bir = dosyadan(birKat);
    const QImage iki = dosyadan(QStringLiteral(":/assets/%1@2x.png").arg(ad));
    QCOMPARE(iki.size(), bir.size() * 2);

    const QIcon simge = varlikSimgesiAl(ad);
    const QSize boyut = bir.size();
    QCOMPARE(simge.availableSizes(), (QList<QSize>{boyut, boyut * 2}));
    QCOMPARE(simge.actualSize(boyut), boyut);
    QCOMPARE(resmi(simge.pixmap(boyut, 1.0)), bir);
    QCOMPARE(resmi(simge.pixmap(boyut, 2.0)), iki);
    QCOMPARE(simge.pixmap(boyut, 2.0).deviceIndependentSize(), QSizeF(boyut));

    for (const qreal oran : {1.0, 2.0}) {
        QImage beklenen = zemin(boyut, oran);
        QPainter(&beklenen).drawImage(QRect(QPoint(), boyut), oran == 1 ? bir : iki);
        QCOMPARE(boyanmis(simge, boyut, oran), beklenen);
    }
}

void TestResimler::saydamZemin_data()
{
    QTest::addColumn<QString>("ad");
    QTest::newRow("panel_resmi") << "panel_resmi";
    QTest::newRow("logo_kucuk") << "logo_kucuk";
}

// Exactly the pixels of the bottom-left colour are left out, on both scales.
void TestResimler::saydamZemin()
{
    QFETCH(QString, ad);
    const QIcon duz = varlikSimgesiAl(ad);
    const QIcon saydam = saydamZeminliSimge(ad);
    const QSize boyut = duz.availableSizes().constFirst();
    for (const qreal oran : {1.0, 2.0}) {
        const QImage once = resmi(duz.pixmap(boyut, oran));
        const QImage sonra = resmi(saydam.pixmap(boyut, oran));
        QCOMPARE(sonra.size(), once.size());
        const QRgb zemin = once.pixel(0, once.height() - 1);
        int saydamlar = 0;
        for (int y = 0; y < once.height(); ++y) {
            for (int x = 0; x < once.width(); ++x) {
                const bool zeminMi = once.pixel(x, y) == zemin;
                saydamlar += zeminMi;
                QCOMPARE(sonra.pixel(x, y), zeminMi ? 0u : once.pixel(x, y));
            }
        }
        QVERIFY(saydamlar > 0 && saydamlar < once.width() * once.height());
    }
}

// The disabled look is the style's, made from the picture on each scale.
void TestResimler::pasifGorunum()
{
    const QIcon simge = varlikSimgesiAl(QStringLiteral("kitap"));
    QStyleOption secenek;
    secenek.palette = QGuiApplication::palette();
    for (const qreal oran : {1.0, 2.0}) {
        const QPixmap normal = simge.pixmap(QSize(16, 16), oran);
        const QPixmap pasif = simge.pixmap(QSize(16, 16), oran, QIcon::Disabled);
        QVERIFY(resmi(pasif) != resmi(normal));
        QCOMPARE(resmi(pasif), resmi(QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &secenek)));
    }
}

QTEST_MAIN(TestResimler)
#include "tst_resimler.moc"
