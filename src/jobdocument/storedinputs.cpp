// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storedinputs.h"

#include "jobdocument.h"

#include "estimator/numbertext.h"
#include "settings/settingsstore.h"

#include <span>

namespace jobdocument {
namespace {

// Returns the key an input is kept under in US jobs, which is also the key for inputs both unit
// systems share.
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
        return settings::CostBagNinty;
    case JobInput::OrderIncrement:
        return settings::CostOrderIncrement;
    case JobInput::DeliveryFee:
        return settings::CostDeliveryFee;
    case JobInput::ShortLoadBelow:
        return settings::CostShortLoadBelow;
    case JobInput::ShortLoadFee:
        return settings::CostShortLoadFee;
    case JobInput::CementBag:
        return settings::CostCementBag;
    case JobInput::SandYard:
        return settings::CostSandYard;
    case JobInput::StoneYard:
        return settings::CostStoneYard;
    case JobInput::CostMixture:
        break;
    }
    // CostMixture, and any value the switch does not name, both land on CostMixtureLabel.
    return settings::CostMixtureLabel;
}

// A metric job's truck limits, price per cubic metre and bag prices are kept apart; the tax is
// the same in either units.
settings::Key metricKeyOf(JobInput which)
{
    // A metric job reads these inputs from keys of their own. Tax is named here to stay on its
    // shared key, and every input not named falls back to keyOf.
    switch (which) {
    case JobInput::Tax:
        return settings::TaxPercent;
    case JobInput::TruckMinimum:
        return settings::MetricTruckMin;
    case JobInput::TruckMaximum:
        return settings::MetricTruckMax;
    case JobInput::TruckCostPerYard:
        return settings::MetricTruckCubicMetre;
    // The four bag prices map to metric bag price slots 0 to 3 in order.
    case JobInput::Price40:
        return settings::metricBagPrice(0);
    case JobInput::Price60:
        return settings::metricBagPrice(1);
    case JobInput::Price80:
        return settings::metricBagPrice(2);
    case JobInput::Price90:
        return settings::metricBagPrice(3);
    case JobInput::OrderIncrement:
        return settings::MetricOrderIncrement;
    case JobInput::ShortLoadBelow:
        return settings::MetricShortLoadBelow;
    default:
        break;
    }
    return keyOf(which);
}

// Numbers are kept with '.'; the mixture is a ratio's text, kept as it is.
QString storedText(const settings::SettingsStore &store, const settings::Key &key, JobInput which)
{
    // Trimmed, then turned from the file's '.' form into the user's form. The mixture's ratio text
    // is not converted.
    const QString stored = store.read(key).trimmed();
    return which == JobInput::CostMixture ? stored : estimator::numtext::fromFileText(stored);
}

QString fileText(const QString &text, JobInput which)
{
    // The reverse of storedText: a number goes back to file form, and the mixture is kept
    // unchanged.
    return which == JobInput::CostMixture ? text : estimator::numtext::toFileText(text);
}

} // namespace

void loadStoredInputs(JobDocument &document, const settings::SettingsStore &store)
{
    using estimator::UnitSystem;
    // The metric bags and the units for new jobs are set before any input is loaded.
    document.setMetricBags(storedMetricBags(store));
    document.setNewJobUnits(estimator::newJobUnits(store.read(settings::MeasurementUnits).trimmed()));
    // The empty list's totals come first, with the boxes' start texts.
    document.recalculateTotals();
    for (const auto &inputs : {std::span<const JobInput>(AllJobInputs), std::span<const JobInput>(AllCostInputs)}) {
        for (JobInput which : inputs) {
            // Each input loads its US or shared value first. Only an input not shared by the units
            // gets a second load from its metric key.
            document.loadInput(which, storedText(store, keyOf(which), which), UnitSystem::US);
            if (!isSharedByUnits(which))
                document.loadInput(which, storedText(store, metricKeyOf(which), which), UnitSystem::Metric);
        }
    }
    // A final recalculation once every input is in place.
    document.recalculateTotals();
}

estimator::MetricBagTexts storedMetricBagTexts(const settings::SettingsStore &store)
{
    estimator::MetricBagTexts texts;
    // The masses and yields are kept trimmed, as raw file text; nothing is converted here.
    for (int bag = 0; bag < settings::MetricBags; ++bag) {
        texts.kilograms[std::size_t(bag)] = store.read(settings::metricBagMass(bag)).trimmed();
        texts.yields[std::size_t(bag)] = store.read(settings::metricBagYield(bag)).trimmed();
    }
    return texts;
}

estimator::MetricBagSizes storedMetricBags(const settings::SettingsStore &store)
{
    // Only the sizes of the parsed result are kept.
    return estimator::metricBagSizes(storedMetricBagTexts(store)).sizes;
}

QString storedWastePercent(const settings::SettingsStore &store)
{
    // Converted to the user's decimal separator, like the number inputs.
    return estimator::numtext::fromFileText(store.read(settings::WastePercent).trimmed());
}

void saveInputs(const JobDocument &document, const settings::SettingsStore &store)
{
    for (const auto &inputs : {std::span<const JobInput>(AllJobInputs), std::span<const JobInput>(AllCostInputs)}) {
        for (JobInput which : inputs) {
            // Mirrors loadStoredInputs, using the same lists and keys, with each text turned back
            // into file form.
            store.write(keyOf(which), fileText(document.input(which, estimator::UnitSystem::US), which));
            if (!isSharedByUnits(which))
                store.write(metricKeyOf(which), fileText(document.input(which, estimator::UnitSystem::Metric), which));
        }
    }
}

} // namespace jobdocument
