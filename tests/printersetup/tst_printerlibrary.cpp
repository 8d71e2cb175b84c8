// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupsfixture.h"

#include "platform/cups/printercodes.h"
#include "platform/cups/printserver.h"
#include "platform/profilefile.h"
#include "printersetup/qtrnpsd.h"
#include "printing/currentprinter.h"
#include "printing/printerbinding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

using printing::CurrentPrinter;

namespace {

const QString kSection = QStringLiteral("Slabrook");

QByteArray option(const CurrentPrinter &printer, const QByteArray &name)
{
    for (const auto &[key, value] : printer.options) {
        if (key == name)
            return value;
    }
    return QByteArrayLiteral("<none>");
}

} // namespace

// The library as the program uses it: loaded from bin/../lib of the running program, created by
// name, and recalled against the private print server's queues.
class TestPrinterLibrary : public QObject
{
    Q_OBJECT

private:
    // The folder lives as long as the test object, so every test writes its ini file at the same
    // path. init deletes the file first, so no stored key carries over from one test to the next.
    QTemporaryDir m_dir;
    QString m_ini;

    // A failing QVERIFY here returns only from this helper. The test is still marked failed, but
    // the caller's remaining steps run on.
    void store(const QString &key, const QString &value)
    {
        QVERIFY(platform::writeProfileString(m_ini, kSection, key, value));
    }
    // A new binding is built on each call from the current ini path and the test binary's own
    // folder. The library is therefore looked for in that folder's ../lib, just as the program
    // looks for it.
    printing::PrinterBinding binding() const
    {
        return printing::PrinterBinding(m_ini, QCoreApplication::applicationDirPath());
    }

private Q_SLOTS:
    // Every test below talks to the private print server, so the run stops at once with a readable
    // reason if the fixture cannot reach it.
    void initTestCase() { QVERIFY2(cupsfixture::available(), "the private print server is not running"); }
    void init()
    {
        m_ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        // Starting from a missing file means nothing is stored, which the "nothing stored" row of
        // shouldNameAStoredPrinterThatIsNotInstalled depends on.
        QFile::remove(m_ini);
    }

