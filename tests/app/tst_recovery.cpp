// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/jobsectionmodel.h"
#include "jobdocument/recoverycopy.h"
#include "jobfiles/jobfile.h"
#include "scriptedprompts.h"
#include "settings/settingsstore.h"
#include "shell/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>

// The real program, killed while a job holds unsaved changes: the next start offers them back.
class RecoveryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString dataFolder() const { return m_home.filePath(QStringLiteral("data/Fernhollow Software/Slabrook")); }
    QString recoveryFolder() const { return dataFolder() + u"/Recovery"; }

    // The program's window on a job it reads only in part, which leaves the job changed.
    std::unique_ptr<QProcess> startOn(const QString &job) const
    {
        auto program = std::make_unique<QProcess>();
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program->setProcessEnvironment(env);
        program->start(QStringLiteral(SLABROOK_BINARY), {job});
        return program;
    }

    QString writeCutJob(const char *name, const char *description) const
    {
        const QString path = m_home.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("\"1\",\"" + QByteArray(description)
                   + "\",1,\"10x10x4\",35,1.2963,117,78,59,52,5,,,,,,,,,,,,,,,,,,,,0\r\n\"1\",\"cut\",2");
        return path;
    }

private Q_SLOTS:
    void killedProgramsLeaveTheirChangesForTheNextStart()
    {
        const QString first = writeCutJob("First.cej", "first job");
        const QString second = writeCutJob("Second.cej", "second job");
        // Two programs at once keep a copy each.
        auto one = startOn(first);
        auto two = startOn(second);
        QVERIFY(one->waitForStarted() && two->waitForStarted());
        const QDir recovery(recoveryFolder());
        QTRY_COMPARE_WITH_TIMEOUT(recovery.entryList({QStringLiteral("*.cej")}, QDir::Files).size(), 2,
                                  shell::MainWindow::IdleSaveDelayMs + 20000);
        for (auto *program : {one.get(), two.get()}) {
            ::kill(pid_t(program->processId()), SIGKILL);
            QVERIFY(program->waitForFinished());
        }

        // Each is offered; the one restored comes back changed, under its own file name.
        settings::SettingsStore store(dataFolder(), dataFolder() + u"/slabrook.ini");
        QString newest;
        {
            const QList<jobdocument::RecoveryCopy::LeftBehind> left =
                jobdocument::RecoveryCopy::leftBehind(recoveryFolder());
            QCOMPARE(left.size(), 2);
            QStringList names{left[0].jobFileName, left[1].jobFileName};
            names.sort();
            QCOMPARE(names, (QStringList{first, second}));
            newest = left[0].jobFileName;
        } // let go, for the window to find
        ScriptedPrompts prompts;
        prompts.answers = {platform::Prompts::Answer::Yes};
        shell::MainWindow window(store, prompts);
        window.offerRecoveredJob();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(window.jobFileName(), newest);
        QVERIFY(window.isJobChanged());
        QCOMPARE(window.jobModel().rowCount(), 2);
        QCOMPARE(window.jobModel().row(0).description(), newest == first ? QStringLiteral("first job")
                                                                        : QStringLiteral("second job"));
        // The other waits for a later start.
        QCOMPARE(jobdocument::RecoveryCopy::leftBehind(recoveryFolder()).size(), 1);
    }
};

QTEST_MAIN(RecoveryTest)
#include "tst_recovery.moc"
