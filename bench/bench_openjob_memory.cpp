// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the job file named on the command line once and reports what it read, so that
// "/usr/bin/time -v bench_openjob_memory FILE" gives the peak memory of opening a job.

#include "jobfiles/jobfile.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        out << "usage: bench_openjob_memory JOBFILE\n";
        return 2;
    }
    const jobfiles::JobFileRead read = jobfiles::readJobFile(QString::fromLocal8Bit(argv[1]));
    out << read.rows.size() << " rows" << (read.error.isEmpty() ? QString() : u"; " + read.error) << '\n';
    return 0;
}
