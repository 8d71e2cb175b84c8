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
};

// The separator between whole truck loads and truck loads.
inline const QString kTruckSeparator = QStringLiteral("    -    ");

// Recomputes every job figure from the rows and the inputs in one pass; `previous` supplies
// the texts that stay when their input is not a number.
JobTotals RecalculateJobTotals(const QList<JobSectionRow> &rows, const JobTotalsInputs &inputs,
                               const JobTotals &previous,
                               const numtext::NumberLocale &nl = numtext::NumberLocale::current());

} // namespace estimator
