// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/jobsectionedits.h"
#include "estimator/jobsectionmodel.h"
#include "estimator/jobtotals.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <limits>

using namespace estimator;

namespace {

// Builds a row from texts as typed into the section boxes. Its figures are computed first so the
// totals have something to add.
JobSectionRow section(int shape, int option, const char *q, const char *l, const char *w, const char *h,
                      const char *waste)
{
    PanelSection p;
    p.section = sectionFromBoxes(shape, option, QString::fromLatin1(q), QString::fromLatin1(l), QString::fromLatin1(w),
                                 QString::fromLatin1(h), QString::fromLatin1(waste));
    p.figures = calculateSection(p.section);
    return rowFromPanel(p);
}

// A cell as the job list shows it.
QString cell(const JobSectionRow &row, int column)
{
    // Uses the model's own cell text, so the expectations follow what the job list displays,
    // padding included.
    return JobSectionModel::cellText(row, column);
}

// Fills the tax, truck minimum, maximum, cost per yard and the four bag prices; the last two
// members stay default.
JobTotalsInputs inputs(const char *tax, const char *min, const char *max, const char *truck,
                       std::array<const char *, 4> prices)
{
    return {QString::fromLatin1(tax), QString::fromLatin1(min), QString::fromLatin1(max), QString::fromLatin1(truck),
            {QString::fromLatin1(prices[0]), QString::fromLatin1(prices[1]), QString::fromLatin1(prices[2]),
             QString::fromLatin1(prices[3])},
            {}, {}};
}

} // namespace

class JobTotalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixing the default locale keeps the grouping and dollar sign in the expected texts the same
    // on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void threeSectionJob()
    {
        // A slab, a fill of shape 2 and four of shape 3, all with 5 % waste; the slab alone is 35
        // cubic feet.
        const QList<JobSectionRow> rows = {section(1, 0, "1", "10", "10", "4", "5"),
                                           section(2, 0, "1", "40", "0", "8", "5"),
                                           section(3, 0, "4", "10", "0", "12", "5")};
        // The inputs are 8 % tax and trucks of 3 to 9 yards at 120. The bag prices are for the 40,
        // 60, 80 and 90 lb sizes.
        const JobTotals t = recalculateJobTotals(rows, inputs("8", "3", "9", "120", {"3.50", "4.25", "5.10", "5.75"}), {});
        QCOMPARE(t.totalCubicFeet, QStringLiteral("175.5067"));
        // 175.5067 / 27 = 6.5003 cubic yards.
        QCOMPARE(t.totalCubicYards, QStringLiteral("6.5003"));
        // 6.5003 yards fill no whole 9-yard load. 6.5003 / 9 = .7223 is written to two decimals
        // with its leading zero dropped.
        QCOMPARE(t.trucks, QStringLiteral("0    -    .72"));
        QCOMPARE(t.bags, (std::array<QString, 4>{QStringLiteral("586.0"), QStringLiteral("391.0"),
                                                  QStringLiteral("294.0"), QStringLiteral("261.0")}));
        // Each weight is count times size: 586 x 40, 391 x 60, 294 x 80 and 261 x 90 pounds.
        QCOMPARE(t.bagWeights, (std::array<QString, 4>{QStringLiteral("23,440 #"), QStringLiteral("23,460 #"),
                                                        QStringLiteral("23,520 #"), QStringLiteral("23,490 #")}));
        // 6.5003 x 120 = 780.036, plus 8 % tax = 842.44.
        QCOMPARE(t.truckCost, QStringLiteral("$842.44"));
        // 586 x 3.50 x 1.08 = 2,215.08, and likewise for the other sizes, for example 294 x 5.10 x
        // 1.08 = 1,619.35.
        QCOMPARE(t.bagCosts, (std::array<QString, 4>{QStringLiteral("$2,215.08"), QStringLiteral("$1,794.69"),
                                                      QStringLiteral("$1,619.35"), QStringLiteral("$1,620.81")}));
    }

    void trucks_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("expected");
        // 35 / 9 = 3.89 loads, 3 of them whole.
        QTest::newRow("35 yards, maximum 9") << "3" << "9" << "" << "3    -    3.89";
        // Whole loads use 4: 35 / 4 gives 8 whole. The fraction still divides by 4.5: 35 / 4.5 =
        // 7.78.
        QTest::newRow("maximum 4.5 counts as 4 for whole loads") << "3" << "4.5" << "" << "8    -    7.78";
        // 35 yards is below a minimum of 40, so no trucks at all.
        QTest::newRow("below the minimum") << "40" << "9" << "" << "0    -    .0";
        QTest::newRow("minimum not a number counts as 0") << "x" << "9" << "" << "3    -    3.89";
        // Without a usable maximum, the trucks text stays as it was in the previous totals.
        QTest::newRow("maximum not a number leaves the text") << "3" << "" << "old" << "old";
        QTest::newRow("maximum rounding to 0 leaves the text") << "3" << "0.4" << "old" << "old";
    }

    void trucks()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, previous);
        QFETCH(QString, expected);
        // One slab of 60 x 30 ft, 6 inches thick, 5 % waste: 35.0000 cubic yards.
        const QList<JobSectionRow> rows = {section(1, 0, "1", "60", "30", "6", "5")};
        // 60 x 30 x 0.5 = 900 cubic feet, 945 with waste, and 945 / 27 = 35 yards.
        QCOMPARE(cell(rows.first(), TotalCubicYardsColumn).trimmed(), QStringLiteral("35.0000"));
        JobTotalsInputs in = inputs("0", "3", "9", "0", {"0", "0", "0", "0"});
        in.truckMinimum = min;
        in.truckMaximum = max;
        // before supplies the text that an unusable maximum leaves in place.
        JobTotals before;
        before.trucks = previous;
        QCOMPARE(recalculateJobTotals(rows, in, before).trucks, expected);
    }

    void emptyJobAndFailures()
    {
        // With no rows every figure is zero, and the trucks text takes the same .0 form as below
        // the minimum.
        const JobTotals empty = recalculateJobTotals({}, inputs("0", "3", "9", "0", {"0", "0", "0", "0"}), {});
        QCOMPARE(empty.totalCubicFeet, QStringLiteral("0.0000"));
        QCOMPARE(empty.trucks, QStringLiteral("0    -    .0"));
        QCOMPARE(empty.bags[0], QStringLiteral("0.0"));
        QCOMPARE(empty.bagWeights[3], QStringLiteral("0 #"));
        QCOMPARE(empty.truckCost, QStringLiteral("$0.00"));

        const QList<JobSectionRow> rows = {section(1, 0, "1", "10", "10", "4", "5")};
        JobTotals before;
        before.truckCost = QStringLiteral("kept");
        before.bagCosts = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        // A tax that is not a number is no tax; a price box being retyped keeps its cost.
        const JobTotals t = recalculateJobTotals(rows, inputs("abc", "0", "9", "", {"", "2", "x", "1"}), before);
        QCOMPARE(t.truckCost, QStringLiteral("kept"));
        QCOMPARE(t.bagCosts[0], QStringLiteral("a"));
        QCOMPARE(t.bagCosts[1], QStringLiteral("$156.00"));
        QCOMPARE(t.bagCosts[2], QStringLiteral("c"));
        QCOMPARE(t.bagCosts[3], QStringLiteral("$52.00"));
        // A damaged cell adds nothing.
        JobSectionRow damaged = rows.first();
        // An empty figure in place of the cubic feet adds zero to the total.
        damaged.setFigure(CubicFeetFigure, RowFigure{});
        QCOMPARE(recalculateJobTotals({damaged}, inputs("0", "0", "9", "0", {"0", "0", "0", "0"}), {}).totalCubicFeet,
                 QStringLiteral("0.0000"));
    }

    // A cost beyond the double range, or beyond what a currency text shows right, reads as an
    // overflow in the box and in the export: never $0.00, nor the figure it had before.
    void costsThatOverflowSaySo_data()
    {
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("perYard");
        // 35 x 1e308 already exceeds the largest double.
        QTest::newRow("truck cost per yard 1e308, 2 yards") << "0" << "1e308";
        QTest::newRow("truck cost per yard 1e308, tax 100%") << "100" << "1e308";
        QTest::newRow("largest double per yard") << "0" << "1.7976931348623157e308";
        QTest::newRow("tax 1e308 %, 1e10 per yard") << "1e308" << "1e10";
        // 35 x 1e15 has 17 integer digits, more than the 15 a currency text shows.
        QTest::newRow("$35,000,000,000,000,000 cannot be written right") << "0" << "1e15";
        // Overflow below zero is reported the same way.
        QTest::newRow("minus 1e308 per yard") << "0" << "-1e308";
    }

    void costsThatOverflowSaySo()
    {
        QFETCH(QString, tax);
        QFETCH(QString, perYard);
        // One slab of 60 x 30 ft, 6 inches thick, 5 % waste: 35.0000 cubic yards; 1575 bags of 80 lb.
        const QList<JobSectionRow> rows = {section(1, 0, "1", "60", "30", "6", "5")};
        // All four bags are priced at 1 so each has a cost; the third, the 80 lb bag, then takes
        // the huge price.
        JobTotalsInputs in = inputs("0", "3", "9", "0", {"1", "1", "1", "1"});
        in.tax = tax;
        in.truckCostPerYard = perYard;
        in.bagPrices[2] = perYard;
        // The previous totals hold real costs, to show that an overflow replaces them instead of
        // keeping them as an unparsable price would.
        JobTotals before;
        before.truckCost = QStringLiteral("$1.00");
        before.truckCostAmount = 1;
        before.bagCosts[2] = QStringLiteral("$2.00");
        before.bagCostAmounts[2] = 2;
        const JobTotals t = recalculateJobTotals(rows, in, before);
        QCOMPARE(t.truckCost, numtext::overflowText());
        QCOMPARE(t.truckCostAmount, std::nullopt);
        QCOMPARE(t.bagCosts[2], numtext::overflowText());
        QCOMPARE(t.bagCostAmounts[2], std::nullopt);
        QCOMPARE(t.totalCubicYards, QStringLiteral("35.0000")); // the other figures go on
        QCOMPARE(t.bagWeights[2], QStringLiteral("126,000 #"));

        // A price that fits again shows its cost again.
        in.tax = QStringLiteral("0");
        // 35 yards x 2 = $70.00 and 1575 bags x 2 = $3,150.00.
        in.truckCostPerYard = in.bagPrices[2] = QStringLiteral("2");
        // Starting from the overflowed totals shows that the overflow text does not stick.
        const JobTotals back = recalculateJobTotals(rows, in, t);
        QCOMPARE(back.truckCost, QStringLiteral("$70.00"));
        QCOMPARE(back.bagCosts[2], QStringLiteral("$3,150.00"));
    }

    void largestCostsThatFitAreShown()
    {
        const QList<JobSectionRow> rows = {section(1, 0, "1", "60", "30", "6", "5")};
        // 28571428571428.5 x 35 = 999,999,999,999,997.5, which ties away from zero to ...998 and
        // still has 15 integer digits.
        const JobTotals t = recalculateJobTotals(rows, inputs("0", "3", "9", "28571428571428.5", {"1", "1", "1", "1"}), {});
        QCOMPARE(t.truckCost, QStringLiteral("$999,999,999,999,998.00"));
    }

    void rowEdits()
    {
        JobSectionRow slab = section(1, 0, "1", "10", "10", "4", "5");
        QCOMPARE(cell(slab, DimensionsColumn), QStringLiteral("10x10x4"));
        // Numeric cells are right-aligned to 18 characters.
        QCOMPARE(cell(slab, TotalCubicFeetColumn), QStringLiteral("           35.0000"));
        // 35 cubic feet makes 117 bags of 40 lb.
        QCOMPARE(cell(slab, Bags40Column), QStringLiteral("             117.0"));
        QCOMPARE(slab.shapeCode(), QStringLiteral("1"));
        QCOMPARE(slab.shape()->iconKey, "footslab");
        QCOMPARE(slab.sizeOption(), 0);
        QCOMPARE(slab.waste(), QStringLiteral("5"));

        JobSectionRow edited = slab;
        QCOMPARE(editQuantity(edited, QStringLiteral("3")), QuantityEdit::Changed);
        QCOMPARE(cell(edited, QuantityColumn), QStringLiteral("3"));
        QCOMPARE(cell(edited, TotalCubicFeetColumn), QStringLiteral("105.0000"));
        QCOMPARE(cell(edited, TotalCubicYardsColumn), QStringLiteral("3.8889"));
        // 350, not 3 x 117 = 351: the bag count comes from the tripled volume, not from the
        // rounded count.
        QCOMPARE(cell(edited, Bags40Column).trimmed(), QStringLiteral("350.0"));
        QCOMPARE(cell(edited, Bags90Column).trimmed(), QStringLiteral("156.0"));
        QCOMPARE(editQuantity(edited, QStringLiteral("2.9")), QuantityEdit::Changed);
        // Only the whole part of the typed quantity is kept: 2.9 becomes 2.
        QCOMPARE(cell(edited, QuantityColumn), QStringLiteral("2"));

        // A metric row is recomputed in metres with the job's bags, and keeps no second volume.
        PanelSection patio;
        patio.units = UnitSystem::Metric;
        patio.section = {FootSlab, 0, QStringLiteral("1"), {QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("10")},
                         QStringLiteral("5")};
        patio.metricFigures = calculateMetricSection(patio.section);
        JobSectionRow metric = rowFromPanel(patio);
        MetricBagSizes bags;
        bags.yields[0] = 0.01;
        // The metric bag sizes are passed with the edit; only the first yield is changed, and the
        // others keep their defaults.
        QCOMPARE(editQuantity(metric, QStringLiteral("2"), numtext::NumberLocale::current(), bags), QuantityEdit::Changed);
        QCOMPARE(metric.units(), UnitSystem::Metric);
        // A metric row keeps its cubic metres in the cubic feet column: 2.1 x 2 = 4.2.
        QCOMPARE(cell(metric, TotalCubicFeetColumn), QStringLiteral("4.2000"));
        QCOMPARE(cell(metric, TotalCubicYardsColumn), QString());
        QCOMPARE(cell(metric, Bags40Column).trimmed(), QStringLiteral("420.0"));  // 4.2 / 0.01
        QCOMPARE(cell(metric, Bags60Column).trimmed(), QStringLiteral("359.0"));  // 4.2 / 0.0117 = 358.97
        // Quantities whose whole part is below 1 are ignored and leave the row as it was.
        for (const char *ignored : {"0", "0.4", "-1"}) {
            JobSectionRow same = slab;
            QCOMPARE(editQuantity(same, QString::fromLatin1(ignored)), QuantityEdit::Ignored);
            QCOMPARE(same, slab);
        }
        // Texts that are no number fail, and they too leave the row unchanged.
        for (const char *failed : {"a", ""}) {
            JobSectionRow same = slab;
            QCOMPARE(editQuantity(same, QString::fromLatin1(failed)), QuantityEdit::Failed);
            QCOMPARE(same, slab);
        }
        JobSectionRow broken = slab;
        // Two dimensions cannot be read back as this slab's section, so the edit cannot recompute
        // and fails.
        broken.setDimensions(u"10x10");
        QCOMPARE(editQuantity(broken, QStringLiteral("2")), QuantityEdit::Failed);

        // The row's dimensions name only the two measurements 40 and 8, and an empty waste comes
        // back as 5.
        JobSectionRow block = section(2, 1, "1", "40", "0", "8", "");
        QCOMPARE(cell(block, DimensionsColumn), QStringLiteral("40x8"));
        const PanelSection back = panelFromRow(block);
        QCOMPARE(back.section.shape, int(BlockFill));
        QCOMPARE(back.section.inputs[0], QStringLiteral("40"));
        QCOMPARE(back.section.inputs[1], QStringLiteral("8"));
        QCOMPARE(back.section.sizeOption, 1);
        QCOMPARE(back.section.waste, QStringLiteral("5"));
        QCOMPARE(block.waste(), QStringLiteral("5"));
    }

    // Each text of a row is kept apart from the others, however the others change.
    void rowKeepsItsTextsApart()
    {
        JobSectionRow row = section(1, 0, "1", "10", "10", "4", "5");
        // Quotes and a comma in the description check that it stays one text, apart from the
        // others.
        row.setDescription(u"Garage, \u201Cnorth\u201D");
        // An unknown code is kept as typed, with no shape behind it.
        row.setShapeCode(u"07");
        row.setQuantity(u"");
        QCOMPARE(row.description(), QStringLiteral("Garage, \u201Cnorth\u201D"));
        QCOMPARE(row.quantity(), QString());
        QCOMPARE(row.dimensions(), QStringLiteral("10x10x4"));
        QCOMPARE(row.waste(), QStringLiteral("5"));
        QCOMPARE(row.shapeCode(), QStringLiteral("07"));
        QVERIFY(!row.shape());
        row.setShapeCode(u"2");
        QCOMPARE(row.shape()->code, int(BlockFill));
        // Set in another order, the same texts make the same row: the unknown code left nothing behind.
        JobSectionRow same = section(1, 0, "1", "10", "10", "4", "5");
        same.setQuantity(u"");
        same.setShapeCode(u"2");
        same.setDescription(u"Garage, \u201Cnorth\u201D");
        // Equality covers every text, so any trace of the unknown code would make the rows differ.
        QCOMPARE(row, same);
    }

    // Counts add exactly in any order; a total beyond the Currency range is an overflow, not a figure.
    void totalsAddCountsExactly()
    {
        // A row with only its two volume figures, given as raw counts.
        auto row = [](std::int64_t feet) {
            JobSectionRow r;
            r.setFigure(CubicFeetFigure, RowFigure::number(feet));
            r.setFigure(CubicYardsFigure, RowFigure::number(feet));
            return r;
        };
        const JobTotalsInputs in = inputs("0", "0", "9", "0", {"0", "0", "0", "0"});
        // Counts are in ten-thousandths: 1000 + 2000 = 3000 is 0.3000 cubic feet.
        QCOMPARE(recalculateJobTotals({row(1000), row(2000)}, in, {}).totalCubicFeet, QStringLiteral("0.3000"));
        const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
        // One count past the int64 maximum overflows the sum.
        const JobTotals beyond = recalculateJobTotals({row(largest), row(1)}, in, {});
        QCOMPARE(beyond.totalCubicFeet, numtext::overflowText());
        QCOMPARE(beyond.trucks, numtext::overflowText());
        // Taking a row back out brings the figure back.
        JobSums sums = sumRows({row(largest), row(1)});
        sums.remove(row(1));
        // The expected text is the largest count written to four decimals.
        QCOMPARE(totalsFromSums(sums, in, {}).totalCubicFeet, numtext::fixed(numtext::countValue(largest, 4), 4));
    }

    void modelIsSound()
    {
        JobSectionModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const JobSectionRow slab = section(1, 0, "1", "10", "10", "4", "5");
        // These calls leave 1 + 2 + 1 - 1 = 3 rows, and the tester checks each change signal along
        // the way.
        model.appendRow(slab);
        model.appendRows({slab, slab});
        model.insertRow(1, section(3, 0, "4", "10", "0", "12", "5"));
        model.removeRowAt(0);
        model.replaceRow(0, slab);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Total Cubic Feet"));
        QCOMPARE(model.data(model.index(0, 4), JobSectionModel::CellTagRole).toString(), QStringLiteral("5"));
        model.clear();
        QVERIFY(model.isEmpty());
    }
};

QTEST_GUILESS_MAIN(JobTotalsTest)
#include "tst_jobtotals.moc"
