// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace printersetup {

class PrinterService;
class frmPrinterSetup;
}

namespace platform {
class Prompts;
}

namespace printersetup {

// The library's component: shows the printer setup dialog for a caller's settings file and
// section, and recalls the choice stored there. Created for one call and released after it.
class clsPrinterSetup
{
public:
    clsPrinterSetup(PrinterService &service, platform::Prompts &prompts);
    virtual ~clsPrinterSetup();
    clsPrinterSetup(const clsPrinterSetup &) = delete;
    clsPrinterSetup &operator=(const clsPrinterSetup &) = delete;

    // "qtrnpsd", a tab, and the library's version.
    static QString PlugNameVersion();

    // True when the user confirmed a choice with OK.
    bool ShowPrinterSelectDialog(QString sSecName, QString sIniFilePathName);

    // The stored printer's position in the system's printer list, or -1 when none is installed
    // under the stored name. Outputs are written only when the printer is found, and an output
    // whose stored text is not a number keeps the caller's value.
    qint16 RecallProgramPrinter(qint16 &l_Printer_Index, qint32 &l_Printer_Bin, qint32 &l_Printer_Paper,
                                qint16 &l_Printer_ColorMode, qint16 &l_Printer_Copies,
                                qint32 &l_Printer_Orientation, qint32 &l_Printer_Duplex,
                                qint32 &l_Printer_PrintQuality, QString sSecName, QString sIniFilePathName);

protected:
    // Shows the dialog modally; tests replace this to answer it.
    virtual void runDialog(frmPrinterSetup &dialog);

private:
    PrinterService &m_service;
    platform::Prompts &m_prompts;
    frmPrinterSetup *m_dialog = nullptr; // while ShowPrinterSelectDialog runs
};

} // namespace printersetup
