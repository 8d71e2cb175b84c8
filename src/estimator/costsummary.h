// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobcosts.h"

#include <QString>
#include <QStringList>

// What the costs panel says of each way to buy the concrete, in short lines that fit beside
// each other.
namespace estimator {

struct CostOptionSummary
{
    QString cost;        // with tax; empty when the option has no cost
    QStringList details; // its figures in up to two lines, or why it has no cost
    bool cheapest = false;
};

struct CostsSummary
{
    CostOptionSummary bags;
    CostOptionSummary readyMix;
    CostOptionSummary mixYourOwn;
};

// `mixture` is the chosen mixture's label, named when the table has no such row.
CostsSummary costsSummary(const JobCosts &costs, const JobUnits &units, const QString &mixture,
                          const numtext::NumberLocale &nl = numtext::NumberLocale::current());

} // namespace estimator
