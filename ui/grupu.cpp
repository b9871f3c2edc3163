// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grupu.h"

#include "data/siniflar.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/imagelist.h"
#include "ui/gorunum.h"
#include "ui/yardimu.h"

Tgrupf *grupf = nullptr;

Tgrupf::Tgrupf(const ImageList &kartResimleri, QWidget *parent)
    : MetinPenceresi(QStringLiteral("Sınıflar"), QStringLiteral("Adı "), QStringLiteral("Özellikleri "),
                     kartResimleri.simge(1), parent)
{
    setObjectName(QStringLiteral("grupf"));
    setWindowTitle(QStringLiteral("grupf"));
    yardimKomutuEkle(this, YardimKonusu::Sinif);
}

void Tgrupf::sinifGoster(const QString &sinifAdi)
{
    const QByteArray ad = sinifAdi.toUtf8();
    if (const SinifMetni *giris = sinifBul(std::string_view(ad.constData(), size_t(ad.size()))))
        metniYaz(metin(giris->Baslik), giris->Satirlar);
    else
        metniYaz(sinifAdi, {});
    // A screen reader names the window by the class it explains; its title stays the program's.
    setAccessibleName(Label1->text() + QStringLiteral(" sınıfı"));
    ShowModal();
}
