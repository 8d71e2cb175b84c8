// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobcosts.h"
#include "estimator/jobsectionrow.h"
#include "estimator/jobunits.h"
#include "estimator/numbertext.h"

#include <QString>

// How a row's figures were found, in one line a customer can check by hand.
namespace printing {

// The bag size the working lines divide by: the best priced one, else the third size (80 lb, or
// the third metric bag), which is what most jobs are poured with.
int workingBag(const estimator::JobCosts &costs);

// The row's inputs with their units, its volume, the waste step and the count of bags of size
// `bag` (in the order of the bag figures), worked out afresh from what was typed:
// `10' × 10' × 4" = 33.3333 ft³; + 5% = 35.0000 ft³; 35.0000 / 0.60 = 58.3 → 59 bags of 80 lb`.
// A quantity other than one follows the inputs ("× 2"). A metric job works in cubic metres and
// its own bag sizes.
QString rowWorking(const estimator::JobSectionRow &row, const estimator::JobUnits &units, int bag,
                   const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

} // namespace printing
