// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Run: build/bin/bench_preview. The print preview and PDF export of a large estimate; draws on
// the offscreen platform and needs fonts-liberation.
#include "largeestimate.h"
#include "printing/pdfexport.h"
#include "printing/previewdocument.h"
#include "printing/previewrecording.h"
#include "printing/printpreviewdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// What the user waits for: from asking for the preview to its window open with the first page
// drawn. The rest of the report is recorded with the window open and is not counted; closing it
// stops the recording. Argument 1 puts a letterhead on the report, whose pages say "Page N of
// M": the report is then laid out once to count its pages before the first is recorded.
void BM_PreviewFirstPage(benchmark::State &state)
{
    LargeEstimate estimate(int(state.range(0)));
    if (state.range(1) != 0) {
        estimate.setup.heading.letterhead.company = QStringLiteral("Fernhollow Concrete");
        estimate.setup.heading.details.customerName = QStringLiteral("A Customer");
    }
    const printing::RenderReport render = estimate.render();
    const QString title = printing::estimateReportTitle(estimate.setup.jobFileName);
    int pages = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        double seconds = -1;
        clock.start();
        const auto dialog = printing::recordPreview(
            nullptr, title, printing::PageSetup{}, render, [&](printing::PrintPreviewDialog &shown) {
                QObject::connect(&shown, &printing::PrintPreviewDialog::pagePainted, &shown, [&](int) {
                    if (seconds < 0) {
                        seconds = double(clock.nsecsElapsed()) / 1e9;
                        pages = shown.pageCount();
                        QMetaObject::invokeMethod(&shown, &QDialog::reject, Qt::QueuedConnection);
                    }
                });
            });
        if (seconds < 0) {
            state.SkipWithError("the preview was not open before the report was recorded");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["pages shown"] = pages;
}
BENCHMARK(BM_PreviewFirstPage)->Args({10000, 0})->Args({10000, 1})->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole report recorded, without a page drawn: what the open preview goes on doing.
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
