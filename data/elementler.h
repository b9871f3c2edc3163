// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/adlar.h"

#include <array>
#include <cstddef>
#include <string>

// One element's record: fifteen texts, shown as they stand on the element card.
// Texts are UTF-8. An empty text means the record has no value.
struct ElementKaydi {
    std::string Ad;
    std::string Sembol;
    std::string AtomikYigin;
    std::string ErimeNoktasi;
    std::string KaynamaNoktasi;
    std::string ProtonElektron;
    std::string Notron;
    std::string Sinif;
    std::string KristalYapi;
    std::string Yogunluk;
    std::string ElektronDizilisi;
    std::string BulunusTarihi;
    std::string BulusuYapan;
    std::string KullanimAlani;
    std::string EldeEdilis;

    static constexpr int sutunSayisi = 15;
    // Column k, 1 <= k <= 15, in the order of the fields above (any other k
    // yields an empty text).
    const std::string &sutun(int k) const;
};

// The built-in table, addressed by atomic number 1 to 118. Its texts are
// written out on the first look-up, not while the program loads.
class ElementTablosu {
public:
    const ElementKaydi &operator[](int atomNo) const { return kayitlar()[static_cast<std::size_t>(atomNo - 1)]; }

private:
    static const std::array<ElementKaydi, elementSayisi> &kayitlar();
};

extern const ElementTablosu elementler;

// The card's figures as numbers, for the views that compare elements: the
// same figures the card shows, from the same source table.
enum class OlcuTuru { Olculmus, Tahmini, Bilinmiyor };

struct Sayisal {
    OlcuTuru tur = OlcuTuru::Bilinmiyor;
    double deger = 0; // only where tur is not Bilinmiyor

    bool biliniyor() const { return tur != OlcuTuru::Bilinmiyor; }
};

struct ElementSayilari {
    Sayisal atomKutlesi;        // akb: the standard atomic weight, or a mass number
    bool kutleNumarasi = false; // atomKutlesi is the mass number of the longest-lived isotope
    Sayisal erime;              // °C at 1 atm; unknown where the element sublimes (or, helium, never solidifies)
    Sayisal kaynama;            // °C at 1 atm; the sublimation point where it sublimes
    bool sublimlesir = false;   // turns from solid to gas at 1 atm without melting
    bool katilasmaz = false;    // stays liquid at 1 atm down to absolute zero (helium)
    Sayisal yogunluk;           // g/cm³, also for the gases (whose card shows g/L)
    int bulunusYili = 0;        // the year of recognition; antikCag: known since antiquity
};

inline constexpr int antikCag = -10000;

// The figures of element n, 1 <= n <= elementSayisi.
const ElementSayilari &elementSayilari(int atomNo);
