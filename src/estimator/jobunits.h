// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobsectionrow.h"
#include "numbertext.h"
#include "sectioncalculation.h"
#include "shapes.h"

#include <QString>

namespace estimator {

// What a job measures in, and in a metric job the bags it counts: the list's headings, the
// totals, the rows Add makes and the outputs all follow it.
struct JobUnits
{
    UnitSystem system = UnitSystem::US;
    MetricBagSizes metricBags;

    bool isMetric() const { return system == UnitSystem::Metric; }
    friend bool operator==(const JobUnits &, const JobUnits &) = default;
};

// The units' name as messages give it: "US" or "metric", translated.
QString unitsName(UnitSystem units);

// The unit a job's total volume is ordered in: "yd³", or "m³" in a metric job.
inline QString volumeUnit(const JobUnits &units)
{
    return units.isMetric() ? QStringLiteral("m³") : QStringLiteral("yd³");
}

// A bag size as headings and boxes name it: "#40 lbs" in US units, its mass ("20 kg",
// "22.5 kg") in metric ones.
QString bagHeading(const JobUnits &units, int bag, const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The job list's columns a job in these units shows: all nine in US units; a metric job has no
// second volume (Total Cubic Yards), so that column numbers stay those of US jobs.
constexpr bool showsColumn(UnitSystem units, int column)
{
    return units == UnitSystem::US || column != TotalCubicYardsColumn;
}

// A weight as the bag boxes' tool tips show it: "4,680 #" or "4,680 kg".
QString weightText(UnitSystem units, double weight, const numtext::NumberLocale &nl = numtext::NumberLocale::current());

} // namespace estimator
