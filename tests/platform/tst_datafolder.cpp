// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/datafolder.h"

#include <QDir>
#include <QTest>

class TestDataFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows pair XDG_DATA_HOME and HOME values with the data folder expected: an absolute data home
    // wins, a relative one falls back to HOME/.local/share, and without an absolute HOME the
    // result is empty.
    void shouldResolveTheUsersDataFolder_data()
    {
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("data");
        QTest::newRow("an absolute data home wins") << "/x/data" << "/home/ann" << "/x/data";
        QTest::newRow("no data home: home's .local/share") << "" << "/home/ann" << "/home/ann/.local/share";
        QTest::newRow("a relative data home is ignored") << "data" << "/home/ann" << "/home/ann/.local/share";
        QTest::newRow("a relative home is ignored") << "" << "home/ann" << "";
        QTest::newRow("both relative") << "data" << "home/ann" << "";
        QTest::newRow("both empty") << "" << "" << "";
        // Trailing slashes are removed, while a root path stays "/".
        QTest::newRow("trailing slashes on the data home") << "/x/data//" << "/home/ann" << "/x/data";
        QTest::newRow("trailing slash on home") << "" << "/home/ann/" << "/home/ann/.local/share";
        QTest::newRow("home is the root") << "" << "/" << "/.local/share";
        QTest::newRow("the data home is the root") << "/" << "/home/ann" << "/";
    }
    // Checks the pure function with given values and then the company folder built from it.
    void shouldResolveTheUsersDataFolder()
    {
        QFETCH(QString, xdg);
        QFETCH(QString, home);
        QFETCH(QString, data);
        QCOMPARE(platform::userDataFolder(xdg, home), data);
        // The company folder sits in it, with exactly one separator, or is absent with it.
        const QString company = platform::companyDataFolder(xdg, home);
        if (data.isEmpty())
            QVERIFY(company.isEmpty());
        else
            QCOMPARE(company, QString(data + (data.endsWith(u'/') ? u"" : u"/") + u"Fernhollow Software"));
    }

    // Without arguments the function reads the process environment.
    void shouldReadTheEnvironment()
    {
        // Every test runs with its own absolute HOME and XDG_DATA_HOME.
        QCOMPARE(platform::userDataFolder(), QDir::cleanPath(qEnvironmentVariable("XDG_DATA_HOME")));
        // A relative XDG_DATA_HOME is ignored there too, and HOME/.local/share is used.
        qputenv("XDG_DATA_HOME", "relative");
        QCOMPARE(platform::userDataFolder(), QDir::cleanPath(qEnvironmentVariable("HOME") + u"/.local/share"));
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
