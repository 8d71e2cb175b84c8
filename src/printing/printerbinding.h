#pragma once

namespace printing {

// Whether the print service lists at least one printer; false as well when the list cannot be read.
bool PrinterIsInstalled();

} // namespace printing
