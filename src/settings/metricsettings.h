// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settingskeys.h"

#include "estimator/sectioncalculation.h"
#include "estimator/shapes.h"

#include <QList>
#include <QLocale>
#include <QStringView>

// What the settings say about units: the units of a new job and the metric bags.
namespace settings {

class SettingsStore;

// The units a new job takes: "US" or "Metric" as the setting says; any other value (empty by
// default) leaves it to the locale: US units under C or POSIX and where the locale measures in
// the US system, metric elsewhere, Britain included, whose builders order cubic metres.
estimator::UnitSystem newJobUnits(QStringView unitsSetting, const QLocale &locale);
estimator::UnitSystem newJobUnits(const SettingsStore &store, const QLocale &locale = QLocale());

struct StoredMetricBags
{
    estimator::MetricBagSizes sizes;
    // The keys whose value was no positive number and gave way to their default, for the
    // Settings window to say so.
    QList<Key> fellBack;
};

// The four metric bags as the settings keep them. A mass or yield that is not a positive number
// (0, negative, text, beyond the double range) is its default instead: a yield of 0 would make
// every bag count infinite.
StoredMetricBags readMetricBags(const SettingsStore &store);

} // namespace settings
