// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/yardimu.h"

#include "ui/controls/autosizelabel.h"
#include "ui/gorunum.h"

#include <QAction>

Tyardimf *yardimf = nullptr;

Tyardimf::Tyardimf(QWidget *parent)
    : MetinPenceresi(QStringLiteral("Yardım"), QStringLiteral("Pencere "), QStringLiteral("Tuşlar "),
                     varlikSimgesiAl(QStringLiteral("kapi_yesil")), parent)
{
    setObjectName(QStringLiteral("yardimf"));
    setWindowTitle(QStringLiteral("yardimf"));
}

Tyardimf::~Tyardimf()
{
    if (yardimf == this)
        yardimf = nullptr;
}

void Tyardimf::yardimGoster(YardimKonusu konu)
{
    const YardimMetni &yardim = konuYardimi(konu);
    metniYaz(metin(yardim.PencereAdi), yardim.Tuslar);
    setAccessibleName(Label1->text() + QStringLiteral(" için yardım"));
    ShowModal();
}

namespace {

// The window all the program's windows stand on: the help belongs to it, as
// the other secondary windows do, whichever window asks first.
QWidget *anaPencere(QWidget *pencere)
{
    QWidget *w = pencere->window();
    while (w->parentWidget())
        w = w->parentWidget()->window();
    return w;
}

} // namespace

void yardimKomutuEkle(QWidget *pencere, YardimKonusu konu)
{
    auto *komut = adlandir(new QAction(pencere), QStringLiteral("yardimKomutu"));
    komut->setShortcut(Qt::Key_F1);
    QObject::connect(komut, &QAction::triggered, pencere, [pencere, konu] {
        if (!yardimf)
            yardimf = new Tyardimf(anaPencere(pencere));
        yardimf->yardimGoster(konu);
    });
    pencere->addAction(komut);
}
