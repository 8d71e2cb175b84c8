// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbertext.h"

#include <QString>
#include <QStringView>

#include <optional>

// Lengths as people write them on a job: a number in the box's unit, or feet and inches.
namespace estimator::lengthtext {

enum class LengthUnit { Feet, Inches };

// A plain number (read by numtext::parse, in `unit`), or feet and inches: "10' 6\"", "10'6\"",
// "10 ft 6 in", "6 1/2\"", "10' 6 1/2\"", "10'" or "1/2\"", with an optional leading minus for
// the whole. Feet are marked ' ’ ′ or ft, inches " ” ″ '' or in; a fraction needs its inch
// mark. Feet and inches give the length in `unit`: feet + inches / 12, or feet x 12 + inches.
// Any other text, and a length beyond the double range, gives nullopt.
std::optional<double> parse(QStringView text, LengthUnit unit,
                            const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// Whether the text is feet and inches rather than a plain number.
bool isFeetAndInches(QStringView text, const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// Files hold a typed length with '.' as its decimal separator, as they hold typed numbers
// (numtext::toFileText); any other text stays as it is.
QString toFileText(const QString &typed, const numtext::NumberLocale &nl = numtext::NumberLocale::current());
QString fromFileText(const QString &stored, const numtext::NumberLocale &nl = numtext::NumberLocale::current());
// A stored length with its inch marks (” or ″) as the " they were typed as (a writer cannot keep
// a "); any other text as it is.
QString typedInchMarks(QString stored);

} // namespace estimator::lengthtext
