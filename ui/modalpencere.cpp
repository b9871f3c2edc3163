// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/modalpencere.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xinput.h>

namespace {

// The X input extension, known to libxcb by its name. Only the layout of its
// events is needed, from its header; the library that holds its requests is
// not loaded for that.
xcb_extension_t girdiEklentisiKaydi = {"XInputExtension", 0};

// Brings the open modal window back to the front, with the windows it stands
// on, restored where minimised, and gives it the keyboard.
void modalPencereyiOneGetir(QWidget *modal)
{
    QList<QWidget *> zincir;
    for (const QWindow *w = modal->windowHandle(); w; w = w->transientParent())
        if (QWidget *pencere = QWidget::find(w->winId()))
            zincir.prepend(pencere);
    for (QWidget *pencere : zincir) {
        if (pencere->isMinimized())
            pencere->showNormal();
        pencere->raise();
    }
    modal->activateWindow();
}

// The X window a press of a button, a finger or a key went to, or 0 for any
// other event. The toolkit takes the pointer through the input extension.
xcb_window_t basilanPencere(const xcb_generic_event_t *olay, uint8_t girdiEklentisi)
{
    switch (olay->response_type & ~0x80) {
    case XCB_KEY_PRESS: return reinterpret_cast<const xcb_key_press_event_t *>(olay)->event;
    case XCB_BUTTON_PRESS: return reinterpret_cast<const xcb_button_press_event_t *>(olay)->event;
    case XCB_GE_GENERIC: {
        const auto *girdi = reinterpret_cast<const xcb_input_button_press_event_t *>(olay);
        if (girdiEklentisi && girdi->extension == girdiEklentisi
            && (girdi->event_type == XCB_INPUT_BUTTON_PRESS || girdi->event_type == XCB_INPUT_TOUCH_BEGIN))
            return girdi->event;
        return 0;
    }
    default: return 0;
    }
}

// The window manager may hide a modal window (minimised, or below its owner)
// and leave the window it blocks in front; the toolkit then drops every click
// and key there, and the program looks frozen. Any press of a button or a key
// on a blocked window brings the modal window back instead.
class EngelliPencereTiklamasi : public QObject, public QAbstractNativeEventFilter {
public:
    explicit EngelliPencereTiklamasi(xcb_connection_t *baglanti, QObject *parent)
        : QObject(parent)
    {
        const xcb_query_extension_reply_t *eklenti = xcb_get_extension_data(baglanti, &girdiEklentisiKaydi);
        girdiEklentisi = eklenti && eklenti->present ? eklenti->major_opcode : 0;
    }

    bool nativeEventFilter(const QByteArray &tur, void *ileti, qintptr *) override
    {
        if (tur != "xcb_generic_event_t")
            return false;
        const xcb_window_t basilan = basilanPencere(static_cast<const xcb_generic_event_t *>(ileti), girdiEklentisi);
        if (!basilan)
            return false;
        const QWidget *basilanWidget = QWidget::find(WId(basilan));
        QWidget *modal = QApplication::activeModalWidget();
        if (basilanWidget && modal && basilanWidget->window() != modal && !QApplication::activePopupWidget())
            QTimer::singleShot(0, modal, [modal] { modalPencereyiOneGetir(modal); });
        return false;
    }

private:
    uint8_t girdiEklentisi;
};

void engelliPencereTiklamasiniIzle()
{
    static bool izleniyor = false;
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (izleniyor || !x11 || !x11->connection())
        return;
    izleniyor = true;
    qApp->installNativeEventFilter(new EngelliPencereTiklamasi(x11->connection(), qApp));
}

} // namespace

ModalPencere::ModalPencere(QSize istemciBoyu, KucultmeKutusu kucultme, QWidget *parent)
    : QDialog(parent)
    , yerlesim(new IlkYerlesim(this))
{
    sabitCerceveUygula(this, istemciBoyu, kucultme);
    pencereKomutlariniKur(this);
    setModal(true);
    engelliPencereTiklamasiniIzle();
}

int ModalPencere::ShowModal()
{
    sahibiBelirle();
    return exec();
}

// The window that opens this one: the modal window now on top, else the main
// window that owns them all.
void ModalPencere::sahibiBelirle()
{
    QWidget *sahip = QApplication::activeModalWidget();
    if (!sahip || sahip == this)
        sahip = parentWidget();
    create(); // the window handle, to carry the link; winId() would make every sibling native
    windowHandle()->setTransientParent(sahip->window()->windowHandle());
}

void ModalPencere::FormShow()
{
    anaBasligiKopyala();
}

void ModalPencere::anaBasligiKopyala()
{
    setWindowTitle(parentWidget()->window()->windowTitle());
}

void ModalPencere::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        FormShow();
        yerlesim->gosterilirken();
    }
    QDialog::showEvent(event);
}
