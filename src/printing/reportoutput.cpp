// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportoutput.h"

#include "cupsprintsurface.h"
#include "pdfexport.h"
#include "previewrecording.h"
#include "printerbinding.h"
#include "printercheck.h"
#include "printpreviewdialog.h"
#include "reportprogress.h"

#include "platform/cups/printserver.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace printing {

using platform::Prompts;

namespace {

// Caption shared by the print dialogs and messages below.
QString printTitle()
{
    return QCoreApplication::translate("printing::ReportOutput", "Print");
}

} // namespace

ReportOutput::ReportOutput(const PrinterBinding &binding, QString printerSection, CurrentPrinter &printer,
                           Prompts &prompts)
    : m_binding(binding), m_section(std::move(printerSection)), m_printer(printer), m_prompts(prompts)
{
}

PageSetup ReportOutput::storedPage()
{
    // Passes false here and true in choosePrinter; the header requires that this path ask no print
    // service.
    const RecalledChoice stored = m_binding.recall(m_section, false);
    return pageSetupOf(stored.printer);
}

bool ReportOutput::showPrinterSetup()
{
    return m_binding.showPrinterSetup(m_section);
}

// Yes is the default answer; the export's own result and messages are left to exportPdf.
void ReportOutput::offerPdf(QWidget *owner, const QString &caption, const QString &why, const QString &title,
                            const RenderReport &render, const Prompts::FileDialog &pdfDialog)
{
    const QString text = why + QCoreApplication::translate("printing::ReportOutput",
                                                           "\n\nSave the report as a PDF file instead?");
    if (m_prompts.ask(owner, caption, text, Prompts::Buttons::YesNo, Prompts::Answer::Yes, Prompts::Icon::Warning)
        == Prompts::Answer::Yes)
        exportPdf(owner, title, render, pdfDialog);
}

// Each pass builds a fresh PrintServer and checks again, so a change made in Printer Setup or a
// choice of the default printer is read back. Because setupShown allows Printer Setup at most once
// per call, the loop ends.
std::optional<PrinterCheck> ReportOutput::choosePrinter(QWidget *owner, const QString &title,
                                                        const RenderReport &render, const Prompts::FileDialog &pdfDialog)
{
    for (bool setupShown = false;;) {
        platform::cups::PrintServer server;
        // The service is asked once for the list before the library asks about the stored printer,
        // so a silent one costs the user one wait, not one for each.
        const auto listed = server.printers();
        RecalledChoice stored;
        // With no printers listed, the stored choice stays default-constructed and checkPrinter
        // judges from the server alone.
        if (listed && !listed->isEmpty())
            stored = m_binding.recall(m_section, true);
        // The user already chose the default printer for this missing printer, so it is checked as
        // unchecked and falls to the default instead of asking again; m_goneUseDefault lasts as
        // long as this object.
        if (stored.status == RecalledChoice::Status::PrinterGone && stored.storedPrinter == m_goneUseDefault)
            stored.status = RecalledChoice::Status::Unchecked; // as the user chose: the default printer
        const PrinterCheck check = checkPrinter(stored, QString(), server);
        // Only NoPrinter and NoService count as unavailable; a missing default or a gone printer
        // still means printers were listed.
        m_wasPrinterAvailable = check.outcome != PrinterCheck::Outcome::NoPrinter
            && check.outcome != PrinterCheck::Outcome::NoService;
        switch (check.outcome) {
        case PrinterCheck::Outcome::Ready:
            return check;
        case PrinterCheck::Outcome::NoService:
            // Printers there may be: it is the service that is not there to ask.
            offerPdf(owner, printTitle(), check.message(), title, render, pdfDialog);
            return std::nullopt;
        case PrinterCheck::Outcome::NoPrinter:
            offerPdf(owner, QCoreApplication::translate("printing::ReportOutput", "No printer could be found!"),
                     QCoreApplication::translate("printing::ReportOutput",
                                                 "No printer could be found!\nPlease install a printer to continue."),
                     title, render, pdfDialog);
            return std::nullopt;
        case PrinterCheck::Outcome::NoDefaultPrinter:
            // Printers, but none to go to: the user chooses one, then the check runs again.
            if (!setupShown) {
                setupShown = true;
                if (showPrinterSetup())
                    continue;
            }
            // Reached on the second pass, or when the user cancelled Printer Setup.
            m_prompts.tell(owner, printTitle(), check.message(), Prompts::Icon::Warning);
            return std::nullopt;
        // Buttons are Setup (0), then Use Default (1) only when the server names a non-empty
        // default, then Cancel. With a default there are three and answer 1 means Use Default;
        // without one there are two and answer 1 means Cancel, hence the size check.
        case PrinterCheck::Outcome::PrinterGone: {
            const auto fallback = server.defaultPrinterName();
            QStringList buttons{QCoreApplication::translate("printing::ReportOutput", "Printer &Setup...")};
            QString text = check.message();
            if (fallback && !fallback->isEmpty()) {
                buttons << QCoreApplication::translate("printing::ReportOutput", "Use &Default Printer");
                text += QCoreApplication::translate("printing::ReportOutput",
                                                    "\n\nChoose another printer in Printer Setup, or print on "
                                                    "the default printer, %1?")
                            .arg(*fallback);
            } else {
                text += QCoreApplication::translate("printing::ReportOutput",
                                                    "\n\nChoose another printer in Printer Setup?");
            }
            buttons << QCoreApplication::translate("printing::ReportOutput", "Cancel");
            const int answer = m_prompts.choose(owner, printTitle(), text, buttons, 0, Prompts::Icon::Warning);
            // Setup is offered once; choosing it again after it was shown falls through to cancel.
            if (answer == 0 && !setupShown) {
                setupShown = true;
                if (showPrinterSetup())
                    continue;
                return std::nullopt;
            }
            if (answer == 1 && buttons.size() == 3) {
                m_goneUseDefault = check.printerName;
                continue;
            }
            return std::nullopt;
        }
        case PrinterCheck::Outcome::UnknownPrinter:
            m_prompts.tell(owner, printTitle(), check.message(), Prompts::Icon::Warning);
            return std::nullopt;
        }
        // Not reached for any listed outcome; it ends the loop if the enum ever holds another
        // value.
        return std::nullopt;
    }
}

