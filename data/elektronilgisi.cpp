// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/egilimtablolari.h"

#include <cmath>

// Electron affinities: CRC Handbook of Chemistry and Physics, 97th edition
// (W. M. Haynes, ed., CRC Press, 2016), section 10, "Electron Affinities",
// in electronvolts, shown in kJ/mol as school books do (1 eV = 96,485 332
// kJ/mol, CODATA 2018). The energy given out when a gaseous atom takes one
// electron. Where the handbook says the negative ion is not stable (the noble
// gases, beryllium, nitrogen, magnesium, manganese, zinc, cadmium, mercury),
// the atom forms no stable anion: no figure of the scale. Technetium,
// rhenium, polonium and astatine are the handbook's calculated figures:
// estimates. The lanthanides, hafnium and the elements from francium on are
// unknown here.
namespace {
constexpr double elektronVoltKilojoule = 96.48533212;
constexpr double yok = -1;      // no stable anion
constexpr double bilinmez = -2; // no figure

struct Ilgi {
    double ev;
    bool tahmini = false;
};

constexpr Ilgi ilgiler[] = {
    {0.754195}, {yok},                                                                                   // 1-2
    {0.618049}, {yok},      {0.279723}, {1.262119},   {yok},      {1.4611136}, {3.4011898},  {yok},      // 3-10
    {0.547926}, {yok},      {0.43283},  {1.3895211},  {0.7465},   {2.0771029}, {3.612724},   {yok},      // 11-18
    {0.501459}, {0.02455},  {0.188},    {0.079},      {0.525},    {0.67584},   {yok},        {0.151},    // 19-26
    {0.6633},   {1.15716},  {1.23578},  {yok},        {0.41},     {1.232712},  {0.814},      {2.02067},  // 27-34
    {3.363588}, {yok},                                                                                   // 35-36
    {0.485916}, {0.05206},  {0.307},    {0.426},      {0.893},    {0.7472},    {0.55, true}, {1.04638},  // 37-44
    {1.14289},  {0.56214},  {1.30447},  {yok},        {0.404},    {1.112066},  {1.047401},   {1.970875}, // 45-52
    {3.059038}, {yok},                                                                                   // 53-54
    {0.471626}, {0.14462},  {0.47},                                                                      // 55-57
    {bilinmez}, {bilinmez}, {bilinmez}, {bilinmez},   {bilinmez}, {bilinmez},  {bilinmez},               // 58-64
    {bilinmez}, {bilinmez}, {bilinmez}, {bilinmez},   {bilinmez}, {bilinmez},  {bilinmez},               // 65-71
    {bilinmez}, {0.322},    {0.815},    {0.15, true}, {1.0778},   {1.56436},   {2.1251},                 // 72-78
    {2.30861},  {yok},      {0.377},    {0.364},      {0.942363}, {1.9, true}, {2.8, true},  {yok},      // 79-86
};
static_assert(std::size(ilgiler) == 86, "one figure for each element up to the last the source gives");
} // namespace

double elektronIlgisiElektronVolt(int atomNo)
{
    if (atomNo < 1 || atomNo > int(std::size(ilgiler)))
        return bilinmez;
    return ilgiler[atomNo - 1].ev;
}

EgilimDegeri elektronIlgisi(int atomNo)
{
    const double ev = elektronIlgisiElektronVolt(atomNo);
    if (ev == yok)
        return {DegerDurumu::AnyonYok, 0};
    if (ev == bilinmez)
        return {};
    return {ilgiler[atomNo - 1].tahmini ? DegerDurumu::Tahmini : DegerDurumu::Olculmus,
            std::round(ev * elektronVoltKilojoule)};
}
