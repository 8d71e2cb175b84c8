// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "currentprinter.h"
#include "printsurface.h"

#include <QMarginsF>
#include <QPageSize>

namespace printing {

// The paper a report is laid out on and the part of it the printer can reach.
struct PageSetup
{
    // Edges no printer is asked to reach, in inches: the preview, the PDF and the printed page
    // keep them alike wherever the printer can print that close to the edge.
    static constexpr double DefaultMargin = 0.25;

    QPageSize pageSize{QPageSize::Letter};
    // Unprintable edges in inches, as the paper lies in portrait: left, top, right, bottom.
    QMarginsF margins{DefaultMargin, DefaultMargin, DefaultMargin, DefaultMargin};
    PrintSurface::Orientation orientation = PrintSurface::Orientation::Portrait;
};

// The page of a printer choice as it is known without asking the printer: its paper (Letter
// when it names none) and orientation, with the default margins. The preview and the PDF are
// laid out on it, so they need no print service.
PageSetup pageSetupOf(const CurrentPrinter &printer);

} // namespace printing
