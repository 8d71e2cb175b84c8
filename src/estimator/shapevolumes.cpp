// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapevolumes.h"

#include <cmath>

namespace estimator {
namespace {

constexpr double kInchesPerFoot = 12;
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

} // namespace

double footSlabVolume(const ShapeValues &in, int sizeOption)
{
    const double length = in[0];
    const double width = in[1];
    const double height = in[2];
    double lengthInches = 0, widthInches = 0, cubicInches = 0;
    step(lengthInches, length * kInchesPerFoot);
    step(widthInches, width * kInchesPerFoot);
    if (sizeOption == InchesOrEightInchBlock)
        step(cubicInches, lengthInches * widthInches * height);
    else if (sizeOption == FeetOrTwelveInchBlock)
        step(cubicInches, lengthInches * widthInches * (height * kInchesPerFoot));
    return cubicInches;
}

double blockFillVolume(const ShapeValues &in, int sizeOption)
{
    const double length = in[0];
    const double height = in[1];
    double cubicFeet = 0;
    if (sizeOption == InchesOrEightInchBlock)
        step(cubicFeet, length * height * kEightInchBlockFill);
    else if (sizeOption == FeetOrTwelveInchBlock)
        step(cubicFeet, length * height * kTwelveInchBlockFill);
    return cubicFeet;
}

double columnPillarVolume(const ShapeValues &in, int sizeOption)
{
    const double length = in[0];
    double diameter = in[1];
    if (sizeOption == FeetOrTwelveInchBlock)
        step(diameter, in[1] * kInchesPerFoot);
    double radius = 0;
    double cubicFeet = 0;
    step(radius, diameter / kDiameterInchesPerRadiusFoot);
    step(cubicFeet, length * radius * radius * kPi);
    return cubicFeet;
}

} // namespace estimator
