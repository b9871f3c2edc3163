#include "ui/modalpencere.h"

#include "ui/cetvelu.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QShowEvent>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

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

// The window manager may hide a modal window (minimised, or below its owner)
// and leave the window it blocks in front; the toolkit then drops every click
// and key there, and the program looks frozen. Any press of a button or a key
// on a blocked window brings the modal window back instead.
class EngelliPencereTiklamasi : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray &tur, void *ileti, qintptr *) override
    {
        if (tur != "xcb_generic_event_t")
            return false;
        const auto *olay = static_cast<const xcb_generic_event_t *>(ileti);
        const int olayTuru = olay->response_type & ~0x80;
        if (olayTuru != XCB_BUTTON_PRESS && olayTuru != XCB_KEY_PRESS)
            return false;
        // Key and button presses share their layout up to the window.
        const auto *basma = static_cast<const xcb_button_press_event_t *>(ileti);
        QWidget *pencere = QWidget::find(WId(basma->event));
        QWidget *modal = QApplication::activeModalWidget();
        if (pencere && modal && pencere->isWindow() && pencere != modal && !QApplication::activePopupWidget())
            modalPencereyiOneGetir(modal);
        return false;
    }
};

void engelliPencereTiklamasiniIzle()
{
    static bool izleniyor = false;
    if (izleniyor)
        return;
    izleniyor = true;
    qApp->installNativeEventFilter(new EngelliPencereTiklamasi(qApp));
}

} // namespace

ModalPencere::ModalPencere(QSize istemciBoyu, KucultmeKutusu kucultme, QWidget *parent)
    : QDialog(parent)
    , yerlesim(new IlkYerlesim(this))
{
    sabitCerceveUygula(this, istemciBoyu, kucultme);
    komutlariEngellenincePasifYap(this);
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
    winId(); // the native window, to carry the link
    windowHandle()->setTransientParent(sahip->window()->windowHandle());
}

void ModalPencere::FormShow()
{
    anaBasligiKopyala();
}

void ModalPencere::anaBasligiKopyala()
{
    setWindowTitle(cetvelf->windowTitle());
}

void ModalPencere::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        FormShow();
        yerlesim->gosterilirken();
    }
    QDialog::showEvent(event);
}
