// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "jobfiles/jobfile.h"
#include "settings/settingsstore.h"
#include "shapecases.h"

#include <QDir>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using app::CommandLine;

// Runs the parser in-process and, separately, the built program (SLABROOK_BINARY) as a user would,
// checking stdout, stderr and exit codes.
class CommandLineTest : public QObject
{
    Q_OBJECT

    // A terminal with no display, HOME in `home` and the data folder in its "data".
    static QProcessEnvironment withoutDisplay(const QTemporaryDir &home)
    {
        // All three display variables are removed so the program can reach no display. HOME and
        // XDG_DATA_HOME point into the temporary folder, so no settings outside it are read or
        // written.
        auto env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        return env;
    }

    // A one-slab garage job in `home`, priced with `prices` in the user's settings file.
    static QString garageJobPricedWith(const QTemporaryDir &home, const QList<std::pair<settings::Key, QString>> &prices)
    {
        // This is the folder under the temporary data folder where these tests put the settings
        // file that the started program reads its prices from.
        const QString folder = home.filePath(QStringLiteral("data")) + u"/Fernhollow Software/Slabrook";
        QDir().mkpath(folder);
        const settings::SettingsStore store(folder, folder + u"/slabrook.ini");
        for (const auto &[key, value] : prices)
            store.write(key, value);
        const QString job = home.filePath(QStringLiteral("Garage.cej"));
        QFile file(job);
        // One section: 10x10x4 at 35 cubic feet, 1.2963 yards and bag counts 117, 78, 59 and 52.
        // If the file cannot be written, the path is still returned; callers check QFile::exists.
        if (file.open(QIODevice::WriteOnly))
            file.write("\"1\",\"Garage\",1,\"10x10x4\",35,1.2963,117,78,59,52,5,,,,,,,,,,,,,,,,,,,,0\r\n");
        return job;
    }

private Q_SLOTS:
    // Each row pairs an argument list with the Action expected. The enum is kept as int in the
    // column and compared as int.
    void parsing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::newRow("no arguments opens the window") << QStringList() << int(CommandLine::Action::ShowWindow);
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << int(CommandLine::Action::Help);
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << int(CommandLine::Action::Version);
        // Seven values after --calculate. Six is the "missing argument" row, and 4 in the first
        // place is refused as an unknown shape.
        QTest::newRow("calculate")
            << QString::fromLatin1("--calculate 1 0 1 10 10 4 5").split(u' ') << int(CommandLine::Action::Calculate);
        // A value starting with a dash must be taken as a text, not parsed as an option.
        QTest::newRow("negative quantity is a text, not an option")
            << QString::fromLatin1("--calculate column feet -2 8 0 1.5 10").split(u' ') << int(CommandLine::Action::Calculate);
        QTest::newRow("missing argument") << QString::fromLatin1("--calculate 1 0 1 10 10 4").split(u' ')
                                          << int(CommandLine::Action::Error);
        QTest::newRow("unknown shape") << QString::fromLatin1("--calculate 4 0 1 10 10 4 5").split(u' ')
                                       << int(CommandLine::Action::Error);
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << int(CommandLine::Action::Error);
        QTest::newRow("extra argument") << QStringList{QStringLiteral("--version"), QStringLiteral("x")}
                                        << int(CommandLine::Action::Error);
        // One bare file name opens the window on it; two are refused.
        QTest::newRow("a job file opens in the window") << QStringList{QStringLiteral("Garage.cej")}
                                                        << int(CommandLine::Action::ShowWindow);
        QTest::newRow("two job files") << QStringList{QStringLiteral("a.cej"), QStringLiteral("b.cej")}
                                       << int(CommandLine::Action::Error);
        QTest::newRow("summary") << QStringList{QStringLiteral("--summary"), QStringLiteral("Garage.cej")}
                                 << int(CommandLine::Action::Summary);
        QTest::newRow("summary without a job") << QStringList{QStringLiteral("--summary")}
                                               << int(CommandLine::Action::Error);
        QTest::newRow("export pdf") << QString::fromLatin1("--export-pdf out.pdf job.cej").split(u' ')
                                    << int(CommandLine::Action::ExportPdf);
        QTest::newRow("export csv") << QString::fromLatin1("--export-csv out.csv job.cej").split(u' ')
                                    << int(CommandLine::Action::ExportCsv);
        QTest::newRow("print") << QString::fromLatin1("--print job.cej").split(u' ') << int(CommandLine::Action::Print);
        QTest::newRow("print on a named printer")
            << QString::fromLatin1("--print --printer Office job.cej").split(u' ') << int(CommandLine::Action::Print);
        // Here --printer is followed only by the job, and the row expects Error.
        QTest::newRow("printer without a name") << QString::fromLatin1("--print --printer job.cej").split(u' ')
                                                << int(CommandLine::Action::Error);
        // --section takes a shape name and name=value inputs. The rows below refuse a bare value,
        // a repeated name and a name belonging to another shape.
        QTest::newRow("section") << QString::fromLatin1("--section stairs steps=3 rise=7").split(u' ')
                                 << int(CommandLine::Action::Calculate);
        QTest::newRow("section with an option") << QString::fromLatin1("--section circle --option 1 diameter=8").split(u' ')
                                                << int(CommandLine::Action::Calculate);
        QTest::newRow("section without a shape") << QStringList{QStringLiteral("--section")}
                                                 << int(CommandLine::Action::Error);
        QTest::newRow("section of an unknown shape") << QString::fromLatin1("--section cone height=3").split(u' ')
                                                     << int(CommandLine::Action::Error);
        QTest::newRow("section with another shape's input")
            << QString::fromLatin1("--section stairs length=3").split(u' ') << int(CommandLine::Action::Error);
        QTest::newRow("section with a value and no name")
            << QString::fromLatin1("--section stairs 3").split(u' ') << int(CommandLine::Action::Error);
        QTest::newRow("section with an input given twice")
            << QString::fromLatin1("--section slab length=3 length=4").split(u' ') << int(CommandLine::Action::Error);
        QTest::newRow("section option for a shape without one")
            << QString::fromLatin1("--section posthole --option 0 depth=3").split(u' ') << int(CommandLine::Action::Error);
        // --option accepts only 0 or 1.
        QTest::newRow("section option other than 0 or 1")
            << QString::fromLatin1("--section circle --option 2").split(u' ') << int(CommandLine::Action::Error);
        // The units come as a separate argument; the --units=metric form is refused.
        QTest::newRow("section with an unknown option")
            << QString::fromLatin1("--section slab --units=metric").split(u' ') << int(CommandLine::Action::Error);
        QTest::newRow("section in metric units")
            << QString::fromLatin1("--section block --units metric --option 1 length=3").split(u' ')
            << int(CommandLine::Action::Calculate);
        QTest::newRow("section in units of another name")
            << QString::fromLatin1("--section slab --units imperial").split(u' ') << int(CommandLine::Action::Error);
        QTest::newRow("section with units and no name") << QString::fromLatin1("--section slab --units").split(u' ')
                                                        << int(CommandLine::Action::Error);
        QTest::newRow("section with units given twice")
            << QString::fromLatin1("--section slab --units us --units metric").split(u' ')
            << int(CommandLine::Action::Error);
        QTest::newRow("calculate takes only the shapes of length, width and height")
            << QString::fromLatin1("--calculate stairs 0 1 10 10 4 5").split(u' ') << int(CommandLine::Action::Error);
        QTest::newRow("summary of two jobs")
            << QStringList{QStringLiteral("--summary"), QStringLiteral("a.cej"), QStringLiteral("b.cej")}
            << int(CommandLine::Action::Error);
    }

    void parsing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QCOMPARE(int(app::parseCommandLine(arguments).action), action);
    }

    void aliasesAndTextsPassThrough()
    {
        // Trace: "block" becomes BlockFill, "12" becomes the twelve-inch size option, and the
        // empty quantity stays empty. "abc" is kept as it is, and " 0" is the width block fill
        // skips, so inputs hold "abc" and "8".
        const auto line = app::parseCommandLine(
            {QStringLiteral("--calculate"), QStringLiteral("block"), QStringLiteral("12"), QStringLiteral(""),
             QStringLiteral("abc"), QStringLiteral(" 0"), QStringLiteral("8"), QStringLiteral("5")});
        QCOMPARE(line.section.shape, int(estimator::BlockFill));
        QCOMPARE(line.section.sizeOption, int(estimator::FeetOrTwelveInchBlock));
        QCOMPARE(line.section.quantity, QString());
        // Block fill reads the length and the height: the width is passed over.
        QCOMPARE(line.section.inputs[0], QStringLiteral("abc"));
        QCOMPARE(line.section.inputs[1], QStringLiteral("8"));
    }

    // The real program, as a user runs it without a display.
    void programPrintsFiguresAndExitCodes()
    {
        // Only the two display variables are removed; the rest of the environment is kept.
        QProcess program;
        program.setProcessEnvironment([] {
            auto env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            return env;
        }());
        program.start(QStringLiteral(SLABROOK_BINARY), QString::fromLatin1("--calculate 1 0 1 10 10 4 5").split(u' '));
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        // Trace: 10 × 10 × 4/12 = 33.3333 cubic feet, and /27 gives 1.2346 yards. 5 % waste gives
        // 35.0000 and 1.2963. The bag counts are right-aligned in 18 characters.
        QCOMPARE(program.readAllStandardOutput(),
                 QByteArray("33.3333\n1.2346\n35.0000\n1.2963\n"
                            "             117.0\n              78.0\n              59.0\n              52.0\n"));

        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--calculate"), QStringLiteral("1")});
        QVERIFY(program.waitForFinished());
        // A usage error exits with 2, prints nothing on stdout and names the expected count on
        // stderr.
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardOutput().isEmpty());
        QVERIFY(program.readAllStandardError().contains("--calculate takes 7 arguments"));

        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--version")});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        // The output must start with "slabrook " followed by the version the test was built with.
        QVERIFY(program.readAllStandardOutput().startsWith("slabrook " SLABROOK_VERSION));
    }

    // Every shape's table of sections through the program, as a user runs it, in each unit system.
    void programPrintsTheFiguresOfEveryShape_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("figures");
        for (const ShapeCase &c : shapeCases())
            QTest::newRow(c.name) << c.arguments << QString::fromLatin1(c.figures);
        for (const ShapeCase &c : metricShapeCases()) {
            QStringList arguments = c.arguments;
            arguments.insert(1, u"--units"_s);
            arguments.insert(2, u"metric"_s);
            QTest::addRow("metric: %s", c.name) << arguments << QString::fromLatin1(c.figures);
        }
        // Named or not, US units print what they always printed.
        const ShapeCase slab = shapeCases().front();
        // Uppercase "US" is accepted, and its figures must equal the default slab's.
        QTest::newRow("US units named") << QStringList{slab.arguments.front(), u"--units"_s, u"US"_s}
                                               + slab.arguments.mid(1)
                                        << QString::fromLatin1(slab.figures);
    }

    void programPrintsTheFiguresOfEveryShape()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, figures);
        QTemporaryDir home;
        QProcess program;
        auto env = withoutDisplay(home);
        // A fixed locale makes the decimal points and separators match the expected text.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SLABROOK_BINARY), QStringList{QStringLiteral("--section")} + arguments);
        QVERIFY(program.waitForFinished());
        // stderr is compared before the exit code, so a failure shows the program's message.
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(program.exitCode(), 0);
        const QList<QByteArray> lines = program.readAllStandardOutput().split('\n');
        const qsizetype count = figures.count(u' ') + 1; // eight figures in US units, six in metric
        // Splitting on '\n' leaves an empty element after the last newline.
        QCOMPARE(lines.size(), count + 1);                 // and the last line's end
        QStringList got;
        for (qsizetype i = 0; i < count; ++i) {
            // Exactly the last four lines, the bag counts, are 18 bytes wide; every earlier line
            // must be some other width.
            QCOMPARE(lines.at(i).size() == 18, i >= count - 4); // the bags right-aligned, as --calculate writes them
            got << QString::fromLatin1(lines.at(i)).trimmed();
        }
        QCOMPARE(got.join(u' '), figures);
    }

    // A usage error names what is wrong and exits with 2, printing no figures.
    void programRefusesASectionItCannotRead()
    {
        QProcess program;
        QTemporaryDir home;
        program.setProcessEnvironment(withoutDisplay(home));
        // Each refusal pairs its arguments with a piece of the message stderr must contain.
        const struct { QStringList arguments; const char *said; } refusals[] = {
            {{QStringLiteral("--section"), QStringLiteral("stairs"), QStringLiteral("--option"), QStringLiteral("0")},
             "stairs has no size option"},
            {{QStringLiteral("--section"), QStringLiteral("curb"), QStringLiteral("length=3"), QStringLiteral("depth=2")},
             "the names are quantity, waste, length, curbwidth, curbheight, gutterwidth, flag"},
            {{QStringLiteral("--section"), QStringLiteral("pyramid")}, "use one of slab, block, column, stairs, curb, circle, posthole"},
            {{QStringLiteral("--section"), QStringLiteral("slab"), QStringLiteral("--units"), QStringLiteral("feet")},
             "--units takes us or metric"},
        };
        for (const auto &refusal : refusals) {
            program.start(QStringLiteral(SLABROOK_BINARY), refusal.arguments);
            QVERIFY(program.waitForFinished());
            QCOMPARE(program.exitCode(), 2);
            QVERIFY(program.readAllStandardOutput().isEmpty());
            const QByteArray said = program.readAllStandardError();
            // On failure the whole stderr is printed.
            QVERIFY2(said.contains(refusal.said), said.constData());
        }
    }

    // The summary needs neither a display nor a platform plugin, and reads the stored prices.
    void programPrintsAJobSummaryWithoutADisplay()
    {
        QTemporaryDir home;
        // Prices for this job: 8 % tax, 120 per truck yard and 3.50 per forty-pound bag.
        const QString job = garageJobPricedWith(home, {{settings::TaxPercent, QStringLiteral("8")},
                                                       {settings::CostTruckYard, QStringLiteral("120")},
                                                       {settings::CostBagForty, QStringLiteral("3.50")}});
        QVERIFY(QFile::exists(job));

        QProcess program;
        program.setProcessEnvironment(withoutDisplay(home));
        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--summary"), job});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(program.exitCode(), 0);
        const QList<QByteArray> lines = program.readAllStandardOutput().split('\n');
        QCOMPARE(lines.size(), 17); // 16 boxes and the last line's end
        QCOMPARE(lines.at(0), QByteArray("txtTJCF\t35.0000"));
        QCOMPARE(lines.at(2), QByteArray("txtTrucks\t0    -    .0"));
        QCOMPARE(lines.at(3), QByteArray("txtYC\t$168.00")); // 1.2963 yards at 120, 8 % tax
        // 117 bags × 3.50 = 409.50, and with 8 % tax that is 442.26.
        QCOMPARE(lines.at(8), QByteArray("txtTP40\t$442.26"));
        // 117 bags × 40 pounds = 4,680.
        QCOMPARE(lines.at(12), QByteArray("txtB40.ToolTipText\t4,680 #"));

        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--summary"), home.filePath(QStringLiteral("gone.cej"))});
        QVERIFY(program.waitForFinished());
        // A job file that cannot be read exits with 1, not the usage code 2, and stderr names the
        // file.
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardOutput().isEmpty());
        QVERIFY(program.readAllStandardError().contains("gone.cej"));
    }

    // A cost too large for any figure is one word for scripts, whatever the desktop's language;
    // the other figures go on.
    void programPrintsAnOverflowAsOneWord()
    {
        QTemporaryDir home;
        // The two 1e308 prices must print as overflow. The sixty-pound bag at 2 gives 78 × 2 =
        // 156.00 beside them.
        const QString job = garageJobPricedWith(home, {{settings::CostTruckYard, QStringLiteral("1e308")},
                                                       {settings::CostBagForty, QStringLiteral("1e308")},
                                                       {settings::CostBagSixty, QStringLiteral("2")}});
        QVERIFY(QFile::exists(job));

        QProcess program;
        QProcessEnvironment env = withoutDisplay(home);
        // A Spanish locale, yet stdout must keep the English word, the dollar sign and the dot.
        env.insert(QStringLiteral("LANG"), QStringLiteral("es_US.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("es_US.UTF-8"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--summary"), job});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        const QList<QByteArray> lines = program.readAllStandardOutput().split('\n');
        QCOMPARE(lines.value(1), QByteArray("txtTJCY\t1.2963"));
        QCOMPARE(lines.value(3), QByteArray("txtYC\toverflow"));
        QCOMPARE(lines.value(8), QByteArray("txtTP40\toverflow"));
        QCOMPARE(lines.value(9), QByteArray("txtTP60\t$156.00"));

        // Files and reports are read by people: there the overflow is in their language.
        const QString csv = home.filePath(QStringLiteral("Garage.csv"));
        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--export-csv"), csv, job});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The CSV total row carries the Spanish word, with the other columns still filled.
        QVERIFY(written.readAll().contains("\r\nTotal Cost,,,,,desbordamiento,156.00,0.00,0.00\r\n"));

        const QString pdf = home.filePath(QStringLiteral("Garage.pdf"));
        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--export-pdf"), pdf, job});
        // The PDF export gets up to 60 s. Its text is then extracted with pdftotext, which must be
        // installed.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        program.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(program.waitForFinished());
        const QString text = QString::fromUtf8(program.readAllStandardOutput());
        // Only the line that starts at "Costo total" is searched, so the word must sit in the
        // total-cost line.
        const qsizetype costs = text.indexOf(QStringLiteral("Costo total"));
        QVERIFY2(costs >= 0, qPrintable(text));
        QVERIFY2(text.mid(costs, text.indexOf(u'\n', costs) - costs).contains(QStringLiteral("desbordamiento")),
                 qPrintable(text));
    }

    // The exports never write through a device or over the job they read; damage and a settings
    // file saved as UTF-16 by a Windows editor are dealt with as in the window.
    void programRefusesWhatWouldLoseData()
    {
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("data"));
        const QString folder = data + u"/Fernhollow Software/Slabrook";
        QVERIFY(QDir().mkpath(folder));
        const QString job = home.filePath(QStringLiteral("Garage.cej"));
        const QByteArray record = "\"1\",\"Garage\",1,\"10x10x4\",35,1.2963,117,78,59,52,5,,,,,,,,,,,,,,,,,,,,0\r\n";
        QFile file(job);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(record);
        file.close();

        QProcess program;
        program.setProcessEnvironment(withoutDisplay(home));
        const auto run = [&](const QStringList &arguments) {
            program.start(QStringLiteral(SLABROOK_BINARY), arguments);
            // A run that does not finish within 60 s returns -1, so a hang fails the comparison
            // instead of yielding an earlier exit code.
            return program.waitForFinished(60000) ? program.exitCode() : -1;
        };

        for (const char *exporter : {"--export-csv", "--export-pdf"}) {
            QCOMPARE(run({QString::fromLatin1(exporter), home.path() + u"/./Garage.cej", job}), 1);
            QVERIFY(program.readAllStandardError().contains("would replace the job"));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), record);
        file.close();

        // A device node where the export should go: as root, one with the numbers of /dev/null.
        const QString node = home.filePath(QStringLiteral("node"));
        // Without the privilege for mknod, a named pipe is made instead. Either one is not a
        // regular file.
        const bool device = ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        if (!device)
            QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        for (const char *exporter : {"--export-csv", "--export-pdf"}) {
            QCOMPARE(run({QString::fromLatin1(exporter), node, job}), 1);
            QVERIFY(program.readAllStandardError().contains("not a regular file"));
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(node).constData(), &st), 0);
            // The node is still the same kind of file afterwards: the export did not replace it.
            QVERIFY(device ? S_ISCHR(st.st_mode) : S_ISFIFO(st.st_mode));
        }

        // A record cut short is said, and the exit code says it.
        const QString cut = home.filePath(QStringLiteral("cut.cej"));
        // The QFile now names cut.cej. The appended 40 bytes end inside the 78 field, so this
        // second record keeps 35, 1.2963 and 117 but lacks the rest.
        QVERIFY(file.rename(cut));
        QVERIFY(file.open(QIODevice::Append));
        file.write(record.left(40));
        file.close();
        // Damage gives exit 1 even though the summary is still printed.
        QCOMPARE(run({QStringLiteral("--summary"), cut}), 1);
        // What was kept and what was left out, and nothing else: every section was counted.
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
                 u"slabrook: The job file " + cut + u" is damaged: 2 sections were read; 1 record did not have "
                                                    "exactly 31 fields on its line.\n");

        // Prices in a settings file a Windows editor saved as "Unicode".
        QFile ini(folder + u"/slabrook.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // UTF-16LE with a byte-order mark. The prices must still be read: 2 × 168.00 and 2 ×
        // 442.26.
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        ini.write(utf16.encode(u"[Tax]\r\nPercent=8\r\n[Cost]\r\nTruckYard=120\r\nBagForty=3.50\r\n"));
        ini.close();
        // Still exit 1 because the job is damaged; the figures come from both sections.
        QCOMPARE(run({QStringLiteral("--summary"), cut}), 1);
        const QList<QByteArray> lines = program.readAllStandardOutput().split('\n');
        QCOMPARE(lines.value(3), QByteArray("txtYC\t$336.00")); // two sections of 1.2963 yards
        QCOMPARE(lines.value(8), QByteArray("txtTP40\t$884.52"));
    }
};

// Runs with a QCoreApplication only, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
