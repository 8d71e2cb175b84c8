// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobtotals.h"

#include "sectioncalculation.h"

#include <cmath>
#include <limits>

namespace estimator {
namespace {

// Volume totals may use the whole signed 64-bit range of a count; bag totals are tenths, so their
// limit is divided by 1000 to keep tenths × 1000 ten-thousandths within it.
constexpr std::int64_t kLargestCount = std::numeric_limits<std::int64_t>::max();
// Bag totals are job totals too: their Currency count (ten-thousandths of a bag) must fit.
constexpr std::int64_t kLargestBagTenths = kLargestCount / 1000;

// A cost beyond the double range, or too large for any currency text to show right, is shown
// as an overflow: never a zero, nor the figure it had before.
void setCost(double cost, std::optional<double> &amount, QString &text, const numtext::NumberLocale &nl)
{
    // An empty currency text marks a cost it cannot show; the text and the amount then switch to
    // the overflow form together.
    text = numtext::currency(cost, nl);
    if (text.isEmpty()) {
        text = numtext::overflowText();
        amount = std::nullopt;
        return;
    }
    amount = cost;
}

} // namespace

void FigureSum::add(RowFigure figure)
{
    // Overflowed figures are counted rather than summed, so removing the same row later brings the
    // count back down and the total stays exact; Empty figures add their count 0.
    if (figure.state == RowFigure::State::Overflow)
        ++m_overflowed;
    else
        m_total += figure.count; // 0 for a figure with no number
}

void FigureSum::remove(RowFigure figure)
{
    if (figure.state == RowFigure::State::Overflow)
        --m_overflowed;
    else
        m_total -= figure.count;
}

std::optional<std::int64_t> FigureSum::total(std::int64_t limit) const
{
    // Any overflowed row, or a total outside ±limit, gives nullopt; with the bag limit a sum above
    // max/1000 tenths is rejected.
    if (m_overflowed > 0 || m_total > limit || m_total < -limit)
        return std::nullopt;
    return std::int64_t(m_total);
}

void JobSums::add(const JobSectionRow &row)
{
    // Each of the six figures goes to its own sum; remove undoes add exactly only when given the
    // same row values that were added.
    for (int i = 0; i < FigureCount; ++i)
        figures[i].add(row.figure(i));
}

void JobSums::remove(const JobSectionRow &row)
{
    for (int i = 0; i < FigureCount; ++i)
        figures[i].remove(row.figure(i));
}

JobSums sumRows(const QList<JobSectionRow> &rows)
{
    JobSums sums;
    for (const JobSectionRow &row : rows)
        sums.add(row);
    return sums;
}

JobTotals recalculateJobTotals(const QList<JobSectionRow> &rows, const JobTotalsInputs &inputs,
                               const JobTotals &previous, const numtext::NumberLocale &nl)
{
    return totalsFromSums(sumRows(rows), inputs, previous, nl);
}

JobTotals totalsFromSums(const JobSums &sums, const JobTotalsInputs &inputs, const JobTotals &previous,
                         const numtext::NumberLocale &nl)
{
    // Starting from `previous` lets a box whose input does not parse keep its current text, such
    // as trucks when the maximum is not a number or rounds to zero.
    JobTotals out = previous;
    // Tax is a percent: "8" gives 0.08, and a non-number counts as no tax.
    const double taxRate = numtext::valueOrZero(inputs.tax, nl) / 100;
    const bool metric = inputs.units.isMetric();
    const auto volumeText = [&](const std::optional<std::int64_t> &count) {
        return count ? numtext::fixed(numtext::countValue(*count, 4), 4, nl) : numtext::overflowText();
    };
    // Trucks and their cost come from the volume they are ordered in: yards, or cubic metres.
    std::optional<std::int64_t> ordered;
    const QString *orderedText = nullptr;
    if (metric) {
        // A metric row's figure 0 holds cubic metres, so it is the ordered volume and the feet and
        // yards texts are cleared.
        ordered = sums.figures[CubicFeetFigure].total(kLargestCount); // a metric row's cubic metres
        out.totalCubicMetres = volumeText(ordered);
        out.totalCubicFeet.clear();
        out.totalCubicYards.clear();
        orderedText = &out.totalCubicMetres;
    } else {
        ordered = sums.figures[CubicYardsFigure].total(kLargestCount);
        out.totalCubicFeet = volumeText(sums.figures[CubicFeetFigure].total(kLargestCount));
        out.totalCubicYards = volumeText(ordered);
        out.totalCubicMetres.clear();
        orderedText = &out.totalCubicYards;
    }

    // An overflowed ordered volume carries through: trucks and truck cost show the overflow text
    // too.
    if (!ordered) {
        out.trucks = numtext::overflowText();
        out.truckCost = numtext::overflowText();
        out.truckCostAmount = std::nullopt;
    } else {
        const double volume = numtext::countValue(*ordered, 4);
        const double minimum = numtext::valueOrZero(inputs.truckMinimum, nl);
        if (volume < minimum) {
            out.trucks = numtext::fixed(0, 0, nl) + kTruckSeparator + numtext::oneOrTwoDecimals(0, nl);
        } else if (const auto maximum = numtext::parse(inputs.truckMaximum, nl)) {
            // Volume 23.6 with maximum 10 gives trunc(24 / 10) = 2 whole loads, and 23.6 / 10 =
            // 2.36 loads after the separator.
            const double wholeMaximum = std::nearbyint(*maximum);
            if (wholeMaximum != 0) {
                const double wholeLoads = std::trunc(std::nearbyint(volume) / wholeMaximum);
                out.trucks = numtext::fixed(wholeLoads, 0, nl) + kTruckSeparator
                             + numtext::oneOrTwoDecimals(volume / *maximum, nl);
            }
        }
        // The costs are those of the figures as shown.
        if (const auto perUnit = numtext::parse(inputs.truckCostPerYard, nl)) {
            // The volume is read back from its shown text: 12.5 yards at 100 with 8% tax gives
            // 1250 × 0.08 + 1250 = 1350.
            const double cost = numtext::valueOrZero(*orderedText, nl) * *perUnit;
            setCost(cost * taxRate + cost, out.truckCostAmount, out.truckCost, nl);
        }
    }

    // Figures 2 to 5, one per bag size; an overflowed bag total makes its count, weight and cost
    // all show overflow.
    for (int i = 0; i < 4; ++i) {
        const auto tenths = sums.figures[FirstBagFigure + i].total(kLargestBagTenths);
        if (!tenths) {
            out.bags[i] = out.bagWeights[i] = out.bagCosts[i] = numtext::overflowText();
            out.bagWeightAmounts[i] = out.bagCostAmounts[i] = std::nullopt;
            continue;
        }
        out.bags[i] = numtext::fixed(numtext::countValue(*tenths, 1), 1, nl);
        // The count is re-read from its one-decimal text, so weight and cost use the number as
        // shown.
        const double bags = numtext::valueOrZero(out.bags[i], nl);
        out.bagWeightAmounts[i] = bags * (metric ? inputs.units.metricBags.kilograms[i] : kBagPounds[i]);
        out.bagWeights[i] = weightText(inputs.units.system, *out.bagWeightAmounts[i], nl);
        // A price that does not parse leaves that bag's cost text and amount as they were in
        // `previous`.
        if (const auto price = numtext::parse(inputs.bagPrices[i], nl)) {
            const double cost = bags * *price;
            setCost(cost * taxRate + cost, out.bagCostAmounts[i], out.bagCosts[i], nl);
        }
    }
    return out;
}

} // namespace estimator
