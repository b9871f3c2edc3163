// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/izotoplar.h"

#include "data/adlar.h"

#include <array>
#include <cstddef>

namespace {

// Entry n - 1 is element n's.
// clang-format off
constexpr std::array<short, elementSayisi> kutleNumaralari{
    1, 4, 7, 9, 11, 12, 14, 16, 19, 20,                      //   1-10
    23, 24, 27, 28, 31, 32, 35, 40, 39, 40,                  //  11-20
    45, 48, 51, 52, 55, 56, 59, 58, 63, 64,                  //  21-30
    69, 74, 75, 80, 79, 84, 85, 88, 89, 90,                  //  31-40
    93, 98, 98, 102, 103, 106, 107, 114, 115, 120,           //  41-50
    121, 130, 127, 132, 133, 138, 139, 140, 141, 142,        //  51-60
    145, 152, 153, 158, 159, 164, 165, 166, 169, 174,        //  61-70
    175, 180, 181, 184, 187, 192, 193, 195, 197, 202,        //  71-80
    205, 208, 209, 209, 210, 222, 223, 226, 227, 232,        //  81-90
    231, 238, 237, 244, 243, 247, 247, 251, 252, 257,        //  91-100
    258, 259, 266, 267, 268, 269, 270, 269, 278, 281,        // 101-110
    282, 285, 286, 289, 290, 293, 294, 294,                  // 111-118
};
// clang-format on

} // namespace

int izotopKutleNumarasi(int atomNo)
{
    return kutleNumaralari[static_cast<std::size_t>(atomNo - 1)];
}
