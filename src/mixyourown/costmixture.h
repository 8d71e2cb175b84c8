// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixturerow.h"

#include "estimator/jobcosts.h"

#include <QList>

namespace mixyourown {

// The table's mixtures as a job is costed with them: each ratio with its cement bags, sand and
// stone per cubic yard.
QList<estimator::CostMixture> costMixtures(const QList<MixtureRow> &rows);

} // namespace mixyourown