    // The library path is the sibling lib folder of the program folder, so "/opt/slabrook/bin"
    // gives "/opt/slabrook/lib/libqtrnpsd.so", with or without a trailing separator. A relative or
    // empty folder gives an empty path, so no library is found at all.
    void shouldFindTheLibraryInTheProgramsOwnLibraryFolderOnly_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("path");
        QTest::newRow("installed") << QStringLiteral("/opt/slabrook/bin") << QStringLiteral("/opt/slabrook/lib/libqtrnpsd.so");
        QTest::newRow("trailing separator") << QStringLiteral("/opt/s/bin/") << QStringLiteral("/opt/s/lib/libqtrnpsd.so");
        QTest::newRow("a relative folder is refused") << QStringLiteral("bin") << QString();
        QTest::newRow("no folder") << QString() << QString();
    }
    void shouldFindTheLibraryInTheProgramsOwnLibraryFolderOnly()
    {
        QFETCH(QString, programFolder);
        QTEST(printing::printerSetupLibraryPath(programFolder), "path");
    }

    void shouldCreateTheComponentByItsNameOnly()
    {
        // The test loads the library through the same path function the program uses, not by a
        // search.
        QLibrary library(printing::printerSetupLibraryPath(QCoreApplication::applicationDirPath()));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // All five entry points are resolved by their exported names and cast to the function
        // pointer types declared in qtrnpsd.h.
        const auto create = reinterpret_cast<qtrnpsd_create_fn>(library.resolve("qtrnpsd_create"));
        const auto release = reinterpret_cast<qtrnpsd_release_fn>(library.resolve("qtrnpsd_release"));
        const auto name = reinterpret_cast<qtrnpsd_PlugNameVersion_fn>(library.resolve("qtrnpsd_PlugNameVersion"));
        const auto recall = reinterpret_cast<qtrnpsd_RecallProgramPrinter_fn>(
            library.resolve("qtrnpsd_RecallProgramPrinter"));
        const auto recallChoice = reinterpret_cast<qtrnpsd_RecallPrinterChoice_fn>(
            library.resolve("qtrnpsd_RecallPrinterChoice"));
        // resolve gives null for a missing symbol, so every pointer is checked before any of them
        // is called.
        QVERIFY(create && release && name && recall && recallChoice);
        // Creation goes by exact class name: both an unknown name and a null name give no
        // component.
        QCOMPARE(create("qtrnpsd.clsOther"), nullptr);
        QCOMPARE(create(nullptr), nullptr);
        qtrnpsd_component *component = create("qtrnpsd.clsPrinterSetup");
        QVERIFY(component);
        // The plug-in name and its version are separated by a tab.
        QCOMPARE(QString::fromUtf8(name(component)), QStringLiteral("qtrnpsd\t1.0.0"));

        // Only the queue and the duplex are stored here; every other output must come from the
        // queue itself.
        store(QStringLiteral("Printer_Name"), QStringLiteral("SlabrookLaser"));
        store(QStringLiteral("Printer_Duplex"), QStringLiteral("2"));
        // Each output starts at 7, so each check below proves the call wrote that value rather
        // than leaving it untouched.
        int16_t index = 7, colorMode = 7, copies = 7;
        int32_t bin = 7, paper = 7, orientation = 7, duplex = 7, quality = 7;
        QCOMPARE(recall(component, &index, &bin, &paper, &colorMode, &copies, &orientation, &duplex, &quality,
                        "Slabrook", m_ini.toUtf8().constData()),
                 2);
        QCOMPARE(index, 2);
        QCOMPARE(paper, 1);        // the queue's letter paper
        QCOMPARE(bin, 0);          // the queue offers no source
        QCOMPARE(colorMode, 2);
        QCOMPARE(copies, 1);
        QCOMPARE(orientation, 1);
        // The same stored long-edge setting comes back as 3 here but as 2 from recallChoice,
        // because the two calls use different numberings.
        QCOMPARE(duplex, 3);       // stored long edge, in the caller's numbering
        QCOMPARE(quality, 600);
        // With a null index and a null ini path, the call gives -1.
        QCOMPARE(recall(component, nullptr, &bin, &paper, &colorMode, &copies, &orientation, &duplex, &quality,
                        "Slabrook", nullptr),
                 -1);

        // The queue's name and the choice as job options, ready for cupsPrintFile.
        qtrnpsd_printer_choice choice;
        // The choice is read from the same ini file and section, with 0 as the third argument.
        QCOMPARE(recallChoice(component, &choice, 0, "Slabrook", m_ini.toUtf8().constData()), QTRNPSD_RECALL_FOUND);
        QCOMPARE(QString::fromUtf8(choice.printer), QStringLiteral("SlabrookLaser"));
        QCOMPARE(choice.index, 2);
        QCOMPARE(choice.duplex, 2); // the printer's own numbering
        // A value of 0 means none of the stored values had to be swapped for one the queue offers.
        QCOMPARE(choice.replaced, 0u);
        // The options form a single space-separated string of name=value pairs, in the order
        // checked here.
        QCOMPARE(QByteArray(choice.options),
                 QByteArray("copies=1 orientation-requested=3 media=na_letter_8.5x11in sides=two-sided-long-edge "
                            "print-color-mode=color Resolution=600dpi"));
        QCOMPARE(recallChoice(component, nullptr, 0, "Slabrook", nullptr), -1);
        // For a section with nothing stored, the call reports NOTHING_STORED and still leaves an
        // empty printer name in the choice.
        QCOMPARE(recallChoice(component, &choice, 0, "Nothing", m_ini.toUtf8().constData()),
                 QTRNPSD_RECALL_NOTHING_STORED);
        QCOMPARE(choice.printer[0], '\0');
        // The component is released exactly once, after its last use.
        release(component);
    }

    // A hand-edited or stale choice on each of the scheduler's queues: what comes back is what the
    // queue offers, with the replaced values named.
    void shouldRecallOnlyWhatEachQueueOffers_data()
    {
        QTest::addColumn<QString>("queue");
        platform::cups::PrintServer server;
        // Rows come from the queues the server reports when the data is built. If no list comes
        // back, the test has no rows and checks nothing.
        for (const auto &printer : server.printers().value_or(QList<platform::cups::Printer>()))
            QTest::newRow(qPrintable(printer.name)) << printer.name;
    }
    void shouldRecallOnlyWhatEachQueueOffers()
    {
        namespace cups = platform::cups;
        QFETCH(QString, queue);
        store(QStringLiteral("Printer_Name"), queue);
        // The bin, paper and quality values are ones the test expects no queue to offer, so each
        // must be replaced. The stored copy count is expected to be kept.
        store(QStringLiteral("Printer_Bin"), QStringLiteral("999"));
        store(QStringLiteral("Printer_Paper"), QStringLiteral("12345"));
        store(QStringLiteral("Printer_PrintQuality"), QStringLiteral("2400"));
        store(QStringLiteral("Printer_ColorMode"), QStringLiteral("2"));
        store(QStringLiteral("Printer_Copies"), QStringLiteral("5"));
        const auto recalled = binding().recall(kSection, true);
        QCOMPARE(recalled.status, printing::RecalledChoice::Status::Found);
        QCOMPARE(recalled.printer.queueName, queue);
        QCOMPARE(recalled.printer.copies, 5);

        cups::PrintServer server;
        const auto caps = server.capabilities(queue);
        QVERIFY(caps);
        // Each of the three replaced bits must be set, whichever queue this row names.
        for (const unsigned bit : {QTRNPSD_REPLACED_BIN, QTRNPSD_REPLACED_PAPER, QTRNPSD_REPLACED_PRINT_QUALITY})
            QVERIFY(recalled.replaced & bit);
        QVERIFY(!(recalled.replaced & QTRNPSD_REPLACED_COPIES));
        // A stored color mode of 2 is kept only on a color device. On a monochrome queue it is
        // replaced, and the option below becomes "monochrome".
        QCOMPARE(recalled.replaced & QTRNPSD_REPLACED_COLOR_MODE,
                 caps->colorDevice ? 0u : unsigned(QTRNPSD_REPLACED_COLOR_MODE));
        // The queue's own default tray and paper, and only options it lists.
        if (!caps->bins.isEmpty())
            QCOMPARE(option(recalled.printer, "InputSlot"),
                     cups::choiceWithCode(caps->bins, caps->defaults.defaultSource)->keyword);
        QVERIFY(recalled.printer.pageSize);
        // The paper is checked by its size in points rather than by its id, since any paper the
        // queue lists is acceptable.
        QVERIFY(cups::listsPaperOfSize(*caps, recalled.printer.pageSize->size(QPageSize::Point)));
        QCOMPARE(option(recalled.printer, "print-color-mode"), caps->colorDevice ? QByteArray("color")
                                                                                 : QByteArray("monochrome"));
        const QByteArray resolution = option(recalled.printer, "Resolution");
        // The resolution may be left out, but if it is present it must be one of the queue's own
        // keywords.
        QVERIFY(resolution == "<none>" || std::any_of(caps->resolutions.cbegin(), caps->resolutions.cend(),
                                                      [&](const auto &r) { return r.keyword == resolution; }));
    }

    void shouldApplyTheStoredChoiceToTheCurrentPrinter()
    {
        // On this queue the stored numbers map as follows: paper 5 gives Legal, bin 4 gives the
        // "Manual" tray, color 1 gives monochrome, orientation 2 gives Landscape and duplex 2
        // gives long-edge two-sided.
        store(QStringLiteral("Printer_Name"), QStringLiteral("SlabrookPS"));
        store(QStringLiteral("Printer_Bin"), QStringLiteral("4"));
        store(QStringLiteral("Printer_Paper"), QStringLiteral("5"));
        store(QStringLiteral("Printer_ColorMode"), QStringLiteral("1"));
        store(QStringLiteral("Printer_Copies"), QStringLiteral("2"));
        store(QStringLiteral("Printer_Orientation"), QStringLiteral("2"));
        store(QStringLiteral("Printer_Duplex"), QStringLiteral("2"));
        store(QStringLiteral("Printer_PrintQuality"), QStringLiteral("0"));
        const CurrentPrinter printer = binding().recall(kSection, true).printer;
        QCOMPARE(printer.queueName, QStringLiteral("SlabrookPS"));
        QVERIFY(printer.pageSize);
        QCOMPARE(printer.pageSize->id(), QPageSize::Legal);
        QCOMPARE(printer.orientation, QPageLayout::Landscape);
        QCOMPARE(printer.copies, 2);
        QCOMPARE(option(printer, "InputSlot"), QByteArray("Manual"));
        QCOMPARE(option(printer, "print-color-mode"), QByteArray("monochrome"));
        QCOMPARE(option(printer, "sides"), QByteArray("two-sided-long-edge"));
        QCOMPARE(option(printer, "print-quality"), QByteArray("<none>")); // its one fixed resolution
    }

    void shouldTellWhatAPrinterWithoutADuplexerCannotDo()
    {
        // The label queue has no duplexer, so the stored duplex 3 is dropped and reported as the
        // only replaced value. Paper 257 comes back as 101 by 252 points, and quality 203 is kept
        // as "203dpi".
        store(QStringLiteral("Printer_Name"), QStringLiteral("SlabrookLabel"));
        store(QStringLiteral("Printer_Paper"), QStringLiteral("257"));
        store(QStringLiteral("Printer_Duplex"), QStringLiteral("3"));
        store(QStringLiteral("Printer_PrintQuality"), QStringLiteral("203"));
        const auto recalled = binding().recall(kSection, true);
        QCOMPARE(recalled.printer.queueName, QStringLiteral("SlabrookLabel"));
        QCOMPARE(option(recalled.printer, "sides"), QByteArray("<none>"));
        QCOMPARE(option(recalled.printer, "Resolution"), QByteArray("203dpi"));
        QCOMPARE(recalled.replaced, unsigned(QTRNPSD_REPLACED_DUPLEX));
        QVERIFY(recalled.printer.pageSize);
        QCOMPARE(recalled.printer.pageSize->size(QPageSize::Point), QSizeF(101, 252));
    }

    // The printer name is matched case-sensitively, so "slabrookps" counts as gone even though
    // "SlabrookPS" is installed.
    void shouldNameAStoredPrinterThatIsNotInstalled_data()
    {
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<int>("status");
        QTest::newRow("nothing stored") << QString() << int(printing::RecalledChoice::Status::None);
        QTest::newRow("printer removed") << QStringLiteral("SlabrookGone")
                                         << int(printing::RecalledChoice::Status::PrinterGone);
        QTest::newRow("another letter case") << QStringLiteral("slabrookps")
                                             << int(printing::RecalledChoice::Status::PrinterGone);
    }
    void shouldNameAStoredPrinterThatIsNotInstalled()
    {
        QFETCH(QString, storedName);
        if (!storedName.isEmpty())
            store(QStringLiteral("Printer_Name"), storedName);
        // Paper 9 is stored in every row. According to the last check, a page size comes back only
        // in the rows where a printer name was also stored.
        store(QStringLiteral("Printer_Paper"), QStringLiteral("9"));
        const auto recalled = binding().recall(kSection, true);
        QTEST(int(recalled.status), "status");
        // The stored name is reported even when the printer is gone, and it is empty when nothing
        // was stored.
        QCOMPARE(recalled.storedPrinter, storedName);
        QVERIFY(recalled.printer.queueName.isEmpty());
        QVERIFY(recalled.printer.options.isEmpty());
        // A4 is known without the printer: the PDF and the preview keep it.
        QCOMPARE(recalled.printer.pageSize.has_value(), !storedName.isEmpty());
    }

    void shouldDoNothingWithoutTheLibrary()
    {
        // The stored printer exists, so a missing library is the only reason left for getting
        // nothing back.
        store(QStringLiteral("Printer_Name"), QStringLiteral("SlabrookPS"));
        // A program installed where its ../lib has no library, started from the folder that does
        // have one: the current folder is never searched.
        QTemporaryDir install;
        // The install has a bin folder but no lib folder beside it.
        QVERIFY(QDir(install.path()).mkpath(QStringLiteral("bin")));
        const QString savedFolder = QDir::currentPath();
        // The current folder is switched to the one that does hold the library, to prove it is
        // never searched.
        QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib"));
        const printing::PrinterBinding without(m_ini, install.filePath(QStringLiteral("bin")));
        const auto recalled = without.recall(kSection, true);
        const bool shown = without.showPrinterSetup(kSection);
        // The current folder is restored before any check runs, because a failing QVERIFY returns
        // early and would otherwise leave the folder changed for later tests.
        QDir::setCurrent(savedFolder);
        QVERIFY(!shown);
        QCOMPARE(recalled.status, printing::RecalledChoice::Status::None);
        QVERIFY(recalled.printer.queueName.isEmpty()); // reports go to the system's default printer
        QVERIFY(recalled.printer.options.isEmpty());
    }

    void shouldSayWhetherAPrinterIsInstalled()
    {
        // The private server is expected to have at least one queue installed.
        QVERIFY(printing::printerIsInstalled());
    }
};

// QTEST_MAIN creates the application object, which applicationDirPath needs in order to give the
// test binary's folder.
QTEST_MAIN(TestPrinterLibrary)
#include "tst_printerlibrary.moc"
