// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/cups/printercodes.h"
#include "platform/cups/ppdreader.h"

#include <QTest>

using namespace platform::cups;

namespace {

QString dataFile(const char *name)
{
    return QStringLiteral(SLABROOK_TEST_DATA "/") + QString::fromLatin1(name);
}

QList<int> codes(const QList<CodedChoice> &choices)
{
    QList<int> result;
    for (const auto &choice : choices)
        result.append(choice.code);
    return result;
}

} // namespace

class TestPpdCapabilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldGiveStandardPaperCodesBySize_data()
    {
        QTest::addColumn<QSizeF>("points");
        QTest::addColumn<int>("code");
        QTest::newRow("Letter") << QSizeF(612, 792) << 1;
        QTest::newRow("Legal") << QSizeF(612, 1008) << 5;
        QTest::newRow("A4 rounded to whole points") << QSizeF(595, 842) << 9;
        QTest::newRow("A4 exact") << QSizeF(595.28, 841.89) << 9;
        QTest::newRow("A3") << QSizeF(842, 1191) << 8;
        QTest::newRow("envelope #10") << QSizeF(297, 684) << 20;
        QTest::newRow("a label with no standard size") << QSizeF(81, 252) << 0;
        QTest::newRow("empty size") << QSizeF() << 0;
    }
    void shouldGiveStandardPaperCodesBySize()
    {
        QFETCH(QSizeF, points);
        QFETCH(int, code);
        QCOMPARE(standardPaperCode(points), code);
    }

    void shouldGiveStandardSourceCodesByKeyword_data()
    {
        QTest::addColumn<QByteArray>("keyword");
        QTest::addColumn<int>("code");
        QTest::newRow("upper") << QByteArray("Upper") << 1;
        QTest::newRow("lower, any letter case") << QByteArray("lower") << 2;
        QTest::newRow("manual feed") << QByteArray("ManualFeed") << 4;
        QTest::newRow("envelope manual") << QByteArray("EnvManual") << 6;
        QTest::newRow("auto select") << QByteArray("AutoSelect") << 7;
        QTest::newRow("large capacity") << QByteArray("LargeCapacity") << 11;
        QTest::newRow("cassette") << QByteArray("Cassette") << 14;
        QTest::newRow("form source") << QByteArray("FormSource") << 15;
        QTest::newRow("a numbered tray has none") << QByteArray("Tray3") << 0;
    }
    void shouldGiveStandardSourceCodesByKeyword()
    {
        QFETCH(QByteArray, keyword);
        QFETCH(int, code);
        QCOMPARE(standardBinCode(keyword), code);
    }

    void shouldNumberChoicesWithoutAFreeCodeFrom256InListOrder()
    {
        QList<CodedChoice> bins{{0, "Tray3", {}, {}}, {0, "Upper", {}, {}}, {0, "Manual", {}, {}},
                                {0, "ManualFeed", {}, {}}, {0, "Tray4", {}, {}}};
        assignBinCodes(bins);
        QCOMPARE(codes(bins), (QList<int>{256, 1, 4, 257, 258}));
        assignBinCodes(bins);
        QCOMPARE(codes(bins), (QList<int>{256, 1, 4, 257, 258}));
    }

    void shouldParseResolutionChoices_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("square") << QByteArray("600dpi") << 600 << 600;
        QTest::newRow("two axes") << QByteArray("1200x600dpi") << 1200 << 600;
        QTest::newRow("no unit") << QByteArray("600") << 0 << 0;
        QTest::newRow("a word") << QByteArray("Highdpi") << 0 << 0;
        QTest::newRow("zero") << QByteArray("0dpi") << 0 << 0;
        QTest::newRow("half a pair") << QByteArray("600xdpi") << 0 << 0;
    }
    void shouldParseResolutionChoices()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, x);
        QFETCH(int, y);
        const auto parsed = parseResolution(text);
        QCOMPARE(parsed.has_value(), x != 0);
        if (parsed)
            QCOMPARE(*parsed, (QPair<int, int>(x, y)));
    }

    void shouldMapDuplexAndQualityBothWays()
    {
        for (int code = 1; code <= 3; ++code)
            QCOMPARE(duplexCodeForSides(sidesForDuplexCode(code)), code);
        QVERIFY(sidesForDuplexCode(0).isEmpty());
        QCOMPARE(duplexCodeForPpdChoice("DuplexNoTumble"), 2);
        QCOMPARE(duplexCodeForPpdChoice("DuplexTumble"), 3);
        QCOMPARE(duplexCodeForPpdChoice("None"), 1);
        QCOMPARE(printQualityForCode(-1), QByteArray("3"));
        QCOMPARE(printQualityForCode(-3), QByteArray("4"));
        QCOMPARE(printQualityForCode(-4), QByteArray("5"));
        QVERIFY(printQualityForCode(600).isEmpty());
        QCOMPARE(qualityCodeForPpdChoice("High"), -4);
    }

    void shouldReadTraysQualityAndColourFromAPpd()
    {
        const auto caps = readPpdCapabilities(dataFile("trays.ppd"));
        QVERIFY(caps);
        // A4 keeps its code; the borderless A4 of the same size and the odd card get their own.
        QCOMPARE(codes(caps->papers), (QList<int>{1, 9, 256, 257}));
        QCOMPARE(caps->papers.at(3).name, QStringLiteral("Odd Card"));
        QCOMPARE(caps->papers.at(3).points, QSizeF(100, 150));
        QCOMPARE(codes(caps->bins), (QList<int>{1, 256, 2, 4, 257}));
        QCOMPARE(caps->bins.at(1).name, QStringLiteral("Tray 3"));
        QVERIFY(caps->resolutions.isEmpty()); // one fixed resolution
        const DeviceMode &dm = caps->defaults;
        QCOMPARE(dm.paperSize, 9);
        QCOMPARE(dm.defaultSource, 2);
        QCOMPARE(dm.printQuality, -4); // quality levels win over the fixed resolution
        QCOMPARE(dm.yResolution, 600);
        QCOMPARE(dm.color, 1);         // a colour printer set to print in grey
        QCOMPARE(dm.fields & kDuplexField, 0u);
        QCOMPARE(dm.duplex, 1);
        QCOMPARE(dm.orientation, 1);
        QCOMPARE(dm.copies, 1);
    }

    void shouldApplyTheUsersSavedOptions()
    {
        const OptionList saved{{"InputSlot", "Tray3"},         {"PageSize", "Letter"},
                               {"ColorModel", "RGB"},          {"cupsPrintQuality", "Draft"},
                               {"orientation-requested", "4"}, {"copies", "3"}};
        const auto caps = readPpdCapabilities(dataFile("trays.ppd"), saved);
        QVERIFY(caps);
        QCOMPARE(caps->defaults.defaultSource, 256);
        QCOMPARE(caps->defaults.paperSize, 1);
        QCOMPARE(caps->defaults.color, 2);
        QCOMPARE(caps->defaults.printQuality, -1);
        QCOMPARE(caps->defaults.orientation, 2);
        QCOMPARE(caps->defaults.copies, 3);
    }

    void shouldReadResolutionsAndDuplex()
    {
        const auto caps = readPpdCapabilities(dataFile("plain.ppd"), {{"sides", "two-sided-short-edge"}});
        QVERIFY(caps);
        QCOMPARE(caps->resolutions.size(), 3);
        QCOMPARE(caps->resolutions.at(2).x, 1200);
        QCOMPARE(caps->resolutions.at(2).y, 600);
        QCOMPARE(caps->resolutions.at(2).keyword, QByteArray("1200x600dpi"));
        QCOMPARE(caps->defaults.printQuality, 600);
        QCOMPARE(caps->defaults.yResolution, 600);
        QVERIFY(caps->bins.isEmpty());
        QCOMPARE(caps->defaults.defaultSource, 0);
        QCOMPARE(caps->defaults.fields & kDuplexField, kDuplexField);
        QCOMPARE(caps->defaults.duplex, 3);
        QCOMPARE(caps->defaults.color, 2);
        const auto duplex = std::find_if(caps->options.cbegin(), caps->options.cend(),
                                         [](const PpdOption &o) { return o.keyword == "Duplex"; });
        QVERIFY(duplex != caps->options.cend());
        QCOMPARE(duplex->current, QByteArray("DuplexTumble"));
        QCOMPARE(duplex->choices.size(), 3);
    }

    // A colour laser whose duplexer is an installable option, not fitted until the queue says so.
    void shouldOfferDuplexOnlyWithTheDuplexerFitted_data()
    {
        QTest::addColumn<QByteArray>("fitted");
        QTest::addColumn<bool>("duplex");
        QTest::newRow("not fitted, as shipped") << QByteArray() << false;
        QTest::newRow("fitted") << QByteArray("True") << true;
        QTest::newRow("said not fitted") << QByteArray("False") << false;
    }
    void shouldOfferDuplexOnlyWithTheDuplexerFitted()
    {
        QFETCH(QByteArray, fitted);
        QFETCH(bool, duplex);
        const OptionList options = fitted.isEmpty() ? OptionList{} : OptionList{{"OptionDuplex", fitted}};
        const auto caps = readPpdCapabilities(QStringLiteral("/usr/share/ppd/cupsfilters/pxlcolor.ppd"), options);
        QVERIFY(caps);
        QCOMPARE(bool(caps->defaults.fields & kDuplexField), duplex);
    }

    void shouldGiveNothingForAFileThatIsNotAPpd()
    {
        QVERIFY(!readPpdCapabilities(dataFile("missing.ppd")));
        QVERIFY(!readPpdCapabilities(QStringLiteral(SLABROOK_TEST_DATA "/../CMakeLists.txt")));
    }
};

QTEST_GUILESS_MAIN(TestPpdCapabilities)
#include "tst_ppdcapabilities.moc"
