// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/uygulama.h"

#include "ui/about.h"
#include "ui/cetvelu.h"
#include "ui/gorunum.h"
#include "ui/grupu.h"
#include "ui/pencere.h"
#include "ui/sabitu.h"

#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int ipucuGecikmesi = 500; // ms from the pointer coming to rest
constexpr int ipucuSuresi = 2500;   // ms a tip stays up

class UygulamaStili : public QProxyStyle {
public:
    UygulamaStili()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return ipucuGecikmesi;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Shows every widget's tool tip for the same fixed time.
class IpucuSuresi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() != QEvent::ToolTip || !nesne->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(nesne);
        if (widget->toolTip().isEmpty())
            return false;
        const auto *yardim = static_cast<QHelpEvent *>(olay);
        QToolTip::showText(yardim->globalPos(), widget->toolTip(), widget, QRect(), ipucuSuresi);
        return true;
    }
};

// One picture of the window icon, from the pixels the build put into the
// program (assets/rawpixels.cpp): the width, the height and the
// QImage::Format as three 32-bit numbers, then the rows. The pixmap shows
// those bytes where they lie: nothing is decoded, nothing copied.
QPixmap hamResim(const QString &kaynakAdi)
{
    const QByteArray veri = yerindekiKaynak(kaynakAdi);
    constexpr qint64 baslikBoyu = 3 * sizeof(quint32);
    if (veri.size() < baslikBoyu)
        return {};
    std::array<quint32, 3> sayilar;
    std::memcpy(sayilar.data(), veri.constData(), baslikBoyu);
    const auto [en, boy, bicim] = sayilar;
    if (veri.size() != baslikBoyu + qint64(en) * boy * 4)
        return {};
    const QImage resim(reinterpret_cast<const uchar *>(veri.constData()) + baslikBoyu, int(en), int(boy),
                       QImage::Format(bicim));
    // A QImage wants its rows on 32-bit boundaries, which resources do not promise.
    const bool hizali = reinterpret_cast<quintptr>(resim.constBits()) % alignof(quint32) == 0;
    return QPixmap::fromImage(hizali ? resim : resim.copy());
}

// MAINICON at 32 × 32, and the same glassware drawn at the other sizes a
// title bar, a task bar or a window switcher asks for. The 256 px picture is
// left to the desktop's icon theme: the window system is handed every size
// of the window icon as each window is shown, and that one alone would cost
// start-up 5 %.
QIcon programSimgesi()
{
    QIcon simge;
    simge.addPixmap(hamResim(QStringLiteral(":/assets/MAINICON.pixels")));
    for (int boy : {16, 22, 24, 48, 64, 128})
        simge.addPixmap(hamResim(QStringLiteral(":/assets/simge/%1x%1.pixels").arg(boy)));
    return simge;
}

// Qt's own texts (a text area's context menu, for one) in Turkish, from the
// translation built into the program, whatever the system's language. The
// program's own numbers are written by the element table, not by QLocale, in
// the Turkish form whatever the system's language.
void qtMetinleriniTurkceYap(QApplication &uygulama)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto *ceviri = new QTranslator(&uygulama);
    if (ceviri->load(QStringLiteral(":/ceviriler/qtbase_tr.qm")))
        QApplication::installTranslator(ceviri);
}

// Room for the window manager's frame around the main window, at 96 dpi: the
// frame is only known once the window is up, and the scale must be chosen before.
constexpr QMargins cercevePayi(2, 30, 2, 4);

// The factor by which the scale Qt chose must shrink for the main window and
// its frame to fit the free area of its screen, at a scale of no less than 1;
// 1 where it fits, or where even a scale of 1 would not.
qreal olcekDuzeltmesi()
{
    const QScreen *ekran = anaPencereEkrani();
    if (!ekran)
        return 1;
    const qreal olcek = ekran->devicePixelRatio();
    const QSizeF alan = QSizeF(ekran->availableGeometry().size()) * olcek; // in device pixels
    const QSizeF pay = QSizeF(cercevePayi.left() + cercevePayi.right(), cercevePayi.top() + cercevePayi.bottom())
        * olcek;
    const QSize pencere = Tcetvelf::istemciBoyu;
    const qreal sigan = std::min((alan.width() - pay.width()) / pencere.width(),
                                 (alan.height() - pay.height()) / pencere.height());
    if (sigan >= olcek)
        return 1;
    const qreal yeni = std::max(1.0, std::floor(sigan * 100) / 100);
    return std::min(1.0, yeni / olcek);
}

