#include "app/commandline.h"

#include <QProcess>
#include <QTest>

using app::CommandLine;

class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::newRow("no arguments opens the window") << QStringList() << int(CommandLine::Action::ShowWindow);
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << int(CommandLine::Action::Help);
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << int(CommandLine::Action::Version);
        QTest::newRow("calculate")
            << QString::fromLatin1("--calculate 1 0 1 10 10 4 5").split(u' ') << int(CommandLine::Action::Calculate);
        QTest::newRow("negative quantity is a text, not an option")
            << QString::fromLatin1("--calculate column feet -2 8 0 1.5 10").split(u' ') << int(CommandLine::Action::Calculate);
        QTest::newRow("missing argument") << QString::fromLatin1("--calculate 1 0 1 10 10 4").split(u' ')
                                          << int(CommandLine::Action::Error);
        QTest::newRow("unknown shape") << QString::fromLatin1("--calculate 4 0 1 10 10 4 5").split(u' ')
                                       << int(CommandLine::Action::Error);
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << int(CommandLine::Action::Error);
        QTest::newRow("extra argument") << QStringList{QStringLiteral("--version"), QStringLiteral("x")}
                                        << int(CommandLine::Action::Error);
        QTest::newRow("a job file opens in the window") << QStringList{QStringLiteral("Garage.cej")}
                                                        << int(CommandLine::Action::ShowWindow);
        QTest::newRow("two job files") << QStringList{QStringLiteral("a.cej"), QStringLiteral("b.cej")}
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
        const auto line = app::parseCommandLine(
            {QStringLiteral("--calculate"), QStringLiteral("block"), QStringLiteral("12"), QStringLiteral(""),
             QStringLiteral("abc"), QStringLiteral(" 0"), QStringLiteral("8"), QStringLiteral("5")});
        QCOMPARE(line.section.shape, int(estimator::BlockFill));
        QCOMPARE(line.section.sizeOption, int(estimator::FeetOrTwelveInchBlock));
        QCOMPARE(line.section.quantity, QString());
        QCOMPARE(line.section.length, QStringLiteral("abc"));
        QCOMPARE(line.section.width, QStringLiteral(" 0"));
    }

    // The real program, as a user runs it without a display.
    void programPrintsFiguresAndExitCodes()
    {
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
        QCOMPARE(program.readAllStandardOutput(),
                 QByteArray("33.3333\n1.2346\n35.0000\n1.2963\n"
                            "             117.0\n              78.0\n              59.0\n              52.0\n"));

        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--calculate"), QStringLiteral("1")});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardOutput().isEmpty());
        QVERIFY(program.readAllStandardError().contains("--calculate takes 7 arguments"));

        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--version")});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().startsWith("slabrook " SLABROOK_VERSION));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
