// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/estimatereport.h"

namespace jobdocument { class JobDocument; }
namespace settings { class SettingsStore; }

namespace printing {

// The estimate report's setup for a job as every output starts it, the window's and the command
// line's: the job's totals, costs, file name and details, and the letterhead of the settings.
EstimateReportSetup jobReportSetup(const jobdocument::JobDocument &job, const settings::SettingsStore &store);

// The job's details as the report prints them.
EstimateDetails jobEstimateDetails(const jobdocument::JobDocument &job);

} // namespace printing
