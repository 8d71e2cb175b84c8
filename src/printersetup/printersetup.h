// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storedchoice.h"

#include "platform/cups/capabilities.h"
#include "platform/cups/printserver.h"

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

    // What a recall finds.
    struct Recall
    {
        enum class Status {
            Found,         // the stored printer is installed: `choice` is what it can do of the stored one
            NothingStored, // no printer name is stored
            PrinterGone,   // no installed printer has the stored name
            NoService,     // the print service gave no answer (`problem`): `choice` is as stored
            Unchecked,     // the print service was not asked: `choice` is as stored
        };
        Status status = Status::NothingStored;
        qint16 index = -1; // the printer's position in the system's list when found
        QString printerName;
        FittedChoice choice;
        // Outputs the old entry point leaves as the caller set them: values whose text is not a
        // number, and, for a printer that cannot be asked, values missing from the file.
        unsigned keepCallers = 0;
        platform::cups::OptionList jobOptions; // the CUPS job options that carry the choice out
        platform::cups::ServiceProblem problem;
    };
    // Reads the choice stored in the caller's section and, unless `askService` is false, brings
    // it to what the stored printer offers, which becomes the library's current printer.
    Recall recall(QString section, QString iniFile, bool askService = true);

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
