// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapevolumes.h"

#include <cmath>

namespace estimator {
namespace {

// Unit factors for the US and metric functions; only inches per foot feeds the US volumes, and the
// metric ones use metres per foot and the centimetre powers.
constexpr double kInchesPerFoot = 12;
// A diameter in inches divided by 24 gives a radius in feet, 12 inches per foot halved: a 12-inch
// diameter gives a radius of 0.5 ft.
constexpr double kDiameterInchesPerRadiusFoot = 24;
constexpr double kPi = 3.14159265359; // the constant the figures have always used
constexpr double kEightInchBlockFill = 0.32; // cubic feet per square foot of wall face
constexpr double kTwelveInchBlockFill = 0.51;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kCentimetresPerMetre = 100;
constexpr double kSquareCentimetresPerSquareMetre = 10000;
constexpr double kCubicCentimetresPerCubicMetre = 1000000;

// A step of the calculation: the target keeps its value when the result is not a finite double.
void step(double &target, double result)
{
    // A step that overflows to infinity, or gives NaN as 0 times infinity does, leaves the target
    // with what it held before, usually its starting 0, so later steps never read a non-finite
    // value.
    if (std::isfinite(result))
        target = result;
}

// The wall's face times the fill of each unit of it, for the option's block (0 or 1); 0 for any
// other option.
double blockFill(const ShapeValues &in, int sizeOption, std::array<double, 2> fillPerFace)
{
    // The option is checked before it indexes `fillPerFace`, so the index is only 0 or 1. Worked:
    // a 20 ft wall 4 ft high with option 0 gives 20 × 4 × 0.32 = 25.6 cubic feet.
    const double length = in[0];
    const double height = in[1];
    double fill = 0;
    if (sizeOption == InchesOrEightInchBlock || sizeOption == FeetOrTwelveInchBlock)
        step(fill, length * height * fillPerFace[std::size_t(sizeOption)]);
    return fill;
}

// Step i of N from the bottom stands i rises high, so the treads make a triangle of N (N + 1) / 2
// tread-rise blocks, and the landing, a rise above the top step, N + 1 of them: the depths
// that stand one rise high each, added up. 0 for less than a step.
double stairsDepths(const ShapeValues &in)
{
    // Truncated, so 3.9 steps count as 3; the negated test also turns away NaN, which fails every
    // comparison. Worked: 3 steps, tread 11, landing 36: treads 11 × 3 × 4 / 2 = 66, landing 36 ×
    // 4 = 144, depths 210.
    const double steps = std::trunc(in[0]);
    const double tread = in[2];
    const double landing = in[4];
    if (!(steps >= 1))
        return 0;
    double treads = 0, landingDepths = 0, depths = 0;
    step(treads, tread * steps * (steps + 1) / 2);
    step(landingDepths, landing * (steps + 1));
    step(depths, treads + landingDepths);
    return depths;
}

// The curb above the flag and the whole flag, in the inputs' square unit.
double curbAndGutterCrossSection(const ShapeValues &in)
{
    const double curbWidth = in[1];
    const double curbHeight = in[2];
    const double gutterWidth = in[3];
    const double flag = in[4];
    double curb = 0, gutter = 0, crossSection = 0;
    // Worked: a curb 6 wide and 12 high with a gutter 24 wide on a 6-thick flag gives 72 + 144 =
    // 216.
    step(curb, curbWidth * curbHeight);
    step(gutter, gutterWidth * flag);
    step(crossSection, curb + gutter);
    return crossSection;
}

} // namespace

// Length and width are turned into inches first; the height is used as it is under option 0 and
// scaled from feet under option 1. Worked: 10 ft × 10 ft × 4 in gives 120 × 120 × 4 = 57600 cubic
// inches.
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
    return blockFill(in, sizeOption, {kEightInchBlockFill, kTwelveInchBlockFill});
}

// Under option 1 the diameter goes from feet to inches first, so both options divide by 24; if
// that conversion overflows, the diameter keeps the input's value. Worked: 12 in across, 8 ft
// high: radius 0.5, 8 × 0.25 × π ≈ 6.28 cubic feet.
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

// The width in inches times the rise is the face of one rise-high strip, times the summed depths.
// Worked: 4 ft wide, 7 rise, depths 210: 48 × 7 × 210 = 70560 cubic inches.
double stairsVolume(const ShapeValues &in, int)
{
    const double rise = in[1];
    const double width = in[3];
    double cubicInches = 0;
    step(cubicInches, width * kInchesPerFoot * rise * stairsDepths(in));
    return cubicInches;
}

double curbAndGutterVolume(const ShapeValues &in, int)
{
    const double length = in[0];
    double cubicInches = 0;
    step(cubicInches, length * kInchesPerFoot * curbAndGutterCrossSection(in));
    return cubicInches;
}

