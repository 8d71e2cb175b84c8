// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace printersetup {

class PrinterService;

// The library's one current printer: the system's default printer until a recall or the
// dialog's OK makes another installed printer current. Lives as long as the library is loaded.
QString libraryCurrentPrinter(PrinterService &service);
void setLibraryCurrentPrinter(const QString &printer);
// Back to the system's default printer.
void resetLibraryCurrentPrinter();

} // namespace printersetup
