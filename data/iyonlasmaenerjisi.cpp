// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/egilimtablolari.h"

#include <cmath>

// First ionisation energies: NIST Atomic Spectra Database, version 5.11
// (National Institute of Standards and Technology, 2023), "Ground levels and
// ionization energies for the neutral atoms", in electronvolts as the
// database gives them. The program shows them in kJ/mol, as school books do,
// with 1 eV = 96,485 332 kJ/mol (CODATA 2018), rounded to whole kJ/mol.
// Rutherfordium on: only calculated, shown as unknown.
namespace {
constexpr double elektronVoltKilojoule = 96.48533212;

constexpr double elektronVolt[] = {
    13.598434, 24.587389,                                                                    // 1-2
    5.391715,  9.322699,   8.298019,  11.260288, 14.53413,  13.618055, 17.42282,  21.564541, // 3-10
    5.139077,  7.646236,   5.985769,  8.15168,   10.486686, 10.36001,  12.967633, 15.759611, // 11-18
    4.340663,  6.11316,    6.56149,   6.82812,   6.746187,  6.76651,   7.434038,  7.9024681, // 19-26
    7.88101,   7.639878,   7.72638,   9.394197,  5.999302,  7.899435,  9.78855,   9.752392,  // 27-34
    11.81381,  13.9996055,                                                                   // 35-36
    4.177128,  5.69486,    6.21726,   6.63412,   6.75885,   7.09243,   7.11938,   7.3605,    // 37-44
    7.4589,    8.33686,    7.576234,  8.99382,   5.7863558, 7.343918,  8.608389,  9.009808,  // 45-52
    10.45126,  12.129846,                                                                    // 53-54
    3.893905,  5.211664,   5.5769,    5.5386,    5.4702,    5.525,     5.577,     5.64371,   // 55-62
    5.670385,  6.1498,     5.8638,    5.93905,   6.0215,    6.1077,    6.18431,   6.25416,   // 63-70
    5.425871,  6.82507,    7.549571,  7.86403,   7.83352,   8.43823,   8.96702,   8.95883,   // 71-78
    9.225554,  10.437504,  6.1082873, 7.4166799, 7.285516,  8.41807,   9.31751,   10.74850,  // 79-86
    4.0727411, 5.2784239,  5.380226,  6.3067,    5.89,      6.19405,   6.2655,    6.025,     // 87-94
    5.9738,    5.99141,    6.19785,   6.28166,   6.36758,   6.50,      6.58,      6.62621,   // 95-102
    4.96,                                                                                    // 103
};
static_assert(std::size(elektronVolt) == 103, "one figure for each element up to the last the source gives");
} // namespace

double iyonlasmaElektronVolt(int atomNo)
{
    if (atomNo < 1 || atomNo > int(std::size(elektronVolt)))
        return 0;
    return elektronVolt[atomNo - 1];
}

EgilimDegeri iyonlasmaEnerjisi(int atomNo)
{
    const double ev = iyonlasmaElektronVolt(atomNo);
    if (ev == 0)
        return {};
    return {DegerDurumu::Olculmus, std::round(ev * elektronVoltKilojoule)};
}
