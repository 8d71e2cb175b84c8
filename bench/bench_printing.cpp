// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Run: build/bin/bench_printing. Draws on the offscreen platform; needs fonts-liberation.
#include "printing/estimatereport.h"
#include "estimator/jobsectionmodel.h"
#include "platform/prompts.h"
#include "printing/currentprinter.h"
#include "printing/pdfsurface.h"
#include "printing/printoptions.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class SilentPrompts final : public platform::Prompts
{
public:
    Answer ask(QWidget *, const QString &, const QString &, Buttons, Answer answer, Icon) override { return answer; }
    std::optional<QString> inputText(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QString openFileName(QWidget *, const FileDialog &) override { return {}; }
    QString saveFileName(QWidget *, const FileDialog &) override { return {}; }
    void beep() override {}
    void setBusy(bool) override {}
    void setClipboardText(const QString &) override {}
};

QList<estimator::JobSectionRow> job(int rows)
{
    QList<estimator::JobSectionRow> result;
    for (int i = 0; i < rows; ++i) {
        estimator::JobSectionRow row;
        row.cells = {u"Slab " + QString::number(i), QStringLiteral("2"), QStringLiteral("10 x 10 x 4"),
                     QStringLiteral("35.0000"), QStringLiteral("1.2963"), QStringLiteral("117.0"),
                     QStringLiteral("78.0"), QStringLiteral("59.0"), QStringLiteral("52.0")};
        row.shapeTag = QStringLiteral("1");
        row.iconKey = QStringLiteral("footslab");
        result << row;
    }
    return result;
}

// The estimate report of a job of N rows, with rules, written as a PDF file.
void BM_EstimateReportToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    estimator::JobSectionModel model;
    model.setRows(job(int(state.range(0))));
    estimator::EstimateReportSetup setup;
    setup.jobFileName = QStringLiteral("Large.cej");
    setup.wasPrinterAvailable = true;
    setup.programIniFile = dir.filePath(QStringLiteral("slabrook.ini"));
    setup.columnWidths = {150, 60, 90, 100, 100, 80, 80, 80, 80};
    printing::PrintOptions options;
    options.grid = 1;
    SilentPrompts prompts;
    for (auto _ : state) {
        printing::PdfFileSurface surface(dir.filePath(QStringLiteral("report.pdf")), printing::PageSetup{});
        setup.surface = &surface;
        benchmark::DoNotOptimize(estimator::printEstimate(model, setup, printing::CurrentPrinter{}, options, prompts));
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
