// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace printing {

struct CurrentPrinter;

// Where a print would go, asked of the print server when the user prints.
struct PrinterCheck
{
    enum class Outcome {
        Ready,            // `printer` names the queue the job goes to
        NoPrinter,        // the server lists no printer, or could not be asked (`reason` says why)
        NoDefaultPrinter, // printers, but no system default and none chosen: a choice is needed
        PrinterGone,      // the chosen queue (`printer`) is no longer installed
    };

    Outcome outcome = Outcome::NoPrinter;
    QString printer;
    QString reason; // the print server's own words when it could not be asked
    // A sentence for the user naming the printer and what is wrong; empty when ready.
    QString message() const;
};

// Asks the print server (the local one CUPS is set to, no network search) about `printer`'s
// queue, or the default queue when it names none. A few requests; call it on each print.
PrinterCheck checkPrinter(const CurrentPrinter &printer);

} // namespace printing
