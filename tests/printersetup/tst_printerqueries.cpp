// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeprinterservice.h"

#include "printersetup/printerqueries.h"

#include <QTest>

using namespace printersetup;

// Registers DeviceMode with Qt's meta-type system so that a QTest data column can hold it by
// value, as the defaults test below does.
Q_DECLARE_METATYPE(platform::cups::DeviceMode)

class TestPrinterQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a raw name with what cutAtNul should give. A text with no NUL is trimmed at
    // both ends. A text with a NUL is cut at the first NUL and not trimmed, so "Tray 1  " keeps
    // its two trailing spaces and the "xx" after the NUL is dropped.
    void shouldCutNamesAtTheirFirstNul_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // 1 + 62 + 1 = 64 characters. The row expects only the 62 letters back.
        const QString full = QStringLiteral(" ") + QString(62, u'W') + QStringLiteral(" ");
        QTest::newRow("a full name without NUL is trimmed") << full << QString(62, u'W');
        // Six letters plus 58 NULs is again 64 characters, and only "Letter" survives.
        QTest::newRow("a short name padded with NULs") << QStringLiteral("Letter") + QString(58, QChar(u'\0'))
                                                       << QStringLiteral("Letter");
        QTest::newRow("spaces before the NUL stay") << QStringLiteral("Tray 1  ") + QChar(u'\0') + QStringLiteral("xx")
                                                    << QStringLiteral("Tray 1  ");
        // A null text gives a null text, so the cut needs no character to work on.
        QTest::newRow("empty") << QString() << QString();
    }
    void shouldCutNamesAtTheirFirstNul()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(cutAtNul(text), expected);
    }

    // Each row is a DeviceMode record and the PrinterDefaults fields that applyDeviceMode should
    // derive from it. Fields not set in a row keep the record's own initial values. A row that
    // expects resolutionText "old" shows that the text was left as the test seeded it.
    void shouldReadDefaultsByTheRecordRules_data()
    {
        QTest::addColumn<platform::cups::DeviceMode>("mode");
        QTest::addColumn<int>("qualityLevel");
        QTest::addColumn<QString>("resolutionText");
        QTest::addColumn<bool>("duplexSupported");
        QTest::addColumn<int>("duplex");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("colorMode");

        platform::cups::DeviceMode medium;
        // A negative printQuality is a level: -3 gives qualityLevel 3 and does not touch the
        // resolution text.
        medium.printQuality = -3;
        QTest::newRow("medium quality keeps the old resolution text") << medium << 3 << QStringLiteral("old") << false
                                                                      << 1 << 1 << 1;
        platform::cups::DeviceMode dpi;
        // A positive printQuality is taken as dots per inch. With yResolution 600 the text becomes
        // "600x600", and qualityLevel carries the dpi value 600.
        dpi.printQuality = 600;
        dpi.yResolution = 600;
        QTest::newRow("600 dpi") << dpi << 600 << QStringLiteral("600x600") << false << 1 << 1 << 1;
        platform::cups::DeviceMode noDuplexBit;
        // The record holds duplex 3, but fields lacks kDuplexField. So duplexSupported stays false
        // and duplex reads 1 (off).
        noDuplexBit.duplex = 3;
        noDuplexBit.printQuality = -1;
        QTest::newRow("no duplex bit: off whatever the record holds") << noDuplexBit << 1 << QStringLiteral("old")
                                                                      << false << 1 << 1 << 1;
        // The same record with the duplex bit set: now duplexSupported is true and the stored 3
        // comes through as 3.
        platform::cups::DeviceMode duplexShort = noDuplexBit;
        duplexShort.fields = platform::cups::kDuplexField;
        QTest::newRow("duplex short edge") << duplexShort << 1 << QStringLiteral("old") << true << 3 << 1 << 1;
        // Out-of-range codes: orientation 7, colour 0 and duplex 9 each read as 1. duplexSupported
        // is still true because the bit is set, and printQuality -2 gives level 2.
        platform::cups::DeviceMode odd;
        odd.orientation = 7;
        odd.color = 0;
        odd.printQuality = -2;
        odd.fields = platform::cups::kDuplexField;
        odd.duplex = 9;
        QTest::newRow("unknown orientation, colour and duplex codes") << odd << 2 << QStringLiteral("old") << true
                                                                      << 1 << 1 << 1;
        // Codes in range pass through: orientation 2 and colour 2 stay 2, and -4 gives level 4.
        platform::cups::DeviceMode landscapeColour;
        landscapeColour.orientation = 2;
        landscapeColour.color = 2;
        landscapeColour.printQuality = -4;
        QTest::newRow("landscape colour") << landscapeColour << 4 << QStringLiteral("old") << false << 1 << 2 << 2;
    }
    // resolutionText is seeded with "old" before the call, so a row can tell "left alone" from
    // "rewritten". The last check shows that printQuality is copied raw in every row, whether it
    // held a level or a dpi.
    void shouldReadDefaultsByTheRecordRules()
    {
        QFETCH(platform::cups::DeviceMode, mode);
        PrinterDefaults defaults;
        defaults.resolutionText = QStringLiteral("old");
        applyDeviceMode(mode, defaults);
        QTEST(int(defaults.qualityLevel), "qualityLevel");
        QTEST(defaults.resolutionText, "resolutionText");
        QTEST(defaults.duplexSupported, "duplexSupported");
        QTEST(int(defaults.duplex), "duplex");
        QTEST(int(defaults.orientation), "orientation");
        QTEST(int(defaults.colorMode), "colorMode");
        QCOMPARE(defaults.printQuality, mode.printQuality);
    }

    // The fake Laser queue lists its papers and bins. Each query returns the count and fills both
    // lists in the queue's own order, with the 256 paper last.
    void shouldListPapersAndSourcesInTheirOrder()
    {
        FakePrinterService service;
        service.add(QStringLiteral("Laser")) = laserCapabilities();
        QList<qint16> numbers;
        QStringList names;
        QCOMPARE(PaperNameQuery(service).paperNames(QStringLiteral("Laser"), QString(), numbers, names), 3);
        QCOMPARE(numbers, (QList<qint16>{1, 9, 256}));
        QCOMPARE(names, (QStringList{QStringLiteral("Letter"), QStringLiteral("A4"), QStringLiteral("Odd Card")}));
        // The same two lists are passed again, and afterwards they hold exactly {1, 2}. So a call
        // replaces what the lists held instead of appending to them.
        QCOMPARE(PaperBinQuery(service).paperBins(QStringLiteral("Laser"), QString(), numbers, names), 2);
        QCOMPARE(numbers, (QList<qint16>{1, 2}));
        QCOMPARE(names.last(), QStringLiteral("Lower Tray"));
    }

    // Covers every query's "nothing there" answer. Plain has no trays, so paperBins gives 0. An
    // unknown printer gives -1. Neither call touches the arrays.
    void shouldLeaveTheArraysWhenThereIsNothingToList()
    {
        FakePrinterService service;
        service.add(QStringLiteral("Plain")) = plainCapabilities();
        // Each list is seeded with one entry so the test can see it left untouched.
        QList<qint16> numbers{42};
        QStringList names{QStringLiteral("old")};
        QCOMPARE(PaperBinQuery(service).paperBins(QStringLiteral("Plain"), QString(), numbers, names), 0);
        QCOMPARE(PaperNameQuery(service).paperNames(QStringLiteral("Unknown"), QString(), numbers, names), -1);
        QCOMPARE(numbers, QList<qint16>{42});
        QCOMPARE(names, QStringList{QStringLiteral("old")});

        QList<PrinterResolution> resolutions;
        // printerResolutions gives -1 both for Plain, which has nothing to list, and for a printer
        // that does not exist.
        QCOMPARE(printerResolutions(service, QStringLiteral("Plain"), QString(), resolutions), -1);
        QCOMPARE(printerResolutions(service, QStringLiteral("Unknown"), QString(), resolutions), -1);
        // Plain has no copiesMaximum entry in the fake, and printerMaxCopies reports that as 0.
        QCOMPARE(printerMaxCopies(service, QStringLiteral("Plain"), QString()), 0);
        PrinterDefaults defaults;
        QVERIFY(!readPrinterDefaults(service, QStringLiteral("Unknown"), defaults));
        // An empty printer name makes showPrinterProperties return false even with a null parent.
        QVERIFY(!showPrinterProperties(service, QString(), nullptr));
    }

    // Laser lists three resolutions, the third 1200 dpi wide. Its maximum of 99 comes from the
    // fake's copiesMaximum map. Its defaults give bin 1, colour 2, a duplex unit and the text
    // "600x600".
    void shouldListResolutionsAndDefaults()
    {
        FakePrinterService service;
        service.add(QStringLiteral("Laser")) = laserCapabilities();
        service.copiesMaximum.insert(QStringLiteral("Laser"), 99);
        QList<PrinterResolution> resolutions;
        QCOMPARE(printerResolutions(service, QStringLiteral("Laser"), QString(), resolutions), 3);
        QCOMPARE(resolutions.at(2).x, 1200);
        QCOMPARE(printerMaxCopies(service, QStringLiteral("Laser"), QString()), 99);
        PrinterDefaults defaults;
        QVERIFY(readPrinterDefaults(service, QStringLiteral("Laser"), defaults));
        QCOMPARE(defaults.paperBin, 1);
        QCOMPARE(defaults.colorMode, 2);
        QVERIFY(defaults.duplexSupported);
        QCOMPARE(defaults.resolutionText, QStringLiteral("600x600"));
    }
};

// Nothing here creates a widget, so a GUI-less application object is enough to run the slots.
QTEST_GUILESS_MAIN(TestPrinterQueries)
#include "tst_printerqueries.moc"
