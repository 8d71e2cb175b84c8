// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Run: build/bin/bench_preview. The print preview and PDF export of a large estimate; draws on
// the offscreen platform and needs fonts-liberation.
#include "largeestimate.h"
#include "printing/pdfexport.h"
#include "printing/previewdocument.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// What opening the preview costs: the whole report recorded, then its first page drawn at the
// size a preview window shows it (a Letter page at 96 dpi).
void BM_PreviewFirstPage(benchmark::State &state)
{
    const LargeEstimate estimate(int(state.range(0)));
    QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const auto document = printing::PreviewDocument::record(printing::PageSetup{}, estimate.render());
        QPainter painter(&image);
        document->paintPage(0, painter, QRectF(image.rect()));
        state.counters["pages"] = document->pageCount();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PreviewFirstPage)->Arg(10000)->Unit(benchmark::kMillisecond);

// Recording alone, without the page drawn.
void BM_PreviewRecord(benchmark::State &state)
{
    const LargeEstimate estimate(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(printing::PreviewDocument::record(printing::PageSetup{}, estimate.render()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PreviewRecord)->Arg(10000)->Unit(benchmark::kMillisecond);

// Drawing one page of a recorded document, as the preview does on every repaint.
void BM_PreviewPaintPage(benchmark::State &state)
{
    const LargeEstimate estimate(1000);
    const auto document = printing::PreviewDocument::record(printing::PageSetup{}, estimate.render());
    QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        document->paintPage(1, painter, QRectF(image.rect()));
    }
}
BENCHMARK(BM_PreviewPaintPage)->Unit(benchmark::kMillisecond);

// The same estimate exported as a PDF file.
void BM_EstimatePdfExport(benchmark::State &state)
{
    const LargeEstimate estimate(int(state.range(0)));
    const QString path = estimate.dir.filePath(QStringLiteral("Large.pdf"));
    for (auto _ : state) {
        const QString error = printing::exportPdf(path, printing::estimateReportTitle(estimate.setup.jobFileName),
                                                  printing::PageSetup{}, estimate.render());
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EstimatePdfExport)->Arg(10000)->Unit(benchmark::kMillisecond);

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
