// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace printing {

class PrintSurface;

// Draws a whole report on a surface and ends its document (or aborts it on a failure); true when
// the document was delivered. One such function serves printing, the preview and PDF export.
using RenderReport = std::function<bool(PrintSurface &surface)>;

} // namespace printing
