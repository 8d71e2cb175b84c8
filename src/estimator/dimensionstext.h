// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobsectionrow.h"
#include "numbertext.h"
#include "shapes.h"

#include <QString>

// The texts a section's inputs make: the Dimensions of a row, as the list shows it and as files
// hold it.
namespace estimator {

// The inputs joined with "x" in the shape's order: "10x10x4" for a slab, "40x8" for block fill.
QString dimensionsText(const Shape &shape, const ShapeTexts &inputs);

// The dimensions with each number as files hold it ('.' under any regional settings: "10,5x8x4"
// gives "10.5x8x4", "10' 6,5\"x4" gives "10' 6.5\"x4"), and back with the user's separator;
// parts that are no number stay.
QString dimensionsForFile(const QString &dimensions, const numtext::NumberLocale &nl = numtext::NumberLocale::current());
QString dimensionsFromFile(const QString &stored, const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// Which words a readable text uses: the user's language, or English with '.' numbers for files
// that read the same under any desktop (the CSV export).
enum class TextLanguage { Translated, English };

// The Dimensions of a shape whose rows keep their inputs apart, naming each input with a short
// unit: "3 steps, 7\" rise, 11\" tread, 3' wide", or in metric units "4 steps, 18 cm rise, 28 cm
// tread, 1.2 m wide". A number gets its unit's mark; feet and inches and a text that is no number
// are shown as typed. The first shapes give their Dimensions text in US units, and their inputs
// with units joined by " x " in metric ones ("5 m x 4 m x 10 cm").
QString readableDimensions(const Shape &shape, const ShapeTexts &inputs, int sizeOption,
                           TextLanguage language = TextLanguage::Translated,
                           const numtext::NumberLocale &nl = numtext::NumberLocale::current(),
                           UnitSystem units = UnitSystem::US);

// One input as typed with its unit's mark: "10'", "4\"", "3 steps", "1.2 m"; feet and inches and a
// text that is no number stay as typed.
QString inputWithUnit(const Shape &shape, int input, const QString &typed, int sizeOption, TextLanguage language,
                      const numtext::NumberLocale &nl, UnitSystem units);

// The Dimensions cell of a row: readableDimensions() for a shape whose rows keep their inputs
// apart or a metric row, else the Dimensions text (with '.' numbers in English).
QString rowDimensions(const JobSectionRow &row, TextLanguage language = TextLanguage::Translated,
                      const numtext::NumberLocale &nl = numtext::NumberLocale::current());

} // namespace estimator
