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

} // namespace

JobTotals RecalculateJobTotals(const QList<JobSectionRow> &rows, const JobTotalsInputs &inputs,
                               const JobTotals &previous, const numtext::NumberLocale &nl)
{
    JobTotals out = previous;
    const double taxRate = numtext::valueOrZero(inputs.tax, nl) / 100;

    double cubicFeet = 0;
    double cubicYards = 0;
    std::array<double, 4> bags{};
    for (const JobSectionRow &row : rows) {
        // A cell that is not a number (only a damaged file makes one) adds nothing.
        cubicFeet += roundHalfEven(numtext::valueOrZero(row.cells[TotalCubicFeetColumn], nl), 4);
        cubicYards += roundHalfEven(numtext::valueOrZero(row.cells[TotalCubicYardsColumn], nl), 4);
        for (int i = 0; i < 4; ++i)
            bags[i] += roundHalfEven(numtext::valueOrZero(row.cells[Bags40Column + i], nl), 2);
    }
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
        out.bagWeights[i] = numtext::poundsWeight(numtext::valueOrZero(out.bags[i], nl) * kBagPounds[i], nl);
    }

    if (const auto perYard = numtext::parse(inputs.truckCostPerYard, nl)) {
        const double cost = numtext::valueOrZero(out.totalCubicYards, nl) * *perYard;
        out.truckCost = numtext::currency(cost * taxRate + cost, nl);
    }
    for (int i = 0; i < 4; ++i) {
        if (const auto price = numtext::parse(inputs.bagPrices[i], nl)) {
            const double cost = numtext::valueOrZero(out.bags[i], nl) * *price;
            out.bagCosts[i] = numtext::currency(cost * taxRate + cost, nl);
        }
    }
    return out;
}

} // namespace estimator
