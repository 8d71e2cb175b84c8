// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace printing {

struct CurrentPrinter;

// Whether the print service lists at least one printer; false as well when the list cannot be read.
bool printerIsInstalled();

// The printer setup library as the program loads it: from the program's own library folder
// (<program folder>/../lib), by absolute path, and from nowhere else.
QString printerSetupLibraryPath(const QString &programFolder);

// The values a recall returns, in the widths and codes the library gives them.
struct RecalledPrinterChoice
{
    qint16 index = 0;
    qint32 bin = 0;
    qint32 paper = 0;
    qint16 colorMode = 0;
    qint16 copies = 0;
    qint32 orientation = 0;
    qint32 duplex = 0; // 0 no duplex setting, 1 off, 2 short edge, 3 long edge
    qint32 printQuality = 0;
};

// Makes `queue` the current printer with the recalled settings, as CUPS job options. A value
// the queue does not offer (an unknown source or resolution, an out-of-range code) is skipped.
void applyRecalledChoice(const RecalledPrinterChoice &choice, const QString &queue, CurrentPrinter &printer);

// The program's side of the printer setup library: each call loads the library's component by
// name, calls one member and releases it. Without the library Printer Setup does nothing and
// reports print on the current (at first the system's default) printer.
class PrinterBinding
{
public:
    // `programFolder`: the folder of the running program, whose ../lib holds the library.
    PrinterBinding(QString programIniFile, QString programFolder);

    // True when the user confirmed a choice; false also when the library cannot be used.
    bool showPrinterSetup(const QString &section) const;
    // Applies the stored choice to `printer`; leaves it unchanged when nothing is stored for an
    // installed printer or the library cannot be used.
    void recallPrinterChoice(const QString &section, CurrentPrinter &printer) const;

private:
    QString m_programIniFile;
    QString m_libraryPath;
};

} // namespace printing
