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

} // namespace estimator
