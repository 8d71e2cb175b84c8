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
        QTest::newRow("none installed: the stored default") << QStringList() << QStringList() << "calc.exe";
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
        QVERIFY(tools::RunCalculator(nullptr, s, prompts));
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
        QTest::newRow("empty command") << "" << 2;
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
        QVERIFY(!tools::RunCalculator(nullptr, s, prompts));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Warning);
        const QStringList lines = prompts.asked[0].text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QString(u"Error: " + QString::number(number)));
        QVERIFY2(!lines[1].isEmpty(), "the description");
        QCOMPARE(lines[2], command.trimmed());
        QCOMPARE(lines[3], QStringLiteral("mnuT1_Click"));
    }
};

QTEST_GUILESS_MAIN(CalculatorTest)
#include "tst_calculator.moc"
