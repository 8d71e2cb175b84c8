// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sectioncalculation.h"
#include "shapes.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>

// What the user's settings say about units, from their texts as the settings file holds them.
namespace estimator {

// The units a new job takes: "US" or "Metric" as the setting says; any other value (empty by
// default) leaves it to the locale: US units under C or POSIX and where the locale measures in
// the US system, metric elsewhere, Britain included, whose builders order cubic metres.
UnitSystem newJobUnits(QStringView unitsSetting, const QLocale &locale = QLocale());

// The four metric bags' masses in kg and yields in cubic metres, '.' numbers, in the order of
// the bag figures.
struct MetricBagTexts
{
    std::array<QString, 4> kilograms;
    std::array<QString, 4> yields;
};

struct CheckedMetricBags
{
    MetricBagSizes sizes;
    // Which texts were no positive number and gave way to their default, for the Settings
    // window to say so.
    std::array<bool, 4> kilogramsFellBack{};
    std::array<bool, 4> yieldsFellBack{};
};

// A mass or yield that is not a positive number (0, negative, text, beyond the double range) is
// its default instead: a yield of 0 would make every bag count infinite.
CheckedMetricBags metricBagSizes(const MetricBagTexts &texts);

} // namespace estimator
