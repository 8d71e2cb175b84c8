// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The printer setup library's hot paths: reading a queue's PPD into codes and names, what the
// dialog offers for a printer, and a recall end to end (settings file, printer list, the
// printer's defaults, the stored choice brought to what it offers).
// Printers come from PPD files so the figures do not depend on a print server; with CUPS_SERVER
// set (for instance to the test fixture's socket) the same queries also run against it.
#include "printersetup/printerchoice.h"
#include "printersetup/printersetup.h"

#include "platform/cups/printserver.h"
#include "platform/cups/ppdreader.h"
#include "platform/profilefile.h"
#include "platformwidgets/widgetprompts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kLaserPpd = QStringLiteral("/usr/share/ppd/cupsfilters/HP-Color_LaserJet_CM3530_MFP-PDF.ppd");

// A printer service whose printers are PPD files, read afresh on every query as CUPS would.
class PpdFileService final : public printersetup::PrinterService
{
public:
    std::optional<QList<printersetup::Printer>> printers() override
    {
        QList<printersetup::Printer> list;
        for (int i = 0; i < 20; ++i)
            list.append({QStringLiteral("Queue%1").arg(i), QStringLiteral("file:///dev/null"), {}});
        list.append({QStringLiteral("Laser"), QStringLiteral("file:///dev/null"), {}});
        return list;
    }
    QString defaultPrinterName() override { return QStringLiteral("Laser"); }
    std::optional<printersetup::Capabilities> capabilities(const QString &) override
    {
        return platform::cups::readPpdCapabilities(kLaserPpd);
    }
    int maxCopies(const QString &) override { return 9999; }
    bool showProperties(const QString &, QWidget *) override { return false; }
    printersetup::ServiceProblem problem() const override { return {}; }
};

void BM_ReadPpdCapabilities(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::cups::readPpdCapabilities(kLaserPpd));
}
BENCHMARK(BM_ReadPpdCapabilities)->Unit(benchmark::kMicrosecond);

// The dialog's lists and offers for the default printer, nothing stored.
void BM_PrinterChoiceLoad(benchmark::State &state)
{
    PpdFileService service;
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("slabrook.ini"));
    for (auto _ : state) {
        printersetup::PrinterChoice choice(service);
        benchmark::DoNotOptimize(choice.load(QStringLiteral("Slabrook"), ini));
    }
}
BENCHMARK(BM_PrinterChoiceLoad)->Unit(benchmark::kMicrosecond);

template<typename MakeService>
void recallLoop(benchmark::State &state, MakeService makeService, const QString &printer)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("slabrook.ini"));
    platform::writeProfileString(ini, QStringLiteral("Slabrook"), QStringLiteral("Printer_Name"), printer);
    platform::writeProfileString(ini, QStringLiteral("Slabrook"), QStringLiteral("Printer_Copies"), QStringLiteral("2"));
    platform::WidgetPrompts prompts; // a recall asks nothing
    for (auto _ : state) {
        qint16 index = 0, color = 0, copies = 0;
        qint32 bin = 0, paper = 0, orientation = 0, duplex = 0, quality = 0;
        const auto service = makeService(); // one per component, as the library creates them
        printersetup::PrinterSetup setup(*service, prompts);
        if (setup.recallProgramPrinter(index, bin, paper, color, copies, orientation, duplex, quality,
                                       QStringLiteral("Slabrook"), ini)
            < 0) {
            state.SkipWithError("the printer was not found");
            break;
        }
    }
}

void BM_RecallProgramPrinter(benchmark::State &state)
{
    recallLoop(state, [] { return std::make_unique<PpdFileService>(); }, QStringLiteral("Laser"));
}
BENCHMARK(BM_RecallProgramPrinter)->Unit(benchmark::kMicrosecond);

QString serverDefaultPrinter()
{
    platform::cups::PrintServer server;
    return server.defaultPrinterName().value_or(QString());
}

// Against a print server: only when CUPS_SERVER names one, so a plain run never asks the system's.
void BM_CupsCapabilities(benchmark::State &state)
{
    const QString queue = serverDefaultPrinter();
    for (auto _ : state) {
        // A new service each time: one dialog's worth of queries, without the per-dialog cache.
        const auto fresh = printersetup::makeCupsPrinterService();
        benchmark::DoNotOptimize(fresh->capabilities(queue));
    }
}

void BM_CupsRecallProgramPrinter(benchmark::State &state)
{
    recallLoop(state, printersetup::makeCupsPrinterService, serverDefaultPrinter());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        benchmark::RegisterBenchmark("BM_CupsCapabilities", BM_CupsCapabilities)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_CupsRecallProgramPrinter", BM_CupsRecallProgramPrinter)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
