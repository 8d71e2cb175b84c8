// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currentprinter.h"

#include "printerservice.h"

namespace printersetup {
namespace {

QString g_currentPrinter; // empty: the system's default printer

} // namespace

QString libraryCurrentPrinter(PrinterService &service)
{
    return g_currentPrinter.isEmpty() ? service.defaultPrinterName() : g_currentPrinter;
}

void setLibraryCurrentPrinter(const QString &printer)
{
    g_currentPrinter = printer;
}

void resetLibraryCurrentPrinter()
{
    g_currentPrinter.clear();
}

} // namespace printersetup
