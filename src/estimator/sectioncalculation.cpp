// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sectioncalculation.h"

#include "currency.h"

#include <cmath>
#include <optional>

namespace estimator {
namespace {

constexpr double kInchesPerFoot = 12;
constexpr double kCubicInchesPerCubicFoot = 1728;
constexpr double kCubicFeetPerCubicYard = 27;
constexpr double kDiameterInchesPerRadiusFoot = 24;
constexpr double kPi = 3.14159265359; // the constant the figures have always used
constexpr double kEightInchBlockFill = 0.32; // cubic feet per square foot of wall face
constexpr double kTwelveInchBlockFill = 0.51;

// A step of the calculation: the target keeps its value when the result is not a finite double.
void step(double &target, double result)
{
    if (std::isfinite(result))
        target = result;
}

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
    const double length = numtext::valueOrZero(in.length, nl);
    const double width = numtext::valueOrZero(in.width, nl);
    const double height = numtext::valueOrZero(in.height, nl);

    Currency pcf;
    Currency pcy;
    switch (in.shape) {
    case FootSlab: {
        double lengthInches = 0, widthInches = 0, cubicInches = 0;
        step(lengthInches, length * kInchesPerFoot);
        step(widthInches, width * kInchesPerFoot);
        if (in.sizeOption == InchesOrEightInchBlock)
            step(cubicInches, lengthInches * widthInches * height);
        else if (in.sizeOption == FeetOrTwelveInchBlock)
            step(cubicInches, lengthInches * widthInches * (height * kInchesPerFoot));
        step(pcf, toCurrency(cubicInches / kCubicInchesPerCubicFoot * q));
        step(pcy, toCurrency(pcf.toDouble() / kCubicFeetPerCubicYard));
        break;
    }
    case BlockFill:
    case ColumnPillar: {
        double cubicFeet = 0;
        if (in.shape == BlockFill) {
            if (in.sizeOption == InchesOrEightInchBlock)
                step(cubicFeet, length * height * kEightInchBlockFill);
            else if (in.sizeOption == FeetOrTwelveInchBlock)
                step(cubicFeet, length * height * kTwelveInchBlockFill);
        } else {
            double diameter = height;
            if (in.sizeOption == FeetOrTwelveInchBlock)
                step(diameter, height * kInchesPerFoot);
            double radius = 0;
            step(radius, diameter / kDiameterInchesPerRadiusFoot);
            step(cubicFeet, length * radius * radius * kPi);
        }
        // Divided and multiplied back in this order: the figures have always been rounded so.
        step(pcf, toCurrency(cubicFeet / kCubicFeetPerCubicYard * kCubicFeetPerCubicYard * q));
        step(pcy, toCurrency(cubicFeet / kCubicFeetPerCubicYard * q));
        break;
    }
    default:
        break;
    }

    SectionFigures figures;
    figures[PreliminaryCubicFeet] = pcf.toText(nl.decimalPoint);
    figures[PreliminaryCubicYards] = pcy.toText(nl.decimalPoint);

    const double wasteRate = numtext::valueOrZero(in.waste, nl) / 100;
    Currency tcf;
    Currency tcy;
    step(tcf, withWaste(pcf, wasteRate));
    step(tcy, withWaste(pcy, wasteRate));
    figures[TotalCubicFeet] = tcf.toText(nl.decimalPoint);
    figures[TotalCubicYards] = tcy.toText(nl.decimalPoint);

    // The bags are counted from figure 3 as written, so a reader of that text gets the same counts.
    const double totalCubicFeet = numtext::valueOrZero(figures[TotalCubicFeet], nl);
    for (std::size_t i = 0; i < kBagYields.size(); ++i) {
        const double bags = bagCount(totalCubicFeet, kBagYields[i], nl);
        figures[Bags40 + i] = numtext::rightAligned18(numtext::fixed(bags, 1, nl));
    }
    return figures;
}

} // namespace estimator
