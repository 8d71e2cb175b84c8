// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobtotals.h"

#include "sectioncalculation.h"

#include <cmath>

namespace estimator {
namespace {

// Rounding with ties to even, as the sums of the list cells have always been rounded.
double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::nearbyint(value * scale) / scale;
    return std::isfinite(rounded) ? rounded : value;
}

// A cost that overflowed, or that no currency text can show right, is a failed step: the box
// keeps its text and the amount its value, rather than showing $0.00.
void setCost(double cost, double &amount, QString &text, const numtext::NumberLocale &nl)
{
    QString written = numtext::currency(cost, nl);
    if (written.isEmpty())
        return;
    amount = cost;
    text = std::move(written);
}

} // namespace

RowAmounts rowAmounts(const JobSectionRow &row, const numtext::NumberLocale &nl)
{
    RowAmounts amounts;
    amounts.cubicFeet = roundHalfEven(numtext::valueOrZero(row.cells[TotalCubicFeetColumn], nl), 4);
    amounts.cubicYards = roundHalfEven(numtext::valueOrZero(row.cells[TotalCubicYardsColumn], nl), 4);
    for (int i = 0; i < 4; ++i)
        amounts.bags[i] = roundHalfEven(numtext::valueOrZero(row.cells[Bags40Column + i], nl), 2);
    return amounts;
}

JobSums sumRows(const QList<JobSectionRow> &rows, const numtext::NumberLocale &nl)
{
    JobSums sums;
    for (const JobSectionRow &row : rows)
        sums.add(rowAmounts(row, nl));
    return sums;
}

JobTotals recalculateJobTotals(const QList<JobSectionRow> &rows, const JobTotalsInputs &inputs,
                               const JobTotals &previous, const numtext::NumberLocale &nl)
{
    return totalsFromSums(sumRows(rows, nl), inputs, previous, nl);
}

JobTotals totalsFromSums(const JobSums &sums, const JobTotalsInputs &inputs, const JobTotals &previous,
                         const numtext::NumberLocale &nl)
{
    JobTotals out = previous;
    const double taxRate = numtext::valueOrZero(inputs.tax, nl) / 100;
    const double cubicFeet = sums.cubicFeet;
    const double cubicYards = sums.cubicYards;
    const std::array<double, 4> &bags = sums.bags;

    out.totalCubicFeet = numtext::fixed(cubicFeet, 4, nl);
    out.totalCubicYards = numtext::fixed(cubicYards, 4, nl);

    const double minimum = numtext::valueOrZero(inputs.truckMinimum, nl);
    if (cubicYards < minimum) {
        out.trucks = numtext::fixed(0, 0, nl) + kTruckSeparator + numtext::oneOrTwoDecimals(0, nl);
    } else if (const auto maximum = numtext::parse(inputs.truckMaximum, nl)) {
        const double wholeMaximum = std::nearbyint(*maximum);
        if (wholeMaximum != 0) {
            const double wholeLoads = std::trunc(std::nearbyint(cubicYards) / wholeMaximum);
            out.trucks = numtext::fixed(wholeLoads, 0, nl) + kTruckSeparator
                         + numtext::oneOrTwoDecimals(cubicYards / *maximum, nl);
        }
    }

    for (int i = 0; i < 4; ++i) {
        out.bags[i] = numtext::fixed(bags[i], 1, nl);
        out.bagPounds[i] = numtext::valueOrZero(out.bags[i], nl) * kBagPounds[i];
        out.bagWeights[i] = numtext::poundsWeight(out.bagPounds[i], nl);
    }

    if (const auto perYard = numtext::parse(inputs.truckCostPerYard, nl)) {
        const double cost = numtext::valueOrZero(out.totalCubicYards, nl) * *perYard;
        setCost(cost * taxRate + cost, out.truckCostAmount, out.truckCost, nl);
    }
    for (int i = 0; i < 4; ++i) {
        if (const auto price = numtext::parse(inputs.bagPrices[i], nl)) {
            const double cost = numtext::valueOrZero(out.bags[i], nl) * *price;
            setCost(cost * taxRate + cost, out.bagCostAmounts[i], out.bagCosts[i], nl);
        }
    }
    return out;
}

} // namespace estimator
