// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagesetup.h"

namespace printing {

PageSetup pageSetupOf(const CurrentPrinter &printer)
{
    PageSetup setup;
    // A printer that names no paper keeps the struct's Letter default; the margins are never read
    // from the printer and stay at DefaultMargin.
    if (printer.pageSize)
        setup.pageSize = *printer.pageSize;
    // Only Landscape maps to landscape; every other orientation becomes portrait.
    setup.orientation = printer.orientation == QPageLayout::Landscape ? PrintSurface::Orientation::Landscape
                                                                      : PrintSurface::Orientation::Portrait;
    return setup;
}

} // namespace printing
