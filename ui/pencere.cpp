#include "ui/pencere.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

void sabitCerceveUygula(QWidget *pencere, QSize istemciBoyu, KucultmeKutusu kucultme)
{
    // A window with an owner is a dialog of its owner's: the window manager
    // keeps it above the owner and minimises and restores the two together.
    const Qt::WindowType tur = pencere->parentWidget() ? Qt::Dialog : Qt::Window;
    Qt::WindowFlags bayraklar = tur | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (kucultme == KucultmeKutusu::Var)
        bayraklar |= Qt::WindowMinimizeButtonHint;
    pencere->setWindowFlags(bayraklar);
    pencere->setFixedSize(istemciBoyu);
}

namespace {

class KomutKilidi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::WindowBlocked || olay->type() == QEvent::WindowUnblocked) {
            const bool serbest = olay->type() == QEvent::WindowUnblocked;
            for (QAction *komut : static_cast<QWidget *>(nesne)->actions())
                komut->setEnabled(serbest);
        }
        return false;
    }
};

} // namespace

void komutlariEngellenincePasifYap(QWidget *pencere)
{
    pencere->installEventFilter(new KomutKilidi(pencere));
}

namespace {

// The frame the window manager puts around our windows. A window that has not
// been mapped yet does not know its own, so take one from a window that has.
QMargins cerceveKenarlari(const QWidget *pencere)
{
    if (const QWindow *w = pencere->windowHandle(); w && !w->frameMargins().isNull())
        return w->frameMargins();
    for (const QWidget *diger : QApplication::topLevelWidgets()) {
        const QWindow *w = diger->windowHandle();
        if (diger->isVisible() && w && !w->frameMargins().isNull())
            return w->frameMargins();
    }
    return {};
}

} // namespace

IlkYerlesim::IlkYerlesim(QWidget *pencere)
    : QObject(pencere)
    , pencere(pencere)
{
}

void IlkYerlesim::gosterilirken()
{
    if (yerlesti)
        return;
    yerlesti = true;
    ortala();
    // Until the window manager has framed the window its margins are unknown;
    // centre once more as soon as they are.
    if (cerceveKenarlari(pencere).isNull()) {
        cerceveBekleniyor = true;
        pencere->windowHandle()->installEventFilter(this);
    }
}

bool IlkYerlesim::eventFilter(QObject *nesne, QEvent *olay)
{
    if (cerceveBekleniyor && olay->type() == QEvent::Expose && !cerceveKenarlari(pencere).isNull()) {
        cerceveBekleniyor = false;
        nesne->removeEventFilter(this);
        ortala();
    }
    return QObject::eventFilter(nesne, olay);
}

void IlkYerlesim::ortala()
{
    const QRect masaustu = pencere->screen()->virtualGeometry();
    const QMargins kenar = cerceveKenarlari(pencere);
    const int disGenislik = pencere->width() + kenar.left() + kenar.right();
    const int disYukseklik = pencere->height() + kenar.top() + kenar.bottom();
    const int sol = std::max(0, (masaustu.width() - disGenislik) / 2);
    const int ust = std::max(0, (masaustu.height() - disYukseklik) / 2);
    // Placed by its client area: before the window is mapped the toolkit
    // cannot yet turn a frame position into a client position.
    pencere->setGeometry(QRect(QPoint(masaustu.left() + sol + kenar.left(), masaustu.top() + ust + kenar.top()),
                               pencere->size()));
}
