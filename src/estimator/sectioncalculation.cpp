// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sectioncalculation.h"

#include "lengthtext.h"

#include <cmath>
#include <optional>

namespace estimator {
namespace {

constexpr double kCubicInchesPerCubicFoot = 1728;
constexpr double kCubicFeetPerCubicYard = 27;

// A calculation step for a plain number: a NaN or infinite result, such as a quotient by a zero
// bag yield, leaves the target at what it held before.
void step(double &target, double result)
{
    if (std::isfinite(result))
        target = result;
}

// A step of the calculation: the target keeps its value when the result is out of range.
void step(Currency &target, std::optional<Currency> result)
{
    if (result)
        target = *result;
}

// The figure for a value, or nullopt when Currency::fromDouble gives none; step() then leaves the
// figure unchanged.
std::optional<Currency> toCurrency(double value)
{
    return Currency::fromDouble(value);
}

// The base plus base × rate as an allowance: 10 cubic feet at 0.05 gives an allowance of 0.5 and
// 10.5 in all. The result is nullopt when the allowance cannot be a Currency or when plus() gives
// none.
std::optional<Currency> withWaste(Currency base, double wasteRate)
{
    const auto allowance = toCurrency(base.toDouble() * wasteRate);
    return allowance ? base.plus(*allowance) : std::nullopt;
}

// How many sections: the exact text "0" stands for one, any other text is truncated.
double quantity(const SectionInputs &in, const numtext::NumberLocale &nl)
{
    // Only the exact text "0" becomes one section. " 0" or "abc" reads as 0, which zeroes every
    // volume, and "2.9" is truncated to 2.
    const QString quantityText = in.quantity == u"0" ? QStringLiteral("1") : in.quantity;
    return std::trunc(numtext::valueOrZero(quantityText, nl));
}

double wasteRate(const SectionInputs &in, const numtext::NumberLocale &nl)
{
    // A percentage as typed, so "10" gives 0.1. A text that is not a number gives no waste.
    return numtext::valueOrZero(in.waste, nl) / 100;
}

// The bags are counted from the total as written, so a reader of that text gets the same counts.
std::array<double, 4> bagCounts(Currency total, const std::array<double, 4> &yields, const numtext::NumberLocale &nl)
{
    // The Currency count is taken at 4 decimals, so a total held as 123456 is read as 12.3456, the
    // same value its text shows.
    const double written = numtext::countValue(total.count(), 4);
    std::array<double, 4> bags{};
    for (std::size_t i = 0; i < yields.size(); ++i)
        bags[i] = bagCount(written, yields[i], nl);
    return bags;
}

QString bagText(double bags, const numtext::NumberLocale &nl)
{
    // Bag counts are whole numbers, so this writes e.g. "117.0" padded to 18 characters.
    return numtext::fixedRightAligned18(bags, 1, nl);
}

} // namespace

SectionInputs sectionFromBoxes(int shape, int sizeOption, QString quantity, const QString &length,
                               const QString &width, const QString &height, QString waste)
{
    // Aggregate order: shape, size option, quantity, then empty inputs, then waste. An unknown
    // shape code keeps the inputs empty.
    SectionInputs section{shape, sizeOption, std::move(quantity), {}, std::move(waste)};
    if (const Shape *known = shapeByCode(shape)) {
        section.inputs = inputsFromBoxes(*known, [&](const char *box) {
            const QLatin1StringView name(box);
            // Any other box name, such as the boxes of the shapes with fields of their own, gets
            // an empty text and so counts as 0.
            return name == u"txtLength" ? length : name == u"txtWidth" ? width : name == u"txtHeight" ? height : QString();
        });
    }
    return section;
}

std::optional<double> inputValue(const Shape &shape, int input, QStringView text, int sizeOption,
                                 const numtext::NumberLocale &nl, UnitSystem units)
{
    // Only a length in feet or inches accepts the feet-and-inches form. Steps and the metric units
    // fall through to a plain number.
    switch (shape.unit(input, sizeOption, units)) {
    case InputUnit::Feet:
        return lengthtext::parse(text, lengthtext::LengthUnit::Feet, nl);
    case InputUnit::Inches:
        return lengthtext::parse(text, lengthtext::LengthUnit::Inches, nl);
    case InputUnit::InchesOrFeet: // unit() has told which
    case InputUnit::CentimetresOrMetres:
    case InputUnit::Steps:
    case InputUnit::Metres:
    case InputUnit::Centimetres:
        break;
    }
    // Also reached for InchesOrFeet and CentimetresOrMetres, which unit() never returns because it
    // resolves them by the size option.
    return numtext::parse(text, nl);
}

ShapeValues inputValues(const Shape &shape, const ShapeTexts &texts, int sizeOption, const numtext::NumberLocale &nl,
                        UnitSystem units)
{
    // Slots past the shape's inputs stay 0, and so does any input whose text is no number.
    ShapeValues values{};
    for (std::size_t i = 0; i < shape.inputs.size(); ++i)
        values[i] = inputValue(shape, int(i), texts[i], sizeOption, nl, units).value_or(0.0);
    return values;
}

InputProblem inputProblem(const SectionInputs &in, const numtext::NumberLocale &nl, UnitSystem units)
{
    const Shape *shape = shapeByCode(in.shape);
    if (!shape || !shape->problem)
        return InputProblem::None;
    // The check reads the inputs in the given unit system.
    return shape->problem(inputValues(*shape, in.inputs, in.sizeOption, nl, units));
}

double bagCount(double totalVolume, double bagYield, const numtext::NumberLocale &nl)
{
    double quotient = 0;
    // A zero or non-finite yield leaves the quotient at 0, which gives 0 bags.
    step(quotient, totalVolume / bagYield);
    // The count is read from the quotient written to tenths: any tenth starts another bag.
    if (const auto rounded = numtext::wholeAndTenth(quotient)) {
        const std::int64_t whole = rounded->whole;
        // 35 / 0.30 = 116.67 writes as 116.7, giving whole 116 and tenth 7, so 117 bags.
        if (!rounded->negative)
            return double(whole + (rounded->tenth > 0 ? 1 : 0));
        // -(whole.tenth) + 1, truncated toward zero
        if (rounded->tenth == 0)
            return -double(whole);
        // -3.2 gives -(3.2) + 1 = -2.2, truncated to -2, which is -(3 - 1). -1.5 or -0.4 gives 0.
        return whole > 1 ? -double(whole - 1) : 0.0;
    }
    // Reached only beyond 15 whole digits: the text written to tenths is read back, and its last
    // digit decides the extra bag.
    const QString tenths = numtext::fixed(quotient, 1, nl);
    const int lastDigit = tenths.back().digitValue();
    return std::trunc(numtext::valueOrZero(tenths, nl) + (lastDigit > 0 ? 1 : 0));
}

SectionFigures calculateSection(const SectionInputs &in, const numtext::NumberLocale &nl)
{
    const double q = quantity(in, nl);

    SectionFigures figures;
    // References, so each step writes straight into the returned figures.
    Currency &pcf = figures.preliminaryCubicFeet;
    Currency &pcy = figures.preliminaryCubicYards;
    if (const Shape *shape = shapeByCode(in.shape)) {
        // Read in US units, since no unit system is passed. The shape's volumeUnit says whether
        // the volume is in cubic inches or cubic feet.
        const double volume = shape->volume(inputValues(*shape, in.inputs, in.sizeOption, nl), in.sizeOption);
        switch (shape->volumeUnit) {
        case VolumeUnit::CubicInches:
            // 3456 cubic inches at quantity 2 gives 4 cubic feet. The yards are then taken from
            // that rounded feet figure, and from 0 if its step failed.
            step(pcf, toCurrency(volume / kCubicInchesPerCubicFoot * q));
            step(pcy, toCurrency(pcf.toDouble() / kCubicFeetPerCubicYard));
            break;
        case VolumeUnit::CubicFeet:
            // Divided and multiplied back in this order: the figures have always been rounded so.
            step(pcf, toCurrency(volume / kCubicFeetPerCubicYard * kCubicFeetPerCubicYard * q));
            // Unlike the cubic-inch case, the yards come from the volume itself, not from the
            // rounded feet.
            step(pcy, toCurrency(volume / kCubicFeetPerCubicYard * q));
            break;
        }
    }

    const double waste = wasteRate(in, nl);
    step(figures.totalCubicFeet, withWaste(pcf, waste));
    step(figures.totalCubicYards, withWaste(pcy, waste));
    // Only the total cubic feet feed the US bag counts.
    figures.bags = bagCounts(figures.totalCubicFeet, kBagYields, nl);
    return figures;
}

MetricSectionFigures calculateMetricSection(const SectionInputs &in, const MetricBagSizes &bagSizes,
                                            const numtext::NumberLocale &nl)
{
    MetricSectionFigures figures;
    if (const Shape *shape = shapeByCode(in.shape)) {
        const ShapeValues values = inputValues(*shape, in.inputs, in.sizeOption, nl, UnitSystem::Metric);
        // Here the metric volume is multiplied by the quantity, and the inputs are read as metres
        // and centimetres.
        step(figures.preliminaryCubicMetres, toCurrency(shape->metricVolume(values, in.sizeOption) * quantity(in, nl)));
    }
    step(figures.totalCubicMetres, withWaste(figures.preliminaryCubicMetres, wasteRate(in, nl)));
    // The metric bag counts use the caller's yields, which may differ from the defaults.
    figures.bags = bagCounts(figures.totalCubicMetres, bagSizes.yields, nl);
    return figures;
}

SectionFigureTexts figureTexts(const SectionFigures &figures, const numtext::NumberLocale &nl)
{
    SectionFigureTexts texts;
    // Each Currency writes its own text with the locale's decimal point.
    texts[PreliminaryCubicFeet] = figures.preliminaryCubicFeet.toText(nl.decimalPoint);
    texts[PreliminaryCubicYards] = figures.preliminaryCubicYards.toText(nl.decimalPoint);
    texts[TotalCubicFeet] = figures.totalCubicFeet.toText(nl.decimalPoint);
    texts[TotalCubicYards] = figures.totalCubicYards.toText(nl.decimalPoint);
    for (std::size_t i = 0; i < figures.bags.size(); ++i)
        texts[Bags40 + i] = bagText(figures.bags[i], nl);
    return texts;
}

MetricSectionFigureTexts figureTexts(const MetricSectionFigures &figures, const numtext::NumberLocale &nl)
{
    MetricSectionFigureTexts texts;
    texts[PreliminaryCubicMetres] = figures.preliminaryCubicMetres.toText(nl.decimalPoint);
    texts[TotalCubicMetres] = figures.totalCubicMetres.toText(nl.decimalPoint);
    for (std::size_t i = 0; i < figures.bags.size(); ++i)
        texts[FirstMetricBags + i] = bagText(figures.bags[i], nl);
    return texts;
}

} // namespace estimator
