// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace settings;

// One temporary directory serves every test. init removes its settings file before each test
// function.
class SettingsStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // A new store over the same folder and file on each call. Two stores made one after the other
    // share what is on disk, and anyTextSurvivesARestart relies on that.
    settings::SettingsStore store() const
    {
        return settings::SettingsStore(m_dir.path(), m_dir.filePath(QStringLiteral("slabrook.ini")));
    }

private Q_SLOTS:
    void init() { QFile::remove(m_dir.filePath(QStringLiteral("slabrook.ini"))); }

    // resolveDataFolder gets the XDG_DATA_HOME and home values as arguments instead of reading the
    // environment, so every row is repeatable. An absolute XDG_DATA_HOME is used directly; an
    // empty one falls back to home plus .local/share.
    void resolveDataFolder_data()
    {
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_DATA_HOME set") << "/x/data" << "/home/ann" << "/x/data/Fernhollow Software/Slabrook";
        QTest::newRow("XDG_DATA_HOME unset") << "" << "/home/ann" << "/home/ann/.local/share/Fernhollow Software/Slabrook";
        // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require, and the
        // home fallback applies.
        QTest::newRow("relative XDG_DATA_HOME ignored") << "data" << "/home/ann" << "/home/ann/.local/share/Fernhollow Software/Slabrook";
        // With neither location the program folder is used. It is passed with a trailing slash and
        // comes back without one.
        QTest::newRow("no data location: program folder") << "" << "" << "/opt/slabrook/bin";
    }

    void resolveDataFolder()
    {
        QFETCH(QString, xdg);
        QFETCH(QString, home);
        QFETCH(QString, folder);
        const auto resolved = settings::SettingsStore::resolveDataFolder(QStringLiteral("/opt/slabrook/bin/"),
                                                               QStringLiteral("slabrook"), xdg, home);
        // The ini file and the Jobs and Mixes folders all sit directly under the resolved folder.
        QCOMPARE(resolved.appDataFolder(), folder);
        QCOMPARE(resolved.programIniFile(), QString(folder + u"/slabrook.ini"));
        QCOMPARE(resolved.jobsFolder(), QString(folder + u"/Jobs"));
        QCOMPARE(resolved.mixesFolder(), QString(folder + u"/Mixes"));
    }

    // A settings file far larger than the program writes gives the defaults, and the store can
    // say why so the window can tell the user.
    void oversizedFileGivesDefaultsAndSaysWhy()
    {
        // Writing first makes the file exist at a normal size.
        const auto s = store();
        QVERIFY(s.write(settings::WastePercent, QStringLiteral("7")));
        // An empty fileRefusal means the store accepted the file.
        QVERIFY(s.fileRefusal().isEmpty());
        // Grows the file to 2 MiB (2 * 1024 * 1024 = 2097152 bytes), far beyond anything the store
        // writes.
        QVERIFY(QFile::resize(s.programIniFile(), 2 * 1024 * 1024));
        // The stored 7 is ignored because the whole file is refused, so the default 5 is read.
        QCOMPARE(s.read(settings::WastePercent), QStringLiteral("5"));
        // The reason must name the file. On failure the message itself is printed.
        QVERIFY2(s.fileRefusal().contains(QStringLiteral("slabrook.ini")), qPrintable(s.fileRefusal()));
        // A refused file is also not written to, so its content stays as it is.
        QVERIFY(!s.write(settings::WastePercent, QStringLiteral("8")));
    }

    // With no file, every read gives its key's default.
    void noSettingsFileGivesEveryDefault()
    {
        const auto s = store();
        QCOMPARE(s.read(settings::TaxPercent), QStringLiteral("0"));
        QCOMPARE(s.read(settings::WastePercent), QStringLiteral("5"));
        QCOMPARE(s.read(settings::TruckMin), QStringLiteral("3"));
        QCOMPARE(s.read(settings::TruckMax), QStringLiteral("9"));
        for (const auto *price : {&settings::CostTruckYard, &settings::CostBagForty, &settings::CostBagSixty,
                                  &settings::CostBagEighty, &settings::CostBagNinty})
            QCOMPARE(s.read(*price), QStringLiteral("0"));
        QCOMPARE(s.read(settings::MeasurementInchesFeet), QStringLiteral("0"));
        QCOMPARE(s.read(settings::SplashOnOff), QStringLiteral("0"));
        QCOMPARE(s.read(settings::PrintGrid), QStringLiteral("1"));
        QCOMPARE(s.read(settings::PrintSize), QStringLiteral("6"));
        // The calculator command defaults to empty text.
        QCOMPARE(s.read(settings::CalculatorCommand), QString()); // no Windows program name as a default
        QCOMPARE(s.read(settings::MixRangeValue), QStringLiteral("0"));
        // Every recent-file slot below RecentPlaces reads empty.
        for (int i = 0; i < settings::RecentPlaces; ++i)
            QCOMPARE(s.read(settings::recentFile(i)), QString());
        // Reading never creates the settings file.
        QVERIFY(!QFile::exists(s.programIniFile()));
    }

    void dynamicKeys()
    {
        // Recent-file keys are the index, zero-padded to four digits: 0 gives "0000" and 20 gives
        // "0020".
        QCOMPARE(settings::recentFile(0).key, QStringLiteral("0000"));
        QCOMPARE(settings::recentFile(20).key, QStringLiteral("0020"));
        // printColumn builds a key in the Print section from a list name and a column number, for
        // example "lsvJS_Column2". Its default is the column number as text.
        const auto column = settings::printColumn(QStringLiteral("lsvJS"), 2);
        QCOMPARE(column.section, QStringLiteral("Print"));
        QCOMPARE(column.key, QStringLiteral("lsvJS_Column2"));
        QCOMPARE(column.fallback, QStringLiteral("2"));
    }

    void valuesRoundTripTrimmedAndCut()
    {
        const auto s = store();
        // The spaces around the value are gone when it is read back.
        QVERIFY(s.write(settings::TaxPercent, QStringLiteral("  8.25  ")));
        QCOMPARE(s.read(settings::TaxPercent), QStringLiteral("8.25"));
        // A value of spaces only reads back empty.
        QVERIFY(s.write(settings::recentFile(3), QStringLiteral(" ")));
        QCOMPARE(s.read(settings::recentFile(3)), QString());
        // 300 characters go in and 254 come out, so values are cut to 254 characters.
        QVERIFY(s.write(settings::CalculatorCommand, QString(300, u'c')));
        QCOMPARE(s.read(settings::CalculatorCommand), QString(254, u'c'));
        // writeValue takes any section and key. Here the NUL inside the value ends it, and only
        // "ab" is kept.
        QVERIFY(s.writeValue(QStringLiteral("A"), QStringLiteral("Nul"), QStringLiteral("ab") + QChar(0) + u"cd"));
        // Written as "A"/"Nul" and read as "a"/"nul": section and key lookups ignore letter case.
        QCOMPARE(s.readValue(QStringLiteral("a"), QStringLiteral("nul"), QString()), QStringLiteral("ab"));
        // Once the key is removed, the read falls back to the default "0".
        QVERIFY(s.removeValue(QStringLiteral("Tax"), QStringLiteral("Percent")));
        QCOMPARE(s.read(settings::TaxPercent), QStringLiteral("0"));
    }

    // What the last run stored is what the next start reads, whatever the characters.
    void anyTextSurvivesARestart()
    {
        // Non-Latin letters, a space, quotes and a half sign must come back unchanged after the
        // file is reread.
        const QString recent = QStringLiteral("/home/ann/Jobs/\u0141\u00F3d\u017A garage.cej");
        const QString printer = QStringLiteral("\u041F\u0435\u0447\u0430\u0442\u044C");
        const QString calculator = QStringLiteral("/opt/\u8A08\u7B97/calc --mode \"\u00BD\"");
        {
            // This store goes out of scope before the next one is made, as when one run ends and
            // the next begins.
            const auto last = store();
            QVERIFY(last.write(settings::TaxPercent, QStringLiteral("8")));
            QVERIFY(last.write(settings::recentFile(0), recent));
            // Printer_Name is written through writeValue, with no Key entry behind it.
            QVERIFY(last.writeValue(settings::ProgramSection, QStringLiteral("Printer_Name"), printer));
            QVERIFY(last.write(settings::CalculatorCommand, calculator));
        }
        // A new store rereads the file from disk.
        const auto next = store();
        QCOMPARE(next.read(settings::recentFile(0)), recent);
        QCOMPARE(next.readValue(settings::ProgramSection, QStringLiteral("Printer_Name"), QString()), printer);
        QCOMPARE(next.read(settings::CalculatorCommand), calculator);
        QCOMPARE(next.read(settings::TaxPercent), QStringLiteral("8"));
    }

    void ensureDataFoldersCreatesParents()
    {
        // Neither this folder nor its parents exist yet.
        const QString folder = m_dir.filePath(QStringLiteral("share/Fernhollow Software/Slabrook"));
        const settings::SettingsStore s(folder, folder + u"/slabrook.ini");
        // ensureDataFolders must create every missing parent as well as the Jobs and Mixes
        // folders.
        QVERIFY(s.ensureDataFolders());
        QVERIFY(QFileInfo(s.jobsFolder()).isDir());
        QVERIFY(QFileInfo(s.mixesFolder()).isDir());
        // A second call on folders that already exist still returns true.
        QVERIFY(s.ensureDataFolders()); // nothing to do the second time
    }

    void unwritableFolderKeepsRunning()
    {
        // The data folder is a file: nothing can be created or written, and nothing crashes.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        // An empty regular file where a folder is expected, so nothing can be created beneath it.
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The data folder and the ini file both lie under that file's path.
        const settings::SettingsStore s(blocker + u"/Slabrook", blocker + u"/Slabrook/slabrook.ini");
        QVERIFY(!s.ensureDataFolders());
        // The write reports failure by returning false, and reads still give the defaults.
        QVERIFY(!s.write(settings::TaxPercent, QStringLiteral("8")));
        QCOMPARE(s.read(settings::TaxPercent), QStringLiteral("0"));
    }
};

// A GUI-less main, since only files are involved.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
