// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixturerow.h"

#include "estimator/jobcosts.h"

#include <QList>
#include <QStringView>

#include <optional>

namespace mixyourown {

// The mixture a job is costed with: the row whose ratio reads `label` (outer spaces aside);
// nullopt when the table has none.
std::optional<estimator::CostMixture> costMixture(const QList<MixtureRow> &rows, QStringView label);

} // namespace mixyourown
