// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingskeys.h"

namespace settings {

// The index is padded to four digits, so 7 gives key "0007" under "Recents". A missing entry reads
// as an empty text.
Key recentFile(int index)
{
    return {QStringLiteral("Recents"), QString::number(index).rightJustified(4, u'0'), QString()};
}

// For example ("lsvJS", 3) gives key "lsvJS_Column3" with fallback "3", so a column with no stored
// key counts as printed.
Key printColumn(const QString &listName, int column)
{
    return {QStringLiteral("Print"), listName + u"_Column" + QString::number(column),
            QString::number(column)};
}

namespace {

// Keys count bags from 1, so bag 0 with "Mass" is "Bag1Mass". A bag outside 0 to 3 still gets a
// key but an empty fallback, since `fallbacks` is indexed only when `known`.
Key metricBagKey(int bag, QStringView what, const char *const (&fallbacks)[MetricBags])
{
    const bool known = bag >= 0 && bag < MetricBags;
    return {MetricSection, u"Bag" + QString::number(bag + 1) + what,
            known ? QString::fromLatin1(fallbacks[bag]) : QString()};
}

} // namespace

Key metricBagMass(int bag)
{
    static const char *const masses[MetricBags] = {"20", "25", "30", "40"};
    return metricBagKey(bag, u"Mass", masses);
}

Key metricBagYield(int bag)
{
    // Each mass at 2,130 kg per cubic metre.
    static const char *const yields[MetricBags] = {"0.0094", "0.0117", "0.0141", "0.0188"};
    return metricBagKey(bag, u"Yield", yields);
}

Key metricBagPrice(int bag)
{
    static const char *const prices[MetricBags] = {"0", "0", "0", "0"};
    return metricBagKey(bag, u"Price", prices);
}

} // namespace settings