// Half the diameter in feet, times 12, is the radius in inches. Worked: 10 ft across, 4 in thick:
// radius 60, 3600 × π × 4 ≈ 45239 cubic inches.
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

// Shared by the volume and problem functions, so both judge the same figures.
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
    // Negative results are kept rather than clamped, so callers can tell which input does not fit.
    // Worked: a 10 in hole 36 deep, a 4 × 4 post, 6 of gravel: depth 30, section 25π − 16 ≈ 62.54,
    // volume ≈ 1876 cubic inches.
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
    // These are the two cases postHoleProblem names; an exact 0 passes and yields 0 anyway.
    if (hole.crossSection < 0 || hole.concreteDepth < 0)
        return 0;
    double cubicInches = 0;
    step(cubicInches, hole.crossSection * hole.concreteDepth);
    return cubicInches;
}

// Option 0 reads the height in centimetres, hence the division by 100. Worked: 3 m × 4 m × 10 cm
// gives 1.2 cubic metres.
double footSlabMetricVolume(const ShapeValues &in, int sizeOption)
{
    const double length = in[0];
    const double width = in[1];
    const double height = in[2];
    double cubicMetres = 0;
    if (sizeOption == InchesOrEightInchBlock)
        step(cubicMetres, length * width * height / kCentimetresPerMetre);
    else if (sizeOption == FeetOrTwelveInchBlock)
        step(cubicMetres, length * width * height);
    return cubicMetres;
}

double blockFillMetricVolume(const ShapeValues &in, int sizeOption)
{
    // The same fill per square foot of wall face, as cubic metres per square metre.
    return blockFill(in, sizeOption, {kEightInchBlockFill * kMetresPerFoot, kTwelveInchBlockFill * kMetresPerFoot});
}

double columnPillarMetricVolume(const ShapeValues &in, int sizeOption)
{
    const double height = in[0];
    const double diameter = in[1];
    double radius = 0, cubicMetres = 0;
    // Worked: 30 cm across under option 0 gives a radius of 0.15 m; 2 m high, 2 × 0.0225 × π ≈
    // 0.141 cubic metres.
    step(radius, sizeOption == FeetOrTwelveInchBlock ? diameter / 2 : diameter / (2 * kCentimetresPerMetre));
    step(cubicMetres, height * radius * radius * kPi);
    return cubicMetres;
}

double stairsMetricVolume(const ShapeValues &in, int)
{
    const double rise = in[1];
    const double width = in[3];
    double cubicMetres = 0;
    // Width in metres times rise and depths in centimetres is metre-square-centimetres, so
    // dividing by 10000 gives cubic metres.
    step(cubicMetres, width * rise * stairsDepths(in) / kSquareCentimetresPerSquareMetre);
    return cubicMetres;
}

double curbAndGutterMetricVolume(const ShapeValues &in, int)
{
    const double length = in[0];
    double cubicMetres = 0;
    step(cubicMetres, length * curbAndGutterCrossSection(in) / kSquareCentimetresPerSquareMetre);
    return cubicMetres;
}

double circleSlabMetricVolume(const ShapeValues &in, int sizeOption)
{
    const double diameter = in[0];
    const double thickness = in[1];
    double radius = 0, cubicMetres = 0;
    step(radius, diameter / 2);
    step(cubicMetres, radius * radius * kPi * thickness);
    // Any option other than 1 reads the thickness in centimetres, so the
    // metre-square-metre-centimetre product is divided by 100.
    if (sizeOption != FeetOrTwelveInchBlock)
        step(cubicMetres, cubicMetres / kCentimetresPerMetre);
    return cubicMetres;
}

double postHoleMetricVolume(const ShapeValues &in, int)
{
    const HoleAroundPost hole = postHole(in);
    if (hole.crossSection < 0 || hole.concreteDepth < 0)
        return 0;
    double cubicMetres = 0;
    // Every post-hole input is in centimetres here, so the product is in cubic centimetres.
    step(cubicMetres, hole.crossSection * hole.concreteDepth / kCubicCentimetresPerCubicMetre);
    return cubicMetres;
}

InputProblem stairsProblem(const ShapeValues &in)
{
    // A NaN count truncates to NaN and fails the test, giving NoStep, matching stairsDepths
    // returning 0.
    return std::trunc(in[0]) >= 1 ? InputProblem::None : InputProblem::NoStep;
}

InputProblem postHoleProblem(const ShapeValues &in)
{
    // The cross section is checked first, so when both the post and the gravel do not fit, the
    // post is the problem reported.
    const HoleAroundPost hole = postHole(in);
    if (hole.crossSection < 0)
        return InputProblem::PostLargerThanHole;
    if (hole.concreteDepth < 0)
        return InputProblem::GravelDeeperThanHole;
    return InputProblem::None;
}

} // namespace estimator
