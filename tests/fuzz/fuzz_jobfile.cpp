// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobfiles/jobrecords.h"

#include <cstddef>
#include <cstdint>

// Any bytes read as a job file must end without a fault, and what is read must survive a
// save: once written, the job's record and rows read back unchanged however often they are
// saved again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace jobfiles::records;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    jobfiles::JobRecord job;
    const auto read = decodeRecords(bytes, estimator::numtext::NumberLocale::inFiles(), nullptr, &job);
    jobfiles::JobRecord savedJob;
    const auto saved = decodeRecords(encodeRecords(read, estimator::numtext::NumberLocale::inFiles(), job),
                                     estimator::numtext::NumberLocale::inFiles(), nullptr, &savedJob);
    if (saved.size() != read.size() || savedJob.units != job.units)
        __builtin_trap();
    jobfiles::JobRecord again;
    if (decodeRecords(encodeRecords(saved, estimator::numtext::NumberLocale::inFiles(), savedJob),
                      estimator::numtext::NumberLocale::inFiles(), nullptr, &again)
            != saved
        || again != savedJob)
        __builtin_trap();
    return 0;
}
