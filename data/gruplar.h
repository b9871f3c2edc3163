// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/okunus.h"

#include <array>
#include <string>
#include <string_view>

// The captions of the eighteen group headers over the columns of cells, left
// to right: the A groups by the old American numbering, the B groups between
// them, with columns 8, 9 and 10 all "8B".
inline constexpr std::array<std::string_view, 18> grupAdlari{
    "1A", "2A", "3B", "4B", "5B", "6B", "7B", "8B", "8B", "8B", "1B", "2B", "3A", "4A", "5A", "6A", "7A", "8A",
};

// The group caption of column `sutun`, 1 to 18.
constexpr std::string_view grupAdi(int sutun)
{
    return grupAdlari[size_t(sutun - 1)];
}

// The group of column `sutun` by IUPAC's numbering, which Turkish books print
// beside the letters and which tells the three 8B columns apart: the column's
// own number, in words ("IUPAC numarasıyla dokuzuncu grup").
inline std::string iupacGrubu(int sutun)
{
    return "IUPAC numarasıyla " + siraOkunusu(sutun) + " grup";
}
