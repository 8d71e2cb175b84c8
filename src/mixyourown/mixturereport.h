// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace printing {
class PrintSurface;
}

namespace mixyourown {

class MixtureModel;

inline QString mixtureReportTitle()
{
    return QCoreApplication::translate("mixyourown", "Mix Your Own - Concrete Estimate Report");
}

// The mixture table as the window shows it, and the print options that shape its report.
struct MixtureReport
{
    const MixtureModel *model = nullptr;
    QString iniFile;          // where the column switches "lvwMx_ColumnN" of section "Print" are
    int fontSize = 6;
    bool showGrid = true;
    QList<int> columnWidths;  // on screen, in pixels
    double pixelsPerInch = 96;
};

// The print options' font size and grid as stored: a size outside 5 to 10 is 6, any
// non-zero grid value draws the rules.
int printFontSizeFromText(QStringView text);
bool printGridFromText(QStringView text);

// Prints the table on the surface, keeping the surface's orientation; true when the document
// was delivered.
bool printMixtureReport(const MixtureReport &report, printing::PrintSurface &surface);

} // namespace mixyourown
