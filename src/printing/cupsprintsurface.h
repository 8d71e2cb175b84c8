// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "choicenotes.h"
#include "currentprinter.h"
#include "pagesetup.h"
#include "pdfsurface.h"

#include <memory>

namespace platform::cups {
class PrintServer;
}

namespace printing {

// The paper of the current printer as its queue prints it: the printer's page size when the
// queue lists it, else the queue's default paper; margins as the preview has them, or the
// queue's own where it cannot print that close to the edge; the printer's orientation. Without
// an answer from the queue, the page the preview shows.
PageSetup pageSetupFor(const CurrentPrinter &printer, platform::cups::PrintServer &server);

// Draws a report as PDF and, when the document ends, sends it to the current printer's CUPS
// queue as one job carrying the printer's copies, orientation, paper and further options, as
// far as the queue can carry them out.
class CupsPrintSurface final : public PdfSurface
{
public:
    // `server` must outlive this. A printer that names no queue prints on the system's default.
    CupsPrintSurface(const CurrentPrinter &printer, const QString &jobTitle, platform::cups::PrintServer &server);
    ~CupsPrintSurface() override;

    // The job the document became; 0 before it was sent or when sending failed.
    int jobId() const { return m_jobId; }
    // Why the job was not taken, naming the printer and giving the print server's reason
    // ("The printer X could not take the job: ..."); empty when it was.
    QString lastError() const { return m_error; }
    // Set when the job was taken but will not print yet: the queue is stopped and keeps it
    // ("The printer X is stopped; the job waits in its queue: ..."); empty otherwise.
    QString warning() const { return m_warning; }
    // The parts of the printer's choice the queue could not carry out, left out of the job.
    const QList<ChoicePart> &notApplied() const { return m_notApplied; }

private:
    bool deliver() override;
    void discard() override;

    friend std::unique_ptr<CupsPrintSurface> openPrinterSurface(const CurrentPrinter &, const QString &);

    CurrentPrinter m_printer;
    QString m_title;
    std::unique_ptr<platform::cups::PrintServer> m_ownServer;
    platform::cups::PrintServer &m_server;
    int m_jobId = 0;
    QString m_error;
    QString m_warning;
    QList<ChoicePart> m_notApplied;
};

// The surface of the current printer, laid out on its paper, with a conversation of its own
// with the print service.
std::unique_ptr<CupsPrintSurface> openPrinterSurface(const CurrentPrinter &printer, const QString &jobTitle);

} // namespace printing
