// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory and CPU time a report takes beyond the open job's own. Run without arguments, it
// makes jobs of several sizes and runs each report (PDF file, print preview with its first page
// drawn, print job drawn for a print service that is not there) in a process of its own, since
// peak memory only grows, and prints a table; it reports, it never fails on the figures. Run
// with an output and a row count, it runs that one and prints its own figures.

#include "largeestimate.h"
#include "platform/cups/printserver.h"
#include "printing/cupsprintsurface.h"
#include "printing/pdfexport.h"
#include "printing/previewdocument.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One report of a job of `rows` rows in this process: the job's memory, the peak after the
// report, and the report's CPU time.
int runOne(const QString &kind, int rows, QTextStream &out)
{
    const LargeEstimate estimate(rows);
    const QTemporaryDir &dir = estimate.dir;
    const printing::RenderReport render = estimate.render();

    const qint64 job = residentBytes();
    const double cpuBefore = cpuSeconds();
    bool ok = false;
    if (kind == u"pdf") {
        ok = printing::exportPdf(dir.filePath(QStringLiteral("Large.pdf")), QStringLiteral("Large"),
                                 printing::PageSetup{}, render)
                 .isEmpty();
    } else if (kind == u"preview") {
        const auto document = printing::PreviewDocument::record(printing::PageSetup{}, render);
        QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        document->paintPage(0, painter, QRectF(image.rect()));
        ok = document->isComplete();
    } else if (kind == u"print") {
        // Drawn in full; sending then fails, as no print service listens.
        platform::cups::PrintServer server;
        printing::CupsPrintSurface surface(printing::CurrentPrinter{}, QStringLiteral("Large"), server);
        render(surface);
        ok = surface.pageCount() > 1;
    }
    const double cpu = cpuSeconds() - cpuBefore;
    out << rows << ' ' << job << ' ' << peakResidentBytes() << ' ' << cpu << ' ' << (ok ? 1 : 0) << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The print job must reach no print service of this machine.
    qputenv("CUPS_SERVER", "/nonexistent/slabrook-bench.sock");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3)
        return runOne(arguments.at(1), arguments.at(2).toInt(), out);

    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("report"), -8)
               .arg(QStringLiteral("rows"), 8)
               .arg(QStringLiteral("job MB"), 8)
               .arg(QStringLiteral("peak MB"), 8)
               .arg(QStringLiteral("added MB"), 9)
               .arg(QStringLiteral("CPU s"), 7);
    for (const QString &kind : {QStringLiteral("pdf"), QStringLiteral("preview"), QStringLiteral("print")}) {
        for (int rows : {10000, 100000, 400000}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {kind, QString::number(rows)});
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                out << kind << ' ' << rows << " failed\n";
                continue;
            }
            const QStringList f = QString::fromUtf8(child.readAllStandardOutput()).simplified().split(u' ');
            if (f.size() < 5)
                continue;
            const qint64 job = f.at(1).toLongLong();
            const qint64 peak = f.at(2).toLongLong();
            out << QStringLiteral("%1 %2 %3 %4 %5 %6%7\n")
                       .arg(kind, -8)
                       .arg(rows, 8)
                       .arg(double(job) / kMegabyte, 8, 'f', 1)
                       .arg(double(peak) / kMegabyte, 8, 'f', 1)
                       .arg(double(peak - job) / kMegabyte, 9, 'f', 1)
                       .arg(f.at(3).toDouble(), 7, 'f', 2)
                       .arg(f.at(4) == u"1" ? QString() : QStringLiteral("  (did not finish)"));
            out.flush();
        }
    }
    return 0;
}
