// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The one number form of the element table: the shortest decimal that reads
// back to the same single-precision value, at least one digit after the point.
std::string sayiMetni(float deger);

// "C °C (K °K, F °F)", with K and F derived from the Celsius figure.
std::string sicaklikMetni(float celsius);
