// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scriptedprompts.h"
#include "settings/settingsstore.h"
#include "shell/tools/calculator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace shell;

namespace {

// A shell script that writes its arguments, one a line, to `outFile`.
bool writeRecordingProgram(const QString &path, const QString &outFile)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + outFile.toUtf8() + "'\n");
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CalculatorTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    settings::SettingsStore store() const { return settings::SettingsStore(m_dir.path(), m_dir.filePath(QStringLiteral("slabrook.ini"))); }

private Q_SLOTS:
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
        for (const QString &name : installed + notExecutable) {
            QFile file(bin.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            if (installed.contains(name))
                QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        }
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
        QVERIFY(s.write(settings::CalculatorCommand, QString(u"  \"" + program + u"\" --mode \"two words\" ;rm  ")));

        ScriptedPrompts prompts;
        QVERIFY(tools::runCalculator(nullptr, s, prompts));
        QVERIFY(prompts.asked.isEmpty());
        QTRY_VERIFY(QFile::exists(out) && QFileInfo(out).size() > 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("--mode\ntwo words\n;rm\n"));
    }

    void failureShowsNumberDescriptionCommandAndOrigin_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("number");
        QTest::newRow("missing program") << m_dir.filePath(QStringLiteral("nowhere/calc")) + u" -x" << 2;
        QTest::newRow("file that is not a program") << m_dir.filePath(QStringLiteral("plain.txt")) << 13;
        QTest::newRow("program name not on the path") << "no-such-calculator-here" << 2;
    }

    void failureShowsNumberDescriptionCommandAndOrigin()
    {
        QFETCH(QString, command);
        QFETCH(int, number);
        QFile plain(m_dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const auto s = store();
        QVERIFY(s.write(settings::CalculatorCommand, command));

        ScriptedPrompts prompts;
        QVERIFY(!tools::runCalculator(nullptr, s, prompts));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Warning);
        const QStringList lines = prompts.asked[0].text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QString(u"Error: " + QString::number(number)));
        QVERIFY2(!lines[1].isEmpty(), "the description");
        QCOMPARE(lines[2], command.trimmed());
        QCOMPARE(lines[3], QStringLiteral("mnuT1_Click"));
    }

    // With no calculator set and none on the PATH the command says so and offers the Settings
    // window; nothing is started and nothing is written to the settings.
    void noCalculatorOffersTheSettingsWindow_data()
    {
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
        QFile::remove(m_dir.filePath(QStringLiteral("slabrook.ini")));
        const auto s = store();
        if (stored != u"-")
            QVERIFY(s.write(settings::CalculatorCommand, stored));
        const QByteArray settingsBefore = readFile(s.programIniFile());

        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "");
        ScriptedPrompts prompts;
        prompts.answers.push_back(answer);
        int openings = 0;
        const bool started = tools::runCalculator(nullptr, s, prompts, {}, [&] { ++openings; });
        qputenv("PATH", path);

        QVERIFY(!started);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].text, tools::noCalculatorText());
        QCOMPARE(prompts.asked[0].buttons, platform::Prompts::Buttons::YesNo);
        QVERIFY(!prompts.asked[0].text.contains(u"calc.exe"));
        QCOMPARE(openings, opened ? 1 : 0);
        QCOMPARE(readFile(s.programIniFile()), settingsBefore); // the setting stays as it was
    }
};

QTEST_GUILESS_MAIN(CalculatorTest)
#include "tst_calculator.moc"
