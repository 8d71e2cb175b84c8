// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scriptedprompts.h"
#include "settings/settingsstore.h"
#include "shell/tools/calculator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace shell;
using namespace Qt::StringLiterals;

namespace {

// A shell script that writes its arguments, one a line, to `outFile`.
bool writeRecordingProgram(const QString &path, const QString &outFile)
{
    // The script prints each argument on its own line with printf '%s\n' "$@", so the way the
    // command was split can be read back. The output path is placed inside single quotes in the
    // script.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + outFile.toUtf8() + "'\n");
    file.close();
    // Adds the owner-execute bit. A false return lets the caller's QVERIFY catch a script that
    // could not be made runnable.
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty bytes, so "no file before" and "no file after"
    // compare equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CalculatorTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    settings::SettingsStore store() const { return settings::SettingsStore(m_dir.path(), m_dir.filePath(QStringLiteral("slabrook.ini"))); }

private Q_SLOTS:
    // calculatorCommandFallback returns the first name from its own fixed list that exists in the
    // given folders and may run. The rows show that the order comes from that list and not from
    // the order of the files created here.
    void desktopCalculatorIsTheFirstInstalled_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("notExecutable");
        QTest::addColumn<QString>("fallback");
        QTest::newRow("none installed: nothing") << QStringList() << QStringList() << "";
        QTest::newRow("only the last one") << QStringList{QStringLiteral("mate-calc")} << QStringList() << "mate-calc";
        QTest::newRow("earlier one wins") << QStringList{QStringLiteral("xcalc"), QStringLiteral("kcalc"), QStringLiteral("qalculate-gtk")} << QStringList() << "kcalc";
        QTest::newRow("a file that cannot run is skipped")
            << QStringList{QStringLiteral("galculator")} << QStringList{QStringLiteral("gnome-calculator")} << "galculator";
    }

