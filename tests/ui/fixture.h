// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the widget tests: the program's application settings and window
// set, and a watcher that answers the modal windows the program opens.

#include "app/uygulama.h"
#include "data/siniflar.h"
#include "ui/cetvelu.h"
#include "ui/controls/cellbutton.h"
#include "ui/controls/fittinglabel.h"
#include "ui/controls/kabartma.h"
#include "ui/controls/statusstrip.h"
#include "ui/gorunum.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <qdrawutil.h>

#include <functional>

// Counts the pixels of a colour inside a rectangle of an image.
inline int renkSayisi(const QImage &resim, const QRect &alan, const QColor &renk)
{
    int sayi = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            sayi += resim.pixelColor(x, y).rgb() == renk.rgb();
    return sayi;
}

// Where a picture has ink: its extreme rows and columns.
struct Murekkep {
    int ust = -1, alt = -1, sol = -1, sag = -1;
    bool bos() const { return ust < 0; }
};

// The bounds of the pixels of `alan` that `sayilir` accepts.
template<typename Kosul>
inline Murekkep kosulluMurekkep(const QImage &resim, const QRect &alan, Kosul sayilir)
{
    Murekkep m;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x) {
            if (!sayilir(resim.pixelColor(x, y)))
                continue;
            if (m.bos())
                m = {y, y, x, x};
            m.alt = y;
            m.sol = std::min(m.sol, x);
            m.sag = std::max(m.sag, x);
        }
    return m;
}

