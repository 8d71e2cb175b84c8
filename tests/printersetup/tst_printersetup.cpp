// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeprinterservice.h"
#include "scriptedprompts.h"

#include "platform/profilefile.h"
#include "printersetup/basefolder.h"
#include "printersetup/printersetup.h"
#include "printersetup/currentprinter.h"
#include "printersetup/printersettings.h"
#include "printersetup/storedchoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace printersetup;

namespace {

// The eight outputs, pre-set to values no recall produces so that a test sees which were written.
struct Recalled
{
    // Each field takes the width of the matching output of recallProgramPrinter, which writes them
    // through references. The seed 99 is left wherever recall writes nothing.
    qint16 index = 99;
    qint32 bin = 99;
    qint32 paper = 99;
    qint16 colorMode = 99;
    qint16 copies = 99;
    qint32 orientation = 99;
    qint32 duplex = 99;
    qint32 quality = 99;
    // The return code is seeded too, so a test never mistakes the seed for a result.
    qint16 result = 99;
};

} // namespace

// Each test writes its own ini file under m_dir and recalls it through a fresh PrinterSetup. init
// rebuilds the fake service with Plain at index 0 and Laser at index 1, and makes Plain the
// default.
class TestPrinterSetup : public QObject
{
    Q_OBJECT

private:
    // The temporary folder lives as long as the test object; init only deletes the file inside it.
    QTemporaryDir m_dir;
    QString m_ini;
    FakePrinterService m_service;
    ScriptedPrompts m_prompts;

    // Writes one key to the test ini. On failure, QVERIFY returns from this helper only, but the
    // test is still marked as failed.
    void store(const QString &key, const QString &value, const QString &section = QStringLiteral("Slabrook"))
    {
        QVERIFY(platform::writeProfileString(m_ini, section, key, value));
    }

    // A new PrinterSetup is built on each call, so nothing from an earlier recall in the same test
    // carries over.
    Recalled recall(const QString &section = QStringLiteral("Slabrook"))
    {
        Recalled r;
        PrinterSetup setup(m_service, m_prompts);
        r.result = setup.recallProgramPrinter(r.index, r.bin, r.paper, r.colorMode, r.copies, r.orientation,
                                              r.duplex, r.quality, section, m_ini);
        return r;
    }

private Q_SLOTS:
    // Runs before every test. A test that sets listReadable false or removes Laser's capabilities
    // changes m_service, so the fake is rebuilt here. The library's current printer is reset so
    // each test can check whether recall changed it.
    void init()
    {
        m_ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        QFile::remove(m_ini);
        m_service = FakePrinterService();
        m_service.add(QStringLiteral("Plain")) = plainCapabilities();
        m_service.add(QStringLiteral("Laser")) = laserCapabilities();
        m_service.defaultName = QStringLiteral("Plain");
        resetLibraryCurrentPrinter();
    }

    void shouldNameItselfAndItsVersion()
    {
        // The name and the version are separated by a tab character.
        QCOMPARE(PrinterSetup::plugNameVersion(), QStringLiteral("qtrnpsd\t1.0.0"));
    }

    // The return code matches the printer's place in the service's list: Laser is 1, as index also
    // shows. The other tests give 0 for Plain, 2 for a third printer and -1 when none matches.
    void shouldRecallEveryStoredValueOfAnInstalledPrinter()
    {
        store(keys::PrinterName, QStringLiteral("Laser"));
        store(keys::PrinterBin, QStringLiteral("2"));
        store(keys::PrinterPaper, QStringLiteral("256"));
        store(keys::PrinterColorMode, QStringLiteral("1"));
        store(keys::PrinterCopies, QStringLiteral("3"));
        store(keys::PrinterOrientation, QStringLiteral("2"));
        store(keys::PrinterDuplex, QStringLiteral("3"));
        store(keys::PrinterPrintQuality, QStringLiteral("1200"));
        const Recalled r = recall();
        QCOMPARE(r.result, 1);
        QCOMPARE(r.index, 1);
        QCOMPARE(r.bin, 2);
        QCOMPARE(r.paper, 256);
        QCOMPARE(r.colorMode, 1);
        QCOMPARE(r.copies, 3);
        QCOMPARE(r.orientation, 2);
        QCOMPARE(r.duplex, 2); // the stored short edge (3) is the caller's 2
        QCOMPARE(r.quality, 1200);
        // A successful recall also makes the found printer the library's current printer.
        QCOMPARE(libraryCurrentPrinter(m_service), QStringLiteral("Laser"));
    }

