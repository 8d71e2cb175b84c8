// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "currentprinter.h"

#include <QString>

namespace printing {

// Whether the print service lists at least one printer; false as well when it cannot be asked.
bool printerIsInstalled();

// The printer setup library as the program loads it: from the program's own library folder
// (<program folder>/../lib), by absolute path, and from nowhere else.
QString printerSetupLibraryPath(const QString &programFolder);

// The stored printer choice as the program applies it.
struct RecalledChoice
{
    enum class Status {
        None,        // nothing is stored, or the library cannot be used
        Found,       // the stored printer is installed
        PrinterGone, // no installed printer has the stored name
        NoService,   // the print service gave no answer to the library
        Unchecked,   // the print service was not asked
    };
    Status status = Status::None;
    QString storedPrinter; // the stored printer's name, unless None
    // Found: the stored printer with what it can do of the choice. Otherwise no printer (the
    // system's default) with the stored paper, orientation and copies, which are known without one.
    CurrentPrinter printer;
    unsigned replaced = 0; // the library's QTRNPSD_REPLACED_* bits: what the printer could not do
};

// The program's side of the printer setup library: each call loads the library's component by
// name, calls one member and releases it. Without the library Printer Setup does nothing and
// reports print on the system's default printer.
class PrinterBinding
{
public:
    // `programFolder`: the folder of the running program, whose ../lib holds the library.
    PrinterBinding(QString programIniFile, QString programFolder);

    // True when the user confirmed a choice; false also when the library cannot be used.
    bool showPrinterSetup(const QString &section) const;
    // The stored choice. Without `askService` the print service is not asked, so it never waits:
    // enough to lay out a page.
    RecalledChoice recall(const QString &section, bool askService) const;

private:
    QString m_programIniFile;
    QString m_libraryPath;
};

} // namespace printing
