// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/metricunits.h"

#include <QString>

namespace settings { class SettingsStore; }

namespace jobdocument {

class JobDocument;

// The prices, tax and truck limits kept in the settings file, those of US jobs and those of
// metric ones, with the units new jobs take and the metric bags: put into a job at start-up, in
// the order the window has always filled its boxes (each recomputing the totals), and written
// back when the window closes. The window and the command line start a job the same way.
// The file holds them with '.' under any regional settings; the boxes show the user's separator.
void loadStoredInputs(JobDocument &document, const settings::SettingsStore &store);
void saveInputs(const JobDocument &document, const settings::SettingsStore &store);
// The metric bags' masses and yields as the settings file holds them.
estimator::MetricBagTexts storedMetricBagTexts(const settings::SettingsStore &store);
// The bags a metric job counts: the stored sizes, a size that is no positive number its default.
estimator::MetricBagSizes storedMetricBags(const settings::SettingsStore &store);
// The default waste percent of new sections, with the user's decimal separator.
QString storedWastePercent(const settings::SettingsStore &store);

} // namespace jobdocument
