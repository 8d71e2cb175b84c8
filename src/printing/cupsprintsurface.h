// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "currentprinter.h"
#include "pagesetup.h"
#include "pdfsurface.h"

#include <memory>

namespace printing {

// The paper of the current printer: its page size when set and the queue lists it, else the
// queue's default paper, with the margins the queue reports for it; the printer's orientation.
// Letter with quarter-inch margins when the print service cannot tell.
PageSetup pageSetupFor(const CurrentPrinter &printer);

// Draws a report as PDF and, when the document ends, sends it to the current printer's CUPS
// queue as one job carrying the printer's copies, orientation, paper and further options.
class CupsPrintSurface final : public PdfSurface
{
public:
    CupsPrintSurface(const CurrentPrinter &printer, const QString &jobTitle);

    // The job the document became; 0 before it was sent or when sending failed.
    int jobId() const { return m_jobId; }
    // Why the job was not taken, naming the printer and giving the print server's reason
    // ("The printer X could not take the job: ..."); empty when it was.
    QString lastError() const { return m_error; }
    // Set when the job was taken but will not print yet: the queue is stopped and keeps it
    // ("The printer X is stopped; the job waits in its queue: ..."); empty otherwise.
    QString warning() const { return m_warning; }

private:
    bool deliver() override;
    void discard() override;

    CurrentPrinter m_printer;
    QString m_title;
    int m_jobId = 0;
    QString m_error;
    QString m_warning;
};

// The surface of the current printer, laid out on its paper.
std::unique_ptr<CupsPrintSurface> openPrinterSurface(const CurrentPrinter &printer, const QString &jobTitle);

} // namespace printing
