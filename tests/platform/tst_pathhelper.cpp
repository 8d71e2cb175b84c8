// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pathhelper.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class PathHelperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The name part is what follows the last "/", empty when the path ends in one; a backslash is
    // an ordinary character.
    void fileNamePart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full path") << "/home/ann/Jobs/Garage.cej" << "Garage.cej";
        QTest::newRow("no separator") << "Garage.cej" << "Garage.cej";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("trailing separator") << "/home/ann/" << "";
        QTest::newRow("backslash is part of a name here") << "/jobs/a\\b.cej" << "a\\b.cej";
    }

    void fileNamePart()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(paths::fileNamePart(path), expected);
    }

    // Exactly one separator ends the folder, added or collapsed from several; the separator can be
    // given, as the backslash case shows.
    void folderWithSeparator()
    {
        QCOMPARE(paths::folderWithSeparator(QStringLiteral("/a/Mixes")), QStringLiteral("/a/Mixes/"));
        QCOMPARE(paths::folderWithSeparator(QStringLiteral("/a/Mixes//")), QStringLiteral("/a/Mixes/"));
        QCOMPARE(paths::folderWithSeparator(QStringLiteral("C:\\x"), u'\\'), QStringLiteral("C:\\x\\"));
    }

    // createFolder succeeds when the folder already exists and does not create missing parents.
    void folders()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Jobs"));
        QVERIFY(!paths::exists(folder));
        QVERIFY(paths::createFolder(folder));
        QVERIFY(paths::exists(folder));
        QVERIFY(paths::createFolder(folder)); // already there
        QVERIFY(!paths::createFolder(dir.filePath(QStringLiteral("a/b/c")))); // parent missing
        QVERIFY(!paths::exists(QString()));
    }

    // Commands split on whitespace, with double quotes grouping words and then removed; shell
    // characters such as ";" stay part of the word.
    void splitCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("program alone") << "  gnome-calculator  " << "gnome-calculator" << QStringList();
        QTest::newRow("with arguments") << "xcalc -rpn" << "xcalc" << QStringList{QStringLiteral("-rpn")};
        QTest::newRow("quoted path with spaces") << "\"/opt/My Tools/calc\" --mode \"sci fi\""
                                                 << "/opt/My Tools/calc"
                                                 << QStringList{QStringLiteral("--mode"), QStringLiteral("sci fi")};
        QTest::newRow("shell syntax is not run") << "calc; rm -rf ~" << "calc;"
                                                 << QStringList{QStringLiteral("rm"), QStringLiteral("-rf"), QStringLiteral("~")};
        // A command of only spaces gives an empty program and no arguments.
        QTest::newRow("empty") << "   " << "" << QStringList();
    }

    void splitCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const auto split = paths::splitCommand(command);
        QCOMPARE(split.program, program);
        QCOMPARE(split.arguments, arguments);
    }

    // An unquoted path with a space that names an existing file is kept whole as the program, with
    // no arguments.
    void unquotedExistingPathWithSpaces()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("My Calc"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(paths::splitCommand(program).program, program);
        QVERIFY(paths::splitCommand(program).arguments.isEmpty());
    }
};

QTEST_GUILESS_MAIN(PathHelperTest)
#include "tst_pathhelper.moc"
