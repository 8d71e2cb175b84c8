#include "mixyourownprinting.h"

#include "printing/cupsprintsurface.h"
#include "printing/frmpso.h"
#include "printing/printerbinding.h"
#include "printing/printoptions.h"

namespace mixyourown {

MixYourOwnPrinting programPrinting(const printing::PrinterBinding &binding, const QString &printerSection,
                                   printing::CurrentPrinter &printer, printing::PrintOptions &options,
                                   const settings::SettingsStore &store)
{
    MixYourOwnPrinting services;
    services.printerIsInstalled = [] { return printing::PrinterIsInstalled(); };
    services.recallPrinter = [&binding, printerSection, &printer] {
        binding.RecallPrinterChoice(printerSection, printer);
    };
    services.showPrintOptions = [&options, &store](QWidget *owner, const QAbstractItemModel &table) {
        printing::ShowPrintOptions(table, QStringLiteral("lvwMx"), owner, options, store);
    };
    services.showPrinterSetup = [&binding, printerSection](QWidget *) {
        return binding.ShowPrinterSetup(printerSection);
    };
    services.printFontSize = [&options] { return options.size; };
    services.printGrid = [&options] { return options.showGrid(); };
    services.openPrintSurface = [&printer](const QString &jobTitle) -> std::unique_ptr<printing::PrintSurface> {
        return printing::openPrinterSurface(printer, jobTitle);
    };
    return services;
}

} // namespace mixyourown
