// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metricsettings.h"

#include "settingsstore.h"

#include "estimator/numbertext.h"

namespace settings {
namespace {

// The stored number when it is a positive one, else the key's default.
double positiveOrDefault(const SettingsStore &store, const Key &key, QList<Key> &fellBack)
{
    const auto value = estimator::numtext::parse(store.read(key), estimator::numtext::NumberLocale::inFiles());
    if (value && *value > 0)
        return *value;
    fellBack << key;
    return *estimator::numtext::parse(key.fallback, estimator::numtext::NumberLocale::inFiles());
}

} // namespace

estimator::UnitSystem newJobUnits(QStringView unitsSetting, const QLocale &locale)
{
    if (unitsSetting == u"US")
        return estimator::UnitSystem::US;
    if (unitsSetting == u"Metric")
        return estimator::UnitSystem::Metric;
    // Qt reads POSIX as C; both stand for no particular country, where the program has always
    // spoken US units.
    if (locale.language() == QLocale::C || locale.measurementSystem() == QLocale::ImperialUSSystem)
        return estimator::UnitSystem::US;
    return estimator::UnitSystem::Metric;
}

estimator::UnitSystem newJobUnits(const SettingsStore &store, const QLocale &locale)
{
    return newJobUnits(store.read(MeasurementUnits), locale);
}

StoredMetricBags readMetricBags(const SettingsStore &store)
{
    StoredMetricBags bags;
    for (int bag = 0; bag < MetricBags; ++bag) {
        bags.sizes.kilograms[bag] = positiveOrDefault(store, metricBagMass(bag), bags.fellBack);
        bags.sizes.yields[bag] = positiveOrDefault(store, metricBagYield(bag), bags.fellBack);
    }
    return bags;
}

} // namespace settings
