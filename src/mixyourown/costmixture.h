// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixturerow.h"

#include "estimator/jobcosts.h"

#include <QList>

namespace settings { class SettingsStore; }

namespace mixyourown {

// The table's mixtures as a job is costed with them: each ratio with its cement bags, sand and
// stone per cubic yard.
QList<estimator::CostMixture> costMixtures(const QList<MixtureRow> &rows);

// The mixtures of the user's mixture file, as Mix Your Own opens it; the built-in ones when
// there is none or it cannot be read.
QList<estimator::CostMixture> storedCostMixtures(const settings::SettingsStore &store);

} // namespace mixyourown
