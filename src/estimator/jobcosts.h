// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobtotals.h"
#include "jobunits.h"
#include "numbertext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What the job costs three ways: premixed bags, ready-mix by the truck, or mixed on site from
// cement, sand and stone; and which is cheapest.
namespace estimator {


// One mixture of the Mix Your Own table, per cubic yard.
struct CostMixture
{
    QString label; // "1 - 2 - 3"
    double cementBags = 0;
    double sand = 0;
    double stone = 0;
};

// The mixture whose ratio reads `label` (outer spaces aside); nullopt when there is none.
std::optional<CostMixture> findCostMixture(const QList<CostMixture> &mixtures, QStringView label);

// Why an option has no cost.
enum class MissingCost {
    None,
    BagPrice,        // no bag size has a price
    TruckPrice,      // no ready-mix price per yard (or cubic metre)
    OrderIncrement,  // the increment is no number above 0
    MetricJob,       // mixing your own is worked out in US units only
    Mixture,         // the chosen mixture is not in the table
    CementPrice,
    SandPrice,
    StonePrice,
    Overflow,        // the job's volume or the cost is beyond what can be shown
};

// Why an option has no cost, as the costs panel and the report say it; `mixture` is the chosen
// mixture's label. Empty for None.
QString missingCostText(MissingCost missing, const QString &mixture);

struct BagsCost
{
    MissingCost missing = MissingCost::None;
    int bag = -1;      // the best priced size, in the order of the bag figures
    double count = 0;  // its bags, as the totals show them
    double cost = 0;   // with tax
    bool priced() const { return missing == MissingCost::None; }
};

struct ReadyMixCost
{
    MissingCost missing = MissingCost::None;
    double ordered = 0;  // the volume ordered, rounded up to the increment
    double loads = 0;
    double deliveryFees = 0;
    double shortLoadFee = 0; // 0 unless the order is a short load
    double cost = 0;         // with tax
    bool priced() const { return missing == MissingCost::None; }
};

struct MixYourOwnCost
{
    MissingCost missing = MissingCost::None;
    QString label;
    double cementBags = 0;
    double sand = 0;  // cubic yards
    double stone = 0;
    double cost = 0;  // with tax
    bool priced() const { return missing == MissingCost::None; }
};

enum class CostOption { None, Bags, ReadyMix, MixYourOwn };

struct JobCosts
{
    BagsCost bags;
    ReadyMixCost readyMix;
    MixYourOwnCost mixYourOwn;
    CostOption cheapest = CostOption::None;
};

// The three options for the job whose totals and inputs (its cost inputs among them) are given.
// `mixture` is the chosen mixture's row, nullopt when the table has none by that label. Amounts are compared in whole
// cents, as they are shown; a tie goes to bags, then ready-mix.
JobCosts jobCosts(const JobTotals &totals, const JobTotalsInputs &inputs, const std::optional<CostMixture> &mixture,
                  const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// How the cost figures are written: in the currency pattern, or as plain decimals with '.' for
// files that spreadsheets read.
enum class CostAmounts { Currency, Plain };

// The four records of the costs: `bags`, the best size's heading, its count ("0.0") and cost;
// `readymix`, the volume ordered ("0.00"), the loads and cost; `mixyourown`, the mixture, the
// cement bags, sand and stone ("0.00") and cost; `cheapest` and the cheapest option's name or
// `none`. An option without a cost has its name and "-" in each of its other fields.
QList<QStringList> costRecords(const JobCosts &costs, const JobUnits &units, CostAmounts amounts,
                               const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The four lines `--costs` prints: the records in currency, fields separated by tabs.
QStringList costLines(const JobCosts &costs, const JobUnits &units,
                      const numtext::NumberLocale &nl = numtext::NumberLocale::current());

} // namespace estimator
