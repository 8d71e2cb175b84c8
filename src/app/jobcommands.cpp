#include "jobcommands.h"

#include "estimator/estimatereport.h"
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

namespace app {
namespace {

// The job as the window would show it after opening the file; nullopt-like false when nothing
// could be read, with the reason said.
bool openJob(jobdocument::JobDocument &job, const QString &jobFile, const settings::SettingsStore &store,
             QTextStream &err, jobdocument::ReadOutcome &outcome)
{
    jobdocument::loadStoredInputs(job, store);
    outcome = job.open(QFileInfo(jobFile).absoluteFilePath());
    if (outcome.status == jobdocument::ReadOutcome::Status::Unreadable) {
        err << "slabrook: " << outcome.error << u'\n';
        return false;
    }
    return true;
}

void sayReadInPart(const jobdocument::ReadOutcome &outcome, QTextStream &err)
{
    err << "slabrook: " << outcome.error << "\nThe figures are those of the sections read before that.\n";
}

// The report's layout as the window gives it at its default size.
estimator::EstimateReportSetup reportSetup(const jobdocument::JobDocument &job, const settings::SettingsStore &store)
{
    estimator::EstimateReportSetup setup;
    setup.summary = estimator::estimateSummary(job.totals(), job.inputs());
    setup.curJobFileName = job.fileName();
    setup.programIniFile = store.ProgramIniFile();
    setup.columnWidths = QList<int>(estimator::DefaultJobColumnWidths.begin(), estimator::DefaultJobColumnWidths.end());
    setup.pixelsPerInch = estimator::DefaultPixelsPerInch;
    return setup;
}

printing::CurrentPrinter storedPrinter(const settings::SettingsStore &store)
{
    printing::CurrentPrinter printer;
    const printing::PrinterBinding binding(store.ProgramIniFile(), QCoreApplication::applicationDirPath());
    binding.RecallPrinterChoice(settings::ProgramSection, printer);
    return printer;
}

} // namespace

int printJobSummary(const QString &jobFile, const settings::SettingsStore &store, QTextStream &out, QTextStream &err)
{
    jobdocument::JobDocument job;
    jobdocument::ReadOutcome read;
    if (!openJob(job, jobFile, store, err, read))
        return 1;
    for (const auto &[box, text] : jobdocument::summaryLines(job.totals()))
        out << box << u'\t' << text << u'\n';
    if (!read.ok()) {
        out.flush();
        sayReadInPart(read, err);
        return 1;
    }
    return 0;
}

int exportJobCsv(const QString &jobFile, const QString &csvFile, const settings::SettingsStore &store, QTextStream &err)
{
    jobdocument::JobDocument job;
    jobdocument::ReadOutcome read;
    if (!openJob(job, jobFile, store, err, read))
        return 1;
    if (const QString error = jobdocument::exportCsv(job, csvFile); !error.isEmpty()) {
        err << "slabrook: " << error << u'\n';
        return 1;
    }
    if (!read.ok()) {
        sayReadInPart(read, err);
        return 1;
    }
    return 0;
}

int exportJobPdf(const QString &jobFile, const QString &pdfFile, const settings::SettingsStore &store, QTextStream &err)
{
    jobdocument::JobDocument job;
    jobdocument::ReadOutcome read;
    if (!openJob(job, jobFile, store, err, read))
        return 1;
    printing::PrintOptions options;
    options.LoadPrintOptions(store);
    const printing::CurrentPrinter printer = storedPrinter(store);
    const QString error =
        printing::exportPdf(pdfFile, estimator::EstimateReportTitle(job.fileName()), printing::pageSetupFor(printer),
                            estimator::estimateRenderer(job.model(), reportSetup(job, store), options));
    if (!error.isEmpty()) {
        err << "slabrook: " << error << u'\n';
        return 1;
    }
    if (!read.ok()) {
        sayReadInPart(read, err);
        return 1;
    }
    return 0;
}

int printJob(const QString &jobFile, const QString &printerName, const settings::SettingsStore &store, QTextStream &err)
{
    jobdocument::JobDocument job;
    jobdocument::ReadOutcome read;
    if (!openJob(job, jobFile, store, err, read))
        return 1;
    printing::CurrentPrinter printer = storedPrinter(store);
    if (!printerName.isEmpty() && printer.queueName != printerName) {
        printer = printing::CurrentPrinter();
        printer.queueName = printerName;
    }
    const printing::PrinterCheck check = printing::checkPrinter(printer);
    if (check.outcome != printing::PrinterCheck::Outcome::Ready) {
        err << "slabrook: " << check.message() << u'\n';
        return 1;
    }
    printer.queueName = check.printer;
    printing::PrintOptions options;
    options.LoadPrintOptions(store);
    const std::unique_ptr<printing::CupsPrintSurface> surface =
        printing::openPrinterSurface(printer, estimator::EstimateReportTitle(job.fileName()));
    if (!estimator::estimateRenderer(job.model(), reportSetup(job, store), options)(*surface)) {
        err << "slabrook: " << surface->lastError() << u'\n';
        return 1;
    }
    if (!surface->warning().isEmpty())
        err << "slabrook: " << surface->warning() << u'\n';
    if (!read.ok()) {
        sayReadInPart(read, err);
        return 1;
    }
    return 0;
}

} // namespace app
