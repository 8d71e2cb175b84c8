// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/jobcommands.h"

#include "scriptedprompts.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "shell/mainwindow.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Turns a brace list of Latin-1 literals into a QStringList, so each data row can give its eight
// stored setting texts inline.
QStringList texts(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *text : list)
        out << QString::fromLatin1(text);
    return out;
}

} // namespace

// The command line's summary of a job is what the window shows after opening the same file
// with the same stored settings, box by box.
class SummaryAgainstWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Both sides run in this one process and format under this default, so the compared texts
        // do not depend on the machine's own locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Points the CUPS client at a socket that does not exist, so building the window cannot
        // reach a real print scheduler.
        qputenv("CUPS_SERVER", QByteArray("/nonexistent/no-such-scheduler.sock"));
    }

    void sameFiguresAsTheWindow_data()
    {
        QTest::addColumn<QStringList>("stored"); // tax, min, max, truck cost, four bag prices
        QTest::addColumn<QByteArray>("records");

        // The first three rows share these records and vary only the stored settings, so the same
        // sections are summed and priced under different settings.
        const QByteArray threeSections =
            "\"1\",\"Garage floor\",1,\"24x24x4\",201.6,7.4667,672,448,336,299,5,,,,,,,,,,,,,,,,,,,,0\r\n"
            "\"2\",\"Back wall\",1,\"24x4\",32.256,1.1947,108,72,54,48,5,,,,,,,,,,,,,,,,,,,,0\r\n"
            "\"3\",\"Posts\",4,\"10x12\",32.9867,1.2217,110,74,55,49,5,,,,,,,,,,,,,,,,,,,,1\r\n";
        QTest::newRow("priced job, trucks over the minimum")
            << texts({"8", "3", "9", "120", "3.50", "4.25", "5.10", "5.75"}) << threeSections;
        QTest::newRow("maximum of 4.5 counts as 4 whole loads")
            << texts({"0", "3", "4.5", "95", "0", "0", "0", "0"}) << threeSections;
        // Texts that are not numbers, and empty ones, are stored exactly as given; the row only
        // requires that the summary and the window agree on what they make of them.
        QTest::newRow("prices that are not numbers keep the start texts")
            << texts({"x", "", "", "abc", "", "1", "?", "2"}) << threeSections;
        // An empty byte array leaves a zero-length job file, and the summary must still print
        // sixteen lines that all match the window.
        QTest::newRow("empty job") << texts({"8", "3", "9", "120", "3.50", "4.25", "5.10", "5.75"}) << QByteArray();
        // A single record whose fifth cell is not a number; its damaged cell must count the same,
        // as nothing, on both sides.
        QTest::newRow("a damaged cell adds nothing")
            << texts({"5", "1", "9", "100", "3", "4", "5", "6"})
            << QByteArray("\"1\",\"a\",1,\"10x10x4\",x,1.2963,117,78,59,52,5,,,,,,,,,,,,,,,,,,,,0\r\n");
    }

    void sameFiguresAsTheWindow()
    {
        QFETCH(QStringList, stored);
        QFETCH(QByteArray, records);

        // Each row gets its own folder, so one row's settings and job file never reach another;
        // the folder and its files go when it leaves scope.
        QTemporaryDir dir;
        settings::SettingsStore store(dir.path(), dir.filePath(QStringLiteral("slabrook.ini")));
        const settings::Key *keys[] = {&settings::TaxPercent,    &settings::TruckMin,     &settings::TruckMax,
                                       &settings::CostTruckYard, &settings::CostBagForty, &settings::CostBagSixty,
                                       &settings::CostBagEighty, &settings::CostBagNinty};
        // The keys and the row's texts pair up by position, so every data row must give exactly
        // eight texts, in this order.
        for (int i = 0; i < 8; ++i)
            store.write(*keys[i], stored.at(i));
        const QString job = dir.filePath(QStringLiteral("job.cej"));
        QFile file(job);
        // If the job file cannot be written, the row stops here, before either side reads it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(records);
        file.close();

        QString printed;
        QString said;
        QTextStream out(&printed);
        QTextStream err(&said);
        // A result of 0 is expected for every row, the empty and damaged jobs included; only the
        // standard output is compared, and the error text in said is not checked.
        QCOMPARE(app::printJobSummary(job, store, out, err), 0);
        // Flushes the stream so that all its buffered text is in printed before it is split.
        out.flush();

        ScriptedPrompts prompts;
        // The window is built on the same store, so it reads the very settings the summary was
        // priced with.
        shell::MainWindow window(store, prompts);
        window.openJobFile(job, false);

        // Each line is a box name, a tab and the text; SkipEmptyParts drops the empty piece after
        // the final newline.
        const QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 16);
        for (const QString &line : lines) {
            const QString box = line.section(u'\t', 0, 0);
            const QString text = line.section(u'\t', 1);
            // A name such as "txtX.ToolTipText" stands for the tooltip of the box txtX: the part
            // before the dot finds the box, and its toolTip() is compared instead of its text().
            const bool toolTip = box.endsWith(u".ToolTipText");
            auto *shown = window.findChild<QLineEdit *>(toolTip ? box.section(u'.', 0, 0) : box);
            // A box the summary names but the window lacks fails the row, with that name as the
            // message.
            QVERIFY2(shown, qPrintable(box));
            QCOMPARE(toolTip ? shown->toolTip() : shown->text(), text);
        }
    }

    // A metric job's lines name its bags 1 to 4; the window shows them in the same boxes as the
    // pound bags.
    void metricJobSameFiguresAsTheWindow()
    {
        QTemporaryDir dir;
        settings::SettingsStore store(dir.path(), dir.filePath(QStringLiteral("slabrook.ini")));
        store.write(settings::TaxPercent, QStringLiteral("8"));
        store.write(settings::MetricTruckCubicMetre, QStringLiteral("150"));
        // Bag i is priced at 2.5 + i, so each bag gets a different price and a bag swapped with
        // another would show.
        for (int bag = 0; bag < settings::MetricBags; ++bag)
            store.write(settings::metricBagPrice(bag), QString::number(2.5 + bag));
        // Only the bag at index 3 gets a mass; the check below relies on it: 135 bags of 42.5 kg
        // are 5737.5 kg, shown rounded as "5,738 kg".
        store.write(settings::metricBagMass(3), QStringLiteral("42.5"));
        const QString job = dir.filePath(QStringLiteral("patio.cej"));
        QFile file(job);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"J\",\"\",\"\",\"\",\"\",\"\",\"\",,,,,\"M\",,,,,,,,,,,,,,,,,,,\r\n"
                   "\"1\",\"Patio\",1,\"5x4x10\",2.1,,224,180,149,112,5,\"M\",,,,,,,,,,,,,,,,,,,0\r\n"
                   "\"3\",\"Column\",2,\"3x30\",0.4241,,46,37,31,23,0,\"M\",,,,,,,,,,,,,,,,,,,0\r\n");
        file.close();

        QString printed;
        QString said;
        QTextStream out(&printed);
        QTextStream err(&said);
        QCOMPARE(app::printJobSummary(job, store, out, err), 0);
        out.flush();
        ScriptedPrompts prompts;
        shell::MainWindow window(store, prompts);
        window.openJobFile(job, false);
        const QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
        // Fifteen lines here, against sixteen for the jobs in the data-driven test.
        QCOMPARE(lines.size(), 15);
        QVERIFY(lines.contains(u"txtB4.ToolTipText\t5,738 kg"_s)); // 135 bags of 42.5 kg
        const char *const pounds[] = {"40", "60", "80", "90"};
        for (const QString &line : lines) {
            QString box = line.section(u'\t', 0, 0);
            const QString text = line.section(u'\t', 1);
            const bool toolTip = box.endsWith(u".ToolTipText");
            // The tooltip suffix is cut off before the metric match, so "txtB4.ToolTipText" is
            // matched as txtB4.
            box = box.section(u'.', 0, 0);
            // Maps metric box names numbered 1 to 4 onto the pound boxes: for example, txtTP2
            // becomes txtTP60 and txtB4 becomes txtB90; being static, it is compiled only once.
            static const QRegularExpression metricBag(u"^(txtB|txtTP)([1-4])$"_s);
            if (const QRegularExpressionMatch bag = metricBag.match(box); bag.hasMatch())
                box = bag.captured(1) + QString::fromLatin1(pounds[bag.captured(2).toInt() - 1]);
            auto *shown = window.findChild<QLineEdit *>(box);
            // The box must also be visible in the window, not merely present among its children.
            QVERIFY2(shown && shown->isVisibleTo(&window), qPrintable(box));
            QCOMPARE(toolTip ? shown->toolTip() : shown->text(), text);
        }
    }
};

QTEST_MAIN(SummaryAgainstWindowTest)
#include "tst_summaryagainstwindow.moc"
