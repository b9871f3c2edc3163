// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pencere.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/randr.h>

#include <algorithm>
#include <memory>

void sabitCerceveUygula(QWidget *pencere, QSize istemciBoyu, KucultmeKutusu kucultme)
{
    // A window with an owner is a dialog of its owner's: the window manager
    // keeps it above the owner and minimises and restores the two together.
    const Qt::WindowType tur = pencere->parentWidget() ? Qt::Dialog : Qt::Window;
    Qt::WindowFlags bayraklar = tur | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (kucultme == KucultmeKutusu::Var)
        bayraklar |= Qt::WindowMinimizeButtonHint;
    pencere->setWindowFlags(bayraklar);
    pencere->setFixedSize(istemciBoyu);
}

namespace {

// The enabled command of `pencere` whose key `olay` is, if any.
QAction *tusununKomutu(const QWidget *pencere, const QKeyEvent *olay)
{
    const QKeySequence tus(QKeyCombination(olay->modifiers() & ~Qt::KeypadModifier, Qt::Key(olay->key())));
    for (QAction *komut : pencere->actions())
        if (komut->isEnabled() && komut->shortcut() == tus)
            return komut;
    return nullptr;
}

class PencereKomutlari : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        auto *pencere = static_cast<QWidget *>(nesne);
        switch (olay->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            for (QAction *komut : pencere->actions())
                komut->setEnabled(olay->type() == QEvent::WindowUnblocked);
            return false;
        case QEvent::ShortcutOverride: // the key comes as a key press, not as a shortcut
            if (!tusununKomutu(pencere, static_cast<QKeyEvent *>(olay)))
                return false;
            olay->accept();
            return true;
        case QEvent::KeyPress: {
            const auto *tus = static_cast<QKeyEvent *>(olay);
            QAction *komut = tusununKomutu(pencere, tus);
            if (!komut)
                return false;
            if (!tus->isAutoRepeat())
                komut->trigger();
            return true;
        }
        default: return false;
        }
    }
};

} // namespace

void pencereKomutlariniKur(QWidget *pencere)
{
    pencere->installEventFilter(new PencereKomutlari(pencere));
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

// Whether the desktop names a primary monitor. Without one, the toolkit
// reports the first monitor it was told of as primary, which may be a
// projector's; only X11 says which is the case.
bool birincilEkranAdli()
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *baglanti = x11 ? x11->connection() : nullptr;
    if (!baglanti)
        return true;
    const xcb_screen_t *kok = xcb_setup_roots_iterator(xcb_get_setup(baglanti)).data;
    const std::unique_ptr<xcb_randr_get_monitors_reply_t, decltype(&free)> ekranlar(
        xcb_randr_get_monitors_reply(baglanti, xcb_randr_get_monitors(baglanti, kok->root, true), nullptr), &free);
    if (!ekranlar)
        return true;
    for (auto i = xcb_randr_get_monitors_monitors_iterator(ekranlar.get()); i.rem; xcb_randr_monitor_info_next(&i))
        if (i.data->primary)
            return true;
    return false;
}

// A window with an owner opens on its owner's screen.
QScreen *yerlesimEkrani(const QWidget *pencere)
{
    if (const QWindow *sahip = pencere->windowHandle()->transientParent())
        return sahip->screen();
    return anaPencereEkrani();
}

} // namespace

QScreen *anaPencereEkrani()
{
    if (QGuiApplication::screens().size() > 1 && !birincilEkranAdli())
        if (QScreen *imlecinki = QGuiApplication::screenAt(QCursor::pos()))
            return imlecinki;
    return QGuiApplication::primaryScreen();
}

IlkYerlesim::IlkYerlesim(QWidget *sahipPencere)
    : QObject(sahipPencere)
    , pencere(sahipPencere)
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
        ortala(); // on the screen chosen at the first try
    }
    return QObject::eventFilter(nesne, olay);
}

// Where the window does not fit, its top-left corner stays in view.
void IlkYerlesim::ortala()
{
    if (!ekran)
        ekran = yerlesimEkrani(pencere);
    const QRect alan = ekran->availableGeometry();
    const QMargins kenar = cerceveKenarlari(pencere);
    const int disGenislik = pencere->width() + kenar.left() + kenar.right();
    const int disYukseklik = pencere->height() + kenar.top() + kenar.bottom();
    const int sol = std::max(0, (alan.width() - disGenislik) / 2);
    const int ust = std::max(0, (alan.height() - disYukseklik) / 2);
    // Placed by its client area: before the window is mapped the toolkit
    // cannot yet turn a frame position into a client position.
    pencere->setGeometry(
        QRect(QPoint(alan.left() + sol + kenar.left(), alan.top() + ust + kenar.top()), pencere->size()));
}
