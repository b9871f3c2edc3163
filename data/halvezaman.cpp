// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/halvezaman.h"

#include "data/adlar.h"
#include "data/elementler.h"

namespace {
bool olculmus(const Sayisal &s)
{
    return s.tur == OlcuTuru::Olculmus;
}
} // namespace

SicaklikHali sicakliktakiHal(int atomNo, double celsius)
{
    const ElementSayilari &s = elementSayilari(atomNo);
    if (s.sublimlesir) {
        if (!olculmus(s.kaynama))
            return SicaklikHali::Bilinmiyor;
        return celsius < s.kaynama.deger ? SicaklikHali::Kati : SicaklikHali::Gaz;
    }
    // Above its boiling point an element is a gas, whatever its melting point.
    if (olculmus(s.kaynama) && celsius >= s.kaynama.deger)
        return SicaklikHali::Gaz;
    if (s.katilasmaz)
        return olculmus(s.kaynama) ? SicaklikHali::Sivi : SicaklikHali::Bilinmiyor;
    if (!olculmus(s.erime))
        return SicaklikHali::Bilinmiyor;
    if (celsius < s.erime.deger)
        return SicaklikHali::Kati;
    return olculmus(s.kaynama) ? SicaklikHali::Sivi : SicaklikHali::Bilinmiyor;
}

HalSayilari halSayilari(double celsius)
{
    HalSayilari say;
    for (int n = 1; n <= elementSayisi; ++n) {
        switch (sicakliktakiHal(n, celsius)) {
        case SicaklikHali::Kati: ++say.kati; break;
        case SicaklikHali::Sivi: ++say.sivi; break;
        case SicaklikHali::Gaz: ++say.gaz; break;
        case SicaklikHali::Bilinmiyor: ++say.bilinmiyor; break;
        }
    }
    return say;
}

std::string halSayilariMetni(double celsius)
{
    const HalSayilari s = halSayilari(celsius);
    return "Katı " + std::to_string(s.kati) + ", Sıvı " + std::to_string(s.sivi) + ", Gaz " + std::to_string(s.gaz)
        + ", Bilinmiyor " + std::to_string(s.bilinmiyor);
}

bool yilindaBiliniyor(int atomNo, int yil)
{
    return elementSayilari(atomNo).bulunusYili <= yil;
}

int bilinenElementSayisi(int yil)
{
    int sayi = 0;
    for (int n = 1; n <= elementSayisi; ++n)
        sayi += yilindaBiliniyor(n, yil);
    return sayi;
}

std::string bilinenlerMetni(int yil)
{
    return std::to_string(yil) + ": " + std::to_string(bilinenElementSayisi(yil)) + " element biliniyordu";
}
