// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "currency.h"
#include "numbertext.h"
#include "shapes.h"

#include <QString>

#include <array>
#include <optional>

namespace estimator {

// Everything but the two codes is text exactly as typed.
struct SectionInputs
{
    int shape = FootSlab;
    int sizeOption = InchesOrEightInchBlock;
    QString quantity;
    ShapeTexts inputs; // in the shape's order of inputs
    QString waste;
};

// The same from the texts of the entry panel's length, width and height boxes, each given to
// the input of the shape that reads that box (the command line's --calculate).
SectionInputs sectionFromBoxes(int shape, int sizeOption, QString quantity, const QString &length,
                               const QString &width, const QString &height, QString waste);

// The number an input's text stands for in the input's unit: a plain number, or for a length
// in feet or inches also feet and inches ("10' 6\""); nullopt for a text that is neither.
std::optional<double> inputValue(const Shape &shape, int input, QStringView text, int sizeOption,
                                 const numtext::NumberLocale &nl = numtext::NumberLocale::current(),
                                 UnitSystem units = UnitSystem::US);
// The inputs as the calculation reads them: a text that is no number counts as 0.
ShapeValues inputValues(const Shape &shape, const ShapeTexts &texts, int sizeOption,
                        const numtext::NumberLocale &nl = numtext::NumberLocale::current(),
                        UnitSystem units = UnitSystem::US);
// Why the section's inputs give no section (no step, a post larger than its hole...); None
// when they make sense, or the code is no shape's.
InputProblem inputProblem(const SectionInputs &inputs, const numtext::NumberLocale &nl = numtext::NumberLocale::current(),
                          UnitSystem units = UnitSystem::US);

// Preliminary cubic feet and yards, total cubic feet and yards with waste, and whole bags of
// 40, 60, 80 and 90 lb.
struct SectionFigures
{
    Currency preliminaryCubicFeet;
    Currency preliminaryCubicYards;
    Currency totalCubicFeet;
    Currency totalCubicYards;
    std::array<double, 4> bags{};

    friend bool operator==(const SectionFigures &, const SectionFigures &) = default;
};

// The figures as the entry panel shows them and --calculate prints them: the volumes with
// "0.0000", then the bags with "###0.0" right-aligned in 18 characters.
using SectionFigureTexts = std::array<QString, 8>;
enum SectionFigure : int {
    PreliminaryCubicFeet, PreliminaryCubicYards, TotalCubicFeet, TotalCubicYards,
    Bags40, Bags60, Bags80, Bags90
};
SectionFigureTexts figureTexts(const SectionFigures &figures,
                               const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// Cubic feet one premixed bag yields, in the order of the bag figures.
inline constexpr std::array<double, 4> kBagYields = {0.30, 0.45, 0.60, 0.675};
inline constexpr std::array<int, 4> kBagPounds = {40, 60, 80, 90};

// Never fails: a text that is not a number counts as 0, a code no shape has gives zero
// volumes, and a step that overflows is skipped, leaving its figure at zero.
SectionFigures calculateSection(const SectionInputs &inputs,
                                const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The four premixed bags of a metric job: each one's mass and the cubic metres it yields, in the
// order of the bag figures. The defaults are each mass at 2,130 kg per cubic metre.
struct MetricBagSizes
{
    std::array<double, 4> kilograms{20, 25, 30, 40};
    std::array<double, 4> yields{0.0094, 0.0117, 0.0141, 0.0188};

    friend bool operator==(const MetricBagSizes &, const MetricBagSizes &) = default;
};

// Preliminary and total cubic metres, and whole bags of each metric size.
struct MetricSectionFigures
{
    Currency preliminaryCubicMetres;
    Currency totalCubicMetres;
    std::array<double, 4> bags{};

    friend bool operator==(const MetricSectionFigures &, const MetricSectionFigures &) = default;
};

// The section's inputs read in metres and centimetres, with the same rules as calculateSection():
// the quantity, the waste, the bag count, and a step that overflows leaving its figure at zero.
MetricSectionFigures calculateMetricSection(const SectionInputs &inputs, const MetricBagSizes &bagSizes = {},
                                            const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The volumes with "0.0000", then the bags as figureTexts() writes them.
using MetricSectionFigureTexts = std::array<QString, 6>;
enum MetricSectionFigure : int { PreliminaryCubicMetres, TotalCubicMetres, FirstMetricBags };
MetricSectionFigureTexts figureTexts(const MetricSectionFigures &figures,
                                     const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The bags of one size for a total volume: the quotient is written with one decimal and
// rounded up to a whole bag whenever that tenth is not zero (116.66 gives 117, 12.04 gives 12).
double bagCount(double totalVolume, double bagYield, const numtext::NumberLocale &nl);

} // namespace estimator
