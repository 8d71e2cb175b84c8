// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobcommands.h"

#include "printing/estimatereport.h"
#include "jobdocument/jobdocument.h"
#include "jobdocument/jobexport.h"
#include "jobdocument/jobsummary.h"
#include "jobdocument/storedinputs.h"
#include "mixyourown/costmixture.h"

#include "platform/cups/printserver.h"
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

// The estimate as the window prints it: the job's figures and details, the stored letterhead.
printing::EstimateReportSetup reportSetup(const jobdocument::JobDocument &job, const settings::SettingsStore &store)
{
    return printing::estimateReportSetup(job.totals(), job.inputs(), job.costs(), job.fileName(), store,
                                         printing::estimateDetails(job.details()));
}

// A letterhead logo that could not be read is left out of the report, which is still made.
void tellLogoLeftOut(const printing::EstimateReportSetup &setup, QTextStream &err)
{
    if (const QString &error = setup.heading.logo.error; !error.isEmpty())
        err << "slabrook: " << error << u' '
            << QCoreApplication::translate("app", "The report was made without it.") << u'\n';
}

// The stored printer choice; without `askService` as far as it is known without the print service.
printing::RecalledChoice storedChoice(const settings::SettingsStore &store, bool askService)
{
    const printing::PrinterBinding binding(store.programIniFile(), QCoreApplication::applicationDirPath());
    return binding.recall(settings::ProgramSection, askService);
}

// Opens the job as the window would, runs `command` on it (it returns what went wrong, empty
// when nothing did) and turns the outcome into the exit code.
// With `wholeJobOnly`, a job read only in part is not worked on at all: a print of part of a job
// would go to paper as if it were the whole.
int withJob(const QString &jobFile, const settings::SettingsStore &store, QTextStream &err,
            const std::function<QString(jobdocument::JobDocument &)> &command, bool wholeJobOnly = false)
{
    jobdocument::JobDocument job;
    jobdocument::loadStoredInputs(job, store);
    job.setCostMixtures(mixyourown::storedCostMixtures(store));
    const jobdocument::ReadOutcome read = job.open(QFileInfo(jobFile).absoluteFilePath());
    if (read.status == jobdocument::ReadOutcome::Status::Unreadable) {
        err << "slabrook: " << read.error << u'\n';
        return 1;
    }
    if (wholeJobOnly && !read.ok()) {
        err << "slabrook: " << read.error << u'\n'
            << QCoreApplication::translate("app", "Nothing was printed: the job could be read only in part.") << u'\n';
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
        for (const auto &[box, text] : jobdocument::summaryLines(job.totals(), job.units().system))
            out << box << u'\t' << (text == overflow ? QStringLiteral("overflow") : text) << u'\n';
        out.flush();
        return QString();
    });
}

int printJobCosts(const QString &jobFile, const settings::SettingsStore &store, QTextStream &out, QTextStream &err)
{
    return withJob(jobFile, store, err, [&out](jobdocument::JobDocument &job) {
        for (const QString &line : estimator::costLines(job.costs(), job.units()))
            out << line << u'\n';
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
        const printing::EstimateReportSetup setup = reportSetup(job, store);
        const QString error = printing::exportPdf(pdfFile, printing::estimateReportTitle(job.fileName()),
                                                  printing::pageSetupOf(storedChoice(store, false).printer),
                                                  printing::estimateRenderer(job.model(), setup, options));
        if (error.isEmpty())
            tellLogoLeftOut(setup, err);
        return error;
    });
}

namespace {

// Where the job goes, or why it goes nowhere, in the command line's words.
QString printTarget(const printing::PrinterCheck &check)
{
    using Outcome = printing::PrinterCheck::Outcome;
    switch (check.outcome) {
    case Outcome::NoDefaultPrinter:
        return QCoreApplication::translate("app", "No default printer is set: name a printer with --printer NAME, "
                                                  "or choose one in the window's Printer Setup.");
    case Outcome::PrinterGone:
        return check.message()
            + QCoreApplication::translate("app", " Nothing was printed: name a printer with --printer NAME, or "
                                                 "choose another in the window's Printer Setup.");
    default:
        return check.message();
    }
}

} // namespace

int printJob(const QString &jobFile, const QString &printerName, const settings::SettingsStore &store, QTextStream &err)
{
    return withJob(
        jobFile, store, err,
        [&](jobdocument::JobDocument &job) {
            platform::cups::PrintServer server;
            // The list first: a silent print service then costs one wait, not one in the library too.
            const auto listed = server.printers();
            const printing::RecalledChoice stored =
                listed && !listed->isEmpty() ? storedChoice(store, true) : printing::RecalledChoice();
            const printing::PrinterCheck check = printing::checkPrinter(stored, printerName, server);
            if (check.outcome != printing::PrinterCheck::Outcome::Ready)
                return printTarget(check);
            printing::PrintOptions options;
            options.load(store);
            printing::CupsPrintSurface surface(check.printer, printing::estimateReportTitle(job.fileName()), server);
            const printing::EstimateReportSetup setup = reportSetup(job, store);
            if (!printing::estimateRenderer(job.model(), setup, options)(surface))
                return surface.lastError().isEmpty()
                    ? QCoreApplication::translate("app", "The report could not be printed.")
                    : surface.lastError();
            const QString skipped =
                printing::notAppliedMessage(check.printerName, check.notApplied + surface.notApplied());
            for (const QString &note : {skipped, surface.warning()}) {
                if (!note.isEmpty())
                    err << "slabrook: " << note << u'\n';
            }
            tellLogoLeftOut(setup, err);
            return QString();
        },
        true);
}

} // namespace app
