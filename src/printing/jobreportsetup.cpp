// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobreportsetup.h"

#include "jobdocument/jobdocument.h"
#include "printing/letterhead.h"
#include "settings/settingsstore.h"

namespace printing {

EstimateDetails jobEstimateDetails(const jobdocument::JobDocument &job)
{
    using Detail = jobfiles::JobRecord::Detail;
    // Each field below is read by its Detail key, so the field order here does not matter.
    const auto &d = job.details();
    return {.customerName = d[Detail::CustomerName],
            .customerAddress = d[Detail::CustomerAddress],
            .site = d[Detail::Site],
            .date = d[Detail::Date],
            .estimateNumber = d[Detail::EstimateNumber],
            .notes = d[Detail::Notes]};
}

EstimateReportSetup jobReportSetup(const jobdocument::JobDocument &job, const settings::SettingsStore &store)
{
    EstimateReportSetup setup =
        estimateReportSetup(job.totals(), job.inputs(), job.costs(), job.fileName(), store.programIniFile());
    // The base overload leaves the heading empty, which gives the plain title. Replacing it here
    // adds the store's letterhead and the job's details.
    setup.heading = estimateHeading(readLetterhead(store), jobEstimateDetails(job));
    return setup;
}

} // namespace printing
