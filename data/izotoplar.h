// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The isotope the element card counts the neutrons of: the most abundant
// isotope in nature, or, for an element without a stable isotope and without
// a standard atomic weight, the longest-lived one (its mass number is the
// card's atomic mass).
//
// Most abundant isotopes: IUPAC, "Isotopic compositions of the elements 2013
// (IUPAC Technical Report)", J. Meija et al., Pure Appl. Chem. 88 (2016) 293.
// Thorium, protactinium and uranium have no stable isotope but a standard
// atomic weight: ²³²Th, ²³¹Pa and ²³⁸U, their isotopes in nature. Indium's
// ¹¹⁵In and rhenium's ¹⁸⁷Re decay very slowly and still are the most abundant.
// Longest-lived isotopes of the other elements: F. G. Kondev, M. Wang,
// W. J. Huang, S. Naimi, G. Audi, "The NUBASE2020 evaluation of nuclear
// physics properties", Chinese Physics C 45 (2021) 030001 (for Hs the 269
// that IUPAC's table prints: ²⁷¹Hs may live longer, but its half-life rests on
// a few decays).

// The mass number of that isotope of element n, 1 <= n <= 118.
int izotopKutleNumarasi(int atomNo);
