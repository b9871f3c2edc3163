// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/egilimler.h"

// The trend tables, one file each with its source; any atomic number outside
// a table is unknown.
EgilimDegeri atomYaricapi(int atomNo);      // pm
EgilimDegeri iyonlasmaEnerjisi(int atomNo); // kJ/mol
EgilimDegeri elektronegatiflik(int atomNo); // Pauling scale
EgilimDegeri elektronIlgisi(int atomNo);    // kJ/mol

// The figures as their sources give them, in electronvolts: 0 unknown; for
// the electron affinity -1 where no stable anion forms, -2 unknown.
double iyonlasmaElektronVolt(int atomNo);
double elektronIlgisiElektronVolt(int atomNo);
