// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupsfixture.h"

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
    QTemporaryDir m_dir;
    QString m_ini;

    void store(const QString &key, const QString &value)
    {
        QVERIFY(platform::writeProfileString(m_ini, kSection, key, value));
    }
    printing::PrinterBinding binding() const
    {
        return printing::PrinterBinding(m_ini, QCoreApplication::applicationDirPath());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(cupsfixture::available(), "the private print server is not running"); }
    void init()
    {
        m_ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        QFile::remove(m_ini);
    }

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
        QLibrary library(printing::printerSetupLibraryPath(QCoreApplication::applicationDirPath()));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        const auto create = reinterpret_cast<qtrnpsd_create_fn>(library.resolve("qtrnpsd_create"));
        const auto release = reinterpret_cast<qtrnpsd_release_fn>(library.resolve("qtrnpsd_release"));
        const auto name = reinterpret_cast<qtrnpsd_PlugNameVersion_fn>(library.resolve("qtrnpsd_PlugNameVersion"));
        const auto recall = reinterpret_cast<qtrnpsd_RecallProgramPrinter_fn>(
            library.resolve("qtrnpsd_RecallProgramPrinter"));
        QVERIFY(create && release && name && recall);
        QCOMPARE(create("qtrnpsd.clsOther"), nullptr);
        QCOMPARE(create(nullptr), nullptr);
        qtrnpsd_component *component = create("qtrnpsd.clsPrinterSetup");
        QVERIFY(component);
        QCOMPARE(QString::fromUtf8(name(component)), QStringLiteral("qtrnpsd\t1.0.0"));

        store(QStringLiteral("Printer_Name"), QStringLiteral("SlabrookLaser"));
        store(QStringLiteral("Printer_Duplex"), QStringLiteral("2"));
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
        QCOMPARE(duplex, 3);       // stored long edge, in the caller's numbering
        QCOMPARE(quality, 600);
        QCOMPARE(recall(component, nullptr, &bin, &paper, &colorMode, &copies, &orientation, &duplex, &quality,
                        "Slabrook", nullptr),
                 -1);
        release(component);
    }

    void shouldApplyTheStoredChoiceToTheCurrentPrinter()
    {
        store(QStringLiteral("Printer_Name"), QStringLiteral("SlabrookPS"));
        store(QStringLiteral("Printer_Bin"), QStringLiteral("4"));
        store(QStringLiteral("Printer_Paper"), QStringLiteral("5"));
        store(QStringLiteral("Printer_ColorMode"), QStringLiteral("1"));
        store(QStringLiteral("Printer_Copies"), QStringLiteral("2"));
        store(QStringLiteral("Printer_Orientation"), QStringLiteral("2"));
        store(QStringLiteral("Printer_Duplex"), QStringLiteral("2"));
        store(QStringLiteral("Printer_PrintQuality"), QStringLiteral("-3"));
        CurrentPrinter printer;
        binding().recallPrinterChoice(kSection, printer);
        QCOMPARE(printer.queueName, QStringLiteral("SlabrookPS"));
        QVERIFY(printer.pageSize);
        QCOMPARE(printer.pageSize->id(), QPageSize::Legal);
        QCOMPARE(printer.orientation, QPageLayout::Landscape);
        QCOMPARE(printer.copies, 2);
        QCOMPARE(option(printer, "InputSlot"), QByteArray("Manual"));
        QCOMPARE(option(printer, "print-color-mode"), QByteArray("monochrome"));
        QCOMPARE(option(printer, "sides"), QByteArray("two-sided-long-edge"));
        QCOMPARE(option(printer, "print-quality"), QByteArray("4"));
    }

    void shouldLeaveDuplexAloneOnAPrinterWithoutIt()
    {
        store(QStringLiteral("Printer_Name"), QStringLiteral("SlabrookLabel"));
        store(QStringLiteral("Printer_Paper"), QStringLiteral("257"));
        store(QStringLiteral("Printer_Duplex"), QStringLiteral("3"));
        store(QStringLiteral("Printer_PrintQuality"), QStringLiteral("203"));
        store(QStringLiteral("Printer_Bin"), QStringLiteral("999"));
        CurrentPrinter printer;
        binding().recallPrinterChoice(kSection, printer);
        QCOMPARE(printer.queueName, QStringLiteral("SlabrookLabel"));
        QCOMPARE(option(printer, "sides"), QByteArray("<none>"));
        QCOMPARE(option(printer, "Resolution"), QByteArray("203dpi"));
        QCOMPARE(option(printer, "InputSlot"), QByteArray("<none>")); // a source it does not have
        QVERIFY(printer.pageSize);
        QCOMPARE(printer.pageSize->size(QPageSize::Point), QSizeF(101, 252));
    }

    void shouldSkipValuesTheQueueDoesNotOffer()
    {
        CurrentPrinter printer;
        printer.pageSize = QPageSize(QPageSize::Letter);
        printer.options.append(QPair<QByteArray, QByteArray>("InputSlot", "Upper")); // the previous printer's
        printing::RecalledPrinterChoice choice;
        choice.paper = 9;         // A4: the label printer has no such paper
        choice.printQuality = 1200;
        choice.colorMode = 5;
        choice.copies = 0;
        choice.orientation = 3;
        printing::applyRecalledChoice(choice, QStringLiteral("SlabrookLabel"), printer);
        QCOMPARE(printer.queueName, QStringLiteral("SlabrookLabel"));
        QVERIFY(!printer.pageSize);
        QVERIFY(printer.options.isEmpty());
        QCOMPARE(printer.copies, 1);
        QCOMPARE(printer.orientation, QPageLayout::Portrait);
    }

    void shouldKeepTheCurrentPrinterWhenNothingInstalledIsStored_data()
    {
        QTest::addColumn<QString>("storedName");
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("printer removed") << QStringLiteral("SlabrookGone");
        QTest::newRow("another letter case") << QStringLiteral("slabrookps");
    }
    void shouldKeepTheCurrentPrinterWhenNothingInstalledIsStored()
    {
        QFETCH(QString, storedName);
        if (!storedName.isEmpty())
            store(QStringLiteral("Printer_Name"), storedName);
        CurrentPrinter printer;
        printer.copies = 3;
        binding().recallPrinterChoice(kSection, printer);
        QVERIFY(printer.queueName.isEmpty());
        QCOMPARE(printer.copies, 3);
        QVERIFY(printer.options.isEmpty());
    }

    void shouldDoNothingWithoutTheLibrary()
    {
        store(QStringLiteral("Printer_Name"), QStringLiteral("SlabrookPS"));
        // A program installed where its ../lib has no library, started from the folder that does
        // have one: the current folder is never searched.
        QTemporaryDir install;
        QVERIFY(QDir(install.path()).mkpath(QStringLiteral("bin")));
        const QString savedFolder = QDir::currentPath();
        QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib"));
        const printing::PrinterBinding without(m_ini, install.filePath(QStringLiteral("bin")));
        CurrentPrinter printer;
        without.recallPrinterChoice(kSection, printer);
        const bool shown = without.showPrinterSetup(kSection);
        QDir::setCurrent(savedFolder);
        QVERIFY(!shown);
        QVERIFY(printer.queueName.isEmpty()); // reports go to the system's default printer
        QVERIFY(printer.options.isEmpty());
    }

    void shouldSayWhetherAPrinterIsInstalled()
    {
        QVERIFY(printing::printerIsInstalled());
    }
};

QTEST_MAIN(TestPrinterLibrary)
#include "tst_printerlibrary.moc"
