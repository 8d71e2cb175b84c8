// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/cups/cupslibrary.h"
#include "platform/cups/printserver.h"
#include "platformwidgets/widgetprompts.h"
#include "scriptedprompts.h"
#include "shell/help/helpondemand.h"
#include "shell/mainwindow.h"
#include "shell/programmodule.h"
#include "shell/tools/updatelook.h"
#include "settings/settingsstore.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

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

// A module opens once in a process, so each first use below is timed in a process of its own,
// started with `--first-use=<what>`: it prints the milliseconds from the request to the answer
// shown, and those of opening the module alone (the label gives their mean).

// Help > Contents as a user's very first: the help module opened, the collection copied to a new
// cache, the window shown with its contents listed.
static bool timeFirstHelp(double &total, double &moduleOpen)
{
    QElapsedTimer clock;
    clock.start();
    shell::ProgramModule module(shell::help::HelpOnDemand::helpModulePath(), {});
    if (!module.open())
        return false;
    moduleOpen = clock.nsecsElapsed() / 1e6;
    ScriptedPrompts prompts;
    QWidget *window = shell::help::programHelp().show(nullptr, prompts);
    if (!window)
        return false;
    const auto *contents = window->findChild<QAbstractItemView *>();
    while (!contents || !contents->model() || contents->model()->rowCount() == 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
    total = clock.nsecsElapsed() / 1e6;
    // Closed as the program closes it, so that the search index's thread ends before the process.
    shell::help::programHelp().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// The first look for a newer version: the network module opened and a look made to a port on
// this computer where nothing listens, so that the network layer's own first use is in it.
static bool timeFirstUpdateLook(double &total, double &moduleOpen)
{
    QElapsedTimer clock;
    clock.start();
    const bool opened = shell::tools::networkModule().open();
    moduleOpen = clock.nsecsElapsed() / 1e6;
    if (!opened)
        return false;
    shell::tools::UpdateLook look;
    look.setDeadline(2000);
    bool done = false;
    QEventLoop loop;
    QObject::connect(&look, &shell::tools::UpdateLook::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    look.start(QUrl(QStringLiteral("http://127.0.0.1:1/programs/tvo/tvo.pui")), {1, 0, 0});
    if (!done)
        loop.exec();
    total = clock.nsecsElapsed() / 1e6;
    return true;
}

// The first question to the print service: its library opened, then the printers asked of a
// service that is not there (a socket nobody listens on), so that no server's speed is in it.
static bool timeFirstPrintServerQuestion(double &total, double &libraryOpen)
{
    qputenv("CUPS_SERVER", QFile::encodeName(QDir::tempPath() + u"/slabrook-bench-no-cups.sock"));
    QElapsedTimer clock;
    clock.start();
    if (!platform::cups::cupsLibrary())
        return false;
    libraryOpen = clock.nsecsElapsed() / 1e6;
    platform::cups::PrintServer server;
    server.printers();
    total = clock.nsecsElapsed() / 1e6;
    return server.problem().kind == platform::cups::ServiceProblem::Kind::NotRunning;
}

static void timeInChildProcesses(benchmark::State &state, const char *what)
{
    double moduleOpen = 0;
    for (auto _ : state) {
        QTemporaryDir cache;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {u"--first-use="_qs + QLatin1StringView(what)});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the first use failed");
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        state.SetIterationTime(figures.value(0).toDouble() / 1000);
        moduleOpen += figures.value(1).toDouble();
    }
    state.SetLabel("module opened in " + std::to_string(moduleOpen / double(state.iterations())) + " ms");
}

static void FirstHelpWindowThroughTheModule(benchmark::State &state)
{
    timeInChildProcesses(state, "help");
}
BENCHMARK(FirstHelpWindowThroughTheModule)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

static void FirstUpdateLookThroughTheModule(benchmark::State &state)
{
    timeInChildProcesses(state, "update");
}
BENCHMARK(FirstUpdateLookThroughTheModule)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

static void FirstPrintServerQuestion(benchmark::State &state)
{
    timeInChildProcesses(state, "print");
}
BENCHMARK(FirstPrintServerQuestion)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--first-use=", 12) != 0)
            continue;
        const char *what = argv[i] + 12;
        double total = 0;
        double moduleOpen = 0;
        const bool timed = std::strcmp(what, "help") == 0    ? timeFirstHelp(total, moduleOpen)
                           : std::strcmp(what, "print") == 0 ? timeFirstPrintServerQuestion(total, moduleOpen)
                                                             : timeFirstUpdateLook(total, moduleOpen);
        if (!timed)
            return 1;
        std::printf("%.3f %.3f\n", total, moduleOpen);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
