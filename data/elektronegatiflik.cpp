// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/egilimtablolari.h"

// Electronegativity on the Pauling scale: CRC Handbook of Chemistry and
// Physics, 97th edition (W. M. Haynes, ed., CRC Press, 2016), section 9,
// "Electronegativity". Helium, neon and argon form no compounds and have no
// figure; nor have promethium, europium, terbium, ytterbium, radon and the
// elements from lawrencium on. The figures of francium (0,7) and of the
// heavier actinides (1,3) are Pauling's estimates, given to one decimal.
namespace {
constexpr double yok = 0;
constexpr double paulingDegerleri[] = {
    2.20, yok,                                                              // 1-2
    0.98, 1.57, 2.04, 2.55, 3.04, 3.44, 3.98, yok,                          // 3-10
    0.93, 1.31, 1.61, 1.90, 2.19, 2.58, 3.16, yok,                          // 11-18
    0.82, 1.00, 1.36, 1.54, 1.63, 1.66, 1.55, 1.83, 1.88, 1.91, 1.90, 1.65, // 19-30
    1.81, 2.01, 2.18, 2.55, 2.96, 3.00,                                     // 31-36
    0.82, 0.95, 1.22, 1.33, 1.6,  2.16, 1.9,  2.2,  2.28, 2.20, 1.93, 1.69, // 37-48
    1.78, 1.96, 2.05, 2.1,  2.66, 2.6,                                      // 49-54
    0.79, 0.89, 1.10, 1.12, 1.13, 1.14, yok,  1.17, yok,  1.20, yok,  1.22, // 55-66
    1.23, 1.24, 1.25, yok,  1.27, 1.3,  1.5,  2.36, 1.9,  2.2,  2.20, 2.28, // 67-78
    2.54, 2.00, 1.62, 2.33, 2.02, 2.0,  2.2,  yok,                          // 79-86
    0.7,  0.9,  1.1,  1.3,  1.5,  1.38, 1.36, 1.28, 1.3,  1.3,  1.3,  1.3,  // 87-98
    1.3,  1.3,  1.3,  1.3,                                                  // 99-102
};
static_assert(std::size(paulingDegerleri) == 102, "one figure for each element up to the last the source gives");
} // namespace

EgilimDegeri elektronegatiflik(int atomNo)
{
    if (atomNo < 1 || atomNo > int(std::size(paulingDegerleri)) || paulingDegerleri[atomNo - 1] == yok)
        return {};
    const DegerDurumu durum = atomNo == 87 || atomNo >= 95 ? DegerDurumu::Tahmini : DegerDurumu::Olculmus;
    return {durum, paulingDegerleri[atomNo - 1]};
}