    // What the queue cannot do is not handed back: the same values the dialog would show.
    void shouldRecallOnlyWhatThePrinterOffers()
    {
        // Stores values Plain cannot honour. It has no tray 999 and no paper 1, it does not offer
        // colour mode 2, it has no 2400 dpi and it has no duplex unit.
        store(keys::PrinterName, QStringLiteral("Plain"));
        store(keys::PrinterBin, QStringLiteral("999"));
        store(keys::PrinterPaper, QStringLiteral("1"));
        store(keys::PrinterColorMode, QStringLiteral("2"));
        store(keys::PrinterPrintQuality, QStringLiteral("2400"));
        store(keys::PrinterDuplex, QStringLiteral("2"));
        const Recalled r = recall();
        // Each refused value is replaced with what Plain offers, not kept from the file.
        QCOMPARE(r.result, 0);
        QCOMPARE(r.bin, 0);   // it has no trays
        QCOMPARE(r.paper, 9); // its A4
        QCOMPARE(r.colorMode, 1);
        QCOMPARE(r.quality, 0); // its one fixed resolution
        QCOMPARE(r.duplex, 0);

        // The structured recall returns the same choice as recallProgramPrinter. Its replaced mask
        // names exactly the five values swapped above.
        PrinterSetup setup(m_service, m_prompts);
        const PrinterSetup::Recall found = setup.recall(QStringLiteral("Slabrook"), m_ini);
        QCOMPARE(found.status, PrinterSetup::Recall::Status::Found);
        QCOMPARE(found.choice.replaced,
                 replaced::Bin | replaced::Paper | replaced::ColorMode | replaced::PrintQuality | replaced::Duplex);
        // orientation-requested 3 is the IPP code for portrait, and Plain's colour mode 1 is sent
        // as monochrome.
        QCOMPARE(platform::cups::optionsText(found.jobOptions),
                 QByteArray("copies=2 orientation-requested=3 print-color-mode=monochrome"));
    }

    // The rows tell three cases apart. If the list is readable and the name is missing, the
    // printer is gone. If the list is unreadable and the service was asked, the result is
    // NoService. If the service was not asked, the result is Unchecked.
    void shouldTellAGonePrinterFromAServiceThatDoesNotAnswer_data()
    {
        QTest::addColumn<bool>("listReadable");
        QTest::addColumn<bool>("askService");
        QTest::addColumn<int>("status");
        QTest::newRow("gone") << true << true << int(PrinterSetup::Recall::Status::PrinterGone);
        QTest::newRow("no answer") << false << true << int(PrinterSetup::Recall::Status::NoService);
        QTest::newRow("not asked") << false << false << int(PrinterSetup::Recall::Status::Unchecked);
    }
    void shouldTellAGonePrinterFromAServiceThatDoesNotAnswer()
    {
        QFETCH(bool, listReadable);
        QFETCH(bool, askService);
        m_service.listReadable = listReadable;
        // The fake holds a silent-service problem. The problem check below shows which rows pass
        // it on to the result.
        m_service.serviceProblem = {ServiceProblem::Kind::Silent, QStringLiteral("/run/cups/cups.sock"), {}};
        store(keys::PrinterName, QStringLiteral("Gone"));
        store(keys::PrinterPaper, QStringLiteral("9"));
        store(keys::PrinterOrientation, QStringLiteral("2"));
        // Tray 3 is stored too, and the options below leave it out, since no printer can confirm
        // it.
        store(keys::PrinterBin, QStringLiteral("3"));
        PrinterSetup setup(m_service, m_prompts);
        const PrinterSetup::Recall found = setup.recall(QStringLiteral("Slabrook"), m_ini, askService);
        QTEST(int(found.status), "status");
        QCOMPARE(found.printerName, QStringLiteral("Gone"));
        // The stored name is still returned with index -1, so a caller can name the missing
        // printer.
        QCOMPARE(found.index, -1);
        // A4 landscape is known without the printer; a tray is not.
        QCOMPARE(platform::cups::optionsText(found.jobOptions),
                 QByteArray("copies=1 orientation-requested=4 media=iso_a4_210x297mm"));
        // The problem is reported only when the list could not be read and the service was asked;
        // the other two rows give None.
        QCOMPARE(found.problem.kind, listReadable ? ServiceProblem::Kind::None
                                                  : askService ? ServiceProblem::Kind::Silent : ServiceProblem::Kind::None);
        // No printer was matched, so the current printer stays Plain.
        QCOMPARE(libraryCurrentPrinter(m_service), QStringLiteral("Plain"));
    }

