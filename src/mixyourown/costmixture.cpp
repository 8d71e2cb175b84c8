// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "costmixture.h"

namespace mixyourown {

std::optional<estimator::CostMixture> costMixture(const QList<MixtureRow> &rows, QStringView label)
{
    const QStringView wanted = label.trimmed();
    for (const MixtureRow &row : rows) {
        if (QStringView(row.ratioLabel).trimmed() == wanted)
            return estimator::CostMixture{row.ratioLabel, row.bagsPerYard, row.sandPerYard, row.stonePerYard};
    }
    return std::nullopt;
}

} // namespace mixyourown
