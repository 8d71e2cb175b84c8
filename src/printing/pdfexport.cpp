// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdfexport.h"

#include "pdfsurface.h"

#include <QCoreApplication>
#include <QDir>

namespace printing {

namespace {

QString failure(const QString &path, const QString &reason)
{
    // The path is shown with native separators, so the message names the file as the platform
    // writes it.
    return QCoreApplication::translate("printing", "The PDF could not be saved to %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString exportPdf(const QString &path, const QString &title, const PageSetup &setup, const RenderReport &render,
                  const PrintSurface::Progress &progress, bool *cancelled)
{
    PdfFileSurface surface(path, setup);
    // This is also false for a path that is not a regular file, so nothing is rendered into it.
    if (!surface.isOpen())
        return failure(path, surface.errorString());
    surface.setDocumentTitle(title);
    surface.setProgress(progress);
    // Success rests only on what the render returns; a missing render falls through to the failure
    // reports below.
    if (render && render(surface))
        return {};
    // The flag is written only after a failed render; a successful export leaves it as the caller
    // set it.
    if (cancelled)
        *cancelled = surface.wasCancelled();
    if (surface.wasCancelled())
        return QCoreApplication::translate("printing", "The export was cancelled: nothing was written to %1.")
            .arg(QDir::toNativeSeparators(path));
    // Whatever the render left unfinished is dropped with the surface; the old file stays.
    const QString reason = surface.errorString();
    // A render that stopped without a file error leaves the surface's error empty, so a generic
    // reason stands in.
    return failure(path, reason.isEmpty() ? QCoreApplication::translate("printing", "the report could not be drawn.") : reason);
}

} // namespace printing
