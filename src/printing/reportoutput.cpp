// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportoutput.h"

#include <QCoreApplication>

#include "cupsprintsurface.h"
#include "pdfexport.h"
#include "previewdocument.h"
#include "printercheck.h"
#include "printerbinding.h"
#include "printpreviewdialog.h"

namespace printing {

using platform::Prompts;

namespace {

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

CurrentPrinter &ReportOutput::printer()
{
    if (!m_recalled) {
        m_recalled = true;
        m_binding.recallPrinterChoice(m_section, m_printer);
    }
    return m_printer;
}

bool ReportOutput::showPrinterSetup()
{
    printer(); // a recall after the dialog must not be undone by a first recall later
    if (!m_binding.showPrinterSetup(m_section))
        return false;
    m_binding.recallPrinterChoice(m_section, m_printer);
    return true;
}

bool ReportOutput::choosePrinter(QWidget *owner, const QString &title, const RenderReport &render,
                                 const Prompts::FileDialog &pdfDialog)
{
    for (bool setupShown = false;;) {
        const PrinterCheck check = checkPrinter(printer());
        m_wasPrinterAvailable = check.outcome != PrinterCheck::Outcome::NoPrinter;
        switch (check.outcome) {
        case PrinterCheck::Outcome::Ready:
            return true;
        case PrinterCheck::Outcome::NoPrinter: {
            QString text = QCoreApplication::translate("printing::ReportOutput", "No printer could be found!\nPlease "
                                                                                 "install a printer to continue.");
            if (!check.reason.isEmpty())
                text += u"\n\n" + check.reason;
            text += QCoreApplication::translate("printing::ReportOutput", "\n\nSave the report as a PDF file instead?");
            if (m_prompts.ask(owner, QCoreApplication::translate("printing::ReportOutput", "No printer could be found!"), text, Prompts::Buttons::YesNo,
                              Prompts::Answer::Yes, Prompts::Icon::Warning)
                == Prompts::Answer::Yes)
                exportPdf(owner, title, render, pdfDialog);
            return false;
        }
        case PrinterCheck::Outcome::NoDefaultPrinter:
            // Printers, but none to go to: the user chooses one, then the check runs again.
            if (!setupShown) {
                setupShown = true;
                if (showPrinterSetup())
                    continue;
            }
            break;
        case PrinterCheck::Outcome::PrinterGone:
            break;
        }
        m_prompts.tell(owner, printTitle(), check.message(), Prompts::Icon::Warning);
        return false;
    }
}

bool ReportOutput::print(QWidget *owner, const QString &title, const RenderReport &render,
                         const Prompts::FileDialog &pdfDialog)
{
    if (!choosePrinter(owner, title, render, pdfDialog))
        return false;
    const platform::BusyPointer busy(m_prompts);
    const std::unique_ptr<CupsPrintSurface> surface = openPrinterSurface(m_printer, title);
    if (!render(*surface)) {
        const QString error = surface->lastError();
        m_prompts.tell(owner, printTitle(), error.isEmpty() ? QCoreApplication::translate("printing::ReportOutput", "The report could not be printed.") : error,
                       Prompts::Icon::Critical);
        return false;
    }
    if (!surface->warning().isEmpty())
        m_prompts.tell(owner, printTitle(), surface->warning(), Prompts::Icon::Information);
    return true;
}

void ReportOutput::preview(QWidget *owner, const QString &title, const RenderReport &render,
                           const Prompts::FileDialog &pdfDialog)
{
    std::unique_ptr<PreviewDocument> document;
    {
        const platform::BusyPointer busy(m_prompts);
        document = PreviewDocument::record(pageSetupFor(printer()), render);
    }
    PrintPreviewDialog dialog(std::move(document), title, owner);
    QObject::connect(&dialog, &PrintPreviewDialog::printRequested, &dialog, [&] {
        if (print(&dialog, title, render, pdfDialog))
            dialog.accept();
    });
    QObject::connect(&dialog, &PrintPreviewDialog::exportPdfRequested, &dialog,
                     [&] { exportPdf(&dialog, title, render, pdfDialog); });
    dialog.exec();
}

bool ReportOutput::exportPdf(QWidget *owner, const QString &title, const RenderReport &render,
                             const Prompts::FileDialog &pdfDialog)
{
    const QString path = m_prompts.saveFileName(owner, pdfDialog);
    if (path.isEmpty())
        return false;
    QString error = m_exportRefusal ? m_exportRefusal(path) : QString();
    if (error.isEmpty()) {
        const platform::BusyPointer busy(m_prompts);
        error = printing::exportPdf(path, title, pageSetupFor(printer()), render);
    }
    if (!error.isEmpty())
        m_prompts.tell(owner, QCoreApplication::translate("printing::ReportOutput", "Export PDF"), error, Prompts::Icon::Critical);
    return error.isEmpty();
}

} // namespace printing
