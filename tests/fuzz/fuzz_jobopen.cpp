// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobdocument/jobdocument.h"
#include "require.h"
#include "scratchfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The settings the job reads come from a home of the run's own, never the user's.
    setenv("HOME", QFile::encodeName(fuzzing::scratchFolder()).constData(), 1);
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// Any bytes opened as a job, the way the window opens one (records to rows to totals), must
// end without a fault; what was refused leaves an empty job, what was read in part is not taken
// for the file, and a job read whole saves and opens again as the same rows and totals.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using jobdocument::JobDocument;
    using Status = jobdocument::ReadOutcome::Status;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzzing::writeScratchFile(QStringLiteral("job.cej"), bytes);

    JobDocument job;
    const auto outcome = job.open(path);
    switch (outcome.status) {
    case Status::Unreadable:
        require(job.rowCount() == 0 && job.fileName().isEmpty(), "a refused file leaves an empty job");
        require(!outcome.error.isEmpty(), "a refused file is said");
        return 0;
    case Status::ReadInPart:
        require(job.isModified() && job.wasReadInPart(), "a file read in part is not taken for the file");
        require(!outcome.error.isEmpty(), "a file read in part is said");
        return 0;
    case Status::Read:
        break;
    }
    require(!job.isModified(), "a job read whole is unchanged");
    // The first save may store a text more plainly than it was read; from then on the job holds.
    const QString saved = fuzzing::scratchFolder() + u"/saved.cej";
    require(job.saveAs(saved).isEmpty(), "a job read whole saves");
    JobDocument reopened;
    require(reopened.open(saved).ok(), "a saved job opens whole");
    require(reopened.rowCount() == job.rowCount(), "a saved job keeps its rows");
    const QString savedAgain = fuzzing::scratchFolder() + u"/saved-again.cej";
    require(reopened.saveAs(savedAgain).isEmpty(), "a reopened job saves");
    JobDocument third;
    require(third.open(savedAgain).ok(), "a job saved twice opens whole");
    require(third.rows() == reopened.rows() && third.totals() == reopened.totals(),
            "a job saved again reads back as the same rows and totals");
    return 0;
}
