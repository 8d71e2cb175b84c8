// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// How a Qt file manager or file dialog types Slabrook's files once the MIME package is installed.
// The test's XDG_DATA_DIRS puts a copy of the package file first.
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// MIME type names that the installed package must define.
const QString kJobType = QStringLiteral("application/x-slabrook-job");
const QString kMixtureType = QStringLiteral("application/x-slabrook-mixture");
// A job record written as bytes, with the CRLF line end the files use.
const QByteArray kJobRecord = "\"1\",\"Garage floor\",1,\"24x24x4\",201.6,7.4667,672,448,336,299,5,,,,,,,,,,,,,,,,,,,,0\r\n";
// Start of a mixture file; the rows below show files are recognized by these lines at the
// beginning.
const QByteArray kMixtureHeader = "This file is for custom Mix Your Own measurements\r\n"
                                  "Water is aprox. 6 gallons per 1 cu foot of cement and the program will estimate this value\r\n";
} // namespace

class tst_MimeTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fails at once with the search path in the message when the package cannot be found, instead
    // of letting every row fail on its type.
    void initTestCase()
    {
        QVERIFY2(m_folder.isValid(), qPrintable(m_folder.errorString()));
        QVERIFY2(QMimeDatabase().mimeTypeForName(kJobType).isValid(),
                 qPrintable(u"the MIME package is not on XDG_DATA_DIRS: " + qEnvironmentVariable("XDG_DATA_DIRS")));
    }

    // Job files are recognized by their extension in either case, even when empty; mixture files
    // by their header even without a .txt extension; other text stays text/plain.
    void typeOfFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("type");

        QTest::newRow("job file") << QStringLiteral("Garage.cej") << kJobRecord << kJobType;
        QTest::newRow("job file with the extension in capitals") << QStringLiteral("OLDJOB.CEJ") << kJobRecord << kJobType;
        QTest::newRow("empty job file") << QStringLiteral("Empty.cej") << QByteArray() << kJobType;
        QTest::newRow("default mixture file") << QStringLiteral("MYOR.txt") << kMixtureHeader << kMixtureType;
        QTest::newRow("mixture file without an extension") << QStringLiteral("Patio mixes") << kMixtureHeader << kMixtureType;
        QTest::newRow("other text files stay plain text") << QStringLiteral("notes.txt") << QByteArray("cement at 10\n")
                                                          << QStringLiteral("text/plain");
        // The header must start the file; the same lines further down do not make a mixture file.
        QTest::newRow("a header quoted later in a file is no mixture file")
            << QStringLiteral("notes") << QByteArray("Copied out of the manual:\n" + kMixtureHeader) << QStringLiteral("text/plain");
    }

    void typeOfFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, type);

        // Each row writes its own file name in the shared temporary folder, so rows do not
        // overwrite each other.
        const QString path = m_folder.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        // mimeTypeForFile uses both the name and the content, so both rules are exercised.
        QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
    }

    // File managers show the comment, and text editors offer themselves for sub-classes of text/plain.
    void typesDescribeThemselves_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("comment");

        QTest::newRow("job") << kJobType << QStringLiteral("Concrete Estimate Job File");
        QTest::newRow("mixture") << kMixtureType << QStringLiteral("Mix Your Own Mixture File");
    }

    // Each type must carry its comment and inherit text/plain.
    void typesDescribeThemselves()
    {
        QFETCH(QString, type);
        QFETCH(QString, comment);

        const QMimeType mime = QMimeDatabase().mimeTypeForName(type);
        QCOMPARE(mime.comment(), comment);
        QVERIFY(mime.inherits(QStringLiteral("text/plain")));
    }

private:
    // Created once for the test object and shared by every row of typeOfFile.
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(tst_MimeTypes)
#include "tst_mimetypes.moc"
