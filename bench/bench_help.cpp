// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/help/helpcollection.h"
#include "shell/help/helpwindow.h"

#include <QApplication>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// F1 from nothing to a help window showing the contents page with its contents tree filled in.
static void HelpWindowToContents(benchmark::State &state)
{
    // The temporary folder serves as the cache path given to preparedHelpCollection and is removed
    // when the function returns.
    QTemporaryDir cache;
    const QString collection = shell::help::preparedHelpCollection(
        shell::help::installedHelpCollection(QCoreApplication::applicationDirPath()), cache.path());
    // An empty path means no collection could be prepared, so the benchmark is skipped instead of
    // timing a window with nothing in it.
    if (collection.isEmpty()) {
        state.SkipWithError("help collection not built");
        return;
    }
    for (auto _ : state) {
        shell::help::HelpWindow window(collection);
        window.showContents();
        window.show();
        // The loop waits up to 50 ms per pass for events until the contents model has rows, so the
        // clock stops only once the tree is filled.
        while (window.engine().contentModel()->rowCount() == 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Hiding the window and changing its attribute run with the clock paused, so teardown is
        // not counted.
        state.PauseTiming();
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(HelpWindowToContents)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The offscreen platform is set before the QApplication is created, so windows can be shown
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
