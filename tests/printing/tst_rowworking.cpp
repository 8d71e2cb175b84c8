// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/rowworking.h"

#include "estimator/jobsectionedits.h"

#include <QTest>

using namespace estimator;
using namespace Qt::StringLiterals;

class TestRowWorking : public QObject
{
    Q_OBJECT

private:
    // Builds a row through rowFromPanel, as the program would from a panel, with quantity, inputs
    // and waste as typed text and numbers read in the locale used in files.
    static JobSectionRow row(int shape, int option, const QString &quantity, const ShapeTexts &inputs,
                             const QString &waste, UnitSystem units = UnitSystem::US)
    {
        PanelSection panel;
        panel.description = u"Row"_s;
        panel.section = {shape, option, quantity, inputs, waste};
        panel.units = units;
        return rowFromPanel(panel, numtext::NumberLocale::inFiles());
    }

private Q_SLOTS:
    // The figures are those the section calculation gives for the same inputs; the line shows
    // every step from the typed inputs to the whole bags of the chosen size.
    void workingLineOfEachShape_data()
    {
        QTest::addColumn<JobSectionRow>("row");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("bag");
        QTest::addColumn<QString>("working");

        // 10 × 10 × 4/12 = 33.3333 ft³; 5% more gives 35.0000; 35.0000 / 0.60 = 58.3, rounded up
        // to 59 bags.
        QTest::newRow("slab, 80 lb") << row(FootSlab, 0, u"1"_s, {u"10"_s, u"10"_s, u"4"_s}, u"5"_s) << 0 << 2
                                     << u"10' × 10' × 4\" = 33.3333 ft³; + 5% = 35.0000 ft³; 35.0000 / 0.60 = 58.3 → 59 bags of 80 lb"_s;
        QTest::newRow("three block walls, 90 lb")
            << row(BlockFill, 1, u"3"_s, {u"25"_s, u"4"_s}, u"0"_s) << 0 << 3
            << u"25' × 4' × 3 = 153.0000 ft³; + 0% = 153.0000 ft³; 153.0000 / 0.675 = 226.7 → 227 bags of 90 lb"_s;
        // A round column: π × 0.75² × 8 = 14.1372 ft³; 10% more gives 15.5509; / 0.30 = 51.8,
        // rounded up to 52.
        QTest::newRow("column in feet, 40 lb")
            << row(ColumnPillar, 1, u"1"_s, {u"8"_s, u"1.5"_s}, u"10"_s) << 0 << 0
            << u"8' × 1.5' = 14.1372 ft³; + 10% = 15.5509 ft³; 15.5509 / 0.30 = 51.8 → 52 bags of 40 lb"_s;
        // 3' × 7/12' × 11/12' × (1 + 2 + 3) = 9.6250 ft³, each step standing on those below; empty
        // waste counts as 0%.
        QTest::newRow("stairs without a landing")
            << row(Stairs, 0, u"1"_s, {u"3"_s, u"7"_s, u"11"_s, u"3"_s, u"0"_s}, u""_s) << 0 << 2
            << u"3 steps, 7\" rise, 11\" tread, 3' wide = 9.6250 ft³; + 0% = 9.6250 ft³; 9.6250 / 0.60 = 16.0 → 16 bags of 80 lb"_s;
        // Inputs are echoed as typed; 10.5 × 10 × 4/12 = 35.0000 ft³, and the quantity of 0 still
        // gives one slab's volume.
        QTest::newRow("feet and inches as typed")
            << row(FootSlab, 0, u"0"_s, {u"10' 6\""_s, u"10"_s, u"4"_s}, u"0"_s) << 0 << 2
            << u"10' 6\" × 10' × 4\" = 35.0000 ft³; + 0% = 35.0000 ft³; 35.0000 / 0.60 = 58.3 → 59 bags of 80 lb"_s;
        QTest::newRow("metric slab, 30 kg")
            << row(FootSlab, 0, u"1"_s, {u"3"_s, u"3"_s, u"10"_s}, u"5"_s, UnitSystem::Metric) << 1 << 2
            << u"3 m × 3 m × 10 cm = 0.9000 m³; + 5% = 0.9450 m³; 0.9450 / 0.0141 = 67.0 → 67 bags of 30 kg"_s;
        // Bag 7 gives the same line as bag 2, 80 lb.
        QTest::newRow("a bag out of range counts 80 lb")
            << row(FootSlab, 0, u"1"_s, {u"10"_s, u"10"_s, u"4"_s}, u"5"_s) << 0 << 7
            << u"10' × 10' × 4\" = 33.3333 ft³; + 5% = 35.0000 ft³; 35.0000 / 0.60 = 58.3 → 59 bags of 80 lb"_s;
    }

    void workingLineOfEachShape()
    {
        QFETCH(JobSectionRow, row);
        QFETCH(int, units);
        QFETCH(int, bag);
        QFETCH(QString, working);
        JobUnits jobUnits;
        // A units column of 1 selects metric; any other value selects US.
        jobUnits.system = units == 1 ? UnitSystem::Metric : UnitSystem::US;
        // The line is compared whole, so every figure, separator and unit must match.
        QCOMPARE(printing::rowWorking(row, jobUnits, bag, numtext::NumberLocale::inFiles()), working);
    }

    // The best priced bag when there is one, else the third size.
    void workingBagFollowsTheBestPricedSize()
    {
        JobCosts costs;
        // With the bag price missing there is no best priced size.
        costs.bags.missing = MissingCost::BagPrice;
        QCOMPARE(printing::workingBag(costs), 2);
        // Nothing is missing here, so the size comes from the given bag costs.
        costs.bags = {MissingCost::None, 0, 117, 100};
        QCOMPARE(printing::workingBag(costs), 0);
    }
};

QTEST_GUILESS_MAIN(TestRowWorking)
#include "tst_rowworking.moc"
