// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printercheck.h"

#include <QCoreApplication>

#include "currentprinter.h"

#include "platform/cups/cupsprinters.h"

namespace printing {

QString PrinterCheck::message() const
{
    switch (outcome) {
    case Outcome::Ready:
        return {};
    case Outcome::NoPrinter:
        if (reason.isEmpty())
            return QCoreApplication::translate("printing::PrinterCheck", "No printer could be found!");
        return QCoreApplication::translate("printing::PrinterCheck", "No printer could be found! The print service "
                                                                     "did not answer: %1")
            .arg(reason);
    case Outcome::NoDefaultPrinter:
        return QCoreApplication::translate("printing::PrinterCheck", "No default printer is set. Choose a printer in "
                                                                     "Printer Setup.");
    case Outcome::PrinterGone:
        return QCoreApplication::translate("printing::PrinterCheck", "The printer %1 is no longer installed. Choose "
                                                                     "another printer in Printer Setup.")
            .arg(printer);
    }
    return {};
}

PrinterCheck checkPrinter(const CurrentPrinter &printer)
{
    namespace cups = platform::cups;
    using Outcome = PrinterCheck::Outcome;

    // The common case costs one request. A chosen queue is asked for by name, not looked up as a
    // destination, which would have libcups search the network for a printer of that name.
    const QString chosen = printer.queueName;
    if (chosen.isEmpty()) {
        if (const QString fallback = cups::defaultPrinterName(); !fallback.isEmpty())
            return {Outcome::Ready, fallback, {}};
    } else if (cups::queueState(chosen)) {
        return {Outcome::Ready, chosen, {}};
    }

    const auto installed = cups::installedPrinters();
    if (!installed)
        return {Outcome::NoPrinter, {}, cups::lastError()};
    if (installed->isEmpty())
        return {Outcome::NoPrinter, {}, {}};
    if (chosen.isEmpty())
        return {Outcome::NoDefaultPrinter, {}, {}};
    return {Outcome::PrinterGone, chosen, {}};
}

} // namespace printing
