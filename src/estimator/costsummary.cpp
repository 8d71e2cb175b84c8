// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "costsummary.h"

#include <QCoreApplication>

namespace estimator {

namespace {

// The context must match the one given to each QT_TRANSLATE_NOOP below, or the marked texts would
// not be found in the translation.
QString translated(const char *text)
{
    return QCoreApplication::translate("estimator::CostsSummary", text);
}

// An option without a cost keeps an empty cost text and exactly one detail line, which says what
// is missing (the mixture label is passed for when its row is absent).
CostOptionSummary unpriced(MissingCost missing, const QString &mixture)
{
    CostOptionSummary summary;
    summary.details << missingCostText(missing, mixture);
    return summary;
}

} // namespace

CostsSummary costsSummary(const JobCosts &costs, const JobUnits &units, const QString &mixture,
                          const numtext::NumberLocale &nl)
{
    const QString volume = volumeUnit(units);
    CostsSummary s;

    const BagsCost &bags = costs.bags;
    // Each of the three options follows the same pattern: when priced, its taxed cost as currency
    // plus its figures; otherwise only the reason it has no cost.
    if (bags.priced()) {
        s.bags.cost = numtext::currency(bags.cost, nl);
        //: The count of bags of the best priced size: "59.0 bags of #80 lbs"
        s.bags.details << translated(QT_TRANSLATE_NOOP("estimator::CostsSummary", "%1 bags of %2"))
                              .arg(numtext::fixed(bags.count, 1, nl), bagHeading(units, bags.bag, nl));
    } else {
        s.bags = unpriced(bags.missing, mixture);
    }

    const ReadyMixCost &readyMix = costs.readyMix;
    if (readyMix.priced()) {
        s.readyMix.cost = numtext::currency(readyMix.cost, nl);
        const QString ordered = numtext::fixed(readyMix.ordered, 2, nl) + u' ' + volume;
        // The singular pattern is chosen only when loads is exactly 1; for example 7.5 ordered in
        // 2 loads gives "7.50", the volume unit, then "in 2 loads", and the fees go on a second
        // line.
        s.readyMix.details
            << (readyMix.loads == 1
                    ? translated(QT_TRANSLATE_NOOP("estimator::CostsSummary", "%1 in 1 load")).arg(ordered)
                    : translated(QT_TRANSLATE_NOOP("estimator::CostsSummary", "%1 in %2 loads"))
                          .arg(ordered, numtext::fixed(readyMix.loads, 0, nl)))
            << translated(QT_TRANSLATE_NOOP("estimator::CostsSummary", "Delivery %1, short load %2"))
                   .arg(numtext::currency(readyMix.deliveryFees, nl), numtext::currency(readyMix.shortLoadFee, nl));
    } else {
        s.readyMix = unpriced(readyMix.missing, mixture);
    }

    const MixYourOwnCost &mix = costs.mixYourOwn;
    if (mix.priced()) {
        // The cement bag count is shown rounded to a whole number, while sand and stone keep two
        // decimals.
        s.mixYourOwn.cost = numtext::currency(mix.cost, nl);
        //: The mixture's ratio and its 94 lb bags of cement: "1 - 2 - 3: 10 bags of cement"
        s.mixYourOwn.details
            << translated(QT_TRANSLATE_NOOP("estimator::CostsSummary", "%1: %2 bags of cement"))
                   .arg(mix.label, numtext::fixed(mix.cementBags, 0, nl))
            << translated(QT_TRANSLATE_NOOP("estimator::CostsSummary", "%1 yd³ sand, %2 yd³ stone"))
                   .arg(numtext::fixed(mix.sand, 2, nl), numtext::fixed(mix.stone, 2, nl));
    } else {
        s.mixYourOwn = unpriced(mix.missing, mixture);
    }

    // The three flags compare the single costs.cheapest value against distinct options, so at most
    // one is set; an unpriced option is flagged only when costs.cheapest names it.
    s.bags.cheapest = costs.cheapest == CostOption::Bags;
    s.readyMix.cheapest = costs.cheapest == CostOption::ReadyMix;
    s.mixYourOwn.cheapest = costs.cheapest == CostOption::MixYourOwn;
    return s;
}

} // namespace estimator
