// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "choicenotes.h"
#include "currentprinter.h"
#include "printerbinding.h"

#include <QStringList>

namespace platform::cups {
class PrintServer;
}

namespace printing {

// Where a print goes, worked out with the print service when the user prints.
struct PrinterCheck
{
    enum class Outcome {
        Ready,            // `printer` is what the job goes to, its queue named
        NoService,        // the print service gave no answer (`reason` says which)
        NoPrinter,        // the service lists no printer
        NoDefaultPrinter, // printers, but no system default and none chosen: a choice is needed
        PrinterGone,      // the printer chosen in Printer Setup (`printerName`) is no longer installed
        UnknownPrinter,   // the printer named for this print (`printerName`) is not installed
    };

    Outcome outcome = Outcome::NoPrinter;
    CurrentPrinter printer;
    QString printerName; // the queue a Ready print goes to, or the one that is not there
    QString reason;      // the print service's problem, for NoService
    QStringList installed; // the installed printers, for UnknownPrinter
    // Ready: what of the stored choice the printer could not do.
    QList<ChoicePart> notApplied;

    // A sentence for the user naming the printer and what is wrong; empty when ready.
    QString message() const;
};

// Asks the print service where the job goes: the printer `named` for this print (the command
// line's --printer, or the default printer the user picked for a gone one) when given, else the
// stored choice, else the system's default printer. Each question has the service's deadline.
PrinterCheck checkPrinter(const RecalledChoice &stored, const QString &named, platform::cups::PrintServer &server);

} // namespace printing
