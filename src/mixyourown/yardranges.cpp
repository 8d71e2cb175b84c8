// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "yardranges.h"

#include "estimator/numbertext.h"

#include <cmath>

namespace mixyourown {

int rangeIndexFromText(QStringView text, int previous)
{
    // Settings hold numbers with '.' under any regional settings.
    const std::optional<double> value = estimator::numtext::parse(text, estimator::numtext::NumberLocale::inFiles());
    if (!value)
        return previous;
    const double rounded = std::nearbyint(*value);
    if (rounded < 0 || rounded >= kRangeCount)
        return 0;
    return int(rounded);
}

} // namespace mixyourown
