// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourownprinting.h"

#include <QCoreApplication>

#include "printing/printoptionsdialog.h"
#include "printing/printoptions.h"
#include "printing/reportoutput.h"
#include "settings/settingsstore.h"

namespace mixyourown {

// Builds the window's print services as lambdas that hold the output, the options and the store by
// reference, so all three must outlive the returned object; the PDF dialog is captured by value in
// each lambda that needs it.
MixYourOwnPrinting programPrinting(printing::ReportOutput &output, printing::PrintOptions &options,
                                   const settings::SettingsStore &store)
{
    // Mixture reports go to PDF files in the Mixes folder.
    const platform::Prompts::FileDialog pdfDialog{QCoreApplication::translate("mixyourown", "Export PDF"), store.mixesFolder(),
                                                  //: The file name an export of the mixtures proposes
                                                  QCoreApplication::translate("mixyourown", "Mix Your Own.pdf"),
                                                  QCoreApplication::translate("mixyourown", "PDF Files (*.pdf)"), QStringLiteral("pdf")};
    MixYourOwnPrinting services;
    // The options are shown for the table under "lvwMx", the object name the window gives its
    // mixture table.
    services.showPrintOptions = [&options, &store](QWidget *owner, const QAbstractItemModel &table) {
        printing::showPrintOptions(table, QStringLiteral("lvwMx"), owner, options, store);
    };
    services.showPrinterSetup = [&output](QWidget *) { return output.showPrinterSetup(); };
    // Size and grid are read from the options at each call, so a change made in Print Options
    // reaches the next report.
    services.printFontSize = [&options] { return options.size; };
    services.printGrid = [&options] { return options.showGrid(); };
    // With print set, the window's Print command takes this path and skips its own printer check.
    services.print = [&output, pdfDialog](QWidget *owner, const QString &title, const printing::RenderReport &render) {
        return output.print(owner, title, render, pdfDialog);
    };
    services.preview = [&output, pdfDialog](QWidget *owner, const QString &title, const printing::RenderReport &render) {
        output.preview(owner, title, render, pdfDialog);
        // Success is reported whatever the preview did.
        return true;
    };
    services.exportPdf = [&output, pdfDialog](QWidget *owner, const QString &title,
                                              const printing::RenderReport &render) {
        return output.exportPdf(owner, title, render, pdfDialog);
    };
    return services;
}

} // namespace mixyourown
