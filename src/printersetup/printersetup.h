// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace printersetup {

class PrinterService;
class PrinterSetupDialog;
}

namespace platform {
class Prompts;
}

namespace printersetup {

// The library's component: shows the printer setup dialog for a caller's settings file and
// section, and recalls the choice stored there. Created for one call and released after it.
class PrinterSetup
{
public:
    PrinterSetup(PrinterService &service, platform::Prompts &prompts);
    virtual ~PrinterSetup();
    PrinterSetup(const PrinterSetup &) = delete;
    PrinterSetup &operator=(const PrinterSetup &) = delete;

    // "qtrnpsd", a tab, and the library's version.
    static QString plugNameVersion();

    // True when the user confirmed a choice with OK.
    bool showPrinterSelectDialog(QString section, QString iniFile);

    // The stored printer's position in the system's printer list, or -1 when none is installed
    // under the stored name. Outputs are written only when the printer is found, and an output
    // whose stored text is not a number keeps the caller's value.
    qint16 recallProgramPrinter(qint16 &printerIndex, qint32 &paperBin, qint32 &paperSize,
                                qint16 &colorMode, qint16 &copies,
                                qint32 &orientation, qint32 &duplex,
                                qint32 &printQuality, QString section, QString iniFile);

protected:
    // Shows the dialog modally; tests replace this to answer it.
    virtual void runDialog(PrinterSetupDialog &dialog);

private:
    PrinterService &m_service;
    platform::Prompts &m_prompts;
};

} // namespace printersetup
