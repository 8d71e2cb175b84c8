// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "costmixture.h"

namespace mixyourown {

QList<estimator::CostMixture> costMixtures(const QList<MixtureRow> &rows)
{
    QList<estimator::CostMixture> mixtures;
    mixtures.reserve(rows.size());
    for (const MixtureRow &row : rows)
        mixtures.append({row.ratioLabel, row.bagsPerYard, row.sandPerYard, row.stonePerYard});
    return mixtures;
}

} // namespace mixyourown
