// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "currentprinter.h"
#include "reportrender.h"

#include "platform/prompts.h"

#include <QString>

#include <functional>

class QWidget;

namespace printing {

class PrinterBinding;

// Where a window's reports go: the printer, the preview and PDF files, with what the user is
// told on the way. The printer is asked about when the user prints, never before: the stored
// printer choice is recalled the first time a report needs the printer.
class ReportOutput
{
public:
    // `binding` and `printer` are the program's and must outlive this.
    ReportOutput(const PrinterBinding &binding, QString printerSection, CurrentPrinter &printer,
                 platform::Prompts &prompts);

    // The program's current printer, with the stored choice applied.
    CurrentPrinter &printer();

    // Prints the report. No printer at all offers the PDF file instead (`pdfDialog` asks where);
    // printers but none chosen or set as the default opens Printer Setup; a printer that is gone
    // or a job the print server refuses is reported with the printer's name and the reason.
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
    // Printer Setup; true when the user confirmed a printer, which then becomes the current one.
    bool showPrinterSetup();

    // Whether the print server listed a printer when it was last asked.
    bool wasPrinterAvailable() const { return m_wasPrinterAvailable; }

private:
    bool choosePrinter(QWidget *owner, const QString &title, const RenderReport &render,
                       const platform::Prompts::FileDialog &pdfDialog);

    const PrinterBinding &m_binding;
    QString m_section;
    CurrentPrinter &m_printer;
    platform::Prompts &m_prompts;
    std::function<QString(const QString &path)> m_exportRefusal;
    bool m_recalled = false;
    bool m_wasPrinterAvailable = false;
};

} // namespace printing
