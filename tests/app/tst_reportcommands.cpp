// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupsfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

// The report commands of the real program, run as a user runs them in a terminal with no
// display: the PDF and CSV exports, and printing on the private print server.
class ReportCommandsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_job;

    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    Run run(const QStringList &arguments, const QString &cupsServer = {}) const
    {
        QProcess program;
        auto env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        if (!cupsServer.isEmpty())
            env.insert(QStringLiteral("CUPS_SERVER"), cupsServer);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SLABROOK_BINARY), arguments);
        if (!program.waitForFinished(60000))
            return {};
        return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
    }

    QString path(const char *name) const { return m_home.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        const QString folder = m_home.filePath(QStringLiteral("data/Fernhollow Software/Slabrook"));
        QVERIFY(QDir().mkpath(folder));
        QFile settings(folder + u"/slabrook.ini");
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Tax]\r\nPercent=8\r\n[Cost]\r\nBagForty=3.50\r\n");
        settings.close();
        m_job = path("Garage.cej");
        QFile job(m_job);
        QVERIFY(job.open(QIODevice::WriteOnly));
        job.write("\"1\",\"Garage floor\",1,\"24x24x4\",201.6,7.4667,672,448,336,299,5,,,,,,,,,,,,,,,,,,,,0\r\n"
                  "\"2\",\"Back wall\",1,\"24x4\",32.256,1.1947,108,72,54,48,5,,,,,,,,,,,,,,,,,,,,0\r\n");
    }

    void exportsAPdfWithEveryColumn()
    {
        const Run result = run({QStringLiteral("--export-pdf"), path("Garage.pdf"), m_job});
        QVERIFY2(!result.err.contains("slabrook:"), result.err.constData());
        QCOMPARE(result.exitCode, 0);
        const QString text = cupsfixture::pdfText(path("Garage.pdf"));
        for (const char *expected : {"Garage.cej - Concrete Estimate Report", "Garage floor", "Back wall", "#40 lbs",
                                     "#90 lbs", "201.6000", "299.0", "Total Cost", "$2,948.40"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    void exportsCsv()
    {
        const Run result = run({QStringLiteral("--export-csv"), path("Garage.csv"), m_job});
        QCOMPARE(result.exitCode, 0);
        QFile csv(path("Garage.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY(bytes.startsWith("Description,Quantity,Dimensions,"));
        QVERIFY(bytes.contains("Garage floor,1,24x24x4,201.6000,7.4667,672.0,448.0,336.0,299.0\r\n"));
        QVERIFY(bytes.contains("Total Cost,,,,,2948.40,0.00,0.00,0.00\r\n"));
    }

    void failuresSayWhyAndExitNonZero_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<int>("exitCode");
        const QString missing = path("no such job.cej");
        QTest::newRow("PDF of a job that is not there")
            << QStringList{QStringLiteral("--export-pdf"), path("x.pdf"), missing} << QByteArray("no such job.cej") << 1;
        QTest::newRow("PDF into a folder that is not there")
            << QStringList{QStringLiteral("--export-pdf"), path("nowhere/x.pdf"), m_job} << QByteArray("x.pdf") << 1;
        QTest::newRow("CSV into a folder that is not there")
            << QStringList{QStringLiteral("--export-csv"), path("nowhere/x.csv"), m_job} << QByteArray("x.csv") << 1;
        QTest::newRow("export without its job file")
            << QStringList{QStringLiteral("--export-csv"), path("x.csv")} << QByteArray("--export-csv") << 2;
        QTest::newRow("print of a job that is not there")
            << QStringList{QStringLiteral("--print"), missing} << QByteArray("no such job.cej") << 1;
        QTest::newRow("a printer that does not exist")
            << QStringList{QStringLiteral("--print"), QStringLiteral("--printer"), QStringLiteral("NoSuchQueue"), m_job}
            << QByteArray("NoSuchQueue") << 1;
    }

    void failuresSayWhyAndExitNonZero()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        QFETCH(int, exitCode);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(said), result.err.constData());
    }

    // Past the file-size limit a write fails with EFBIG and the usual message; the program is
    // not ended by the signal.
    void aFileSizeLimitIsAFailedWriteNotACrash()
    {
        QProcess program;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        program.setProcessEnvironment(env);
        program.setChildProcessModifier([] {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--export-csv"), path("limited.csv"), m_job});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("limited.csv"));
        QVERIFY(!QFileInfo::exists(path("limited.csv")));
    }

    void printsOnANamedQueueAndOnTheDefault()
    {
        if (!cupsfixture::available())
            QSKIP("the private print server is not running");
        for (const QString &queue : {QStringLiteral("SlabrookA4"), QStringLiteral("SlabrookPDF")}) {
            cupsfixture::clearOutput(queue);
            QStringList arguments{QStringLiteral("--print")};
            if (queue != u"SlabrookPDF") // the fixture's default queue
                arguments << QStringLiteral("--printer") << queue;
            const Run result = run(arguments << m_job);
            QVERIFY2(result.exitCode == 0, result.err.constData());
            const int job = cupsfixture::lastJobId(queue);
            QVERIFY(job > 0);
            QCOMPARE(cupsfixture::waitForJob(job), 9);
            QVERIFY(cupsfixture::pdfText(cupsfixture::outputPath(queue)).contains(QStringLiteral("Garage floor")));
        }
    }

    void printWithoutAPrinterSaysSo()
    {
        const Run result = run({QStringLiteral("--print"), m_job}, cupsfixture::deadServer());
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("printer"), result.err.constData());
    }
};

QTEST_GUILESS_MAIN(ReportCommandsTest)
#include "tst_reportcommands.moc"
