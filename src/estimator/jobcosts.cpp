// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobcosts.h"

#include "sectioncalculation.h"

#include <QCoreApplication>

#include <cmath>

namespace estimator {
namespace {

// A figure as a pattern writes it and the number read back from that text, so that every later
// step works with what a user would see.
double asWritten(double value, int decimals, const numtext::NumberLocale &nl)
{
    return numtext::valueOrZero(numtext::fixed(value, decimals, nl), nl);
}

double positiveOrZero(const QString &text, const numtext::NumberLocale &nl)
{
    const auto value = numtext::parse(text, nl);
    return value && *value > 0 ? *value : 0;
}

// `taxRate` is a fraction, not a percent: `jobCosts` divides the tax percent by 100. For example,
// 200 at 0.08 gives 16 + 200 = 216.
double withTax(double amount, double taxRate)
{
    return amount * taxRate + amount;
}

// Amounts compare as they are shown: in whole cents.
std::optional<long long> cents(double amount)
{
    // Non-finite amounts and those past 1e15 have no cent count. The bound keeps `amount * 100` no
    // larger than 1e17, well inside the range of `long long` that `llround` converts to.
    if (!std::isfinite(amount) || std::fabs(amount) > 1e15)
        return std::nullopt;
    // `nearbyint` rounds in the current rounding mode, to nearest by default, before the
    // conversion. For example, 19.996 gives 1999.6, which becomes 2000 cents.
    return std::llround(std::nearbyint(amount * 100));
}

// Picks the cheapest of the four bag sizes that have a positive price. `missing` starts as
// `BagPrice`, so that reason stands when no size is priced. It turns into `Overflow` only while no
// size has yet given a usable cost. Once a size sets `None`, a later size that overflows leaves
// the result alone.
BagsCost bagsCost(const JobTotals &totals, const JobTotalsInputs &inputs, const numtext::NumberLocale &nl)
{
    BagsCost best;
    best.missing = MissingCost::BagPrice;
    std::optional<long long> bestCents;
    for (int bag = 0; bag < 4; ++bag) {
        // A size with no positive price is skipped outright and never counts as an overflow.
        if (positiveOrZero(inputs.bagPrices[bag], nl) <= 0)
            continue;
        // The totals may hold no cost for a priced size; that case is handled like a cost too
        // large for cents.
        const std::optional<double> cost = totals.bagCostAmounts[bag];
        const auto amount = cost ? cents(*cost) : std::nullopt;
        if (!amount) {
            if (best.missing == MissingCost::BagPrice)
                best.missing = MissingCost::Overflow;
            continue;
        }
        // The sizes are compared in whole cents, so 10.001 and 10.004 tie.
        if (bestCents && *amount >= *bestCents)
            continue; // the smaller bag keeps a tie
        bestCents = amount;
        // The count is read back from the totals' bag text, and the cost is kept unrounded; cents
        // serve only for the comparison.
        best = {MissingCost::None, bag, numtext::valueOrZero(totals.bags[bag], nl), *cost};
    }
    return best;
}

// A missing price is reported before a missing increment. As an example, 2.3 yards with an
// increment of 0.5 gives 4.6 steps, rounded up to 5, so 2.50 yards are ordered. A truck maximum of
// 10 then gives one load, and with `shortLoadBelow` at 4 the short-load fee applies. The cost is
// 2.5 × price plus the fees, with tax on all of it.
ReadyMixCost readyMixCost(double volume, const JobTotalsInputs &inputs, const JobCostInputs &costs, double taxRate,
                          const numtext::NumberLocale &nl)
{
    ReadyMixCost out;
    const double price = positiveOrZero(inputs.truckCostPerYard, nl);
    const double increment = positiveOrZero(costs.orderIncrement, nl);
    if (price <= 0) {
        out.missing = MissingCost::TruckPrice;
        return out;
    }
    if (increment <= 0) {
        out.missing = MissingCost::OrderIncrement;
        return out;
    }
    // Writing the quotient to 6 decimals before `ceil` removes floating-point noise. For example,
    // 1.1 / 0.1 is 11.000000000000002, which would round up to 12, but reads back as 11.
    const double steps = std::ceil(asWritten(volume / increment, 6, nl));
    out.ordered = asWritten(steps * increment, 2, nl);
    // A truck maximum that is not positive gives one load for any order above zero and none for a
    // zero order.
    const double capacity = numtext::valueOrZero(inputs.truckMaximum, nl);
    if (capacity > 0)
        out.loads = std::ceil(asWritten(out.ordered / capacity, 6, nl));
    else
        out.loads = out.ordered > 0 ? 1 : 0;
    out.deliveryFees = out.loads * numtext::valueOrZero(costs.deliveryFee, nl);
    // The short-load fee applies only to an order above zero and strictly below the threshold.
    if (out.ordered > 0 && out.ordered < numtext::valueOrZero(costs.shortLoadBelow, nl))
        out.shortLoadFee = numtext::valueOrZero(costs.shortLoadFee, nl);
    const double amount = out.ordered * price + out.deliveryFees + out.shortLoadFee;
    out.cost = withTax(amount, taxRate);
    // On overflow the cost is still stored; only `missing` marks it as unusable.
    if (!cents(out.cost))
        out.missing = MissingCost::Overflow;
    return out;
}

// The reasons are checked in a fixed order and the first that fails is reported. A metric job
// therefore reports `MetricJob` even when it also lacks a mixture or prices.
MixYourOwnCost mixYourOwnCost(double volume, const JobCostInputs &costs, const std::optional<CostMixture> &mixture,
                              const JobUnits &units, double taxRate, const numtext::NumberLocale &nl)
{
    MixYourOwnCost out;
    const double cement = positiveOrZero(costs.cementBag, nl);
    const double sand = positiveOrZero(costs.sandYard, nl);
    const double stone = positiveOrZero(costs.stoneYard, nl);
    if (units.isMetric())
        out.missing = MissingCost::MetricJob; // the table is in 94 lb bags and cubic yards
    else if (!mixture)
        out.missing = MissingCost::Mixture;
    else if (cement <= 0)
        out.missing = MissingCost::CementPrice;
    else if (sand <= 0)
        out.missing = MissingCost::SandPrice;
    else if (stone <= 0)
        out.missing = MissingCost::StonePrice;
    // Returning here means `mixture` is dereferenced only once it is known to hold a row.
    if (!out.priced())
        return out;
    out.label = mixture->label;
    // Cement is rounded up to whole bags, while sand and stone are only written to 2 decimals, not
    // rounded up. For example, 2.5 yards at 6 bags a yard gives 15 bags, and 2.5 × 0.44 gives 1.10
    // of sand.
    out.cementBags = std::ceil(asWritten(volume * mixture->cementBags, 6, nl));
    out.sand = asWritten(volume * mixture->sand, 2, nl);
    out.stone = asWritten(volume * mixture->stone, 2, nl);
    out.cost = withTax(out.cementBags * cement + out.sand * sand + out.stone * stone, taxRate);
    if (!cents(out.cost))
        out.missing = MissingCost::Overflow;
    return out;
}

} // namespace

// Matching compares trimmed labels and is case-sensitive; when labels repeat, the first row wins.
// The row is returned by value.
std::optional<CostMixture> findCostMixture(const QList<CostMixture> &mixtures, QStringView label)
{
    const QStringView wanted = label.trimmed();
    for (const CostMixture &mixture : mixtures) {
        if (QStringView(mixture.label).trimmed() == wanted)
            return mixture;
    }
    return std::nullopt;
}

JobCosts jobCosts(const JobTotals &totals, const JobTotalsInputs &inputs, const std::optional<CostMixture> &mixture,
                  const numtext::NumberLocale &nl)
{
    const JobCostInputs &costs = inputs.costs;
    JobCosts out;
    // A tax of "8" becomes 0.08.
    const double taxRate = numtext::valueOrZero(inputs.tax, nl) / 100;
    // A new job shows no total until its first change: it holds nothing.
    const QString &volumeText = inputs.units.isMetric() ? totals.totalCubicMetres : totals.totalCubicYards;
    // Empty volume text counts as a volume of 0. Non-empty text that does not parse gives nullopt,
    // which marks both volume-based options as `Overflow`. Bags are priced either way, because
    // they use the totals' own bag costs.
    const auto volume = volumeText.isEmpty() ? std::optional<double>(0) : numtext::parse(volumeText, nl);
    out.bags = bagsCost(totals, inputs, nl);
    if (volume) {
        out.readyMix = readyMixCost(*volume, inputs, costs, taxRate, nl);
        out.mixYourOwn = mixYourOwnCost(*volume, costs, mixture, inputs.units, taxRate, nl);
    } else {
        out.readyMix.missing = out.mixYourOwn.missing = MissingCost::Overflow;
    }

    std::optional<long long> lowest;
    // The strict `<` means that, of options with equal cents, the one considered first wins. The
    // order of the three calls below is therefore the tie order. `cheapest` stays `None` when no
    // option is priced and representable in cents.
    const auto consider = [&](bool priced, double cost, CostOption option) {
        const auto amount = cents(cost);
        if (priced && amount && (!lowest || *amount < *lowest)) {
            lowest = amount;
            out.cheapest = option;
        }
    };
    consider(out.bags.priced(), out.bags.cost, CostOption::Bags);
    consider(out.readyMix.priced(), out.readyMix.cost, CostOption::ReadyMix);
    consider(out.mixYourOwn.priced(), out.mixYourOwn.cost, CostOption::MixYourOwn);
    return out;
}

// `QT_TRANSLATE_NOOP` only marks the texts for extraction; the lookup happens at run time in
// `translate` under the same context. The `Mixture` case inserts the trimmed label for `%1`.
QString missingCostText(MissingCost missing, const QString &mixture)
{
    const auto translated = [](const char *text) { return QCoreApplication::translate("estimator::JobCosts", text); };
    switch (missing) {
    case MissingCost::None:
        return {};
    case MissingCost::BagPrice:
        return translated(QT_TRANSLATE_NOOP("estimator::JobCosts", "No bag price"));
    case MissingCost::TruckPrice:
        return translated(QT_TRANSLATE_NOOP("estimator::JobCosts", "No ready-mix price"));
    case MissingCost::OrderIncrement:
        return translated(QT_TRANSLATE_NOOP("estimator::JobCosts", "The order increment must be above 0"));
    case MissingCost::MetricJob:
        return translated(QT_TRANSLATE_NOOP("estimator::JobCosts", "Mixing your own is offered in US jobs only"));
    case MissingCost::Mixture:
        return translated(QT_TRANSLATE_NOOP("estimator::JobCosts", "The mixture %1 is not in the Mix Your Own table"))
            .arg(mixture.trimmed());
    case MissingCost::CementPrice:
        return translated(QT_TRANSLATE_NOOP("estimator::JobCosts", "No cement price"));
    case MissingCost::SandPrice:
        return translated(QT_TRANSLATE_NOOP("estimator::JobCosts", "No sand price"));
    case MissingCost::StonePrice:
        return translated(QT_TRANSLATE_NOOP("estimator::JobCosts", "No stone price"));
    case MissingCost::Overflow:
        return translated(QT_TRANSLATE_NOOP("estimator::JobCosts", "The cost is beyond what can be shown"));
    }
    // Reached only for a value outside the listed enumerators, which gets an empty text.
    return {};
}

QList<QStringList> costRecords(const JobCosts &costs, const JobUnits &units, CostAmounts amounts,
                               const numtext::NumberLocale &nl)
{
    const auto amount = [&](double value) {
        return amounts == CostAmounts::Currency ? numtext::currency(value, nl) : numtext::fixed(value, 2, nl);
    };
    // Builds the name followed by `fields` dashes, so an unpriced record has as many fields as a
    // priced one: 3 for bags and ready-mix, 5 for mixing your own.
    const auto unpriced = [](const char *name, int fields) {
        QStringList record{QString::fromLatin1(name)};
        for (int i = 0; i < fields; ++i)
            record << QStringLiteral("-");
        return record;
    };
    QList<QStringList> records;
    const BagsCost &bags = costs.bags;
    records << (bags.priced() ? QStringList{QStringLiteral("bags"), bagHeading(units, bags.bag, nl),
                                            numtext::fixed(bags.count, 1, nl), amount(bags.cost)}
                              : unpriced("bags", 3));
    const ReadyMixCost &readyMix = costs.readyMix;
    records << (readyMix.priced() ? QStringList{QStringLiteral("readymix"), numtext::fixed(readyMix.ordered, 2, nl),
                                                numtext::fixed(readyMix.loads, 0, nl), amount(readyMix.cost)}
                                  : unpriced("readymix", 3));
    const MixYourOwnCost &mix = costs.mixYourOwn;
    records << (mix.priced() ? QStringList{QStringLiteral("mixyourown"), mix.label, numtext::fixed(mix.cementBags, 0, nl),
                                           numtext::fixed(mix.sand, 2, nl), numtext::fixed(mix.stone, 2, nl),
                                           amount(mix.cost)}
                             : unpriced("mixyourown", 5));
    // Indexed by `CostOption`'s underlying value, so this order must follow the enum: None, Bags,
    // ReadyMix, MixYourOwn.
    static const char *const names[] = {"none", "bags", "readymix", "mixyourown"};
    records << QStringList{QStringLiteral("cheapest"), QString::fromLatin1(names[int(costs.cheapest)])};
    return records;
}

QStringList costLines(const JobCosts &costs, const JobUnits &units, const numtext::NumberLocale &nl)
{
    QStringList lines;
    for (const QStringList &record : costRecords(costs, units, CostAmounts::Currency, nl))
        lines << record.join(u'\t');
    return lines;
}

} // namespace estimator
