// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/jobcosts.h"
#include "estimator/jobsectionedits.h"
#include "estimator/jobtotals.h"
#include "estimator/numbertext.h"
#include "estimator/sectioncalculation.h"

#include <benchmark/benchmark.h>

using namespace estimator;

// Times one foot-slab section through calculateSection and then figureTexts, so the figure covers
// both the calculation and turning its results into text.
static void CalculateOneSection(benchmark::State &state)
{
    // The inputs are built once, outside the loop, so each iteration recalculates from the same
    // strings and only the calculation and formatting are timed.
    const SectionInputs slab{FootSlab, 0, QStringLiteral("1"), {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("4")},
                             QStringLiteral("5")};
    for (auto _ : state)
        benchmark::DoNotOptimize(figureTexts(calculateSection(slab))); // as the panel shows them
}
BENCHMARK(CalculateOneSection);

// The same measurement through calculateMetricSection, for a Stairs section with five dimension
// texts instead of three.
static void CalculateOneMetricSection(benchmark::State &state)
{
    const SectionInputs stairs{Stairs, 0, QStringLiteral("1"),
                               {QStringLiteral("4"), QStringLiteral("18"), QStringLiteral("28"), QStringLiteral("1.2"),
                                QStringLiteral("100")},
                               QStringLiteral("10")};
    for (auto _ : state)
        benchmark::DoNotOptimize(figureTexts(calculateMetricSection(stairs)));
}
BENCHMARK(CalculateOneMetricSection);

static void CalculateOneSectionWithLocaleLookup(benchmark::State &state)
{
    // What the panel pays per keystroke: the regional settings are read on each call.
    const SectionInputs column{ColumnPillar, 1, QStringLiteral("4"), {QStringLiteral("10"), QStringLiteral("1.5")},
                               QStringLiteral("5")};
    // NumberLocale::current() is called inside the loop here, not once before it, so comparing
    // this figure with CalculateOneSection shows what the lookup adds.
    for (auto _ : state)
        benchmark::DoNotOptimize(figureTexts(calculateSection(column, numtext::NumberLocale::current())));
}
BENCHMARK(CalculateOneSectionWithLocaleLookup);

static void ParseNumberText(benchmark::State &state)
{
    // The locale is fetched once before the loop, so only the parsing is timed; the text carries
    // surrounding spaces and trailing zeros that the parser has to get past.
    const auto nl = numtext::NumberLocale::current();
    const QString text = QStringLiteral("  107.5200 ");
    for (auto _ : state)
        benchmark::DoNotOptimize(numtext::parse(text, nl));
}
BENCHMARK(ParseNumberText);

static void WriteFourDecimals(benchmark::State &state)
{
    const auto nl = numtext::NumberLocale::current();
    double value = 107.52;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numtext::fixed(value, 4, nl));
        // Stepping the value by 0.0001 gives the formatter a different number on each iteration.
        // At four decimals each step moves the last shown digit, for example 107.5200, then
        // 107.5201.
        value += 0.0001;
    }
}
BENCHMARK(WriteFourDecimals);

// Times recalculateJobTotals over state.range(0) identical rows, 10,000 as registered, all copied
// from one calculated slab.
static void JobTotalsOverRows(benchmark::State &state)
{
    PanelSection slab;
    slab.section = {FootSlab, 0, QStringLiteral("1"), {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("4")},
                    QStringLiteral("5")};
    // The figures are calculated before rowFromPanel so the row is built from the section together
    // with its results.
    slab.figures = calculateSection(slab.section);
    // The count-and-value constructor fills the list with state.range(0) copies of the same row.
    const QList<JobSectionRow> rows(state.range(0), rowFromPanel(slab));
    const JobTotalsInputs inputs{QStringLiteral("8"), QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("120"),
                                 {QStringLiteral("3.50"), QStringLiteral("4.25"), QStringLiteral("5.10"), QStringLiteral("5.75")},
                                 {}, {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(recalculateJobTotals(rows, inputs, {}));
}
BENCHMARK(JobTotalsOverRows)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the job costs three ways, worked out after every edit with the totals.
static void JobCostsOfTheTotals(benchmark::State &state)
{
    PanelSection slab;
    slab.section = {FootSlab, 0, QStringLiteral("1"), {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("4")},
                    QStringLiteral("5")};
    slab.figures = calculateSection(slab.section);
    JobTotalsInputs inputs{QStringLiteral("8"), QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("120"),
                           {QStringLiteral("3.50"), QStringLiteral("4.25"), QStringLiteral("5.10"), QStringLiteral("5.75")},
                           {}, {}};
    // The three costs are set after the braced initialisation, which leaves the costs member
    // empty.
    inputs.costs.cementBag = QStringLiteral("14.25");
    inputs.costs.sandYard = QStringLiteral("38");
    inputs.costs.stoneYard = QStringLiteral("42");
    // The totals are worked out once, before the loop, from a single row, so only jobCosts is
    // timed.
    const JobTotals totals = recalculateJobTotals({rowFromPanel(slab)}, inputs, {});
    const CostMixture mixture{QStringLiteral("1 - 2 - 3"), 7, 0.49, 0.67};
    for (auto _ : state)
        benchmark::DoNotOptimize(jobCosts(totals, inputs, mixture));
}
BENCHMARK(JobCostsOfTheTotals)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
