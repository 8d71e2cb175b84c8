// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobdocument/jobdocument.h"
#include "jobdocument/jobexport.h"
#include "jobfiles/jobfile.h"
#include "mixyourown/mixturefile.h"
#include "mixyourown/mixturemodel.h"
#include "platform/profilefile.h"
#include "printersetup/printersettings.h"
#include "printing/pdfexport.h"
#include "printing/printsurface.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Every writer of the program and of the printer setup library, aimed at something that is not
// a regular file: each refuses with a message naming it and leaves it exactly as it was. A
// replace by rename would put a regular file where a device node (such as /dev/null) stood.
class WriterRefusalsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    using Writer = std::function<QString(const QString &target)>; // what went wrong; empty when written

    // Builds a fresh map of named writers on each call; each lambda returns an empty string when
    // it wrote, otherwise an error text, which the mixture and printer writers prefix with the
    // target so that it names the path.
    static QMap<QString, Writer> writers()
    {
        QMap<QString, Writer> all;
        all[QStringLiteral("job")] = [](const QString &target) {
            // Writes with an empty second argument; only the error is kept, and the write's other
            // result is dropped.
            return jobfiles::writeJobFile(target, {}).error;
        };
        all[QStringLiteral("mixture")] = [](const QString &target) {
            const platform::WriteResult written = mixyourown::mixturefile::write(target, mixyourown::builtInMixtures());
            return written ? QString() : target + u": " + written.error;
        };
        all[QStringLiteral("settings")] = [](const QString &target) {
            // The store's folder is the target's own parent folder, so the settings file it writes
            // is the target itself.
            const settings::SettingsStore store(QFileInfo(target).path(), target);
            store.write(settings::TaxPercent, QStringLiteral("7"));
            // The result of write is ignored; the error is read afterwards with takeWriteError.
            return store.takeWriteError();
        };
        all[QStringLiteral("printer library settings")] = [](const QString &target) {
            // On failure, the message comes from a second attempt with updateProfile on the same
            // target, using an edit that changes nothing and reports success.
            return printersetup::writePrinterSetting(QStringLiteral("default_section"), QStringLiteral("Printer_Name"),
                                                     QStringLiteral("Shed"), target)
                       ? QString()
                       : target + u": " + platform::updateProfile(target, [](platform::ProfileText &) { return true; }).error;
        };
        all[QStringLiteral("CSV")] = [](const QString &target) {
            // A default-constructed document, so the export has no rows to write.
            const jobdocument::JobDocument job;
            return jobdocument::exportCsv(job, target);
        };
        all[QStringLiteral("PDF")] = [](const QString &target) {
            // Prints one text and returns the result of ending the document, so the export reaches
            // the point where it writes the file.
            return printing::exportPdf(target, QStringLiteral("Job"), {}, [](printing::PrintSurface &surface) {
                surface.printText(QStringLiteral("x"));
                return surface.endDocument();
            });
        };
        return all;
    }

private Q_SLOTS:
    void everyWriterRefusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("target");
        // Six writers times four kinds of target make twenty-four rows.
        for (const QString &writer : writers().keys()) {
            for (const char *target : {"character device", "link to a character device", "FIFO", "folder"})
                QTest::addRow("%s, %s", qPrintable(writer), target) << writer << QString::fromLatin1(target);
        }
    }

    void everyWriterRefusesWhatIsNoRegularFile()
    {
        QFETCH(QString, writer);
        QFETCH(QString, target);
        const QString node = m_dir.filePath(QStringLiteral("node"));
        const QString link = m_dir.filePath(QStringLiteral("link"));
        // All rows share m_dir and the names node and link, so whatever an earlier row made is
        // removed first, and a folder needs removeRecursively.
        QFile::remove(node);
        QFile::remove(link);
        QDir(node).removeRecursively();
        const QByteArray nodeName = QFile::encodeName(node);
        if (target.contains(u"device")) {
            // The numbers of /dev/null; only root may make such a node, as the tests run in CI.
            if (::mknod(nodeName.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
        } else if (target == u"FIFO") {
            // A FIFO needs no root, so this case always runs.
            QCOMPARE(::mkfifo(nodeName.constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(node));
        }
        // The node's path is used here, not the link's, so for a link this records the node it
        // points at.
        struct stat before {};
        QCOMPARE(::stat(nodeName.constData(), &before), 0);
        QString aimedAt = node;
        // The writer is given the link, so either following the link or replacing it would show in
        // the checks below.
        if (target.startsWith(u"link")) {
            QVERIFY(QFile::link(node, link));
            aimedAt = link;
        }

        const QString error = writers().value(writer)(aimedAt);
        // The error must name the path the writer was given, in native separators.
        QVERIFY2(error.contains(QDir::toNativeSeparators(aimedAt)), qPrintable(error));
        struct stat after {};
        QCOMPARE(::stat(nodeName.constData(), &after), 0);
        // Mode, device numbers and inode must all be unchanged; a new file put in place by rename
        // would carry a new inode.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(after.st_ino, before.st_ino);
        if (target.startsWith(u"link"))
            QCOMPARE(QFile::symLinkTarget(link), node);
        // Nothing left beside it either, no temporary file and no lock.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 target.startsWith(u"link") ? 2 : 1);
    }
};

QTEST_MAIN(WriterRefusalsTest)
#include "tst_writerrefusals.moc"
