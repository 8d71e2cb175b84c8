// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// What users keep and hand on stays the same bytes from one version to the next: for every job
// in unchanged/jobs, the saved job file, the CSV export, the command line's summary, the job
// list's texts, the copied rows and the estimate report's cells are compared with those kept in
// unchanged/expected. The jobs cover every shape (the first three with both size options), hand-edited
// figures (0.03125 cubic feet, 3.25 bags), damaged values and a metric job.
//
// Run with SLABROOK_WRITE_EXPECTED=1 to write what the program makes now into the source tree
// instead of comparing (only when a change of output is meant; the diff then shows it).

#include "printing/estimatereport.h"
#include "estimator/jobsectionmodel.h"
#include "jobdocument/jobdocument.h"
#include "jobdocument/jobexport.h"
#include "jobdocument/storedinputs.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kFolder = QStringLiteral(SLABROOK_UNCHANGED_FOLDER);

QStringList jobNames()
{
    return QDir(kFolder + u"/jobs").entryList({QStringLiteral("*.cej")}, QDir::Files, QDir::Name);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writingExpected()
{
    return qEnvironmentVariableIntValue("SLABROOK_WRITE_EXPECTED") == 1;
}

// Compares `made` with the kept file `name`, or keeps it when asked to. On a difference the
// message names the first line that differs.
bool sameAsKept(const QString &name, const QByteArray &made, QString &why)
{
    const QString path = kFolder + u"/expected/" + name;
    if (writingExpected()) {
        QDir().mkpath(kFolder + u"/expected");
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(made) == made.size();
    }
    const QByteArray kept = readAll(path);
    if (kept == made)
        return true;
    const QList<QByteArray> keptLines = kept.split('\n');
    const QList<QByteArray> madeLines = made.split('\n');
    for (qsizetype i = 0; i < std::max(keptLines.size(), madeLines.size()); ++i) {
        const QByteArray k = keptLines.value(i);
        const QByteArray m = madeLines.value(i);
        if (k != m) {
            why = QStringLiteral("%1, line %2:\n  kept: %3\n  made: %4")
                      .arg(name)
                      .arg(i + 1)
                      .arg(QString::fromUtf8(k), QString::fromUtf8(m));
            return false;
        }
    }
    why = name + u": differs";
    return false;
}

// The settings a job is priced with, as a user keeps them.
void storePrices(const QString &dataFolder)
{
    const QString folder = dataFolder + u"/Fernhollow Software/Slabrook";
    QDir().mkpath(folder);
    const settings::SettingsStore store(folder, folder + u"/slabrook.ini");
    store.write(settings::TaxPercent, QStringLiteral("8"));
    store.write(settings::TruckMin, QStringLiteral("3"));
    store.write(settings::TruckMax, QStringLiteral("9"));
    store.write(settings::CostTruckYard, QStringLiteral("120"));
    store.write(settings::CostBagForty, QStringLiteral("3.50"));
    store.write(settings::CostBagSixty, QStringLiteral("4.25"));
    store.write(settings::CostBagEighty, QStringLiteral("5.10"));
    store.write(settings::CostBagNinty, QStringLiteral("5.75"));
    store.write(settings::MetricTruckCubicMetre, QStringLiteral("150"));
    const char *metricPrices[] = {"2.50", "3.00", "3.50", "4.50"};
    for (int bag = 0; bag < settings::MetricBags; ++bag)
        store.write(settings::metricBagPrice(bag), QString::fromLatin1(metricPrices[bag]));
}

// A cell's text in brackets, so that its padding shows.
QByteArray bracketed(const QString &text)
{
    return '[' + text.toUtf8() + ']';
}

QByteArray tableText(const QAbstractItemModel &model)
{
    QByteArray out;
    for (int c = 0; c < model.columnCount(); ++c)
        out += bracketed(model.headerData(c, Qt::Horizontal).toString());
    out += '\n';
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex index = model.index(r, c);
            out += bracketed(model.data(index).toString());
            const QString tip = model.data(index, Qt::ToolTipRole).toString();
            if (tip != model.data(index).toString())
                out += "tip" + bracketed(tip);
        }
        out += '\n';
    }
    return out;
}

} // namespace

class UnchangedOutputsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!jobNames().isEmpty());
        storePrices(m_home.filePath(QStringLiteral("data")));
        qputenv("CUPS_SERVER", QByteArray("/nonexistent/no-such-scheduler.sock"));
    }

    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void commandLine_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("locale");
        for (const QString &job : jobNames()) {
            for (const char *locale : {"en_US", "de_DE", "es_US"})
                QTest::newRow(qPrintable(job + u' ' + QLatin1StringView(locale))) << job << QString::fromLatin1(locale);
        }
    }

    // The summary and the CSV as the program writes them without a window, in the desktop's language.
    void commandLine()
    {
        QFETCH(QString, job);
        QFETCH(QString, locale);
        QProcess program;
        auto env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("LANG"), locale + u".UTF-8");
        env.insert(QStringLiteral("LC_ALL"), locale + u".UTF-8");
        program.setProcessEnvironment(env);
        const QString jobFile = kFolder + u"/jobs/" + job;
        const QString stem = job.chopped(4) + u'.' + locale;

        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--summary"), jobFile});
        QVERIFY(program.waitForFinished());
        const QByteArray summary = "exit " + QByteArray::number(program.exitCode()) + '\n' + program.readAllStandardOutput();
        QString why;
        QVERIFY2(sameAsKept(stem + u".summary", summary, why), qPrintable(why));

        const QString csv = m_home.filePath(stem + u".csv");
        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--export-csv"), csv, jobFile});
        QVERIFY(program.waitForFinished());
        QVERIFY2(sameAsKept(stem + u".csv", readAll(csv), why), qPrintable(why));
    }

    void document_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("locale");
        for (const QString &job : jobNames()) {
            for (const char *locale : {"en_US", "de_DE"})
                QTest::newRow(qPrintable(job + u' ' + QLatin1StringView(locale))) << job << QString::fromLatin1(locale);
        }
    }

    // The job opened as the window opens it: saved again, its list, its copied rows and its report.
    void document()
    {
        QFETCH(QString, job);
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const QString stem = job.chopped(4) + u'.' + locale;
        const QString folder = m_home.filePath(QStringLiteral("data/Fernhollow Software/Slabrook"));
        const settings::SettingsStore store(folder, folder + u"/slabrook.ini");

        jobdocument::JobDocument document;
        jobdocument::loadStoredInputs(document, store);
        document.open(kFolder + u"/jobs/" + job);
        const QString saved = m_home.filePath(stem + u".cej");
        QVERIFY(document.saveAs(saved).isEmpty());
        QString why;
        QVERIFY2(sameAsKept(stem + u".saved.cej", readAll(saved), why), qPrintable(why));

        QVERIFY2(sameAsKept(stem + u".list", tableText(document.model()), why), qPrintable(why));
        QVERIFY2(sameAsKept(stem + u".copy", jobdocument::rowsAsTabSeparated(document.rows(), document.units()).toUtf8(), why),
                 qPrintable(why));

        const printing::JobListWithSummary report(
            document.model(),
            printing::estimateSummaryRows(printing::estimateSummary(document.totals(), document.inputs())));
        const QByteArray reportText = printing::estimateReportTitle(document.fileName()).toUtf8() + '\n' + tableText(report);
        QVERIFY2(sameAsKept(stem + u".report", reportText, why), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(UnchangedOutputsTest)
#include "tst_unchangedoutputs.moc"
