// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printercheck.h"

#include "platform/cups/printserver.h"

#include <QCoreApplication>

#include <algorithm>

namespace printing {

// NoService passes on the service's own reason as it stands; the other outcomes build a translated
// sentence, and any value outside the enumeration gives an empty message.
QString PrinterCheck::message() const
{
    switch (outcome) {
    case Outcome::Ready:
        return {};
    case Outcome::NoService:
        return reason;
    case Outcome::NoPrinter:
        return QCoreApplication::translate("printing::PrinterCheck", "No printer could be found!");
    case Outcome::NoDefaultPrinter:
        return QCoreApplication::translate("printing::PrinterCheck", "No default printer is set. Choose a printer in "
                                                                     "Printer Setup.");
    case Outcome::PrinterGone:
        return QCoreApplication::translate("printing::PrinterCheck", "The printer %1 chosen in Printer Setup is no "
                                                                     "longer installed.")
            .arg(printerName);
    case Outcome::UnknownPrinter:
        return QCoreApplication::translate("printing::PrinterCheck", "There is no printer named %1. The printers "
                                                                     "installed are: %2.")
            .arg(printerName, installed.join(QStringLiteral(", ")));
    }
    return {};
}

// A printer named for this print wins over the stored choice, which wins over the system default;
// each branch returns at once, and only stored choices that end unusable fall through to
// PrinterGone at the end.
PrinterCheck checkPrinter(const RecalledChoice &stored, const QString &named, platform::cups::PrintServer &server)
{
    using Outcome = PrinterCheck::Outcome;
    PrinterCheck check;
    // Shared by every path where the service gave no answer: the service's reported problem when
    // it has one, else a general sentence, returned as a copy of check.
    auto noService = [&check, &server] {
        check.outcome = Outcome::NoService;
        check.reason = server.problem() ? server.problem().message()
                                        : QCoreApplication::translate("printing::PrinterCheck",
                                                                      "The print service did not answer.");
        return check;
    };

    const auto printers = server.printers();
    // A null list means the service could not be asked; an empty one leaves the default outcome
    // NoPrinter.
    if (!printers)
        return noService();
    if (printers->isEmpty())
        return check; // NoPrinter
    auto installed = [&printers](const QString &name) {
        return std::any_of(printers->cbegin(), printers->cend(), [&name](const auto &p) { return p.name == name; });
    };

    if (!named.isEmpty()) {
        check.printerName = named;
        // An unknown name comes back with every installed printer's name, for the message to list.
        if (!installed(named)) {
            check.outcome = Outcome::UnknownPrinter;
            for (const auto &printer : *printers)
                check.installed.append(printer.name);
            return check;
        }
        // The stored choice's settings go with it only to the printer they were made for.
        if (stored.status == RecalledChoice::Status::Found && stored.storedPrinter == named) {
            check.printer = stored.printer;
            check.notApplied = partsReplaced(stored.replaced);
        }
        // The named queue is set even when the stored settings did not go with it, so the job then
        // carries a default CurrentPrinter apart from its queue.
        check.printer.queueName = named;
        check.outcome = Outcome::Ready;
        return check;
    }

    switch (stored.status) {
    case RecalledChoice::Status::Found:
        if (!installed(stored.storedPrinter))
            break; // removed since the recall: gone all the same
        check.outcome = Outcome::Ready;
        check.printer = stored.printer;
        check.printerName = stored.storedPrinter;
        check.notApplied = partsReplaced(stored.replaced);
        return check;
    case RecalledChoice::Status::NoService:
        return noService();
    case RecalledChoice::Status::PrinterGone:
        break;
    case RecalledChoice::Status::None:
    // With no usable stored printer the system default is taken: no answer from the service gives
    // NoService, an empty name NoDefaultPrinter.
    case RecalledChoice::Status::Unchecked: {
        const auto fallback = server.defaultPrinterName();
        if (!fallback)
            return noService();
        if (fallback->isEmpty()) {
            check.outcome = Outcome::NoDefaultPrinter;
            return check;
        }
        check.outcome = Outcome::Ready;
        check.printer = stored.printer; // the stored paper and orientation, when any
        check.printer.queueName = *fallback;
        check.printerName = *fallback;
        return check;
    }
    }
    // Reached for PrinterGone and for a Found printer removed since the recall.
    check.outcome = Outcome::PrinterGone;
    check.printerName = stored.storedPrinter;
    return check;
}

} // namespace printing
