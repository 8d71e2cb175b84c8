#pragma once

#include "frmmyo.h"

namespace printing {
class PrinterBinding;
struct CurrentPrinter;
struct PrintOptions;
}

namespace mixyourown {

// The Mix Your Own window's printer services from the program's own: the printer binding with
// its settings section, the current printer and the print options. All four must outlive the window.
MixYourOwnPrinting programPrinting(const printing::PrinterBinding &binding, const QString &printerSection,
                                   printing::CurrentPrinter &printer, printing::PrintOptions &options,
                                   const settings::SettingsStore &store);

} // namespace mixyourown
