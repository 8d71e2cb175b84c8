// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobsectionrow.h"

#include <QList>

// `count` rows as the job list holds them after Add: varied shapes, quantities and figures,
// the same dimensions and waste. The benchmarks of the job file, the reports and the main
// window share them.
QList<estimator::JobSectionRow> manyJobRows(int count);
