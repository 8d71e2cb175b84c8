// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobsectionrow.h"
#include "jobunits.h"
#include "numbertext.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace estimator {

// The texts of the cost boxes. The order increment and short-load threshold are those of the
// job's units (cubic yards or cubic metres); the rest are the same in either.
struct JobCostInputs
{
    QString orderIncrement = QStringLiteral("0.25");
    QString deliveryFee;    // per load
    QString shortLoadBelow; // a load under this volume pays the short-load fee
    QString shortLoadFee;
    QString cementBag;      // a 94 lb bag
    QString sandYard;       // per cubic yard
    QString stoneYard;
    QString mixture = QStringLiteral("1 - 2 - 3"); // the Mix Your Own ratio the job is costed with

    friend bool operator==(const JobCostInputs &, const JobCostInputs &) = default;
};

// The texts of the price, tax, truck and cost boxes, and the units they are in: a metric job's
// truck limits and price are per cubic metre, its bag prices those of the metric sizes.
struct JobTotalsInputs
{
    QString tax;
    QString truckMinimum;
    QString truckMaximum;
    QString truckCostPerYard;
    std::array<QString, 4> bagPrices; // 40, 60, 80, 90 lb
    JobUnits units;
    JobCostInputs costs;

    friend bool operator==(const JobTotalsInputs &, const JobTotalsInputs &) = default;
};

// The texts of the result boxes. A figure whose input is not a number keeps the text it had,
// so these start as the boxes' current texts.
struct JobTotals
{
    QString totalCubicFeet;  // empty in a metric job
    QString totalCubicYards; // empty in a metric job
    QString totalCubicMetres; // empty in a US job
    QString trucks;
    QString truckCost;
    std::array<QString, 4> bags;
    std::array<QString, 4> bagWeights; // tool tips of the bag boxes: "4,680 #", "4,680 kg"
    std::array<QString, 4> bagCosts;
    // The amounts behind the texts, for exports that want plain numbers; they keep their
    // values whenever the texts do. None where the text is the overflow text.
    std::optional<double> truckCostAmount = 0;
    std::array<std::optional<double>, 4> bagCostAmounts{0, 0, 0, 0};
    std::array<std::optional<double>, 4> bagWeightAmounts{}; // pounds, or kilograms in a metric job

    friend bool operator==(const JobTotals &, const JobTotals &) = default;
};

// The sum of one figure over the rows, exact whatever the order of adding and removing.
class FigureSum
{
public:
    void add(RowFigure figure);
    void remove(RowFigure figure);
    // The total, or nullopt when a row's figure overflowed or the total lies beyond `limit`
    // either way.
    std::optional<std::int64_t> total(std::int64_t limit) const;

    friend bool operator==(const FigureSum &, const FigureSum &) = default;

private:
    __int128 m_total = 0; // a job file cannot hold enough rows to pass this
    qsizetype m_overflowed = 0;
};

// The running totals of the rows' figures.
struct JobSums
{
    std::array<FigureSum, FigureCount> figures;

    void add(const JobSectionRow &row);
    void remove(const JobSectionRow &row);
    friend bool operator==(const JobSums &, const JobSums &) = default;
};

JobSums sumRows(const QList<JobSectionRow> &rows);

// The separator between whole truck loads and truck loads.
inline const QString kTruckSeparator = QStringLiteral("    -    ");

// Every job figure from the rows' sums and the inputs; `previous` supplies the texts that stay
// when their input is not a number. A total beyond the Currency range shows the overflow text,
// as do the trucks, weights and costs worked out from it.
JobTotals totalsFromSums(const JobSums &sums, const JobTotalsInputs &inputs, const JobTotals &previous,
                         const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The same from the rows themselves.
JobTotals recalculateJobTotals(const QList<JobSectionRow> &rows, const JobTotalsInputs &inputs,
                               const JobTotals &previous,
                               const numtext::NumberLocale &nl = numtext::NumberLocale::current());

} // namespace estimator
