#include "mixturereport.h"

#include "mixturemodel.h"
#include "printing/printlistview.h"
#include "printing/printsurface.h"
#include "platform/settinginteger.h"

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
    printing::clsPrintLV printer;
    printer.setIniFilePath(report.iniFile);
    printer.setIniFileSectionName(QStringLiteral("Print"));
    printing::ListToPrint list;
    list.model = report.model;
    list.name = QStringLiteral("lvwMx");
    list.columnWidths = report.columnWidths;
    list.pixelsPerInch = report.pixelsPerInch;
    printer.setLvToPrint(list);
    const int orientation = surface.orientation() == printing::PrintSurface::Orientation::Portrait ? 1 : 0;
    return printer.PrintListView(surface, 0.1, report.fontSize, kMixtureReportTitle, orientation, report.showGrid);
}

} // namespace mixyourown