bool ReportOutput::print(QWidget *owner, const QString &title, const RenderReport &render,
                         const Prompts::FileDialog &pdfDialog)
{
    std::optional<PrinterCheck> target;
    {
        // The busy pointer lasts only while the printer is found and is gone before any progress
        // dialog appears.
        const platform::BusyPointer busy(m_prompts);
        target = choosePrinter(owner, title, render, pdfDialog);
    }
    if (!target)
        return false;
    // Set before the job is drawn, so printer() reports where this job went.
    m_printer = target->printer;
    platform::cups::PrintServer server;
    QString error;
    QStringList notes;
    bool cancelled = false;
    {
        ReportProgress progress(owner, QCoreApplication::translate("printing::ReportOutput", "Printing %1...").arg(title));
        CupsPrintSurface surface(m_printer, title, server);
        surface.setProgress(progress.progress());
        const bool sent = render(surface);
        // Cancellation is checked first, so a render that stopped because the user cancelled is
        // not reported as a failure.
        if (surface.wasCancelled()) {
            cancelled = true;
        } else if (!sent) {
            error = surface.lastError().isEmpty()
                ? QCoreApplication::translate("printing::ReportOutput", "The report could not be printed.")
                : surface.lastError();
        } else {
            // Lists what neither the printer check nor the surface could apply, both sets joined.
            if (const QString skipped = notAppliedMessage(target->printerName, target->notApplied + surface.notApplied());
                !skipped.isEmpty())
                notes << skipped;
            if (!surface.warning().isEmpty())
                notes << surface.warning();
        }
    }
    if (cancelled) {
        m_prompts.tell(owner, printTitle(),
                       QCoreApplication::translate("printing::ReportOutput",
                                                   "Printing was cancelled: nothing was sent to the printer."),
                       Prompts::Icon::Information);
        return false;
    }
    if (!error.isEmpty()) {
        m_prompts.tell(owner, printTitle(), error, Prompts::Icon::Critical);
        return false;
    }
    if (!notes.isEmpty())
        m_prompts.tell(owner, printTitle(), notes.join(QStringLiteral("\n\n")), Prompts::Icon::Information);
    return true;
}

void ReportOutput::preview(QWidget *owner, const QString &title, const RenderReport &render,
                           const Prompts::FileDialog &pdfDialog)
{
    // Print and Export PDF draw the report afresh, so they work while the preview is still recorded.
    const auto dialog = recordPreview(owner, title, storedPage(), render, [&](PrintPreviewDialog &shown) {
        QObject::connect(&shown, &PrintPreviewDialog::printRequested, &shown,
                         [this, window = &shown, &title, &render, &pdfDialog] {
                             // A successful print closes the preview; a failed or cancelled one
                             // leaves it open.
                             if (print(window, title, render, pdfDialog))
                                 window->accept();
                         });
        QObject::connect(&shown, &PrintPreviewDialog::exportPdfRequested, &shown,
                         [this, window = &shown, &title, &render, &pdfDialog] {
                             exportPdf(window, title, render, pdfDialog);
                         });
    });
    if (dialog)
        dialog->exec();
}

bool ReportOutput::exportPdf(QWidget *owner, const QString &title, const RenderReport &render,
                             const Prompts::FileDialog &pdfDialog)
{
    const QString path = m_prompts.saveFileName(owner, pdfDialog);
    // An empty path means the user cancelled the file dialog: false, with no message.
    if (path.isEmpty())
        return false;
    // The refusal is asked before the progress dialog is built or anything is written.
    QString error = m_exportRefusal ? m_exportRefusal(path) : QString();
    bool cancelled = false;
    if (error.isEmpty()) {
        ReportProgress progress(owner, QCoreApplication::translate("printing::ReportOutput", "Writing %1...")
                                           .arg(QFileInfo(path).fileName()));
        error = printing::exportPdf(path, title, storedPage(), render, progress.progress(), &cancelled);
    }
    // A cancelled export also leaves an error text, shown as information rather than as a failure.
    if (!error.isEmpty())
        m_prompts.tell(owner, QCoreApplication::translate("printing::ReportOutput", "Export PDF"), error,
                       cancelled ? Prompts::Icon::Information : Prompts::Icon::Critical);
    return error.isEmpty();
}

} // namespace printing
