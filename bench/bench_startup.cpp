// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platformwidgets/widgetprompts.h"
#include "shell/mainwindow.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// From nothing to a shown main window, with a fresh settings file each time.
static void StartUpToShownMainWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    const settings::SettingsStore settings(dir.path(), dir.filePath(QStringLiteral("slabrook.ini")));
    platform::WidgetPrompts prompts;
    for (auto _ : state) {
        settings::SettingsStore store = settings;
        shell::MainWindow window(store, prompts);
        window.show();
        QApplication::processEvents();
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToShownMainWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
