// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewrecording.h"

#include "previewdocument.h"
#include "printpreviewdialog.h"
#include "reportprogress.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace printing {

namespace {

// How often the open preview takes its events while the rest is recorded: often enough to turn
// pages and scroll without a felt delay, seldom enough to cost the recording next to nothing.
constexpr qint64 EventsEveryMs = 25;

} // namespace

std::unique_ptr<PrintPreviewDialog> recordPreview(QWidget *owner, const QString &title, const PageSetup &page,
                                                  const RenderReport &render,
                                                  const std::function<void(PrintPreviewDialog &)> &prepare)
{
    auto recorded = std::make_unique<PreviewDocument>(page);
    PreviewDocument &document = *recorded;
    auto dialog = std::make_unique<PrintPreviewDialog>(std::move(recorded), title, owner);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setRecording(true);
    if (prepare)
        prepare(*dialog);

    auto waiting = std::make_unique<ReportProgress>(
        owner, QCoreApplication::translate("printing::ReportOutput", "Preparing the preview..."));
    const PrintSurface::Progress untilFirstPage = waiting->progress();
    bool shown = false;
    QElapsedTimer sinceEvents;
    // The report hands over here between rows: the window opens once a page is finished, then
    // takes its turns; a closed window answers that the report is to stop.
    document.setProgress([&](qint64 done, qint64 total) {
        if (!shown) {
            if (!untilFirstPage(done, total))
                return false;
            if (document.pagesRecorded() == 0)
                return true;
            waiting.reset();
            shown = true;
            dialog->pagesAdded();
            dialog->show();
            QCoreApplication::processEvents(); // the first page drawn
            sinceEvents.start();
        } else if (sinceEvents.elapsed() >= EventsEveryMs) {
            dialog->pagesAdded();
            QCoreApplication::processEvents();
            sinceEvents.start();
        }
        return dialog->isVisible();
    });
    if (render)
        render(document);
    document.setProgress({}); // it refers to what ends here
    waiting.reset();

    if (shown ? !dialog->isVisible() : document.wasCancelled())
        return nullptr;
    dialog->setRecording(false);
    return dialog;
}

} // namespace printing
