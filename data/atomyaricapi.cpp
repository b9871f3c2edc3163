// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/egilimtablolari.h"

// Atomic radii, in picometres: the single-bond covalent radii of
// B. Cordero, V. Gómez, A. E. Platero-Prats, M. Revés, J. Echeverría,
// E. Cremades, F. Barragán, S. Alvarez, "Covalent radii revisited",
// Dalton Transactions 2008, issue 21, pages 2832-2838 (doi:10.1039/b801115j).
//
// Why this set: it is one definition (half the length of a bond between two
// atoms, from some 228 000 measured bonds) for every element from hydrogen to
// curium, metals and nonmetals alike, so the figures can be set side by side;
// a school book's mixed table of metallic and covalent radii cannot. Carbon
// is its sp3 figure; manganese, iron and cobalt their high-spin figures.
// The noble gases: argon, krypton and xenon from the bonds of their few
// compounds and helium, neon and radon interpolated by the authors along
// their periods; shown as measured figures of the set, as the paper gives
// them. Berkelium on has no figure in the set: unknown.
namespace {
constexpr short yaricaplar[] = {
    31,  28,                                                              // 1-2
    128, 96,  84,  76,  71,  66,  57,  58,                                // 3-10
    166, 141, 121, 111, 107, 105, 102, 106,                               // 11-18
    203, 176, 170, 160, 153, 139, 161, 152, 150, 124, 132, 122,           // 19-30
    122, 120, 119, 120, 120, 116,                                         // 31-36
    220, 195, 190, 175, 164, 154, 147, 146, 142, 139, 145, 144,           // 37-48
    142, 139, 139, 138, 139, 140,                                         // 49-54
    244, 215, 207, 204, 203, 201, 199, 198, 198, 196, 194, 192, 192, 189, // 55-68
    190, 187, 187, 175, 170, 162, 151, 144, 141, 136, 136, 132,           // 69-80
    145, 146, 148, 140, 150, 150,                                         // 81-86
    260, 221, 215, 206, 200, 196, 190, 187, 180, 169,                     // 87-96
};
static_assert(std::size(yaricaplar) == 96, "one figure for each element up to the last the source gives");
} // namespace

EgilimDegeri atomYaricapi(int atomNo)
{
    if (atomNo < 1 || atomNo > int(std::size(yaricaplar)))
        return {};
    return {DegerDurumu::Olculmus, double(yaricaplar[atomNo - 1])};
}
