// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbertext.h"

#include <QString>

#include <array>

namespace estimator {

// The 1-based index of the shape tab.
enum ShapeCode : int { FootSlab = 1, BlockFill = 2, ColumnPillar = 3 };

// 0: height in inches (8-inch block); 1: height in feet (12-inch block).
enum SizeOption : int { InchesOrEightInchBlock = 0, FeetOrTwelveInchBlock = 1 };

// Everything but the two codes is text exactly as typed.
struct SectionInputs
{
    int shape = FootSlab;
    int sizeOption = InchesOrEightInchBlock;
    QString quantity;
    QString length;
    QString width;
    QString height;
    QString waste;
};

// Preliminary cubic feet and yards, total cubic feet and yards with waste ("0.0000"),
// then bags of 40, 60, 80 and 90 lb ("###0.0", right-aligned in 18 characters).
using SectionFigures = std::array<QString, 8>;
enum SectionFigure : int {
    PreliminaryCubicFeet, PreliminaryCubicYards, TotalCubicFeet, TotalCubicYards,
    Bags40, Bags60, Bags80, Bags90
};

// Cubic feet one premixed bag yields, in the order of the bag figures.
inline constexpr std::array<double, 4> kBagYields = {0.30, 0.45, 0.60, 0.675};
inline constexpr std::array<int, 4> kBagPounds = {40, 60, 80, 90};

// Never fails: a text that is not a number counts as 0, and a step that overflows is
// skipped, leaving its figure at zero.
SectionFigures calculateSection(const SectionInputs &inputs,
                                const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The bags of one size for a total volume: the quotient is written with one decimal and
// rounded up to a whole bag whenever that tenth is not zero (116.66 gives 117, 12.04 gives 12).
double bagCount(double totalCubicFeet, double bagYield, const numtext::NumberLocale &nl);

} // namespace estimator
