// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/boundedread.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class BoundedReadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Covers an empty file, one smaller than the limit, one exactly at it, and one cut at a limit
    // that is not a round number.
    void readsToTheEndOrTheLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("empty") << qint64(0) << qint64(100);
        QTest::newRow("smaller than the limit") << qint64(70000) << qint64(1 << 20);
        QTest::newRow("exactly the limit") << qint64(70000) << qint64(70000);
        QTest::newRow("cut at the limit") << qint64(300000) << qint64(200001);
    }

    void readsToTheEndOrTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, limit);
        QTemporaryDir dir;
        QByteArray bytes(size, '\0');
        // A repeating a–z pattern makes a shifted or repeated chunk visible in the comparison.
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 26);
        QFile file(dir.filePath(QStringLiteral("f")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), size);
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        // left() returns the whole array when limit is larger, so one comparison covers both a
        // full read and a cut one.
        QCOMPARE(platform::readAtMost(file, limit), bytes.left(limit));
    }

    // Kernel files say they are empty; a read that stopped at the stated size would see nothing.
    void aFileThatGivesNoSizeIsReadToItsEnd()
    {
        QFile file(QStringLiteral("/proc/self/status"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Confirms the premise that the kernel reports a size of 0 for this file.
        QCOMPARE(file.size(), qint64(0));
        const QByteArray bytes = platform::readAtMost(file, 1 << 20);
        QVERIFY(bytes.startsWith("Name:"));
        QVERIFY(bytes.contains("\nPid:"));
    }

    void aFailedReadKeepsTheError()
    {
        QFile file(QStringLiteral("/proc/self/mem")); // reading from its start fails
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A failed read gives an empty result and leaves the error on the QFile for the caller.
        QVERIFY(platform::readAtMost(file, 1 << 20).isEmpty());
        QVERIFY(file.error() != QFileDevice::NoError);
    }
};

QTEST_GUILESS_MAIN(BoundedReadTest)
#include "tst_boundedread.moc"
