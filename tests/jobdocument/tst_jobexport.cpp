// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobdocument/jobdocument.h"
#include "jobdocument/jobexport.h"

#include "estimator/sectioncalculation.h"

#include <QTest>

using namespace estimator;
using jobdocument::JobDocument;
using jobdocument::JobInput;
using namespace Qt::StringLiterals;

namespace {

// Builds a row the way the job list gets one after Add: the box texts go through sectionFromBoxes
// with InchesOrEightInchBlock and a last box of "5", calculateSection fills the figures, and
// rowFromPanel turns the panel into a JobSectionRow. The texts are Latin-1, so callers pass plain
// digits and a decimal point or comma.
JobSectionRow section(const QString &description, int shape, const char *quantity, const char *length,
                      const char *width, const char *height)
{
    PanelSection p;
    p.description = description;
    p.section = sectionFromBoxes(shape, InchesOrEightInchBlock, QString::fromLatin1(quantity), QString::fromLatin1(length),
                                 QString::fromLatin1(width), QString::fromLatin1(height), QStringLiteral("5"));
    // The figures are set on the panel before rowFromPanel reads it; the expected cubic feet in
    // the tests come from this calculation.
    p.figures = calculateSection(p.section);
    return rowFromPanel(p);
}

// A reader that knows only what RFC 4180 says, so that the export is read as a spreadsheet would.
QList<QStringList> parseCsv(const QString &text)
{
    // Only CR LF outside quotes ends a record, and a record is appended only there, so a last
    // record without CR LF is dropped; the record counts the tests compare thus also check that
    // each exported record ends with CR LF.
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, and the extra ++i skips its
            // second half.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                // A lone quote ends quoting; any characters before the next comma still join the
                // same field.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

} // namespace

// Several tests change the default QLocale, which both fill and the export read, so each test sets
// the locale it needs rather than relying on what an earlier one left.
class JobExportTest : public QObject
{
    Q_OBJECT

