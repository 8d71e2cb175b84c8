// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/cups/capabilities.h"
#include "platform/cups/printserver.h"

#include <memory>
#include <optional>

class QWidget;

namespace printersetup {

using platform::cups::Capabilities;
using platform::cups::Printer;
using platform::cups::ServiceProblem;

// What the library asks the printing service. The real one talks to CUPS; tests give printers
// of their own making.
class PrinterService
{
public:
    virtual ~PrinterService() = default;

    // The installed printers in the system's order; nullopt when the list cannot be read.
    virtual std::optional<QList<Printer>> printers() = 0;
    // Empty when there is none or it cannot be asked.
    virtual QString defaultPrinterName() = 0;
    // nullopt when the printer cannot be asked.
    virtual std::optional<Capabilities> capabilities(const QString &printer) = 0;
    // 0 when it cannot be asked.
    virtual int maxCopies(const QString &printer) = 0;
    // The printer's own properties window, modal over `owner`; true when it was shown.
    virtual bool showProperties(const QString &printer, QWidget *owner) = 0;
    // Why the service gave no answer, once it did not; after that it is not asked again.
    virtual ServiceProblem problem() const = 0;
};

// The CUPS service. It keeps what it read about each printer for its own lifetime (one dialog,
// one recall), so that one showing asks the scheduler once per printer.
std::unique_ptr<PrinterService> makeCupsPrinterService();

} // namespace printersetup
