// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "costmixture.h"

#include "mixturefile.h"
#include "mixturemodel.h"
#include "settings/settingsstore.h"

namespace mixyourown {

QList<estimator::CostMixture> costMixtures(const QList<MixtureRow> &rows)
{
    QList<estimator::CostMixture> mixtures;
    mixtures.reserve(rows.size());
    for (const MixtureRow &row : rows)
        mixtures.append({row.ratioLabel, row.bagsPerYard, row.sandPerYard, row.stonePerYard});
    return mixtures;
}

QList<estimator::CostMixture> storedCostMixtures(const settings::SettingsStore &store)
{
    const mixturefile::ReadResult file = mixturefile::read(mixturefile::defaultFile(store.appDataFolder()));
    // A file that reads but has no rows is treated like a missing or unreadable one, so costing
    // falls back to builtInMixtures rather than an empty list.
    return costMixtures(file.status == mixturefile::ReadResult::Status::Read && !file.rows.isEmpty() ? file.rows
                                                                                                     : builtInMixtures());
}

} // namespace mixyourown