    void desktopCalculatorIsTheFirstInstalled()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, notExecutable);
        QFETCH(QString, fallback);
        QTemporaryDir bin;
        // Every name is created as a file; only the names in installed get the owner-execute bit.
        for (const QString &name : installed + notExecutable) {
            QFile file(bin.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            if (installed.contains(name))
                QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        }
        // The folders to search are passed in directly, not taken from PATH.
        QCOMPARE(tools::calculatorCommandFallback({bin.path()}), fallback);
    }

    void startsTheConfiguredProgramWithItsArguments()
    {
        // A quoted program path with a space and an argument with a space: no shell splits them wrongly.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("My Tools")));
        const QString program = m_dir.filePath(QStringLiteral("My Tools/calc"));
        const QString out = m_dir.filePath(QStringLiteral("args.txt"));
        QVERIFY(writeRecordingProgram(program, out));
        const auto s = store();
        // The stored command has spaces around it, a quoted program path with a space, a quoted
        // argument and a trailing ";rm". The expected arguments are "--mode", "two words" and
        // ";rm". The semicolon arriving as a plain argument shows that no shell read the command.
        QVERIFY(s.write(settings::CalculatorCommand, QString(u"  \"" + program + u"\" --mode \"two words\" ;rm  ")));

        ScriptedPrompts prompts;
        // A successful start asks no question.
        QVERIFY(tools::runCalculator(nullptr, s, prompts));
        QVERIFY(prompts.asked.isEmpty());
        // The program runs on its own, so the test polls until the output file has content.
        QTRY_VERIFY(QFile::exists(out) && QFileInfo(out).size() > 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("--mode\ntwo words\n;rm\n"));
    }

    // The message names the command tried and why it failed, in the user's words: no error
    // number and no name from inside the program.
    void failureNamesTheCommandAndTheReason_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("reason");
        // The " -x" argument shows that the message quotes the whole command and not only the
        // program path.
        QTest::newRow("missing program") << m_dir.filePath(QStringLiteral("nowhere/calc")) + u" -x"
                                         << "No program of that name was found.";
        QTest::newRow("file that is not a program") << m_dir.filePath(QStringLiteral("plain.txt"))
                                                    << "The file is not a program that may be run.";
        // A bare name is looked up on PATH.
        QTest::newRow("program name not on the path") << "no-such-calculator-here"
                                                      << "No program of that name was found.";
    }

    void failureNamesTheCommandAndTheReason()
    {
        QFETCH(QString, command);
        QFETCH(QString, reason);
        // An empty plain.txt with no execute bit, for the second row.
        QFile plain(m_dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const auto s = store();
        QVERIFY(s.write(settings::CalculatorCommand, command));

        ScriptedPrompts prompts;
        QVERIFY(!tools::runCalculator(nullptr, s, prompts));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Warning);
        QCOMPARE(prompts.asked[0].title, u"Calculator"_s);
        // The message is a fixed first line, a blank line, "Command: " with the trimmed command,
        // then "Reason: " with the row's reason.
        QCOMPARE(prompts.asked[0].text, u"The calculator could not be started.\n\nCommand: " + command.trimmed()
                                            + u"\nReason: " + reason);
    }

    // A reason the program has no words of its own for is the system's, without the failed call's name.
    void otherFailuresGiveTheSystemsReason()
    {
        // The system text comes with an "execve: " prefix. The message must end with the text
        // after that prefix.
        const QString text = tools::calculatorErrorText({E2BIG, u"execve: Argument list too long"_s}, u"calc"_s);
        QVERIFY2(text.endsWith(u"\nReason: Argument list too long"), qPrintable(text));
    }

    // With no calculator set and none on the PATH the command says so and offers the Settings
    // window; nothing is started and nothing is written to the settings.
    void noCalculatorOffersTheSettingsWindow_data()
    {
        // "-" marks a row where nothing is written, so the key is absent, which differs from a
        // blank value.
        QTest::addColumn<QString>("stored"); // "-" for no key at all
        QTest::addColumn<platform::Prompts::Answer>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no setting, yes opens the window") << "-" << platform::Prompts::Answer::Yes << true;
        QTest::newRow("no setting, no does nothing") << "-" << platform::Prompts::Answer::No << false;
        QTest::newRow("blank setting") << "   " << platform::Prompts::Answer::Yes << true;
    }

    void noCalculatorOffersTheSettingsWindow()
    {
        QFETCH(QString, stored);
        QFETCH(platform::Prompts::Answer, answer);
        QFETCH(bool, opened);
        // Removed here so that each row starts without a settings file.
        QFile::remove(m_dir.filePath(QStringLiteral("slabrook.ini")));
        const auto s = store();
        if (stored != u"-")
            QVERIFY(s.write(settings::CalculatorCommand, stored));
        // Snapshot of the file's bytes before the call, for the comparison at the end.
        const QByteArray settingsBefore = readFile(s.programIniFile());

        const QByteArray path = qgetenv("PATH");
        // With PATH empty the fallback search finds nothing. PATH is restored straight after the
        // call, so later tests see it again.
        qputenv("PATH", "");
        ScriptedPrompts prompts;
        // The one question asked gets this row's answer.
        prompts.answers.push_back(answer);
        int openings = 0;
        // The last argument is what opens the Settings window; the test only counts its calls.
        const bool started = tools::runCalculator(nullptr, s, prompts, {}, [&] { ++openings; });
        qputenv("PATH", path);

        QVERIFY(!started);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].text, tools::noCalculatorText());
        QCOMPARE(prompts.asked[0].buttons, platform::Prompts::Buttons::YesNo);
        QVERIFY(!prompts.asked[0].text.contains(u"calc.exe"));
        // The Settings window is opened only on Yes.
        QCOMPARE(openings, opened ? 1 : 0);
        QCOMPARE(readFile(s.programIniFile()), settingsBefore); // the setting stays as it was
    }
};

// A GUI-less main; runCalculator is given a null parent and scripted prompts, so no window is
// shown.
QTEST_GUILESS_MAIN(CalculatorTest)
#include "tst_calculator.moc"