// An empty, transparent picture of a cell's size and scale.
inline QImage hucreTuvali(const CellButton &hucre)
{
    QImage resim(hucre.size() * hucre.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    resim.setDevicePixelRatio(hucre.devicePixelRatio());
    resim.fill(Qt::transparent);
    return resim;
}

// A cell as Qt's own text layout draws its caption (QPainter::drawText),
// at the cell's scale, in its present state.
inline QImage hucreninBeklenenResmi(const CellButton &hucre)
{
    QImage resim = hucreTuvali(hucre);
    QPainter painter(&resim);
    dugmeKabartmasiCiz(painter, hucre.rect(), hucre.palette(), hucre.isDown());
    painter.setFont(hucre.font());
    painter.setPen(hucre.yaziRengi());
    const int kayma = hucre.isDown() ? 1 : 0;
    painter.drawText(hucre.rect().translated(kayma, kayma), Qt::AlignCenter,
                     hucre.ustSatir() + QLatin1Char('\n') + hucre.altSatir());
    return resim;
}

// Every cell, pressed and not, drawn as hucreninBeklenenResmi says; the first
// one that is not, by its caption, or an empty text.
inline QString hucreYazisiFarkli()
{
    for (CellButton *hucre : cetvelf->findChildren<CellButton *>()) {
        for (const bool basili : {false, true}) {
            hucre->setDown(basili);
            QImage cizilen = hucreTuvali(*hucre);
            hucre->render(&cizilen);
            const bool ayni = cizilen == hucreninBeklenenResmi(*hucre);
            hucre->setDown(false);
            if (!ayni)
                return hucre->accessibleName() + (basili ? QStringLiteral(" (pressed)") : QString());
        }
    }
    return {};
}

// Every caption box and panel of the windows as a QLabel with Qt's own panel
// frame of the same shadow draws it; the text of the first that is not, or an
// empty text.
inline QString kenarFarkli()
{
    QList<FittingLabel *> kutular;
    for (QWidget *pencere : QApplication::topLevelWidgets())
        kutular += pencere->findChildren<FittingLabel *>();
    for (FittingLabel *kutu : kutular) {
        if (kutu->kenarTuru() == KenarTuru::Yok)
            continue;
        QLabel qtun;
        qtun.setPalette(kutu->palette());
        qtun.setAutoFillBackground(true);
        qtun.setFont(kutu->font());
        qtun.setFrameStyle(QFrame::Panel | (kutu->kenarTuru() == KenarTuru::Cukur ? QFrame::Sunken : QFrame::Raised));
        qtun.setLineWidth(1);
        qtun.setMargin(0);
        qtun.setIndent(0);
        qtun.setTextFormat(Qt::PlainText);
        qtun.setAlignment(kutu->alignment());
        qtun.setText(kutu->text());
        qtun.resize(kutu->size());
        if (kutu->grab().toImage() != qtun.grab().toImage())
            return kutu->objectName() + QStringLiteral(": ") + kutu->text();
    }
    return {};
}

// Whether every status bar's panels, their texts left out, have the edges of
// Qt's sunken 1 px panel (qDrawShadePanel) on the bar's background.
inline bool cubukKenarlariQtunki()
{
    for (QWidget *pencere : QApplication::topLevelWidgets()) {
        for (StatusStrip *cubuk : pencere->findChildren<StatusStrip *>()) {
            StatusStrip bos;
            bos.setPalette(cubuk->palette());
            bos.resize(cubuk->size());
            QList<StatusStrip::Bolme> bolmeler = cubuk->bolmeler();
            for (StatusStrip::Bolme &b : bolmeler)
                b.metin.clear();
            bos.bolmeleriKur(bolmeler);
            const QImage bizim = bos.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage qtun(bizim.size(), QImage::Format_RGB32);
            qtun.setDevicePixelRatio(bizim.devicePixelRatio());
            QPainter painter(&qtun);
            painter.fillRect(bos.rect(), bos.palette().color(QPalette::Window));
            for (int i = 0; i < bolmeler.size(); ++i)
                qDrawShadePanel(&painter, bos.bolmeAlani(i), bos.palette(), true, 1);
            painter.end();
            if (bizim != qtun)
                return false;
        }
    }
    return true;
}

// Makes the window the active one and says whether it became so. A window
// becomes active a moment after it shows; offscreen there is no window
// manager to hand the activation back to the window below a closed one, and
// a hidden window may stay active.
// Runs adim from the event loop running at the time (the nested loop of a
// modal window) as soon as kosul holds. After five seconds it gives up and
// closes every modal window, so that the test fails instead of hanging.
inline void olunca(std::function<bool()> kosul, std::function<void()> adim, int kalan = 500)
{
    QTimer::singleShot(10, qApp, [=] {
        if (kosul()) {
            adim();
        } else if (kalan > 0) {
            olunca(kosul, adim, kalan - 1);
        } else {
            while (QWidget *ust = QApplication::activeModalWidget())
                ust->close();
        }
    });
}

// The window is up and on top of the modal stack.
inline bool ustte(QWidget *pencere)
{
    return pencere && pencere->isVisible() && QApplication::activeModalWidget() == pencere;
}

inline bool etkinlestir(QWidget *pencere)
{
    if (QApplication::activeWindow() != pencere)
        pencere->activateWindow();
    return QTest::qWaitFor([pencere] { return QApplication::activeWindow() == pencere; });
}

// Presses a key as the user does, on the top window once it is active; the
// top window asks for the activation where it does not get it.
inline void tus(int tus)
{
    QWidget *ust = QApplication::activeModalWidget();
    QVERIFY(ust);
    if (!QTest::qWaitFor([ust] { return QApplication::activeWindow() == ust; }, 200))
        QVERIFY(etkinlestir(ust));
    QTest::keyClick(ust, Qt::Key(tus));
}

// The lines of the catalogue entry for a class name, one a paragraph; none
// without an entry.
inline QStringList sinifSatirlari(const QString &sinif)
{
    QStringList liste;
    const QByteArray ad = sinif.toUtf8();
    if (const SinifMetni *giris = sinifBul(std::string_view(ad.constData(), size_t(ad.size()))))
        for (const std::string_view satir : giris->Satirlar)
            liste << metin(satir);
    return liste;
}

inline void programiKur()
{
    uygulamayiHazirla(*qApp);
    pencereleriOlustur();
}

inline void programiKaldir()
{
    pencereleriYokEt();
}

// Records every modal window that comes up (by object name), runs an optional
// check while it is up, then closes it, so a handler that shows a window
// modally returns to the test.
class ModalGozcu : public QObject {
public:
    ModalGozcu() { qApp->installEventFilter(this); }
    ~ModalGozcu() override { qApp->removeEventFilter(this); }

    QStringList gosterilenler;
    std::function<void(QDialog *)> acikken;
    bool kendisiKapatsin = true;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        auto *pencere = qobject_cast<QDialog *>(nesne);
        if (pencere && olay->type() == QEvent::Show && !olay->spontaneous()) {
            gosterilenler << pencere->objectName();
            QPointer<QDialog> p(pencere);
            QTimer::singleShot(0, this, [this, p] {
                if (!p)
                    return;
                if (acikken)
                    acikken(p);
                if (kendisiKapatsin && p->isVisible())
                    p->close();
            });
        }
        return false;
    }
};