    // The worked examples priced: tax 8, trucks 3 to 9 at 120, four bag prices.
    static void fill(JobDocument &job)
    {
        // Every input is loaded as typed text, so it goes through the same parsing as the user's
        // entries.
        job.loadInput(JobInput::Tax, QStringLiteral("8"));
        job.loadInput(JobInput::TruckMinimum, QStringLiteral("3"));
        job.loadInput(JobInput::TruckMaximum, QStringLiteral("9"));
        job.loadInput(JobInput::TruckCostPerYard, QStringLiteral("120"));
        // Typed as the user's regional settings write them.
        const char *prices[] = {"3.50", "4.25", "5.10", "5.75"};
        // Entries 4 to 7 of AllJobInputs are the four bag prices, loaded here in the order of the
        // 40, 60, 80 and 90 lb columns.
        for (int i = 0; i < 4; ++i)
            job.loadInput(jobdocument::AllJobInputs[4 + i],
                          QString::fromLatin1(prices[i]).replace(u'.', QLocale().decimalPoint()));
        // Builds "4.0" or "4,0" with the default locale's decimal point, so the height is typed as
        // the user would type it.
        const QByteArray fourInches = "4" + QLocale().decimalPoint().toLatin1() + "0";
        // The description holds a comma, curly quotes and letters outside Latin-1, so the export
        // must quote it and keep its UTF-8 whole.
        job.addSection(section(QStringLiteral("Garage, \u201C north\u201D \u0141\u00F3d\u017A"), FootSlab, "1", "10", "10",
                               fourInches.constData()));
        job.addSection(section(QStringLiteral("Wall"), BlockFill, "1", "40", "0", "8"));
        job.addSection(section(QStringLiteral("Posts"), ColumnPillar, "4", "10", "0", "12"));
    }

private Q_SLOTS:
    // One locale with a decimal point and one with a decimal comma; both must yield the same file,
    // with '.' in every number.
    void csvReadsBackAsNumbers_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany);
    }

    void csvReadsBackAsNumbers()
    {
        QFETCH(QLocale, locale);
        // Set before the job is filled, since fill types the prices and the height in this locale.
        QLocale::setDefault(locale);
        JobDocument job;
        fill(job);
        const QByteArray csv = jobdocument::jobAsCsv(job.rows(), job.totals(), job.inputs());
        const QList<QStringList> records = parseCsv(QString::fromUtf8(csv));

        // One header, the three sections and four summary records: Quantity, Estimated Weights,
        // Estimated cost per bag and Total Cost.
        QCOMPARE(records.size(), 1 + 3 + 4);
        for (const QStringList &record : records)
            QCOMPARE(record.size(), 9);
        QCOMPARE(records.at(0).join(u'|'), QStringLiteral("Description|Quantity|Dimensions|Total Cubic Feet|Total Cubic "
                                                          "Yards|#40 lbs|#60 lbs|#80 lbs|#90 lbs"));
        QCOMPARE(records.at(1).at(0), QStringLiteral("Garage, \u201C north\u201D \u0141\u00F3d\u017A"));
        // The height typed as 4,0 under the decimal comma is still written 4.0. 35.0000 is 10 × 10
        // × 4/12 = 33.3333 cubic feet raised by 5 %, and 1.2963 is 35/27.
        QCOMPARE(records.at(1).mid(1).join(u'|'), QStringLiteral("1|10x10x4.0|35.0000|1.2963|117.0|78.0|59.0|52.0"));
        // 32.9867 equals 4 × π × 0.5² × 10 × 1.05, and 1.2218 is that divided by 27.
        QCOMPARE(records.at(3).mid(1, 4).join(u'|'), QStringLiteral("4|10x12|32.9867|1.2218"));
        // The sums over the three sections: 35 + 107.52 + 32.9867 = 175.5067 cubic feet, and
        // 175.5067/27 = 6.5003 yards.
        QCOMPARE(records.at(4).join(u'|'), QStringLiteral("Quantity|||175.5067|6.5003|586.0|391.0|294.0|261.0"));
        // Each weight is the bag total times the bag size: 586 × 40 = 23440, 391 × 60 = 23460, 294
        // × 80 = 23520, 261 × 90 = 23490.
        QCOMPARE(records.at(5).join(u'|'), QStringLiteral("Estimated Weights|||||23440|23460|23520|23490"));
        // The prices typed with a decimal comma are still written with '.'.
        QCOMPARE(records.at(6).join(u'|'), QStringLiteral("Estimated cost per bag|||||3.50|4.25|5.10|5.75"));
        // Bags times price plus the 8 % tax: 586 × 3.50 = 2051, × 1.08 = 2215.08; 391 × 4.25 ×
        // 1.08 = 1794.69. The truck inputs enter none of these records.
        QCOMPARE(records.at(7).join(u'|'), QStringLiteral("Total Cost|||||2215.08|1794.69|1619.35|1620.81"));
        // A field with a comma is quoted, and nothing is padded.
        QVERIFY(csv.contains("\"Garage, "));
        // Figures right-aligned in the job list's cells must not carry their alignment spaces into
        // the file.
        QVERIFY(!csv.contains("  "));
        // Puts back the US locale, so German does not reach tests that leave the locale unset.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The costs follow the rows as four records with --costs' fields, the amounts plain; an option
    // without a cost has "-" in each field, never guarded as a formula.
    void csvEndsWithTheCostRecords()
    {
        JobDocument job;
        // One mixture named "1 - 2 - 3" with three numbers; the mixyourown record below multiplies
        // each of them by the section's 1.2963 yards.
        job.setCostMixtures({{u"1 - 2 - 3"_s, 7.5, 0.49, 0.67}});
        // Only some inputs are loaded: no tax and only the 80 lb bag price, so the bags option is
        // priced on that column alone.
        for (const auto &[input, text] : std::initializer_list<std::pair<JobInput, QString>>{
                 {JobInput::TruckMaximum, u"9"_s}, {JobInput::TruckCostPerYard, u"120"_s},
                 {JobInput::Price80, u"5.10"_s}, {JobInput::CementBag, u"14.25"_s}, {JobInput::SandYard, u"38"_s},
                 {JobInput::StoneYard, u"42"_s}})
            job.loadInput(input, text);
        // The 10x10x4 slab: 1.2963 yards and 59 bags of 80 lb.
        job.addSection(section(u"Slab"_s, FootSlab, "1", "10", "10", "4"));

        // This overload takes the whole job and appends the cost records after the totals.
        QList<QStringList> records = parseCsv(QString::fromUtf8(jobdocument::jobAsCsv(job)));
        // Header, one section, four summary records and four cost records.
        QCOMPARE(records.size(), 1 + 1 + 4 + 4);
        // 59 bags × 5.10 = 300.90, with no tax since none was loaded.
        QCOMPARE(records.at(6).join(u'|'), u"bags|#80 lbs|59.0|300.90"_s);
        // 1.50 yards on 1 truck at 120 a yard: 1.50 × 120 = 180.00.
        QCOMPARE(records.at(7).join(u'|'), u"readymix|1.50|1|180.00"_s);
        // 7.5 × 1.2963 = 9.72, written as 10; 0.49 × 1.2963 = 0.635, written 0.64; 0.67 × 1.2963 =
        // 0.8685, written 0.87; cost 10 × 14.25 + 0.64 × 38 + 0.87 × 42 = 142.50 + 24.32 + 36.54 =
        // 203.36.
        QCOMPARE(records.at(8).join(u'|'), u"mixyourown|1 - 2 - 3|10|0.64|0.87|203.36"_s);
        // 180.00 is below both 203.36 and 300.90.
        QCOMPARE(records.at(9).join(u'|'), u"cheapest|readymix"_s);

        // Clearing two inputs leaves readymix without a price per yard and mixyourown without a
        // cement price.
        job.loadInput(JobInput::TruckCostPerYard, u""_s);
        job.loadInput(JobInput::CementBag, u""_s);
        const QByteArray csv = jobdocument::jobAsCsv(job);
        records = parseCsv(QString::fromUtf8(csv));
        // An option that cannot be priced has "-" in every one of its fields.
        QCOMPARE(records.at(7).join(u'|'), u"readymix|-|-|-"_s);
        QCOMPARE(records.at(8).join(u'|'), u"mixyourown|-|-|-|-|-"_s);
        // With the other two unpriced, bags is the only option with a cost.
        QCOMPARE(records.at(9).join(u'|'), u"cheapest|bags"_s);
        // Although "-" starts with '-', it never gets the apostrophe that guards formula-like
        // text.
        QVERIFY(!csv.contains("'-"));
    }

    void aDamagedCellStaysText()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        JobSectionRow row = section(QStringLiteral("a"), FootSlab, "1", "10", "10", "4");
        // Emptying the second bag figure leaves the 60 lb cell with no number.
        row.setFigure(FirstBagFigure + 1, RowFigure{});
        row.setQuantity(u"two");
        // Empty totals and inputs export the rows alone; record 1 is the row.
        const QList<QStringList> records = parseCsv(QString::fromUtf8(jobdocument::jobAsCsv({row}, {}, {})));
        QCOMPARE(records.at(1).at(QuantityColumn), QStringLiteral("two"));
        // An empty figure is written as an empty field, not as 0.
        QCOMPARE(records.at(1).at(Bags60Column), QString());
    }

    // A spreadsheet runs text that starts with =, +, -, @, a tab or a carriage return as a
    // formula; such text gets a leading apostrophe in the file and on the clipboard alike, while
    // figures, negative ones included, stay numbers.
    void formulaLikeTextIsNeverAFormula_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("pasted"); // trimmed, as the list shows it
        // "written" is the field in the CSV file, "pasted" the cell on the clipboard.
        QTest::newRow("equals") << "=1+1 Garage" << "'=1+1 Garage" << "'=1+1 Garage";
        QTest::newRow("at, the calc payload") << "@SUM(1+9)*cmd|' /C calc'!A0" << "'@SUM(1+9)*cmd|' /C calc'!A0"
                                              << "'@SUM(1+9)*cmd|' /C calc'!A0";
        QTest::newRow("plus") << "+1" << "'+1" << "'+1";
        QTest::newRow("minus") << "-2+3" << "'-2+3" << "'-2+3";
        // On the clipboard the leading tab is trimmed away, yet the apostrophe still comes first,
        // so =cmd never leads the cell.
        QTest::newRow("tab") << "\t=cmd" << "'\t=cmd" << "'=cmd";
        QTest::newRow("carriage return") << "\r=cmd" << "'\r=cmd" << "'=cmd";
        // Only the first character matters; an = further in is left alone.
        QTest::newRow("inside is harmless") << "Garage =1" << "Garage =1" << "Garage =1";
    }

    void formulaLikeTextIsNeverAFormula()
    {
        QFETCH(QString, description);
        QFETCH(QString, written);
        QFETCH(QString, pasted);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        JobSectionRow row = section(description, FootSlab, "1", "10", "10", "4");
        // A quantity that looks like a formula is guarded the same way as a description.
        row.setQuantity(u"=2");
        row.setFigure(FirstBagFigure, RowFigure::number(-15)); // a figure keeps its sign
        const QList<QStringList> records = parseCsv(QString::fromUtf8(jobdocument::jobAsCsv({row}, {}, {})));
        QCOMPARE(records.at(1).at(DescriptionColumn), written);
        QCOMPARE(records.at(1).at(QuantityColumn), QStringLiteral("'=2"));
        // The negative figure stays a plain number with no apostrophe, though it starts with '-'.
        QCOMPARE(records.at(1).at(Bags40Column), QStringLiteral("-1.5"));
        // Changing the quantity text does not recompute the figures: 35.0000 is still the slab of
        // one.
        QCOMPARE(records.at(1).at(TotalCubicFeetColumn), QStringLiteral("35.0000"));

        const QStringList cells = jobdocument::rowsAsTabSeparated({row}).split(u'\n').at(1).split(u'\t');
        QCOMPARE(cells.at(DescriptionColumn), pasted);
        QCOMPARE(cells.at(QuantityColumn), QStringLiteral("'=2"));
        QCOMPARE(cells.at(Bags40Column), QStringLiteral("-1.5"));
    }

    // A metric job's file and clipboard have eight columns: its volume under "Total Cubic
    // Metres", no second volume, the bags headed by mass and weighed in kg.
    void metricJobExportsInItsUnits()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        JobDocument job;
        // An empty return means the job took the change of units.
        QVERIFY(job.setUnits(UnitSystem::Metric).isEmpty());
        // Each input is loaded together with the unit system it is typed in.
        job.loadInput(JobInput::Tax, QStringLiteral("8"), UnitSystem::Metric);
        const char *prices[] = {"2.50", "3.00", "3.50", "4.50"};
        for (int i = 0; i < 4; ++i)
            job.loadInput(jobdocument::AllJobInputs[4 + i], QString::fromLatin1(prices[i]), UnitSystem::Metric);
        PanelSection patio;
        patio.description = QStringLiteral("Patio");
        // A 5 by 4 m slab 10 cm thick is 2.0 m³, and with 5 % added 2.1000.
        patio.section = sectionFromBoxes(FootSlab, InchesOrEightInchBlock, u"1"_s, u"5"_s, u"4"_s, u"10"_s, u"5"_s);
        patio.units = UnitSystem::Metric;
        // A metric panel carries its figures in metricFigures, computed by calculateMetricSection.
        patio.metricFigures = calculateMetricSection(patio.section);
        job.addSection(rowFromPanel(patio));

        const QList<QStringList> records =
            parseCsv(QString::fromUtf8(jobdocument::jobAsCsv(job.rows(), job.totals(), job.inputs())));
        // Header, the patio and four summary records, each of eight fields.
        QCOMPARE(records.size(), 1 + 1 + 4);
        QCOMPARE(records.at(0).join(u'|'), u"Description|Quantity|Dimensions|Total Cubic Metres|20 kg|25 kg|30 kg|40 kg"_s);
        QCOMPARE(records.at(1).join(u'|'), u"Patio|1|5 m x 4 m x 10 cm|2.1000|224.0|180.0|149.0|112.0"_s);
        QCOMPARE(records.at(2).join(u'|'), u"Quantity|||2.1000|224.0|180.0|149.0|112.0"_s);
        // 224 × 20 = 4480, 180 × 25 = 4500, 149 × 30 = 4470 and 112 × 40 = 4480 kg.
        QCOMPARE(records.at(3).join(u'|'), u"Estimated Weights||||4480|4500|4470|4480"_s);
        QCOMPARE(records.at(4).join(u'|'), u"Estimated cost per bag||||2.50|3.00|3.50|4.50"_s);
        // 224 × 2.50 × 1.08 = 604.80; 112 × 4.50 × 1.08 = 544.32.
        QCOMPARE(records.at(5).join(u'|'), u"Total Cost||||604.80|583.20|563.22|544.32"_s);

        // The units argument picks the metric header; SkipEmptyParts drops the empty piece after a
        // final newline.
        const QStringList lines = jobdocument::rowsAsTabSeparated(job.rows(), job.units()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), u"Description\tQuantity\tDimensions\tTotal Cubic Metres\t20 kg\t25 kg\t30 kg\t40 kg"_s);
        QCOMPARE(lines.value(1), u"Patio\t1\t5 m x 4 m x 10 cm\t2.1000\t224.0\t180.0\t149.0\t112.0"_s);
    }

    void clipboardTextLandsInCells()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        JobDocument job;
        fill(job);
        // Only rows 1 and 2, the wall and the posts, are copied; the header still comes first.
        const QString text = jobdocument::rowsAsTabSeparated({job.rows().at(1), job.rows().at(2)});
        const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
        // The header and the two rows.
        QCOMPARE(lines.size(), 3);
        // Eight tabs separate the nine cells of the header.
        QCOMPARE(lines.at(0).count(u'\t'), 8);
        // The figures appear without alignment spaces, as in the file.
        QCOMPARE(lines.at(1), QStringLiteral("Wall\t1\t40x8\t107.5200\t3.9822\t359.0\t239.0\t180.0\t160.0"));
        // Only the start is checked; the posts' figures are checked in the CSV test.
        QVERIFY(lines.at(2).startsWith(QStringLiteral("Posts\t4\t10x12\t")));
    }
};

QTEST_GUILESS_MAIN(JobExportTest)
#include "tst_jobexport.moc"
