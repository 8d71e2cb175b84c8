// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Run: build/bin/bench_printing. Draws on the offscreen platform; needs fonts-liberation.
#include "largeestimate.h"
#include "printing/pdfsurface.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// The estimate report of a job of N rows, with rules, written as a PDF file.
void BM_EstimateReportToPdf(benchmark::State &state)
{
    const LargeEstimate estimate(int(state.range(0)));
    for (auto _ : state) {
        printing::PdfFileSurface surface(estimate.dir.filePath(QStringLiteral("report.pdf")), printing::PageSetup{});
        benchmark::DoNotOptimize(estimate.render()(surface));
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
