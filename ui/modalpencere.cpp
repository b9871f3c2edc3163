#include "ui/modalpencere.h"

#include "ui/cetvelu.h"

#include <QShowEvent>

ModalPencere::ModalPencere(QSize istemciBoyu, KucultmeKutusu kucultme, QWidget *parent)
    : QDialog(parent)
    , yerlesim(new IlkYerlesim(this))
{
    sabitCerceveUygula(this, istemciBoyu, kucultme);
    komutlariEngellenincePasifYap(this);
    setModal(true);
}

int ModalPencere::ShowModal()
{
    return exec();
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
