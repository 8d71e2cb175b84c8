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

std::optional<Currency> toCurrency(double value)
{
    return Currency::fromDouble(value);
}

std::optional<Currency> withWaste(Currency base, double wasteRate)
{
    const auto allowance = toCurrency(base.toDouble() * wasteRate);
    return allowance ? base.plus(*allowance) : std::nullopt;
}

} // namespace

SectionInputs sectionFromBoxes(int shape, int sizeOption, QString quantity, const QString &length,
                               const QString &width, const QString &height, QString waste)
{
    SectionInputs section{shape, sizeOption, std::move(quantity), {}, std::move(waste)};
    if (const Shape *known = shapeByCode(shape)) {
        section.inputs = inputsFromBoxes(*known, [&](const char *box) {
            const QLatin1StringView name(box);
            return name == u"txtLength" ? length : name == u"txtWidth" ? width : name == u"txtHeight" ? height : QString();
        });
    }
    return section;
}

std::optional<double> inputValue(const Shape &shape, int input, QStringView text, int sizeOption,
                                 const numtext::NumberLocale &nl)
{
    switch (shape.unit(input, sizeOption)) {
    case InputUnit::Feet:
        return lengthtext::parse(text, lengthtext::LengthUnit::Feet, nl);
    case InputUnit::Inches:
        return lengthtext::parse(text, lengthtext::LengthUnit::Inches, nl);
    case InputUnit::InchesOrFeet: // unit() has told which
    case InputUnit::Steps:
        break;
    }
    return numtext::parse(text, nl);
}

ShapeValues inputValues(const Shape &shape, const ShapeTexts &texts, int sizeOption, const numtext::NumberLocale &nl)
{
    ShapeValues values{};
    for (std::size_t i = 0; i < shape.inputs.size(); ++i)
        values[i] = inputValue(shape, int(i), texts[i], sizeOption, nl).value_or(0.0);
    return values;
}

InputProblem inputProblem(const SectionInputs &in, const numtext::NumberLocale &nl)
{
    const Shape *shape = shapeByCode(in.shape);
    if (!shape || !shape->problem)
        return InputProblem::None;
    return shape->problem(inputValues(*shape, in.inputs, in.sizeOption, nl));
}

double bagCount(double totalCubicFeet, double bagYield, const numtext::NumberLocale &nl)
{
    double quotient = 0;
    step(quotient, totalCubicFeet / bagYield);
    const QString tenths = numtext::fixed(quotient, 1, nl);
    const int lastDigit = tenths.back().digitValue();
    return std::trunc(numtext::valueOrZero(tenths, nl) + (lastDigit > 0 ? 1 : 0));
}

SectionFigures calculateSection(const SectionInputs &in, const numtext::NumberLocale &nl)
{
    const QString quantityText = in.quantity == u"0" ? QStringLiteral("1") : in.quantity;
    const double q = std::trunc(numtext::valueOrZero(quantityText, nl));

    SectionFigures figures;
    Currency &pcf = figures.preliminaryCubicFeet;
    Currency &pcy = figures.preliminaryCubicYards;
    if (const Shape *shape = shapeByCode(in.shape)) {
        const double volume = shape->volume(inputValues(*shape, in.inputs, in.sizeOption, nl), in.sizeOption);
        switch (shape->volumeUnit) {
        case VolumeUnit::CubicInches:
            step(pcf, toCurrency(volume / kCubicInchesPerCubicFoot * q));
            step(pcy, toCurrency(pcf.toDouble() / kCubicFeetPerCubicYard));
            break;
        case VolumeUnit::CubicFeet:
            // Divided and multiplied back in this order: the figures have always been rounded so.
            step(pcf, toCurrency(volume / kCubicFeetPerCubicYard * kCubicFeetPerCubicYard * q));
            step(pcy, toCurrency(volume / kCubicFeetPerCubicYard * q));
            break;
        }
    }

    const double wasteRate = numtext::valueOrZero(in.waste, nl) / 100;
    step(figures.totalCubicFeet, withWaste(pcf, wasteRate));
    step(figures.totalCubicYards, withWaste(pcy, wasteRate));

    // The bags are counted from the total cubic feet as written, so a reader of that text gets the same counts.
    const double totalCubicFeet = numtext::valueOrZero(figures.totalCubicFeet.toText(nl.decimalPoint), nl);
    for (std::size_t i = 0; i < kBagYields.size(); ++i)
        figures.bags[i] = bagCount(totalCubicFeet, kBagYields[i], nl);
    return figures;
}

SectionFigureTexts figureTexts(const SectionFigures &figures, const numtext::NumberLocale &nl)
{
    SectionFigureTexts texts;
    texts[PreliminaryCubicFeet] = figures.preliminaryCubicFeet.toText(nl.decimalPoint);
    texts[PreliminaryCubicYards] = figures.preliminaryCubicYards.toText(nl.decimalPoint);
    texts[TotalCubicFeet] = figures.totalCubicFeet.toText(nl.decimalPoint);
    texts[TotalCubicYards] = figures.totalCubicYards.toText(nl.decimalPoint);
    for (std::size_t i = 0; i < figures.bags.size(); ++i)
        texts[Bags40 + i] = numtext::rightAligned18(numtext::fixed(figures.bags[i], 1, nl));
    return texts;
}

} // namespace estimator
