// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixturereport.h"

#include "mixturemodel.h"
#include "printing/listreportprinter.h"
#include "printing/printoptions.h"
#include "printing/printsurface.h"
#include "platform/settinginteger.h"
#include "settings/settingsstore.h"

#include <QFileInfo>

namespace mixyourown {

int printFontSizeFromText(QStringView text)
{
    return int(platform::settingInteger(text, 5, 10).value_or(6));
}

bool printGridFromText(QStringView text)
{
    return platform::settingInt16(text).value_or(1) != 0;
}

bool printMixtureReport(const MixtureReport &report, printing::PrintSurface &surface)
{
    printing::ListReportPrinter printer;
    printing::ListToPrint list;
    list.model = report.model;
    list.columnWidths = report.columnWidths;
    if (report.model) {
        // The column switches are read from the ini file beside its own folder; without a model,
        // printedColumns keeps its default.
        const settings::SettingsStore store(QFileInfo(report.iniFile).absolutePath(), report.iniFile);
        // One switch per model column, read under the table name "lvwMx".
        list.printedColumns = printing::readColumnSwitches(store, QStringLiteral("lvwMx"), report.model->columnCount());
    }
    list.pixelsPerInch = report.pixelsPerInch;
    printer.setList(list);
    // The printer takes orientation as a number: 1 for portrait, 0 for any other.
    const int orientation = surface.orientation() == printing::PrintSurface::Orientation::Portrait ? 1 : 0;
    return printer.print(surface, 0.1, report.fontSize, mixtureReportTitle(), orientation, report.showGrid);
}

} // namespace mixyourown
