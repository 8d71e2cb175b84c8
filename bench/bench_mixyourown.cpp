// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Mixture files and the mixture table at sizes far beyond a hand-kept list.
#include "mixyourown/mixturefile.h"
#include "mixyourown/mixturemodel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using mixyourown::MixtureRow;

// Each row varies with i modulo 97, 89, 83 and 41, so its numbers repeat with different periods.
// For example, at i = 100 the four values are 1.3, 0.12, 0.18 and 5.8. The two strings are the
// same on every row.
QList<MixtureRow> manyRows(int count)
{
    QList<MixtureRow> rows;
    // Reserving the full count up front avoids repeated reallocation while appending up to 100,000
    // rows.
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        rows.append(MixtureRow::oneYard(QStringLiteral("1 - 2\u00BE - 4"), 1 + (i % 97) * 0.1, (i % 89) * 0.01 + 0.01,
                                        (i % 83) * 0.01 + 0.01, 4 + (i % 41) * 0.1, QStringLiteral("Footings and walls")));
    }
    return rows;
}

void BM_EncodeMixtureFile(benchmark::State &state)
{
    const QList<MixtureRow> rows = manyRows(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(mixyourown::mixturefile::encode(rows));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeMixtureFile)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DecodeMixtureFile(benchmark::State &state)
{
    // The file text is encoded once, before the loop, so only decode is timed.
    const QByteArray bytes = mixyourown::mixturefile::encode(manyRows(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(mixyourown::mixturefile::decode(bytes));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Bytes processed comes from the encoded size, so the report also gives a decoding rate in
    // bytes per second.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeMixtureFile)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WriteAndReadMixtureFile(benchmark::State &state)
{
    const QList<MixtureRow> rows = manyRows(int(state.range(0)));
    QTemporaryDir dir;
    // The same path is rewritten on every iteration, and each write is followed by a read of that
    // same file.
    const QString path = dir.filePath(QStringLiteral("MYOR.txt"));
    for (auto _ : state) {
        if (!mixyourown::mixturefile::write(path, rows).ok)
            state.SkipWithError("write failed");
        // The read result is kept only from being optimised away; its contents are not checked.
        benchmark::DoNotOptimize(mixyourown::mixturefile::read(path));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteAndReadMixtureFile)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RescaleMixtures(benchmark::State &state)
{
    // The model is filled before the loop, so only rescaleMixtures is timed.
    mixyourown::MixtureModel model;
    model.setRows(manyRows(int(state.range(0))));
    int yards = 1;
    for (auto _ : state) {
        model.rescaleMixtures(yards);
        // The yards value cycles through 1 to 10000 and never reaches 0. For example, 9999 becomes
        // 10000, and 10000 wraps back to 1.
        yards = yards % 10000 + 1;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RescaleMixtures)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
