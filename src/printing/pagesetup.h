// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printsurface.h"

#include <QMarginsF>
#include <QPageSize>

namespace printing {

// The paper a report is laid out on and the part of it the printer can reach.
struct PageSetup
{
    QPageSize pageSize{QPageSize::Letter};
    // Unprintable edges in inches, as the paper lies in portrait: left, top, right, bottom.
    QMarginsF margins{0.25, 0.25, 0.25, 0.25};
    PrintSurface::Orientation orientation = PrintSurface::Orientation::Portrait;
};

} // namespace printing
