// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobsummary.h"

namespace jobdocument {

QList<std::pair<QString, QString>> summaryLines(const estimator::JobTotals &totals, estimator::UnitSystem units)
{
    // The flag picks both the box names and which volume lines appear.
    const bool metric = units == estimator::UnitSystem::Metric;
    // A metric job's bags are numbered, since their sizes are the user's to choose.
    static const char *const bagBoxes[] = {"txtB40", "txtB60", "txtB80", "txtB90"};
    static const char *const costBoxes[] = {"txtTP40", "txtTP60", "txtTP80", "txtTP90"};
    static const char *const metricBagBoxes[] = {"txtB1", "txtB2", "txtB3", "txtB4"};
    static const char *const metricCostBoxes[] = {"txtTP1", "txtTP2", "txtTP3", "txtTP4"};
    // `bags` and `costs` point at four-entry name tables, indexed 0 to 3 like the totals' bag
    // arrays.
    const char *const *bags = metric ? metricBagBoxes : bagBoxes;
    const char *const *costs = metric ? metricCostBoxes : costBoxes;

    QList<std::pair<QString, QString>> lines;
    // A metric job gives one volume line and a US job gives two, so the list holds 15 or 16 pairs.
    if (metric) {
        lines.append({QStringLiteral("txtTJCM"), totals.totalCubicMetres});
    } else {
        lines.append({QStringLiteral("txtTJCF"), totals.totalCubicFeet});
        lines.append({QStringLiteral("txtTJCY"), totals.totalCubicYards});
    }
    lines.append({QStringLiteral("txtTrucks"), totals.trucks});
    lines.append({QStringLiteral("txtYC"), totals.truckCost});
    // The bag counts come first, then the bag costs, then the weights, each in bag order 0 to 3.
    for (int i = 0; i < 4; ++i)
        lines.append({QString::fromLatin1(bags[i]), totals.bags[i]});
    for (int i = 0; i < 4; ++i)
        lines.append({QString::fromLatin1(costs[i]), totals.bagCosts[i]});
    // The weights reuse the bag box names with ".ToolTipText" appended, for example
    // "txtB40.ToolTipText".
    for (int i = 0; i < 4; ++i)
        lines.append({QString::fromLatin1(bags[i]) + u".ToolTipText", totals.bagWeights[i]});
    return lines;
}

} // namespace jobdocument
