// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/documentcommands.h"
#include "shell/recentfiles.h"

#include "scriptedprompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace shell;
using namespace Qt::StringLiterals;
using Answer = platform::Prompts::Answer;

class DocumentCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowTitle_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("no job file") << "" << "Slabrook[*]";
        QTest::newRow("saved job") << "/home/ann/Jobs/Garage.cej" << "Garage.cej[*] - Slabrook";
        QTest::newRow("a name holding the mark") << "/home/ann/Jobs/Shed [*].cej" << "Shed [*][*].cej[*] - Slabrook";
    }

    void windowTitle()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QCOMPARE(documentcommands::windowTitle(file), title);
        // canSave is checked on the same rows. Only the empty name, a job never saved, has nothing
        // to save to, so Save is off only there.
        QCOMPARE(documentcommands::canSave(file), !file.isEmpty());
    }

    void fileDialogs()
    {
        const QString jobs = u"/home/ann/data/Jobs"_s;
        // All three dialogs open in the folder they are given. Only Save As suggests a name
        // ("JobTitle"). Its default suffix adds ".cej" when the user types a name without one.
        const auto open = documentcommands::openDialog(jobs);
        QCOMPARE(open.title, u"Open Job File"_s);
        QCOMPARE(open.folder, jobs);
        QCOMPARE(open.filter, u"Concrete Estimate Job Files (*.cej)"_s);
        QCOMPARE(open.fileName, QString());

        const auto saveAs = documentcommands::saveAsDialog(jobs);
        QCOMPARE(saveAs.title, u"Save As"_s);
        QCOMPARE(saveAs.fileName, u"JobTitle"_s);
        QCOMPARE(saveAs.defaultSuffix, u"cej"_s);
        // Save As takes the same filter as Open, so a job saved from one dialog is listed by the
        // other.
        QCOMPARE(saveAs.filter, open.filter);

        const auto combine = documentcommands::combineDialog(jobs);
        QCOMPARE(combine.title, u"Combine Job File"_s);
        QCOMPARE(combine.folder, jobs);
    }

    void maybeSaveChanges_data()
    {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("dirtyAfter");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("asked");
        QTest::newRow("clean job: no question") << false << int(Answer::Cancel) << false << false << false << false;
        QTest::newRow("Cancel stops, job stays changed") << true << int(Answer::Cancel) << true << true << false << true;
        QTest::newRow("No goes on, changes dropped") << true << int(Answer::No) << false << false << false << true;
        QTest::newRow("Yes saves, then goes on") << true << int(Answer::Yes) << false << true << true << true;
    }

    void maybeSaveChanges()
    {
        QFETCH(bool, dirty);
        QFETCH(int, answer);
        QFETCH(bool, stop);
        QFETCH(bool, dirtyAfter);
        QFETCH(bool, saved);
        QFETCH(bool, asked);
        ScriptedPrompts prompts;
        prompts.answers.push_back(Answer(answer));
        bool saveCalled = false;
        // dirty is passed by reference and the lambda stands in for the save command. On No the
        // function clears dirty itself. On Yes it leaves clearing to the save callback, which here
        // only records the call, so dirty is still true afterwards.
        QCOMPARE(documentcommands::maybeSaveChanges(dirty, prompts, nullptr, [&] { saveCalled = true; }), stop);
        QCOMPARE(dirty, dirtyAfter); // after Yes the save itself clears it
        QCOMPARE(saveCalled, saved);
        // Exactly one question is recorded when the job was changed, and none when it was clean.
        QCOMPARE(prompts.asked.size(), asked ? 1 : 0);
        if (asked) {
            const auto &question = prompts.asked.first();
            QCOMPARE(question.title, u"Save current project changes?"_s);
            QCOMPARE(question.text, u"Save current project changes?"_s);
            QCOMPARE(question.buttons, platform::Prompts::Buttons::YesNoCancel);
            QCOMPARE(question.icon, platform::Prompts::Icon::Question);
        }
    }

    // A recent file that exists is returned at once with no question, and its entry keeps index 0.
    void existingRecentFileOpensWithoutAQuestion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Garage.cej"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        RecentFiles recents;
        recents.addFile(path);
        ScriptedPrompts prompts;
        QCOMPARE(documentcommands::takeRecentFileToOpen(recents, 0, prompts, nullptr), path);
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(recents.path(0), path);
    }

    void missingRecentFileIsReportedAndRemoved_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("copied");
        QTest::newRow("OK") << int(Answer::Ok) << false;
        QTest::newRow("Cancel copies the path") << int(Answer::Cancel) << true;
    }

    void missingRecentFileIsReportedAndRemoved()
    {
        QFETCH(int, answer);
        QFETCH(bool, copied);
        const QString gone = u"/nowhere/Gone.cej"_s;
        RecentFiles recents;
        recents.addFile(gone);
        recents.addFile(u"/nowhere/Other.cej"_s); // Gone is now second
        ScriptedPrompts prompts;
        prompts.answers.push_back(Answer(answer));

        // The empty result tells the caller there is nothing to open. The missing entry at index 1
        // is emptied and hidden, while the other entry keeps index 0.
        QCOMPARE(documentcommands::takeRecentFileToOpen(recents, 1, prompts, nullptr), QString());
        QCOMPARE(prompts.asked.size(), 1);
        const auto &message = prompts.asked.first();
        QCOMPARE(message.title, u"File Not Found ?"_s);
        QCOMPARE(message.text, u"The File: \n\n/nowhere/Gone.cej\n\nWas not found at this location, the file will now be "
                               u"removed from the list.\n\nClick cancel to copy the path to the clipboard."_s);
        QCOMPARE(message.buttons, platform::Prompts::Buttons::OkCancel);
        QCOMPARE(message.icon, platform::Prompts::Icon::Warning);
        QCOMPARE(prompts.clipboard, copied ? gone : QString());
        QVERIFY(!recents.isShown(1));
        QCOMPARE(recents.path(1), QString());
        QCOMPARE(recents.path(0), u"/nowhere/Other.cej"_s);
    }
};

// No QApplication with widgets is needed. Each function under test gets the prompts object and a
// null parent, so the tests run without a GUI.
QTEST_GUILESS_MAIN(DocumentCommandsTest)
#include "tst_documentcommands.moc"
