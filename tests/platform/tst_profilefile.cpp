// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesizelimit.h"
#include "platform/profilefile.h"
#include "platform/textencoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QProcess>
#include <QStringEncoder>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>
#include <time.h>

using namespace platform;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Sets the file's modification time to exactly `when`, nanoseconds included.
void setModified(const QString &path, const struct timespec &when)
{
    const struct timespec times[2] = {when, when};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

struct timespec modified(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

} // namespace

class ProfileFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void reading_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Truck" << "Min" << "3";
        QTest::newRow("names ignore case") << "tRUCK" << "mAX" << "9";
        QTest::newRow("spaces around value and names") << "Tax" << "Percent" << "8.25";
        QTest::newRow("surrounding quotes removed") << "Calculator" << "Calc" << "/usr/bin/gnome-calculator";
        QTest::newRow("inner quotes kept") << "Quoted" << "Inner" << "say \"hi\" now";
        QTest::newRow("first section wins") << "Dup" << "Key" << "first";
        QTest::newRow("empty value") << "Truck" << "Empty" << "";
        QTest::newRow("missing key") << "Truck" << "Nope" << "fallback";
        QTest::newRow("missing section") << "Nope" << "Min" << "fallback";
        QTest::newRow("key outside any section is unreachable") << "" << "Orphan" << "fallback";
        QTest::newRow("equals sign in value") << "Quoted" << "Formula" << "a=b";
    }

    void reading()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const QString file = path("read.ini");
        writeAll(file, "Orphan=1\r\n; a comment\r\n[Truck]\r\nMin=3\r\nMax=9\r\nEmpty=\r\n\r\n"
                       "  [ Tax ]  \r\n  Percent =   8.25   \r\n"
                       "[Calculator]\nCalc=\"/usr/bin/gnome-calculator\"\n"
                       "[Quoted]\nInner=say \"hi\" now\nFormula=a=b\n"
                       "[Dup]\nKey=first\n[Dup]\nKey=second\n");
        QCOMPARE(readProfileString(file, section, key, QStringLiteral("fallback")), expected);
    }

    void missingFileGivesFallback()
    {
        QCOMPARE(readProfileString(path("none.ini"), u"A", u"B", QStringLiteral("x")), QStringLiteral("x"));
    }

    void longValueIsCutTo254()
    {
        const QString file = path("long.ini");
        QVERIFY(writeProfileString(file, QStringLiteral("S"), QStringLiteral("K"), QString(300, u'v')));
        QCOMPARE(readProfileString(file, u"S", u"K", QString()), QString(254, u'v'));
    }

    void writingKeepsEveryOtherLine()
    {
        const QString file = path("keep.ini");
        writeAll(file, "; settings\r\n[Truck]\r\nMin=3\r\nMax=9\r\n\r\n[Cost]\r\nTruckYard=120\r\njunk line\r\n");
        QVERIFY(writeProfileString(file, QStringLiteral("truck"), QStringLiteral("max"), QStringLiteral("12")));
        QVERIFY(writeProfileString(file, QStringLiteral("Truck"), QStringLiteral("Extra"), QStringLiteral("x")));
        QVERIFY(writeProfileString(file, QStringLiteral("Tax"), QStringLiteral("Percent"), QStringLiteral("8")));
        QCOMPARE(readAll(file), QByteArray("; settings\r\n[Truck]\r\nMin=3\r\nmax=12\r\nExtra=x\r\n\r\n"
                                           "[Cost]\r\nTruckYard=120\r\njunk line\r\n[Tax]\r\nPercent=8\r\n"));
    }

    void writingCreatesTheFile()
    {
        const QString file = path("new.ini");
        QVERIFY(writeProfileString(file, QStringLiteral("Waste"), QStringLiteral("Percent"), QStringLiteral("5")));
        QCOMPARE(readAll(file), QByteArray("[Waste]\r\nPercent=5\r\n"));
    }

    void lineBreaksCannotAddLines()
    {
        const QString file = path("inject.ini");
        QVERIFY(writeProfileString(file, QStringLiteral("Calculator"), QStringLiteral("Calc"),
                                   QStringLiteral("calc\r\n[Truck]\nMin=0")));
        QCOMPARE(readProfileString(file, u"Truck", u"Min", QStringLiteral("3")), QStringLiteral("3"));
        QCOMPARE(readProfileString(file, u"Calculator", u"Calc", QString()), QStringLiteral("calc  [Truck] Min=0"));
    }

    void removingAKey()
    {
        const QString file = path("remove.ini");
        writeAll(file, "[P]\r\nPrinter_Name=Laser\r\nPrinter_Duplex=2\r\n");
        QVERIFY(removeProfileKey(file, u"p", u"PRINTER_DUPLEX"));
        QCOMPARE(readAll(file), QByteArray("[P]\r\nPrinter_Name=Laser\r\n"));
        QVERIFY(removeProfileKey(file, u"P", u"Printer_Duplex")); // already gone
        QVERIFY(removeProfileKey(path("absent.ini"), u"P", u"K"));
    }

    void encodings()
    {
        const QString file = path("enc.ini");
        QVERIFY(writeProfileString(file, QStringLiteral("Mix"), QStringLiteral("Name"), QStringLiteral("\u00BC yard \u20AC")));
        QCOMPARE(readAll(file), QByteArray("[Mix]\r\nName=\xBC yard \x80\r\n")); // Windows-1252 holds it all

        writeAll(file, "[Mix]\nName=\xC2\xBC yard\n"); // UTF-8 from a Linux editor
        QCOMPARE(readProfileString(file, u"Mix", u"Name", QString()), QStringLiteral("\u00BC yard"));
        writeAll(file, "\xEF\xBB\xBF[Mix]\nName=plain\n"); // with a byte order mark
        QCOMPARE(readProfileString(file, u"Mix", u"Name", QString()), QStringLiteral("plain"));
    }

    // Text beyond Windows-1252 anywhere (value, key or section) turns the whole file into UTF-8,
    // the old lines included, and every value reads back as written.
    void textBeyondWindows1252IsKept_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("Polish file name") << "Recents" << "0000" << "/home/ann/\u0141\u00F3d\u017A garage.cej";
        QTest::newRow("Cyrillic printer") << "Slabrook" << "Printer_Name" << "\u041F\u0435\u0447\u0430\u0442\u044C";
        QTest::newRow("character outside the basic plane") << "Calculator" << "Calc" << "calc \U0001F9EE";
        QTest::newRow("Greek key") << "Tax" << "\u03A6" << "8";
        QTest::newRow("Chinese section") << "\u4E2D" << "K" << "v";
    }

    void textBeyondWindows1252IsKept()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString file = path("wide.ini");
        writeAll(file, "[Old]\r\nName=caf\xE9\r\n"); // an older install's Windows-1252 file
        QVERIFY(writeProfileString(file, section, key, value));
        const QByteArray bytes = readAll(file);
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(bytes), QString(u"[Old]\r\nName=caf\u00E9\r\n[" + section + u"]\r\n" + key + u'='
                                                   + value + u"\r\n"));
        QCOMPARE(readProfileString(file, section, key, QString()), value);
        QCOMPARE(readProfileString(file, u"Old", u"Name", QString()), QStringLiteral("caf\u00E9"));
    }

    // Windows-1252 bytes that would read as UTF-8 ("\xC3\xA9" is "\u00C3\u00A9" in Windows-1252 but
    // "\u00E9" in UTF-8) are written as UTF-8 so that they read back as written.
    void windows1252ThatLooksLikeUtf8IsWrittenAsUtf8()
    {
        const QString file = path("look.ini");
        const QString value = QStringLiteral("\u00C3\u00A9");
        QVERIFY(writeProfileString(file, QStringLiteral("S"), QStringLiteral("K"), value));
        QCOMPARE(readProfileString(file, u"S", u"K", QString()), value);
    }

    // A FIFO would block an open until a writer came; a folder is no file.
    // Each gives the fallback at once and is never replaced by a write.
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
    }

    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QString file = kind;
        if (kind == u"fifo") {
            file = path("settings.fifo");
            QFile::remove(file);
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind == u"folder") {
            file = path("settings.folder");
            QVERIFY(QDir().mkpath(file));
        }
        auto read = std::async(std::launch::async, [file] {
            return readProfileString(file, u"Truck", u"Min", QStringLiteral("3"));
        });
        const bool finished = read.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        if (!finished && kind == u"fifo") {
            // Let the blocked reader go so the test can end and report.
            const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        QVERIFY2(finished, "the read waited on something that is not a regular file");
        QCOMPARE(read.get(), QStringLiteral("3"));
        QVERIFY(!writeProfileString(file, QStringLiteral("Truck"), QStringLiteral("Min"), QStringLiteral("4")));
        QCOMPARE(QFileInfo(file).isFile(), false);
    }

    // A settings file larger than the program writes is not read: every value is its fallback,
    // the reason names the file and its size, and a write does not replace it.
    void oversizedFileIsNotRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("used");
        QTest::newRow("at the limit") << kMaxProfileFileSize << true;
        QTest::newRow("one byte over") << kMaxProfileFileSize + 1 << false;
    }

    void oversizedFileIsNotRead()
    {
        QFETCH(qint64, size);
        QFETCH(bool, used);
        const QString file = path("big.ini");
        writeAll(file, "[A]\r\nK=stored\r\n");
        QVERIFY(QFile::resize(file, size)); // the rest is NULs on a line of their own
        QCOMPARE(readProfileString(file, u"A", u"K", QStringLiteral("fallback")),
                 used ? QStringLiteral("stored") : QStringLiteral("fallback"));
        const QString refusal = profileFileRefusal(file);
        QCOMPARE(refusal.isEmpty(), used);
        if (!used) {
            QVERIFY2(refusal.contains(QDir::toNativeSeparators(file)), qPrintable(refusal));
            QVERIFY2(refusal.contains(QLocale().toString(size) + u" bytes"), qPrintable(refusal));
            QVERIFY(!writeProfileString(file, QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("new")));
            QVERIFY(!removeProfileKey(file, u"A", u"K"));
            QCOMPARE(QFileInfo(file).size(), size);
        }
        QVERIFY(QFile::remove(file));
        QVERIFY(profileFileRefusal(file).isEmpty());
    }

    // Reads are served from memory: a file edited behind the cache's back, keeping its size and
    // modification time, still reads as before, which no read of the file could give. A new
    // modification time, a new size or a replaced file is seen at once.
    void readsComeFromMemoryUntilTheFileChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("modification time") << "mtime";
        QTest::newRow("size") << "size";
        QTest::newRow("replaced by rename, same size and time") << "rename";
    }

    void readsComeFromMemoryUntilTheFileChanges()
    {
        QFETCH(QString, change);
        const QString file = path("cached.ini");
        const QByteArray big = "[A]\r\nBig=" + QByteArray(500 * 1024, 'x') + "\r\nK=";
        writeAll(file, big + "old\r\n");
        const struct timespec anHourAgo = {::time(nullptr) - 3600, 123456789};
        setModified(file, anHourAgo);
        QCOMPARE(readProfileString(file, u"a", u"k", QString()), QStringLiteral("old"));

        writeAll(file, big + "new\r\n"); // in place: same inode, same size
        setModified(file, anHourAgo);
        for (int i = 0; i < 1000; ++i) {
            if (readProfileString(file, u"A", u"K", QString()) != u"old")
                QFAIL(qPrintable(QStringLiteral("read %1 went to the file").arg(i)));
        }
        QCOMPARE(readProfileString(file, u"A", u"Big", QString()).size(), kMaxProfileValueLength);

        if (change == u"mtime") {
            setModified(file, {anHourAgo.tv_sec, anHourAgo.tv_nsec + 1});
            QCOMPARE(readProfileString(file, u"A", u"K", QString()), QStringLiteral("new"));
        } else if (change == u"size") {
            writeAll(file, big + "newer\r\n");
            setModified(file, anHourAgo);
            QCOMPARE(readProfileString(file, u"A", u"K", QString()), QStringLiteral("newer"));
        } else {
            const QString other = path("other.ini");
            writeAll(other, big + "off\r\n");
            setModified(other, anHourAgo);
            QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
            QCOMPARE(readProfileString(file, u"A", u"K", QString()), QStringLiteral("off"));
        }
        QVERIFY(QFile::remove(file));
        QCOMPARE(readProfileString(file, u"A", u"K", QStringLiteral("gone")), QStringLiteral("gone"));
    }

    // Right after a write the file's time cannot yet tell an edit within the same clock tick:
    // the next read still looks at the file, so an edit of the same size is not missed.
    void editRightAfterAWriteIsSeen()
    {
        const QString file = path("fresh.ini");
        QVERIFY(writeProfileString(file, QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("one")));
        QCOMPARE(readProfileString(file, u"A", u"K", QString()), QStringLiteral("one"));
        const struct timespec written = modified(file);
        writeAll(file, "[A]\r\nK=two\r\n");
        setModified(file, written);
        QCOMPARE(readProfileString(file, u"A", u"K", QString()), QStringLiteral("two"));
        // A write starts from the file as it is now, not from what was last written.
        QVERIFY(writeProfileString(file, QStringLiteral("A"), QStringLiteral("L"), QStringLiteral("three")));
        QCOMPARE(readAll(file), QByteArray("[A]\r\nK=two\r\nL=three\r\n"));
    }

    void failedWriteLeavesTheOldFileWhole()
    {
        QCOMPARE(writeProfileString(path("no/such/folder/x.ini"), QStringLiteral("A"), QStringLiteral("B"),
                                    QStringLiteral("C")), false);

        // A file size limit makes the write fail the way a full disk does.
        const QString file = path("full.ini");
        writeAll(file, "[A]\r\nB=old\r\n");
        FileSizeLimit limit(64);
        QCOMPARE(writeProfileString(file, QStringLiteral("A"), QStringLiteral("B"), QString(1000, u'x')), false);
        QCOMPARE(readAll(file), QByteArray("[A]\r\nB=old\r\n"));
    }

    // A Windows editor saves "Unicode" text as UTF-16, with or without a byte order mark. Such a
    // file is read as settings, and a write leaves a file that still reads, old values and all.
    void utf16FilesAreSettings_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::newRow("little-endian with mark") << false << true;
        QTest::newRow("little-endian without mark") << false << false;
        QTest::newRow("big-endian with mark") << true << true;
        QTest::newRow("big-endian without mark") << true << false;
    }

    void utf16FilesAreSettings()
    {
        QFETCH(bool, bigEndian);
        QFETCH(bool, byteOrderMark);
        const QString file = path("unicode.ini");
        const QString text = QStringLiteral("[Cost]\r\nBagForty=3.50\r\n[Recents]\r\n0000=/home/ann/\u0141\u00F3d\u017A.cej\r\n");
        QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                               byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        writeAll(file, encoder.encode(text));
        QCOMPARE(readProfileString(file, u"Cost", u"BagForty", QStringLiteral("0")), QStringLiteral("3.50"));
        QVERIFY(profileFileRefusal(file).isEmpty());

        QVERIFY(writeProfileString(file, QStringLiteral("Tax"), QStringLiteral("Percent"), QStringLiteral("8")));
        QCOMPARE(readProfileString(file, u"Cost", u"BagForty", QStringLiteral("0")), QStringLiteral("3.50"));
        QCOMPARE(readProfileString(file, u"Recents", u"0000", QString()), QStringLiteral("/home/ann/\u0141\u00F3d\u017A.cej"));
        QCOMPARE(readProfileString(file, u"Tax", u"Percent", QString()), QStringLiteral("8"));
        QVERIFY(!readAll(file).contains('\0'));
    }

    void damagedUtf16IsRefusedNotReplaced()
    {
        const QString file = path("cut.ini");
        const QByteArray bytes = QByteArray("\xFF\xFE") + QByteArray("[\0A\0]\0\r\0\n\0K\0=\0v\0", 16) + "x"; // odd: cut off
        writeAll(file, bytes);
        QCOMPARE(readProfileString(file, u"A", u"K", QStringLiteral("fallback")), QStringLiteral("fallback"));
        QVERIFY2(profileFileRefusal(file).contains(u"UTF-16"), qPrintable(profileFileRefusal(file)));
        QVERIFY(!writeProfileString(file, QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("w")));
        QCOMPARE(readAll(file), bytes);
    }

    // An old Mac editor ends lines with CR alone.
    void carriageReturnsAloneEndLines()
    {
        const QString file = path("mac.ini");
        writeAll(file, "[Truck]\rMin=2\rMax=8\r[Tax]\rPercent=6\r");
        QCOMPARE(readProfileString(file, u"Truck", u"Max", QString()), QStringLiteral("8"));
        QCOMPARE(readProfileString(file, u"Tax", u"Percent", QString()), QStringLiteral("6"));
        QVERIFY(writeProfileString(file, QStringLiteral("Truck"), QStringLiteral("Min"), QStringLiteral("3")));
        QCOMPARE(readAll(file), QByteArray("[Truck]\r\nMin=3\r\nMax=8\r\n[Tax]\r\nPercent=6\r\n"));
    }

    void valuesHoldingNulAreNamed()
    {
        const QString file = path("nul.ini");
        writeAll(file, QByteArray("[Cost]\r\nBagForty=3.5") + '\0' + "junk\r\nBagSixty=4\r\n[Tax]\r\nPercent=" + '\0'
                           + "\r\n");
        QCOMPARE(profileValuesHoldingNul(file), (QStringList{QStringLiteral("[Cost] BagForty"), QStringLiteral("[Tax] Percent")}));
        writeAll(file, "[Cost]\r\nBagForty=3.5\r\n");
        QVERIFY(profileValuesHoldingNul(file).isEmpty());
    }

    // The writer never makes a file its reader would refuse: a write that would grow the file
    // past the limit fails and leaves it as it was, still read.
    void writesStopAtTheReadLimit()
    {
        const QString file = path("near.ini");
        const QByteArray head = "[A]\r\nK=stored\r\nBig=";
        writeAll(file, head + QByteArray(kMaxProfileFileSize - head.size() - 2 - 100, 'x') + "\r\n");
        QVERIFY(writeProfileString(file, QStringLiteral("A"), QStringLiteral("Small"), QStringLiteral("fits")));
        const QByteArray before = readAll(file);
        QVERIFY(!writeProfileString(file, QStringLiteral("A"), QStringLiteral("Large"), QString(200, u'y')));
        QCOMPARE(readAll(file), before);
        QVERIFY(before.size() <= kMaxProfileFileSize);
        QCOMPARE(readProfileString(file, u"A", u"K", QString()), QStringLiteral("stored"));
        const WriteResult refused =
            updateProfile(file, [](ProfileText &profile) { profile.setValue(QStringLiteral("A"), QStringLiteral("Large"), QString(200, u'y')); return true; });
        QVERIFY2(refused.error.contains(QLocale().formattedDataSize(kMaxProfileFileSize)), qPrintable(refused.error));
    }

    // Writers take turns on the file through its lock file; a lock left by a program that is
    // gone is taken over, one held by a live program is waited for and then reported.
    void lockFileBesideTheSettings()
    {
        const QString file = path("locked.ini");
        writeAll(file, "[A]\r\nK=1\r\n");
        // A lock file of a process that no longer runs, as a crash leaves it.
        const QString lockPath = file + u".lock";
        qint64 gone = 0;
        {
            QProcess done;
            done.start(QStringLiteral("/bin/true"));
            QVERIFY(done.waitForStarted());
            gone = done.processId();
            QVERIFY(done.waitForFinished());
        }
        writeAll(lockPath, QByteArray::number(gone) + "\nslabrook\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        const WriteResult taken =
            updateProfile(file, [](ProfileText &profile) { profile.setValue(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("2")); return true; });
        QVERIFY2(taken.ok, qPrintable(taken.error));
        QVERIFY(!QFile::exists(lockPath));

        QLockFile held(lockPath);
        QVERIFY(held.tryLock(0));
        const WriteResult blocked =
            updateProfile(file, [](ProfileText &profile) { profile.setValue(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("3")); return true; });
        QVERIFY(!blocked.ok);
        QVERIFY2(blocked.error.contains(QDir::toNativeSeparators(lockPath)), qPrintable(blocked.error));
        held.unlock();
        QCOMPARE(readProfileString(file, u"A", u"K", QString()), QStringLiteral("2"));
    }

    void decodingAnyBytesEnds()
    {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes.append(char(i));
        const QString text = decodeTextFile(bytes);
        QCOMPARE(text.size(), 256); // not UTF-8: one character a byte
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0x81), QChar(0x81));
        QCOMPARE(encodeWindows1252(text), bytes);
        ProfileText profile(text);
        QVERIFY(!profile.value(u"x", u"y"));
    }
};

QTEST_GUILESS_MAIN(ProfileFileTest)
#include "tst_profilefile.moc"
