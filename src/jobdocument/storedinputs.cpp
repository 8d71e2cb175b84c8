// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storedinputs.h"

#include "jobdocument.h"

#include "estimator/numbertext.h"
#include "settings/settingsstore.h"

namespace jobdocument {
namespace {

// A metric job's truck limits, price per cubic metre and bag prices are kept apart; the tax is
// the same in either units.
settings::Key metricKeyOf(JobInput which)
{
    switch (which) {
    case JobInput::Tax:
        return settings::TaxPercent;
    case JobInput::TruckMinimum:
        return settings::MetricTruckMin;
    case JobInput::TruckMaximum:
        return settings::MetricTruckMax;
    case JobInput::TruckCostPerYard:
        return settings::MetricTruckCubicMetre;
    case JobInput::Price40:
        return settings::metricBagPrice(0);
    case JobInput::Price60:
        return settings::metricBagPrice(1);
    case JobInput::Price80:
        return settings::metricBagPrice(2);
    case JobInput::Price90:
        break;
    }
    return settings::metricBagPrice(3);
}

const settings::Key &keyOf(JobInput which)
{
    switch (which) {
    case JobInput::Tax:
        return settings::TaxPercent;
    case JobInput::TruckMinimum:
        return settings::TruckMin;
    case JobInput::TruckMaximum:
        return settings::TruckMax;
    case JobInput::TruckCostPerYard:
        return settings::CostTruckYard;
    case JobInput::Price40:
        return settings::CostBagForty;
    case JobInput::Price60:
        return settings::CostBagSixty;
    case JobInput::Price80:
        return settings::CostBagEighty;
    case JobInput::Price90:
        break;
    }
    return settings::CostBagNinty;
}

} // namespace

void loadStoredInputs(JobDocument &document, const settings::SettingsStore &store)
{
    using estimator::UnitSystem;
    document.setMetricBags(storedMetricBags(store));
    document.setNewJobUnits(estimator::newJobUnits(store.read(settings::MeasurementUnits).trimmed()));
    // The empty list's totals come first, with the boxes' start texts.
    document.recalculateTotals();
    for (JobInput which : AllJobInputs) {
        document.loadInput(which, estimator::numtext::fromFileText(store.read(keyOf(which)).trimmed()), UnitSystem::US);
        document.loadInput(which, estimator::numtext::fromFileText(store.read(metricKeyOf(which)).trimmed()),
                           UnitSystem::Metric);
    }
    document.recalculateTotals();
}

estimator::MetricBagTexts storedMetricBagTexts(const settings::SettingsStore &store)
{
    estimator::MetricBagTexts texts;
    for (int bag = 0; bag < settings::MetricBags; ++bag) {
        texts.kilograms[std::size_t(bag)] = store.read(settings::metricBagMass(bag)).trimmed();
        texts.yields[std::size_t(bag)] = store.read(settings::metricBagYield(bag)).trimmed();
    }
    return texts;
}

estimator::MetricBagSizes storedMetricBags(const settings::SettingsStore &store)
{
    return estimator::metricBagSizes(storedMetricBagTexts(store)).sizes;
}

estimator::JobCostInputs storedCostInputs(const settings::SettingsStore &store, estimator::UnitSystem units)
{
    const bool metric = units == estimator::UnitSystem::Metric;
    const auto stored = [&store](const settings::Key &key) {
        return estimator::numtext::fromFileText(store.read(key).trimmed());
    };
    estimator::JobCostInputs costs;
    costs.orderIncrement = stored(metric ? settings::MetricOrderIncrement : settings::CostOrderIncrement);
    costs.shortLoadBelow = stored(metric ? settings::MetricShortLoadBelow : settings::CostShortLoadBelow);
    costs.deliveryFee = stored(settings::CostDeliveryFee);
    costs.shortLoadFee = stored(settings::CostShortLoadFee);
    costs.cementBag = stored(settings::CostCementBag);
    costs.sandYard = stored(settings::CostSandYard);
    costs.stoneYard = stored(settings::CostStoneYard);
    return costs;
}

QString storedWastePercent(const settings::SettingsStore &store)
{
    return estimator::numtext::fromFileText(store.read(settings::WastePercent).trimmed());
}

void saveInputs(const JobDocument &document, const settings::SettingsStore &store)
{
    for (JobInput which : AllJobInputs) {
        store.write(keyOf(which), estimator::numtext::toFileText(document.input(which, estimator::UnitSystem::US)));
        if (which != JobInput::Tax)
            store.write(metricKeyOf(which),
                        estimator::numtext::toFileText(document.input(which, estimator::UnitSystem::Metric)));
    }
}

} // namespace jobdocument