    void shouldFillMissingValuesFromThePrintersCurrentSettings()
    {
        // Only the name is stored, so every other output comes from Laser's current settings: bin
        // 1, paper 1, colour 2, copies 1, orientation 1, duplex 1 and 600 dpi.
        store(keys::PrinterName, QStringLiteral("Laser"));
        const Recalled r = recall();
        QCOMPARE(r.result, 1);
        QCOMPARE(r.bin, 1);
        QCOMPARE(r.paper, 1);
        QCOMPARE(r.colorMode, 2);
        QCOMPARE(r.copies, 1);
        QCOMPARE(r.orientation, 1);
        QCOMPARE(r.duplex, 1);
        QCOMPARE(r.quality, 600);
    }

    // The rows are: a section missing from the file, a name matched with case sensitivity so
    // "laser" fails, a printer not installed, and an empty stored name.
    void shouldFindNoPrinter_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("storedName");
        QTest::newRow("file without the section") << QStringLiteral("Other") << QStringLiteral("Laser");
        QTest::newRow("name differing in letter case") << QStringLiteral("Slabrook") << QStringLiteral("laser");
        QTest::newRow("printer no longer installed") << QStringLiteral("Slabrook") << QStringLiteral("Gone");
        QTest::newRow("no name stored") << QStringLiteral("Slabrook") << QString();
    }
    // Copies 4 is stored in every row, but with no printer found, result and index are -1 and all
    // other outputs keep the seed 99.
    void shouldFindNoPrinter()
    {
        QFETCH(QString, section);
        QFETCH(QString, storedName);
        store(keys::PrinterName, storedName);
        store(keys::PrinterCopies, QStringLiteral("4"));
        const Recalled r = recall(section);
        QCOMPARE(r.result, -1);
        QCOMPARE(r.index, -1);
        QCOMPARE(r.copies, 99);
        QCOMPARE(r.bin, 99);
        QCOMPARE(r.duplex, 99);
        QCOMPARE(libraryCurrentPrinter(m_service), QStringLiteral("Plain"));
    }

    // Stored codes 2 and 3 swap on the way out. Stored 2 (long edge) becomes the caller's 3, and
    // stored 3 (short edge) becomes 2. Any other number reads as 1, a text that is not a number
    // leaves the seed, and Plain always gives 0.
    void shouldConvertStoredDuplexCodes_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("duplex");
        QTest::newRow("off") << QStringLiteral("Laser") << QStringLiteral("1") << 1;
        QTest::newRow("long edge is the caller's 3") << QStringLiteral("Laser") << QStringLiteral("2") << 3;
        QTest::newRow("short edge is the caller's 2") << QStringLiteral("Laser") << QStringLiteral("3") << 2;
        QTest::newRow("an unknown code is off") << QStringLiteral("Laser") << QStringLiteral("7") << 1;
        QTest::newRow("not a number keeps the caller's") << QStringLiteral("Laser") << QStringLiteral("x") << 99;
        QTest::newRow("no duplex unit gives 0 whatever is stored") << QStringLiteral("Plain") << QStringLiteral("2")
                                                                   << 0;
    }
    void shouldConvertStoredDuplexCodes()
    {
        QFETCH(QString, printer);
        QFETCH(QString, stored);
        store(keys::PrinterName, printer);
        store(keys::PrinterDuplex, stored);
        QTEST(int(recall().duplex), "duplex");
    }

    // Texts that do not convert leave the seed 99: "many" is not a number. "40000" also leaves
    // quality at 99, even though quality is a 32-bit output.
    void shouldKeepTheCallersValueForATextThatIsNotANumber()
    {
        store(keys::PrinterName, QStringLiteral("Plain"));
        store(keys::PrinterCopies, QStringLiteral("many"));
        store(keys::PrinterColorMode, QStringLiteral("70000")); // too wide for its 16 bits
        store(keys::PrinterPrintQuality, QStringLiteral("40000"));
        const Recalled r = recall();
        QCOMPARE(r.result, 0);
        QCOMPARE(r.copies, 99);
        QCOMPARE(r.colorMode, 99);
        QCOMPARE(r.quality, 99);
        // Paper and orientation are not stored, so they come from Plain's settings: A4 (9) and 1.
        QCOMPARE(r.paper, 9);
        QCOMPARE(r.orientation, 1);
    }

    void shouldChooseTheFirstOfTwoPrintersWithOneName()
    {
        // Adds a second queue named Laser at index 2. The recall picks the earlier one, index 1.
        m_service.add(QStringLiteral("Laser"));
        store(keys::PrinterName, QStringLiteral("Laser"));
        QCOMPARE(recall().index, 1);
    }

    void shouldKeepMissingValuesWhenThePrinterCannotBeAsked()
    {
        // Without capabilities, Laser is still found and the stored bin 2 is kept. Copies, not
        // stored, keep the seed. Orientation still reads 1 and duplex 0.
        m_service.caps.remove(QStringLiteral("Laser"));
        store(keys::PrinterName, QStringLiteral("Laser"));
        store(keys::PrinterBin, QStringLiteral("2"));
        const Recalled r = recall();
        QCOMPARE(r.result, 1);
        QCOMPARE(r.bin, 2);
        QCOMPARE(r.copies, 99);
        QCOMPARE(r.orientation, 1);
        QCOMPARE(r.duplex, 0);
    }

    // A printer name beyond Windows-1252 is stored as it is, so the next recall still finds it.
    void shouldRecallAPrinterWhoseNameNeedsUtf8()
    {
        // The name is made only of characters outside Windows-1252. It is written and read back
        // through the settings helpers unchanged, and as the third queue it gives result 2.
        const QString name = QStringLiteral("\u041F\u0435\u0447\u0430\u0442\u044C");
        m_service.add(name) = laserCapabilities();
        const QString section = QStringLiteral("Slabrook");
        QVERIFY(writePrinterSetting(section, keys::PrinterName, name, m_ini));
        QVERIFY(writePrinterSetting(section, keys::PrinterCopies, QStringLiteral("4"), m_ini));
        QCOMPARE(readPrinterSetting(section, keys::PrinterName, QString(), m_ini), name);
        const Recalled r = recall(section);
        QCOMPARE(r.result, 2);
        QCOMPARE(r.copies, 4);
        QCOMPARE(libraryCurrentPrinter(m_service), name);
    }

    // An unreadable printer list means no stored name can match, so result is -1.
    void shouldFindNothingWhenThePrinterListCannotBeRead()
    {
        store(keys::PrinterName, QStringLiteral("Laser"));
        m_service.listReadable = false;
        QCOMPARE(recall().result, -1);
    }

    // With an empty section and file, recall reads default_section in printing.ini under
    // baseFolder(). That file lies outside the temporary folder, so the test removes it itself.
    void shouldUseTheDefaultSectionAndFile()
    {
        const QString base = baseFolder();
        const QString file = base + QStringLiteral("/printing.ini");
        QVERIFY(platform::writeProfileString(file, QStringLiteral("default_section"), keys::PrinterName,
                                             QStringLiteral("Laser")));
        Recalled r;
        PrinterSetup setup(m_service, m_prompts);
        QCOMPARE(setup.recallProgramPrinter(r.index, r.bin, r.paper, r.colorMode, r.copies, r.orientation,
                                            r.duplex, r.quality, QString(), QString()),
                 1);
        QFile::remove(file);
    }

    // The third argument is the library's folder. An absolute data home comes first, then home +
    // /.local/share, then the library folder. Relative values are skipped. "/d/" gives a single
    // slash before the folder name, and "/lib/" loses its trailing slash.
    void shouldWorkOutTheBaseFolder_data()
    {
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("base");
        QTest::newRow("data home") << QStringLiteral("/d/") << QStringLiteral("/h")
                                   << QStringLiteral("/d/Fernhollow Software");
        QTest::newRow("home when no data home") << QString() << QStringLiteral("/h")
                                                << QStringLiteral("/h/.local/share/Fernhollow Software");
        QTest::newRow("a relative data home is ignored") << QStringLiteral("rel") << QStringLiteral("/h")
                                                         << QStringLiteral("/h/.local/share/Fernhollow Software");
        QTest::newRow("the library's folder when neither") << QString() << QString() << QStringLiteral("/lib");
        QTest::newRow("a relative home is ignored, as the program does")
            << QString() << QStringLiteral("h") << QStringLiteral("/lib");
    }
    void shouldWorkOutTheBaseFolder()
    {
        QFETCH(QString, xdg);
        QFETCH(QString, home);
        QTEST(baseFolderFor(xdg, home, QStringLiteral("/lib/")), "base");
    }

    // The expected path relies on XDG_DATA_HOME being set for the test run. While a PrinterSetup
    // lives, the second baseFolder() call returns the path without recreating the deleted folder.
    // After it is destroyed, the next call creates qtrnpsd/Data again.
    void shouldCreateTheDataFolderEachTimeTheBaseIsWorkedOut()
    {
        const QString expected = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Fernhollow Software");
        QDir(expected).removeRecursively();
        {
            PrinterSetup setup(m_service, m_prompts);
            QCOMPARE(baseFolder(), expected);
            QVERIFY(QFileInfo(expected + QStringLiteral("/qtrnpsd/Data")).isDir());
            QDir(expected).removeRecursively();
            QCOMPARE(baseFolder(), expected); // kept while the component lives
            QVERIFY(!QFileInfo::exists(expected));
        }
        QCOMPARE(baseFolder(), expected);
        QVERIFY(QFileInfo(expected + QStringLiteral("/qtrnpsd/Data")).isDir());
    }

    // Empty inputs become default_section and base + "/printing.ini". Given ones are used exactly
    // as passed.
    void shouldApplyTheSettingsTargetRule()
    {
        const SettingsTarget empty = settingsTarget(QString(), QString(), QStringLiteral("/base"));
        QCOMPARE(empty.section, QStringLiteral("default_section"));
        QCOMPARE(empty.file, QStringLiteral("/base/printing.ini"));
        const SettingsTarget given = settingsTarget(QStringLiteral("S"), QStringLiteral("/f.ini"), QStringLiteral("/b"));
        QCOMPARE(given.section, QStringLiteral("S"));
        QCOMPARE(given.file, QStringLiteral("/f.ini"));
    }

    void shouldRemoveAKeyForAMissingValueButWriteAnEmptyOne()
    {
        store(keys::PrinterDuplex, QStringLiteral("2"));
        // std::nullopt removes the key, so the read falls back to "none".
        QVERIFY(writePrinterSetting(QStringLiteral("Slabrook"), keys::PrinterDuplex, std::nullopt, m_ini));
        QCOMPARE(readPrinterSetting(QStringLiteral("Slabrook"), keys::PrinterDuplex, QStringLiteral("none"), m_ini),
                 QStringLiteral("none"));
        // An empty QString writes the key with an empty value, so the read returns empty text, not
        // the fallback.
        QVERIFY(writePrinterSetting(QStringLiteral("Slabrook"), keys::PrinterDuplex, QString(), m_ini));
        QCOMPARE(readPrinterSetting(QStringLiteral("Slabrook"), keys::PrinterDuplex, QStringLiteral("none"), m_ini),
                 QString());
    }

    void shouldCutNamesAtTheirFirstNul_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString full = QStringLiteral(" ") + QString(62, u'W') + QStringLiteral(" ");
        QTest::newRow("a full name without NUL is trimmed") << full << QString(62, u'W');
        QTest::newRow("a short name padded with NULs") << QStringLiteral("Letter") + QString(58, QChar(u'\0'))
                                                       << QStringLiteral("Letter");
        QTest::newRow("spaces before the NUL stay") << QStringLiteral("Tray 1  ") + QChar(u'\0') + QStringLiteral("xx")
                                                    << QStringLiteral("Tray 1  ");
        QTest::newRow("empty") << QString() << QString();
    }
    void shouldCutNamesAtTheirFirstNul()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(cutAtNul(text), expected);
    }

    // readInteger trims spaces and accepts decimals, rounding a half to the even neighbour: 2.5
    // gives 2 and 3.5 gives 4. 32767 fits the 16-bit output and 32768 does not. Empty text, words
    // and "inf" fail.
    void shouldConvertStoredTextsToIntegers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << QStringLiteral("42") << true << qint64(42);
        QTest::newRow("negative") << QStringLiteral("-3") << true << qint64(-3);
        QTest::newRow("spaces around") << QStringLiteral(" 7 ") << true << qint64(7);
        QTest::newRow("half rounds to even, down") << QStringLiteral("2.5") << true << qint64(2);
        QTest::newRow("half rounds to even, up") << QStringLiteral("3.5") << true << qint64(4);
        QTest::newRow("largest 16-bit") << QStringLiteral("32767") << true << qint64(32767);
        QTest::newRow("too wide for 16 bits") << QStringLiteral("32768") << false << qint64(0);
        QTest::newRow("empty") << QString() << false << qint64(0);
        QTest::newRow("word") << QStringLiteral("abc") << false << qint64(0);
        QTest::newRow("infinity") << QStringLiteral("inf") << false << qint64(0);
    }
    void shouldConvertStoredTextsToIntegers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        // Starts at 0, which is also the value every failing row expects afterwards.
        qint16 out = 0;
        QCOMPARE(readInteger(text, out), ok);
        QCOMPARE(qint64(out), value);
    }
};

QTEST_MAIN(TestPrinterSetup)
#include "tst_printersetup.moc"
