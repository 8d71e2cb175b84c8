#include "jobfiles/jobfile.h"
#include "jobfiles/jobrecords.h"

#include "estimator/numbertext.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace estimator;

namespace {

constexpr int kRows = 100000;

QList<JobSectionRow> manyRows(const numtext::NumberLocale &nl)
{
    QList<JobSectionRow> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const double feet = 35.0 + i * 0.0137;
        JobSectionRow row;
        row.shapeTag = QString::number(1 + i % 3);
        row.iconKey = iconKeyForShape(row.shapeTag);
        row.cells[DescriptionColumn] = QStringLiteral("Section %1, north side").arg(i);
        row.cells[QuantityColumn] = QString::number(1 + i % 7);
        row.cells[DimensionsColumn] = QStringLiteral("10x12x4");
        row.cells[TotalCubicFeetColumn] = numtext::rightAligned18(numtext::fixed(feet, 4, nl));
        row.cells[TotalCubicYardsColumn] = numtext::rightAligned18(numtext::fixed(feet / 27, 4, nl));
        for (int bag = 0; bag < 4; ++bag)
            row.cells[Bags40Column + bag] = numtext::rightAligned18(numtext::fixed(feet / (0.3 + bag * 0.15), 1, nl));
        row.sizeOptionTag = QString::number(i % 2);
        row.wasteTag = QStringLiteral("5");
        rows.append(row);
    }
    return rows;
}

void SaveJobFile100k(benchmark::State &state)
{
    const auto nl = numtext::NumberLocale::current();
    const QList<JobSectionRow> rows = manyRows(nl);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.cej"));
    for (auto _ : state) {
        if (!jobfiles::WriteJobFile(path, rows, nl).ok)
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(SaveJobFile100k)->Unit(benchmark::kMillisecond);

void OpenJobFile100k(benchmark::State &state)
{
    const auto nl = numtext::NumberLocale::current();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.cej"));
    if (!jobfiles::WriteJobFile(path, manyRows(nl), nl).ok) {
        state.SkipWithError("could not write the file to open");
        return;
    }
    for (auto _ : state) {
        const jobfiles::JobFileRead read = jobfiles::ReadJobFile(path, nl);
        if (read.rows.size() != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(read.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(OpenJobFile100k)->Unit(benchmark::kMillisecond);

// The records alone, without the disk.
void EncodeRecords100k(benchmark::State &state)
{
    const auto nl = numtext::NumberLocale::current();
    const QList<JobSectionRow> rows = manyRows(nl);
    for (auto _ : state)
        benchmark::DoNotOptimize(jobfiles::records::encodeRecords(rows, nl));
}
BENCHMARK(EncodeRecords100k)->Unit(benchmark::kMillisecond);

void DecodeRecords100k(benchmark::State &state)
{
    const auto nl = numtext::NumberLocale::current();
    const QByteArray bytes = jobfiles::records::encodeRecords(manyRows(nl), nl);
    for (auto _ : state)
        benchmark::DoNotOptimize(jobfiles::records::decodeRecords(bytes, nl));
}
BENCHMARK(DecodeRecords100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
