// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storedinputs.h"

#include "jobdocument.h"

#include "estimator/numbertext.h"
#include "settings/settingsstore.h"

namespace jobdocument {
namespace {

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
    // The empty list's totals come first, with the boxes' start texts.
    document.recalculateTotals();
    for (JobInput which : AllJobInputs)
        document.loadInput(which, estimator::numtext::fromFileText(store.read(keyOf(which)).trimmed()));
    document.recalculateTotals();
}

QString storedWastePercent(const settings::SettingsStore &store)
{
    return estimator::numtext::fromFileText(store.read(settings::WastePercent).trimmed());
}

void saveInputs(const JobDocument &document, const settings::SettingsStore &store)
{
    for (JobInput which : AllJobInputs)
        store.write(keyOf(which), estimator::numtext::toFileText(document.input(which)));
}

} // namespace jobdocument
