// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/jobcosts.h"
#include "estimator/jobsectionedits.h"

#include <QLocale>
#include <QTest>

#include <functional>

using namespace estimator;
using namespace Qt::StringLiterals;

namespace {

// The garage slab: 10 x 10 ft, 4 in thick, waste 5: 1.2963 cubic yards, 59 bags of 80 lb.
JobSectionRow garageSlab()
{
    PanelSection p;
    // Ten by ten feet at 4 inches is 33.33 cubic feet. The 5 % waste makes 35, and 35 / 27 gives
    // the 1.2963 cubic yards that the expected lines price.
    p.section = {FootSlab, InchesOrEightInchBlock, u"1"_s, {u"10"_s, u"10"_s, u"4"_s}, u"5"_s};
    // The figures are computed before rowFromPanel so the row carries them. The totals add the
    // row's figures, as the damaged-cell case in the totals tests shows.
    p.figures = calculateSection(p.section);
    return rowFromPanel(p);
}

// Per cubic yard this is 7 cement bags and 0.49 and 0.67 yards of the other two materials. For
// 1.2963 yards that gives 9.07 bags, rounded up to 10, then 0.64 and 0.87, as the mixyourown lines
// show.
const CostMixture oneTwoThree{u"1 - 2 - 3"_s, 7, 0.49, 0.67}; // as the built-in table has it

// The worked example's prices: only the 80 lb bag priced, ready-mix at 120 by the quarter
// yard on 9-yard trucks, and the mixture's materials.
struct Job
{
    QList<JobSectionRow> rows{garageSlab()};
    // The fields are tax 0, truck minimum 3, maximum 9 and 120 a yard. Of the four bag prices only
    // the third, the 80 lb bag, is set. The costs give a 0.25 order increment, zeros where the
    // rows below set short-load and delivery fees, 14.25 a cement bag, and 38 and 42 for the other
    // two materials.
    JobTotalsInputs inputs{u"0"_s, u"3"_s, u"9"_s, u"120"_s, {u"0"_s, u"0"_s, u"5.10"_s, u"0"_s}, {},
                           {u"0.25"_s, u"0"_s, u"0"_s, u"0"_s, u"14.25"_s, u"38"_s, u"42"_s, u"1 - 2 - 3"_s}};
    std::optional<CostMixture> mixture = oneTwoThree;

    QStringList lines() const
    {
        // Each call starts from an empty previous JobTotals, so no figure kept from an earlier run
        // can reach the costs.
        const JobTotals totals = recalculateJobTotals(rows, inputs, {});
        // jobCosts prices the three options from the totals. costLines then writes one
        // tab-separated line for each option plus the cheapest, in the inputs' units.
        return costLines(jobCosts(totals, inputs, mixture), inputs.units);
    }
};

using Change = std::function<void(Job &)>;

} // namespace

// Registering the std::function type lets QTest carry it in a data column.
Q_DECLARE_METATYPE(Change)

class JobCostsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixing the default locale keeps the grouping and dollar sign in the expected texts the same
    // on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each rule through the routine and the lines `--costs` prints from it.
    void costLines_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");
        // Builds the four expected lines in the order costLines writes them: bags, ready-mix,
        // mix-your-own, then the cheapest.
        const auto lines = [](const char *bags, const char *readyMix, const char *mix, const char *cheapest) {
            return QStringList{QString::fromUtf8(bags), QString::fromUtf8(readyMix), QString::fromUtf8(mix),
                               u"cheapest\t"_s + QString::fromUtf8(cheapest)};
        };
        // 59 bags x 5.10 = 300.90.
        const char *exampleBags = "bags\t#80 lbs\t59.0\t$300.90";
        // 10 x 14.25 + 0.64 x 38 + 0.87 x 42 = 142.50 + 24.32 + 36.54 = 203.36.
        const char *exampleMix = "mixyourown\t1 - 2 - 3\t10\t0.64\t0.87\t$203.36";

        // 1.2963 yards in 0.25 increments takes 6 of them, 1.50 yards. At 120 a yard that is
        // $180.00 on one 9-yard load, below both other options.
        QTest::newRow("the worked example") << Change([](Job &) {})
                                            << lines(exampleBags, "readymix\t1.50\t1\t$180.00", exampleMix, "readymix");
        // With the increment equal to the job's 1.2963 yards, one increment suffices. The cost
        // matches the order as shown, 1.30 x 120 = 156.00.
        QTest::newRow("an exact multiple of the increment stays") << Change([](Job &j) { j.inputs.costs.orderIncrement = u"1.2963"_s; })
            << lines(exampleBags, "readymix\t1.30\t1\t$156.00", exampleMix, "readymix");
        // The volume is a hair above one increment, so two are ordered: 2.5924 shows as 2.59, and
        // 2.59 x 120 = 310.80. That puts mixing your own first.
        QTest::newRow("just above a multiple takes the next") << Change([](Job &j) { j.inputs.costs.orderIncrement = u"1.2962"_s; })
            << lines(exampleBags, "readymix\t2.59\t1\t$310.80", exampleMix, "mixyourown");
        // The 1.50-yard order is below 3, so it costs 180 + 75 + 10 for its one load = 265.00.
        // That is above the 203.36 of mixing your own.
        QTest::newRow("a short load pays its fee, delivery per load") << Change([](Job &j) {
            j.inputs.costs.shortLoadBelow = u"3"_s;
            j.inputs.costs.shortLoadFee = u"75"_s;
            j.inputs.costs.deliveryFee = u"10"_s;
        }) << lines(exampleBags, "readymix\t1.50\t1\t$265.00", exampleMix, "mixyourown");
        // 1.50 is not below 1.5, so no fee applies and the cost stays 180.00.
        QTest::newRow("an order at the threshold is no short load") << Change([](Job &j) {
            j.inputs.costs.shortLoadBelow = u"1.5"_s;
            j.inputs.costs.shortLoadFee = u"75"_s;
        }) << lines(exampleBags, "readymix\t1.50\t1\t$180.00", exampleMix, "readymix");
        // 1.50 yards at 0.5 a load takes 3 loads. The 10 % tax turns 180 into 198.00, 300.90 into
        // 330.99 and 203.36 into 223.70.
        QTest::newRow("loads by the truck's capacity, with tax") << Change([](Job &j) {
            j.inputs.truckMaximum = u"0.5"_s;
            j.inputs.tax = u"10"_s;
        }) << lines("bags\t#80 lbs\t59.0\t$330.99", "readymix\t1.50\t3\t$198.00", "mixyourown\t1 - 2 - 3\t10\t0.64\t0.87\t$223.70",
                    "readymix");
        // A capacity of zero does not split the order; it all goes on one load.
        QTest::newRow("no truck capacity: one load") << Change([](Job &j) { j.inputs.truckMaximum = u"0"_s; })
            << lines(exampleBags, "readymix\t1.50\t1\t$180.00", exampleMix, "readymix");
        // With nothing to price every option costs $0.00, and the tie goes to bags, the first
        // option.
        QTest::newRow("an empty job costs nothing, bags first") << Change([](Job &j) { j.rows.clear(); })
            << lines("bags\t#80 lbs\t0.0\t$0.00", "readymix\t0.00\t0\t$0.00", "mixyourown\t1 - 2 - 3\t0\t0.00\t0.00\t$0.00", "bags");
        // Equal cents decide the tie, not equal unrounded amounts: 300.9006 against 300.90.
        QTest::newRow("a tie between sizes goes to the smaller bag") << Change([](Job &j) {
            j.inputs.bagPrices = {u"0"_s, u"3.825"_s, u"5.10"_s, u"0"_s}; // 78 bags of 60 lb: 298.35
            j.inputs.bagPrices[1] = u"3.8577"_s; // 300.9006: the same cents as 59 x 5.10
        }) << lines("bags\t#60 lbs\t78.0\t$300.90", "readymix\t1.50\t1\t$180.00", exampleMix, "readymix");
        // 59 x 3.05085 = 180.00015, which rounds to the ready-mix's $180.00; on that tie bags win.
        QTest::newRow("a tie between options goes to bags") << Change([](Job &j) { j.inputs.bagPrices[2] = u"3.05085"_s; })
            << lines("bags\t#80 lbs\t59.0\t$180.00", "readymix\t1.50\t1\t$180.00", exampleMix, "bags");
        // Without an increment no order can be rounded up, so ready-mix shows dashes and drops out
        // of the comparison.
        QTest::newRow("an increment of 0 prices no ready-mix") << Change([](Job &j) { j.inputs.costs.orderIncrement = u"0"_s; })
            << lines(exampleBags, "readymix\t-\t-\t-", exampleMix, "mixyourown");
        // Without a mixture the mix-your-own line has a dash in each of its five fields.
        QTest::newRow("a mixture not in the table") << Change([](Job &j) { j.mixture.reset(); })
            << lines(exampleBags, "readymix\t1.50\t1\t$180.00", "mixyourown\t-\t-\t-\t-\t-", "readymix");
        // A zero bag price, a truck price that is no number and an empty stone price each leave
        // their option unpriced, so no option is cheapest.
        QTest::newRow("missing prices") << Change([](Job &j) {
            j.inputs.bagPrices[2] = u"0"_s;
            j.inputs.truckCostPerYard = u"abc"_s;
            j.inputs.costs.stoneYard = QString();
        }) << lines("bags\t-\t-\t-", "readymix\t-\t-\t-", "mixyourown\t-\t-\t-\t-\t-", "none");
    }

    // Each row starts from a fresh worked example and applies only its own change, so no row
    // depends on another.
    void costLines()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        Job job;
        change(job);
        QCOMPARE(job.lines(), expected);
    }

    // Why an option has no cost, for the panel to say which price is missing.
    void missingPricesAreNamed()
    {
        Job job;
        job.inputs.bagPrices[2] = u"0"_s;
        job.inputs.truckCostPerYard = u"0"_s;
        // A negative cement price counts as missing, as the zero bag and truck prices do.
        job.inputs.costs.cementBag = u"-1"_s;
        const JobTotals totals = recalculateJobTotals(job.rows, job.inputs, {});
        JobCosts costs = jobCosts(totals, job.inputs, job.mixture);
        QCOMPARE(costs.bags.missing, MissingCost::BagPrice);
        QCOMPARE(costs.readyMix.missing, MissingCost::TruckPrice);
        QCOMPARE(costs.mixYourOwn.missing, MissingCost::CementPrice);
        QCOMPARE(costs.cheapest, CostOption::None);
    }

    // A metric job prices bags by mass and ready-mix by the cubic metre; mixing your own waits.
    void metricJob()
    {
        PanelSection p;
        p.units = UnitSystem::Metric;
        p.section = {FootSlab, InchesOrEightInchBlock, u"1"_s, {u"5"_s, u"4"_s, u"10"_s}, u"5"_s}; // 2.1 m³
        p.metricFigures = calculateMetricSection(p.section);
        Job job;
        job.rows = {rowFromPanel(p)};
        job.inputs.units.system = UnitSystem::Metric;
        job.inputs.truckMaximum = u"7"_s;
        // The field named per yard is applied per cubic metre here: 2.25 m³ x 150 = 337.50.
        job.inputs.truckCostPerYard = u"150"_s;
        // Of the two priced sizes the lower total wins, 882 against 896, so the line names the 25
        // kg bag.
        job.inputs.bagPrices = {u"4"_s, u"4.90"_s, u"0"_s, u"0"_s}; // 224 x 4 = 896; 180 x 4.90 = 882
        // 2.1 m³ in 0.25 increments takes 9 of them, 2.25, on one 7 m³ load.
        QCOMPARE(job.lines(), (QStringList{u"bags\t25 kg\t180.0\t$882.00"_s, u"readymix\t2.25\t1\t$337.50"_s,
                                           u"mixyourown\t-\t-\t-\t-\t-"_s, u"cheapest\treadymix"_s}));
        const JobTotals totals = recalculateJobTotals(job.rows, job.inputs, {});
        // MissingCost names why mixing your own has no cost here.
        QCOMPARE(jobCosts(totals, job.inputs, job.mixture).mixYourOwn.missing, MissingCost::MetricJob);
    }
};

QTEST_GUILESS_MAIN(JobCostsTest)
#include "tst_jobcosts.moc"
