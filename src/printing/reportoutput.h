// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "currentprinter.h"
#include "pagesetup.h"
#include "reportrender.h"

#include "platform/prompts.h"

#include <QString>

#include <functional>

class QWidget;

namespace printing {

class PrinterBinding;
struct PrinterCheck;

// Where a window's reports go: the printer, the preview and PDF files, with what the user is
// told on the way. The print service is asked when the user prints, never before, and never for
// the preview or a PDF: they are laid out on the stored choice's paper and orientation.
class ReportOutput
{
public:
    // `binding` and `printer` are the program's and must outlive this.
    ReportOutput(const PrinterBinding &binding, QString printerSection, CurrentPrinter &printer,
                 platform::Prompts &prompts);

    // The printer the last print went to, or the stored choice as far as it is known without one.
    CurrentPrinter &printer() { return m_printer; }

    // Prints the report on the stored choice. No print service or no printer offers the PDF file
    // instead (`pdfDialog` asks where); printers but none chosen or set as the default opens
    // Printer Setup; a stored printer that is gone asks whether to choose another or use the
    // default; a job the print service refuses is reported with the printer's name and the
    // reason; what the printer could not do of the stored choice is told after the job went.
    // True when the job was sent.
    bool print(QWidget *owner, const QString &title, const RenderReport &render,
               const platform::Prompts::FileDialog &pdfDialog);
    // The preview, drawn by the same render; its Print and Export PDF buttons do what the menu does.
    void preview(QWidget *owner, const QString &title, const RenderReport &render,
                 const platform::Prompts::FileDialog &pdfDialog);
    // Why a PDF may not be written to a chosen path (it is the file the report is made from);
    // empty when it may. Asked by every export before anything is written.
    void setExportRefusal(std::function<QString(const QString &path)> refusal) { m_exportRefusal = std::move(refusal); }
    // Asks for a file, then writes the report there as PDF; says why when it could not.
    bool exportPdf(QWidget *owner, const QString &title, const RenderReport &render,
                   const platform::Prompts::FileDialog &pdfDialog);
    // Printer Setup; true when the user confirmed a printer.
    bool showPrinterSetup();

    // Whether the print service listed a printer when it was last asked.
    bool wasPrinterAvailable() const { return m_wasPrinterAvailable; }

private:
    // The page of the stored choice, asking no print service.
    PageSetup storedPage();
    // Where the job goes, after whatever the user was asked; nullopt when it goes nowhere.
    std::optional<PrinterCheck> choosePrinter(QWidget *owner, const QString &title, const RenderReport &render,
                                              const platform::Prompts::FileDialog &pdfDialog);
    void offerPdf(QWidget *owner, const QString &caption, const QString &why, const QString &title,
                  const RenderReport &render, const platform::Prompts::FileDialog &pdfDialog);

    const PrinterBinding &m_binding;
    QString m_section;
    CurrentPrinter &m_printer;
    platform::Prompts &m_prompts;
    std::function<QString(const QString &path)> m_exportRefusal;
    bool m_wasPrinterAvailable = false;
    // A stored printer that is gone, for which the user chose the default printer this session.
    QString m_goneUseDefault;
};

} // namespace printing
