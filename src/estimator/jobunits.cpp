// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobunits.h"

#include <QCoreApplication>

namespace estimator {

QString unitsName(UnitSystem units)
{
    return units == UnitSystem::Metric ? QCoreApplication::translate("estimator::JobUnits", "metric")
                                       : QCoreApplication::translate("estimator::JobUnits", "US");
}

QString bagHeading(const JobUnits &units, int bag, const numtext::NumberLocale &nl)
{
    // A bag index outside 0 to 3 gives an empty heading before either bag table is indexed.
    if (bag < 0 || bag >= 4)
        return {};
    if (!units.isMetric())
        return QStringLiteral("#%1 lbs").arg(kBagPounds[bag]);
    // Metric masses go through general(), so a whole mass prints without decimals: 20 gives "20
    // kg", 22.5 gives "22.5 kg".
    return numtext::general(units.metricBags.kilograms[bag], nl) + u" kg";
}

QString weightText(UnitSystem units, double weight, const numtext::NumberLocale &nl)
{
    // Metric weights round to whole kilograms with the locale's group separator, so 4680.4 gives
    // "4,680 kg" under comma grouping.
    return units == UnitSystem::Metric ? numtext::groupedWhole(weight, nl) + u" kg" : numtext::poundsWeight(weight, nl);
}

} // namespace estimator
