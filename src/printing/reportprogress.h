// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printsurface.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace printing {

// What a long report shows while it is drawn: how far it has come, with a Cancel button. The
// windows keep repainting meanwhile, but take no input: the job the report reads stays as it is.
// A report that ends within half a second shows nothing, and one that ends within 50 ms lets
// no event through at all.
class ReportProgress
{
public:
    ReportProgress(QWidget *owner, const QString &label);
    ~ReportProgress();
    ReportProgress(const ReportProgress &) = delete;
    ReportProgress &operator=(const ReportProgress &) = delete;

    // For the surface the report is drawn on; valid while this lives.
    PrintSurface::Progress progress();
    bool wasCancelled() const;

private:
    bool update(qint64 done, qint64 total);

    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceEvents;
};

} // namespace printing
