// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobcommands.h"

#include "printing/estimatereport.h"
#include "jobdocument/jobdocument.h"
#include "jobdocument/jobexport.h"
#include "jobdocument/jobsummary.h"
#include "jobdocument/storedinputs.h"

#include "printing/cupsprintsurface.h"
#include "printing/pdfexport.h"
#include "printing/printerbinding.h"
#include "printing/printercheck.h"
#include "printing/printoptions.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <functional>

namespace app {
namespace {

// The report's layout as the window gives it at its default size.
printing::EstimateReportSetup reportSetup(const jobdocument::JobDocument &job, const settings::SettingsStore &store)
{
    printing::EstimateReportSetup setup;
    setup.summary = printing::estimateSummary(job.totals(), job.inputs());
    setup.jobFileName = job.fileName();
    setup.programIniFile = store.programIniFile();
    setup.columnWidths = QList<int>(estimator::DefaultJobColumnWidths.begin(), estimator::DefaultJobColumnWidths.end());
    setup.pixelsPerInch = estimator::DefaultPixelsPerInch;
    return setup;
}

printing::CurrentPrinter storedPrinter(const settings::SettingsStore &store)
{
    printing::CurrentPrinter printer;
    const printing::PrinterBinding binding(store.programIniFile(), QCoreApplication::applicationDirPath());
    binding.recallPrinterChoice(settings::ProgramSection, printer);
    return printer;
}

// Opens the job as the window would, runs `command` on it (it returns what went wrong, empty
// when nothing did) and turns the outcome into the exit code.
int withJob(const QString &jobFile, const settings::SettingsStore &store, QTextStream &err,
            const std::function<QString(jobdocument::JobDocument &)> &command)
{
    jobdocument::JobDocument job;
    jobdocument::loadStoredInputs(job, store);
    const jobdocument::ReadOutcome read = job.open(QFileInfo(jobFile).absoluteFilePath());
    if (read.status == jobdocument::ReadOutcome::Status::Unreadable) {
        err << "slabrook: " << read.error << u'\n';
        return 1;
    }
    if (const QString error = command(job); !error.isEmpty()) {
        err << "slabrook: " << error << u'\n';
        return 1;
    }
    if (!read.ok()) {
        err << "slabrook: " << read.error << u'\n';
        return 1;
    }
    return 0;
}

} // namespace

int printJobSummary(const QString &jobFile, const settings::SettingsStore &store, QTextStream &out, QTextStream &err)
{
    return withJob(jobFile, store, err, [&out](jobdocument::JobDocument &job) {
        // Whatever the desktop's language, scripts read an overflow as one word.
        const QString overflow = estimator::numtext::overflowText();
        for (const auto &[box, text] : jobdocument::summaryLines(job.totals()))
            out << box << u'\t' << (text == overflow ? QStringLiteral("overflow") : text) << u'\n';
        out.flush();
        return QString();
    });
}

int exportJobCsv(const QString &jobFile, const QString &csvFile, const settings::SettingsStore &store, QTextStream &err)
{
    return withJob(jobFile, store, err,
                   [&csvFile](jobdocument::JobDocument &job) { return jobdocument::exportCsv(job, csvFile); });
}

int exportJobPdf(const QString &jobFile, const QString &pdfFile, const settings::SettingsStore &store, QTextStream &err)
{
    return withJob(jobFile, store, err, [&](jobdocument::JobDocument &job) {
        if (const QString refusal = jobdocument::exportOverJobRefusal(pdfFile, job.fileName()); !refusal.isEmpty())
            return refusal;
        printing::PrintOptions options;
        options.load(store);
        return printing::exportPdf(pdfFile, printing::estimateReportTitle(job.fileName()),
                                   printing::pageSetupFor(storedPrinter(store)),
                                   printing::estimateRenderer(job.model(), reportSetup(job, store), options));
    });
}

int printJob(const QString &jobFile, const QString &printerName, const settings::SettingsStore &store, QTextStream &err)
{
    return withJob(jobFile, store, err, [&](jobdocument::JobDocument &job) {
        printing::CurrentPrinter printer = storedPrinter(store);
        if (!printerName.isEmpty() && printer.queueName != printerName) {
            printer = printing::CurrentPrinter();
            printer.queueName = printerName;
        }
        const printing::PrinterCheck check = printing::checkPrinter(printer);
        if (check.outcome != printing::PrinterCheck::Outcome::Ready)
            return check.message();
        printing::PrintOptions options;
        options.load(store);
        const std::unique_ptr<printing::CupsPrintSurface> surface =
            printing::openPrinterSurface(printer, printing::estimateReportTitle(job.fileName()));
        if (!printing::estimateRenderer(job.model(), reportSetup(job, store), options)(*surface))
            return surface->lastError().isEmpty() ? QCoreApplication::translate("app", "The report could not be printed.") : surface->lastError();
        if (!surface->warning().isEmpty())
            err << "slabrook: " << surface->warning() << u'\n';
        return QString();
    });
}

} // namespace app
