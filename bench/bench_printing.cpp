// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Run: build/bin/bench_printing. Draws on the offscreen platform; needs fonts-liberation.
#include "printing/estimatereport.h"
#include "estimator/jobsectionmodel.h"
#include "manyjobrows.h"
#include "printing/pdfsurface.h"
#include "printing/printoptions.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The estimate report of a job of N rows, with rules, written as a PDF file.
void BM_EstimateReportToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    estimator::JobSectionModel model;
    model.setRows(manyJobRows(int(state.range(0))));
    printing::EstimateReportSetup setup;
    setup.jobFileName = QStringLiteral("Large.cej");
    setup.programIniFile = dir.filePath(QStringLiteral("slabrook.ini"));
    setup.columnWidths = {150, 60, 90, 100, 100, 80, 80, 80, 80};
    printing::PrintOptions options;
    options.grid = 1;
    for (auto _ : state) {
        printing::PdfFileSurface surface(dir.filePath(QStringLiteral("report.pdf")), printing::PageSetup{});
        benchmark::DoNotOptimize(printing::renderEstimate(model, setup, options, surface));
        state.counters["pages"] = surface.pageCount();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EstimateReportToPdf)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
