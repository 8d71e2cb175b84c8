// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagesetup.h"
#include "printsurface.h"
#include "reportrender.h"

#include <QString>

namespace printing {

// Writes the report as a PDF file at `path`, laid out on `setup`'s paper, with `title` as the
// document's title. A file already there is replaced only when the whole document was written.
// Returns an empty text when it worked, otherwise a message that names the file and the reason.
// `progress` hears how far the report has come and may stop it: then nothing is written and
// `cancelled`, where given, is set.
QString exportPdf(const QString &path, const QString &title, const PageSetup &setup, const RenderReport &render,
                  const PrintSurface::Progress &progress = {}, bool *cancelled = nullptr);

} // namespace printing
