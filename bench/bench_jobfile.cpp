// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manyjobrows.h"

#include "jobfiles/jobfile.h"
#include "jobfiles/jobrecords.h"

#include "estimator/numbertext.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace estimator;

namespace {

constexpr int kRows = 100000;

// Each iteration writes the same rows to the same path, replacing the previous file; a result
// whose ok is false flags the run.
void SaveJobFile100k(benchmark::State &state)
{
    const auto nl = numtext::NumberLocale::current();
    const QList<JobSectionRow> rows = manyJobRows(kRows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.cej"));
    for (auto _ : state) {
        if (!jobfiles::writeJobFile(path, rows, nl).ok)
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(SaveJobFile100k)->Unit(benchmark::kMillisecond);

void OpenJobFile100k(benchmark::State &state)
{
    const auto nl = numtext::NumberLocale::current();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.cej"));
    // The file is written once, before the loop, so only reading is timed. If that write fails,
    // the function returns before the loop runs.
    if (!jobfiles::writeJobFile(path, manyJobRows(kRows), nl).ok) {
        state.SkipWithError("could not write the file to open");
        return;
    }
    for (auto _ : state) {
        const jobfiles::JobFileRead read = jobfiles::readJobFile(path, nl);
        // Any row count other than kRows means the read did not return the job that was written,
        // and the run is flagged as an error.
        if (read.rows.size() != kRows)
            state.SkipWithError("wrong row count");
        // Passing the row data to DoNotOptimize keeps the read from being treated as unused.
        benchmark::DoNotOptimize(read.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(OpenJobFile100k)->Unit(benchmark::kMillisecond);

// The records alone, without the disk.
void EncodeRecords100k(benchmark::State &state)
{
    const auto nl = numtext::NumberLocale::current();
    const QList<JobSectionRow> rows = manyJobRows(kRows);
    for (auto _ : state)
        benchmark::DoNotOptimize(jobfiles::records::encodeRecords(rows, nl));
}
BENCHMARK(EncodeRecords100k)->Unit(benchmark::kMillisecond);

void DecodeRecords100k(benchmark::State &state)
{
    const auto nl = numtext::NumberLocale::current();
    // The bytes are encoded once, outside the loop, so only decodeRecords is timed. There is no
    // disk access, as in EncodeRecords100k.
    const QByteArray bytes = jobfiles::records::encodeRecords(manyJobRows(kRows), nl);
    for (auto _ : state)
        benchmark::DoNotOptimize(jobfiles::records::decodeRecords(bytes, nl));
}
BENCHMARK(DecodeRecords100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
