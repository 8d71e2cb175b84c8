// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory it takes to open a job, against the target of four times the file's size plus
// 64 MB. Run without arguments, it writes 60 MB job files of several kinds of records into a
// temporary folder, opens each in a process of its own (peak memory only grows) as the window
// opens a job, rows and totals, and prints a table; it reports, it never fails on the figures.
// Run with a job file, it opens that one and prints its own figures.

#include "jobdocument/jobdocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

constexpr qint64 kFileSize = 60 * 1024 * 1024;
constexpr qint64 kMegabyte = 1024 * 1024;

qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// A short text that differs from record to record, from letters and digits.
QByteArray counted(qint64 number, int length)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray text(length, '0');
    for (int i = length - 1; i >= 0; --i, number /= 62)
        text[i] = digits[number % 62];
    return text;
}

const QByteArray kReserved(20, ',');

// The kinds of records a file may be made of, each written until the file is full.
struct Kind
{
    const char *name;
    QByteArray (*record)(qint64 index);
};

const Kind kKinds[] = {
    {"short records, fields empty", [](qint64) -> QByteArray { return QByteArray("1") + QByteArray(30, ',') + "\r\n"; }},
    {"short records, all figures", [](qint64) -> QByteArray {
         return QByteArray("\"1\",\"\",1,\"1x1x1\",1,1,1,1,1,1,1") + kReserved + "0\r\n";
     }},
    // The most memory for its size of all found: a row and a small string each, no line ends.
    {"short records, each its own description", [](qint64 i) -> QByteArray {
         return "1," + counted(i, 3) + QByteArray(30, ',');
     }},
    {"realistic rows", [](qint64 i) -> QByteArray {
         const double feet = 35.0 + double(i % 100000) * 0.0137;
         return "\"" + QByteArray::number(1 + i % 3) + "\",\"Section " + QByteArray::number(i) + ", north side\","
                + QByteArray::number(1 + i % 7) + ",\"10x12x4\"," + QByteArray::number(feet, 'f', 4) + ','
                + QByteArray::number(feet / 27, 'f', 4) + ",117,78,59,52,5" + kReserved + QByteArray::number(i % 2)
                + "\r\n";
     }},
};

bool writeJob(const QString &path, const Kind &kind)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    qint64 written = 0;
    for (qint64 i = 0;; ++i) {
        const QByteArray record = kind.record(i);
        if (written + block.size() + record.size() > kFileSize)
            break;
        block += record;
        if (block.size() > kMegabyte) {
            written += file.write(block);
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

// The figures of this process opening one job: rows, peak before and after, in bytes.
int openOne(const QString &path, QTextStream &out)
{
    const qint64 before = peakResidentBytes();
    jobdocument::JobDocument job;
    const jobdocument::ReadOutcome read = job.open(path);
    const qint64 after = peakResidentBytes();
    out << job.rowCount() << ' ' << before << ' ' << after << (read.ok() ? "" : " (read in part)") << '\n';
    return 0;
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / double(kMegabyte), 'f', 0) + QStringLiteral(" MB");
}

int measureAll(QTextStream &out)
{
    QTemporaryDir dir;
    out << "Opening a job as the window does (rows and totals); peak resident memory of the whole process.\n"
        << "Target: at most 4 x file + 64 MB.\n\n";
    out << qSetFieldWidth(42) << Qt::left << "job file" << qSetFieldWidth(10) << Qt::right << "size" << "rows"
        << "peak" << "target" << "opening" << qSetFieldWidth(0) << '\n';
    for (const Kind &kind : kKinds) {
        const QString path = dir.filePath(QStringLiteral("job.cej"));
        if (!writeJob(path, kind)) {
            out << "could not write " << path << '\n';
            return 1;
        }
        const qint64 size = QFile(path).size();
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {path});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            out << kind.name << ": the opening process failed\n";
            return 1;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        const qint64 rows = figures.value(0).toLongLong();
        const qint64 before = figures.value(1).toLongLong();
        const qint64 after = figures.value(2).toLongLong();
        out << qSetFieldWidth(42) << Qt::left << kind.name << qSetFieldWidth(10) << Qt::right << megabytes(size)
            << rows << megabytes(after) << megabytes(4 * size + 64 * kMegabyte) << megabytes(after - before)
            << qSetFieldWidth(0) << '\n';
        QFile::remove(path);
    }
    out << "\n(opening: the growth of the peak while the job was opened, over the program's own)\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc == 2)
        return openOne(QString::fromLocal8Bit(argv[1]), out);
    if (argc == 1)
        return measureAll(out);
    out << "usage: bench_openjob_memory [JOBFILE]\n";
    return 2;
}
