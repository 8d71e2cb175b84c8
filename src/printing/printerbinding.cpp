#include "printerbinding.h"

#include <cups/cups.h>

namespace printing {

bool PrinterIsInstalled()
{
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cupsFreeDests(count, dests);
    return count > 0;
}

} // namespace printing
