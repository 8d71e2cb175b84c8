// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixyourownwindow.h"

namespace printing {
class ReportOutput;
struct PrintOptions;
}

namespace mixyourown {

// The Mix Your Own window's printer services from the program's own: its report outputs (the
// current printer, the preview, PDF files) and the print options. All three must outlive the window.
MixYourOwnPrinting programPrinting(printing::ReportOutput &output, printing::PrintOptions &options,
                                   const settings::SettingsStore &store);

} // namespace mixyourown
