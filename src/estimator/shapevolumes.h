// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shapes.h"

// The volume functions of the shape table: one section's volume from its inputs' numbers, in
// the table's order of inputs. Each step that overflows the double range is skipped, leaving
// its result at 0, so a function never returns infinity or NaN.
namespace estimator {

// Cubic inches: length and width in feet, the thickness in inches (option 0) or feet (option 1);
// any other option gives 0.
double footSlabVolume(const ShapeValues &inputs, int sizeOption);
// Cubic feet of fill: wall length and height in feet, 8-inch block (0) or 12-inch block (1);
// any other option gives 0.
double blockFillVolume(const ShapeValues &inputs, int sizeOption);
// Cubic feet: column height in feet, diameter in feet with option 1, else in inches.
double columnPillarVolume(const ShapeValues &inputs, int sizeOption);

// Cubic inches of N steps (truncated; none below 1), each a rise higher than the one below,
// with a tread, a width in feet and a landing one rise above the top step (0: none).
double stairsVolume(const ShapeValues &inputs, int sizeOption);
// Cubic inches: length in feet; curb width, curb height above the flag, gutter width across
// the whole flag and flag thickness in inches.
double curbAndGutterVolume(const ShapeValues &inputs, int sizeOption);
// Cubic inches: diameter in feet, thickness in inches (option 0) or feet (option 1).
double circleSlabVolume(const ShapeValues &inputs, int sizeOption);
// Cubic inches of concrete around a post: hole diameter and depth, post width and thickness,
// gravel under it, all in inches; 0 when the post or the gravel does not fit the hole.
double postHoleVolume(const ShapeValues &inputs, int sizeOption);

// The same shapes in cubic metres from metric inputs: lengths, widths and heights in metres;
// thicknesses, diameters, rises, treads, curb and hole sizes in centimetres, or in metres under
// option 1 where the shape has the option. Block fill takes option 0 for 200 mm block and 1 for
// 300 mm block. Unknown options give what the US functions give them.
double footSlabMetricVolume(const ShapeValues &inputs, int sizeOption);
double blockFillMetricVolume(const ShapeValues &inputs, int sizeOption);
double columnPillarMetricVolume(const ShapeValues &inputs, int sizeOption);
double stairsMetricVolume(const ShapeValues &inputs, int sizeOption);
double curbAndGutterMetricVolume(const ShapeValues &inputs, int sizeOption);
double circleSlabMetricVolume(const ShapeValues &inputs, int sizeOption);
double postHoleMetricVolume(const ShapeValues &inputs, int sizeOption);

InputProblem stairsProblem(const ShapeValues &inputs);
InputProblem postHoleProblem(const ShapeValues &inputs);

} // namespace estimator
