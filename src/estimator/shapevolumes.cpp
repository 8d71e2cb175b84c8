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

double stairsVolume(const ShapeValues &in, int)
{
    const double steps = std::trunc(in[0]);
    const double rise = in[1];
    const double tread = in[2];
    const double width = in[3];
    const double landing = in[4];
    if (!(steps >= 1))
        return 0;
    // Step i from the bottom stands i rises high, so the treads make a triangle of N (N + 1) / 2
    // tread-rise blocks; the landing stands a rise above the top step.
    double treads = 0, landingDepths = 0, depths = 0, cubicInches = 0;
    step(treads, tread * steps * (steps + 1) / 2);
    step(landingDepths, landing * (steps + 1));
    step(depths, treads + landingDepths);
    step(cubicInches, width * kInchesPerFoot * rise * depths);
    return cubicInches;
}

double curbAndGutterVolume(const ShapeValues &in, int)
{
    const double length = in[0];
    const double curbWidth = in[1];
    const double curbHeight = in[2];
    const double gutterWidth = in[3];
    const double flag = in[4];
    double curb = 0, gutter = 0, crossSection = 0, cubicInches = 0;
    step(curb, curbWidth * curbHeight);
    step(gutter, gutterWidth * flag);
    step(crossSection, curb + gutter);
    step(cubicInches, length * kInchesPerFoot * crossSection);
    return cubicInches;
}

double circleSlabVolume(const ShapeValues &in, int sizeOption)
{
    const double diameter = in[0];
    double thickness = in[1];
    double radius = 0, cubicInches = 0;
    step(radius, diameter * (kInchesPerFoot / 2));
    if (sizeOption == FeetOrTwelveInchBlock) {
        double thicknessInches = 0;
        step(thicknessInches, thickness * kInchesPerFoot);
        thickness = thicknessInches;
    }
    step(cubicInches, radius * radius * kPi * thickness);
    return cubicInches;
}

namespace {

struct HoleAroundPost
{
    double concreteDepth = 0;
    double crossSection = 0; // of the hole, less the post's
};

HoleAroundPost postHole(const ShapeValues &in)
{
    const double diameter = in[0];
    const double depth = in[1];
    const double postWidth = in[2];
    const double postThickness = in[3];
    const double gravel = in[4];
    HoleAroundPost hole;
    double radius = 0, post = 0;
    step(hole.concreteDepth, depth - gravel);
    step(radius, diameter / 2);
    step(post, postWidth * postThickness);
    step(hole.crossSection, radius * radius * kPi - post);
    return hole;
}

} // namespace

double postHoleVolume(const ShapeValues &in, int)
{
    const HoleAroundPost hole = postHole(in);
    if (hole.crossSection < 0 || hole.concreteDepth < 0)
        return 0;
    double cubicInches = 0;
    step(cubicInches, hole.crossSection * hole.concreteDepth);
    return cubicInches;
}

InputProblem stairsProblem(const ShapeValues &in)
{
    return std::trunc(in[0]) >= 1 ? InputProblem::None : InputProblem::NoStep;
}

InputProblem postHoleProblem(const ShapeValues &in)
{
    const HoleAroundPost hole = postHole(in);
    if (hole.crossSection < 0)
        return InputProblem::PostLargerThanHole;
    if (hole.concreteDepth < 0)
        return InputProblem::GravelDeeperThanHole;
    return InputProblem::None;
}

} // namespace estimator
