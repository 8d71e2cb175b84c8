// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metricunits.h"

#include "numbertext.h"

namespace estimator {
namespace {

// The text's number when it is a positive one, else `fallback`.
double positiveOr(const QString &text, double fallback, bool &fellBack)
{
    const auto value = numtext::parse(text, numtext::NumberLocale::inFiles());
    fellBack = !value || !(*value > 0);
    return fellBack ? fallback : *value;
}

} // namespace

UnitSystem newJobUnits(QStringView unitsSetting, const QLocale &locale)
{
    if (unitsSetting == u"US")
        return UnitSystem::US;
    if (unitsSetting == u"Metric")
        return UnitSystem::Metric;
    // Qt reads POSIX as C; both stand for no particular country, where the program has always
    // spoken US units.
    if (locale.language() == QLocale::C || locale.measurementSystem() == QLocale::ImperialUSSystem)
        return UnitSystem::US;
    return UnitSystem::Metric;
}

CheckedMetricBags metricBagSizes(const MetricBagTexts &texts)
{
    CheckedMetricBags bags;
    for (std::size_t bag = 0; bag < bags.sizes.yields.size(); ++bag) {
        bags.sizes.kilograms[bag] =
            positiveOr(texts.kilograms[bag], bags.sizes.kilograms[bag], bags.kilogramsFellBack[bag]);
        bags.sizes.yields[bag] = positiveOr(texts.yields[bag], bags.sizes.yields[bag], bags.yieldsFellBack[bag]);
    }
    return bags;
}

} // namespace estimator
