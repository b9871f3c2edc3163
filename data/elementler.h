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
