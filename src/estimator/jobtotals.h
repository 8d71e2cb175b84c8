// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobsectionrow.h"
#include "numbertext.h"

#include <QList>
#include <QString>

#include <array>

namespace estimator {

// The texts of the price, tax and truck boxes.
struct JobTotalsInputs
{
    QString tax;
    QString truckMinimum;
    QString truckMaximum;
    QString truckCostPerYard;
    std::array<QString, 4> bagPrices; // 40, 60, 80, 90 lb

    friend bool operator==(const JobTotalsInputs &, const JobTotalsInputs &) = default;
};

// The texts of the result boxes. A figure whose input is not a number keeps the text it had,
// so these start as the boxes' current texts.
struct JobTotals
{
    QString totalCubicFeet;
    QString totalCubicYards;
    QString trucks;
    QString truckCost;
    std::array<QString, 4> bags;
    std::array<QString, 4> bagWeights; // tool tips of the bag boxes: "4,680 #"
    std::array<QString, 4> bagCosts;
    // The amounts behind the texts, for exports that want plain numbers; they keep their
    // values whenever the texts do.
    double truckCostAmount = 0;
    std::array<double, 4> bagCostAmounts{};
    std::array<double, 4> bagPounds{};

    friend bool operator==(const JobTotals &, const JobTotals &) = default;
};

// What one row adds to the job: its volumes rounded to 4 decimals and its bags to 2, ties to
// even. A cell that is not a number (only a damaged file makes one) adds nothing.
struct RowAmounts
{
    double cubicFeet = 0;
    double cubicYards = 0;
    std::array<double, 4> bags{};
};

RowAmounts rowAmounts(const JobSectionRow &row, const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The running totals of the rows, added from the first row to the last. Doubles do not add
// associatively, so the order is part of the result: a sum kept up to date row by row must
// equal this full pass bit for bit.
struct JobSums
{
    double cubicFeet = 0;
    double cubicYards = 0;
    std::array<double, 4> bags{};

    void add(const RowAmounts &row)
    {
        cubicFeet += row.cubicFeet;
        cubicYards += row.cubicYards;
        for (int i = 0; i < 4; ++i)
            bags[i] += row.bags[i];
    }
    friend bool operator==(const JobSums &, const JobSums &) = default;
};

JobSums sumRows(const QList<JobSectionRow> &rows, const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The separator between whole truck loads and truck loads.
inline const QString kTruckSeparator = QStringLiteral("    -    ");

// Every job figure from the rows' sums and the inputs; `previous` supplies the texts that stay
// when their input is not a number.
JobTotals totalsFromSums(const JobSums &sums, const JobTotalsInputs &inputs, const JobTotals &previous,
                         const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The same from the rows themselves, in one pass.
JobTotals recalculateJobTotals(const QList<JobSectionRow> &rows, const JobTotalsInputs &inputs,
                               const JobTotals &previous,
                               const numtext::NumberLocale &nl = numtext::NumberLocale::current());

} // namespace estimator
