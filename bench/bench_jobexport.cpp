// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manyjobrows.h"

#include "estimator/jobtotals.h"
#include "jobdocument/jobexport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace estimator;

namespace {

// One row count is shared by the fixture and the items-processed figures, so the reported rate is
// rows per second.
constexpr int kRows = 100000;

// Holds the rows, inputs and totals for the whole run. Each benchmark builds one before its loop,
// so generating and pricing the rows is never timed.
struct PricedJob
{
    QList<JobSectionRow> rows;
    JobTotalsInputs inputs{QStringLiteral("8"), QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("120"),
                           {QStringLiteral("3.50"), QStringLiteral("4.25"), QStringLiteral("5.10"), QStringLiteral("5.75")},
                           {}, {}};
    JobTotals totals;

    PricedJob()
    {
        const auto nl = numtext::NumberLocale::current();
        rows = manyJobRows(kRows);
        // The totals come from the same rows and inputs that are later passed to jobAsCsv, so the
        // summary rows match the body.
        totals = recalculateJobTotals(rows, inputs, {}, nl);
    }
};

// The CSV text of a 100,000-row job with its summary rows.
void CsvOfJob100k(benchmark::State &state)
{
    const PricedJob job;
    for (auto _ : state)
        benchmark::DoNotOptimize(jobdocument::jobAsCsv(job.rows, job.totals, job.inputs));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(CsvOfJob100k)->Unit(benchmark::kMillisecond);

// The same written to a file, as File > Export CSV and --export-csv do.
void ExportCsv100k(benchmark::State &state)
{
    const PricedJob job;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.csv"));
    for (auto _ : state) {
        const QByteArray csv = jobdocument::jobAsCsv(job.rows, job.totals, job.inputs);
        // WriteOnly truncates the file, so each iteration replaces the previous CSV. The QFile
        // closes when it goes out of scope at the end of the iteration.
        QFile file(path);
        // A failed open or a short write flags the run as an error.
        if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
            state.SkipWithError("could not write the CSV file");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(ExportCsv100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
