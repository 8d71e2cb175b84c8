// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobsummary.h"

namespace jobdocument {

QList<std::pair<QString, QString>> summaryLines(const estimator::JobTotals &totals)
{
    static const char *const bagBoxes[] = {"txtB40", "txtB60", "txtB80", "txtB90"};
    static const char *const costBoxes[] = {"txtTP40", "txtTP60", "txtTP80", "txtTP90"};
    QList<std::pair<QString, QString>> lines = {
        {QStringLiteral("txtTJCF"), totals.totalCubicFeet},
        {QStringLiteral("txtTJCY"), totals.totalCubicYards},
        {QStringLiteral("txtTrucks"), totals.trucks},
        {QStringLiteral("txtYC"), totals.truckCost},
    };
    for (int i = 0; i < 4; ++i)
        lines.append({QString::fromLatin1(bagBoxes[i]), totals.bags[i]});
    for (int i = 0; i < 4; ++i)
        lines.append({QString::fromLatin1(costBoxes[i]), totals.bagCosts[i]});
    for (int i = 0; i < 4; ++i)
        lines.append({QString::fromLatin1(bagBoxes[i]) + u".ToolTipText", totals.bagWeights[i]});
    return lines;
}

} // namespace jobdocument
