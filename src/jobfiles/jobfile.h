// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobsectionrow.h"
#include "estimator/numbertext.h"
#include "jobrecords.h"
#include "platform/filedigest.h"

#include <QList>
#include <QString>

// Job files on disk (.cej). The main window's openJobFile and the document commands call
// these; they show nothing and change no window state.
namespace jobfiles {

// Writes the job's record when it needs one, then one record per row, in order, replacing the
// file atomically: a failed save leaves the old file whole and `error` names the file and the
// reason.
platform::DigestedWrite writeJobFile(const QString &path, const QList<estimator::JobSectionRow> &rows,
                          const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current(),
                          const JobRecord &job = {});

struct JobFileRead
{
    QList<estimator::JobSectionRow> rows; // on a failed read, the rows read before it
    JobRecord job;                        // the job's units and details
    QString error;                        // empty when the whole file was read
    // Read to its end, but holding what the program never writes (see records::Damage):
    // the rows are what made sense of it, and `error` says what was left out.
    bool damaged = false;
    QByteArray digest; // of the bytes read (platform::contentDigest), when the file was opened
    bool ok() const { return error.isEmpty(); }
};

// Far above a job the program could write for any sane estimate (a 100,000-row job is
// under 20 MB), so a larger file is refused before it is read rather than held in memory.
inline constexpr qint64 MaxJobFileSize = 64 * 1024 * 1024;

// Reads a job file into rows. A file that cannot be opened, or is no regular file (a folder,
// a pipe, a device: never waited on), gives no rows and an error text naming the file and
// the reason; so does a file larger than MaxJobFileSize, with its size.
JobFileRead readJobFile(const QString &path,
                        const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

} // namespace jobfiles
