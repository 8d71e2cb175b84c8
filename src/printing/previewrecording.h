// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagesetup.h"
#include "reportrender.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace printing {

class PrintPreviewDialog;

// Records a report for the print preview and opens the preview as soon as the first page is
// recorded; the rest is recorded while the window is open, its page count growing as pages
// arrive. Until the first page a progress window offers Cancel; closing the preview stops the
// recording at once. `prepare` sees the window before it can be used, to connect its buttons.
// Returns the window, modal, for its caller to run: open already, or not yet shown when the
// whole report was recorded first; null when the user cancelled or closed it meanwhile.
std::unique_ptr<PrintPreviewDialog> recordPreview(QWidget *owner, const QString &title, const PageSetup &page,
                                                  const RenderReport &render,
                                                  const std::function<void(PrintPreviewDialog &)> &prepare = {});

} // namespace printing