// Where no font is installed at all, every letter is an empty box; the one
// who started the program learns why on standard error, and it goes on.
void yaziTipiYoksaSoyle()
{
    if (yaziTipiKurulu())
        return;
    const QByteArray satir = QCoreApplication::applicationName().toLocal8Bit()
        + QByteArrayLiteral(": hiçbir yazı tipi kurulu değil, yazılar boş kutu olarak görünecek; "
                            "fonts-liberation2 paketini kurun (sudo apt install fonts-liberation2)\n");
    std::fputs(satir.constData(), stderr);
}

} // namespace

std::unique_ptr<QApplication> uygulamayiBaslat(int &argc, char **argv)
{
    auto uygulama = std::make_unique<QApplication>(argc, argv);
    const qreal duzeltme = olcekDuzeltmesi();
    if (duzeltme == 1)
        return uygulama;
    // Qt reads its scale only when it starts: start it once more, with the
    // user's own factor, if any, multiplied by the correction for this run only.
    uygulama.reset();
    const QByteArray kullanicininki = qgetenv("QT_SCALE_FACTOR");
    const qreal carpan = kullanicininki.isEmpty() ? 1 : kullanicininki.toDouble();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(carpan * duzeltme));
    uygulama = std::make_unique<QApplication>(argc, argv);
    if (kullanicininki.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", kullanicininki);
    return uygulama;
}

void uygulamayiHazirla(QApplication &uygulama)
{
    auto *stil = new UygulamaStili;
    QApplication::setStyle(stil);
    QApplication::setPalette(stil->standardPalette());
    yaziTipleriniEsle();
    QApplication::setFont(yaziTipi(msSansSerif, 11));
    yaziTipiYoksaSoyle();
    QApplication::setWindowIcon(programSimgesi());
    uygulama.installEventFilter(new IpucuSuresi(&uygulama));
    qtMetinleriniTurkceYap(uygulama);
}

namespace {

void ikincilPencereleriOlustur()
{
    sabitf = new Tsabitf(cetvelf);
    grupf = new Tgrupf(sabitf->ImageList1, cetvelf);
    AboutF = new TAboutF(cetvelf);
}

// Runs a job once a window has been painted and shown for the first time, in
// the handling of that first expose: no input that comes after the expose is
// handled before the job. Input that comes before it runs the job first.
class IlkBoyamaSonrasi : public QObject {
public:
    IlkBoyamaSonrasi(QWindow *pencere, void (*yapilacak)())
        : QObject(pencere)
        , is(yapilacak)
    {
        pencere->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        const bool boyama = olay->type() == QEvent::Expose && static_cast<QWindow *>(nesne)->isExposed();
        if (!boyama && !olay->isInputEvent())
            return false;
        nesne->removeEventFilter(this);
        deleteLater();
        if (!boyama) {
            is();
            return false;
        }
        QCoreApplication::sendEvent(nesne, olay); // paints and shows the window
        is();
        return true;
    }

private:
    void (*is)();
};

} // namespace

void pencereleriOlustur()
{
    cetvelf = new Tcetvelf;
    ikincilPencereleriOlustur();
}

void pencereleriGoster()
{
    cetvelf = new Tcetvelf;
    cetvelf->show();
    new IlkBoyamaSonrasi(cetvelf->windowHandle(), ikincilPencereleriOlustur);
}

void pencereleriYokEt()
{
    delete cetvelf; // owns the other three
    cetvelf = nullptr;
    sabitf = nullptr;
    grupf = nullptr;
    AboutF = nullptr;
}
