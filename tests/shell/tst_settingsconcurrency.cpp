// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Two programs on one settings file, closing at the same moment: each writes only what it
// changed over the file as the other left it, and both recent files stay in the list.
class SettingsConcurrencyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Each of five rounds rewrites the file with known costs, a tax and one recent path, then runs
    // two SETTINGS_CLOSER processes that each change a different key and add a different recent
    // file.
    void twoProgramsClosingAtOnceLoseNothing()
    {
        const QString ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        const QString go = m_dir.filePath(QStringLiteral("go"));
        for (int round = 0; round < 5; ++round) {
            // The go file must not exist when the helpers start; it is created only after both
            // have printed something.
            QFile::remove(go);
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[Cost]\r\nBagForty=3.50\r\nBagSixty=4.25\r\n[Tax]\r\nPercent=8\r\n"
                       "[Recents]\r\n0000=/jobs/old.cej\r\n");
            file.close();

            // The section, key and value here are the ones checked below as CostBagForty, and in
            // the second list as TruckMax.
            const QStringList first{ini, go, QStringLiteral("Cost"), QStringLiteral("BagForty"), QStringLiteral("3.75"),
                                    QStringLiteral("/jobs/first.cej")};
            const QStringList second{ini, go, QStringLiteral("Truck"), QStringLiteral("Max"), QStringLiteral("11"),
                                     QStringLiteral("/jobs/second.cej")};
            std::unique_ptr<QProcess> closers[2];
            for (int i = 0; i < 2; ++i) {
                closers[i] = std::make_unique<QProcess>();
                closers[i]->start(QStringLiteral(SETTINGS_CLOSER), i == 0 ? first : second);
            }
            // Both helpers must print before go is created, so both are already running when it
            // appears and they finish close together.
            for (auto &closer : closers)
                QVERIFY(closer->waitForReadyRead(20000));
            // The temporary QFile creates an empty go file and closes it at once when destroyed.
            QFile(go).open(QIODevice::WriteOnly);
            for (auto &closer : closers) {
                QVERIFY(closer->waitForFinished(30000));
                QVERIFY2(closer->exitCode() == 0, closer->readAllStandardError().constData());
            }

            const settings::SettingsStore store(m_dir.path(), ini);
            // Each helper's own change is present, and keys neither one touched keep the values
            // written at the start of the round.
            QCOMPARE(store.read(settings::CostBagForty), QStringLiteral("3.75"));
            QCOMPARE(store.read(settings::TruckMax), QStringLiteral("11"));
            QCOMPARE(store.read(settings::CostBagSixty), QStringLiteral("4.25"));
            QCOMPARE(store.read(settings::TaxPercent), QStringLiteral("8"));
            const QStringList recents{store.read(settings::recentFile(0)), store.read(settings::recentFile(1)),
                                      store.read(settings::recentFile(2)), store.read(settings::recentFile(3))};
            QVERIFY2(recents.contains(u"/jobs/first.cej") && recents.contains(u"/jobs/second.cej"),
                     qPrintable(recents.join(u", ")));
            // The old path ends up in place 2 below the two new ones, which may be in either
            // order, and place 3 stays empty.
            QCOMPARE(recents.at(2), QStringLiteral("/jobs/old.cej")); // both new ones above it
            QCOMPARE(recents.at(3), QString());
            // Nothing of the settings file left behind: no temporary file, no lock.
            QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        }
    }
};

QTEST_GUILESS_MAIN(SettingsConcurrencyTest)
#include "tst_settingsconcurrency.moc"
