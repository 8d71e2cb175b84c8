// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manyjobrows.h"

#include "estimator/jobsectionmodel.h"
#include "jobfiles/jobfile.h"
#include "scriptedprompts.h"
#include "settings/settingsstore.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// The job as a user meets it: through the shown main window, letting it update and paint
// between commands as it would between clicks.
namespace {

constexpr int kFileRows = 100000;

// A shown main window with its own settings in a temporary folder.
class ShownWindow
{
public:
    ShownWindow() : m_settings(m_dir.path(), m_dir.filePath(QStringLiteral("slabrook.ini")))
    {
        m_window = std::make_unique<shell::MainWindow>(m_settings, m_prompts);
        m_window->show();
        QApplication::processEvents();
    }

    shell::MainWindow &operator*() const { return *m_window; }
    shell::MainWindow *operator->() const { return m_window.get(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    void type(const char *boxName, const QString &text) const
    {
        if (auto *box = m_window->findChild<QLineEdit *>(QString::fromLatin1(boxName)))
            box->setText(text);
    }

private:
    QTemporaryDir m_dir;
    settings::SettingsStore m_settings;
    ScriptedPrompts m_prompts;
    std::unique_ptr<shell::MainWindow> m_window;
};

// One slab entered once, then Add clicked state.range(0) times. `paintEachAdd` false: the
// window processes its events and paints at a screen's rate (60 times a second) while the
// Adds come as fast as the program takes them, so the figure is the program's own work plus
// what a screen would show; true: it paints after every Add, the toolkit's cost of one frame
// included each time.
void addSections(benchmark::State &state, bool paintEachAdd)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<ShownWindow>();
        window->type("txtLength", QStringLiteral("10"));
        window->type("txtWidth", QStringLiteral("10"));
        window->type("txtHeight", QStringLiteral("4"));
        QAction *add = (*window)->actions().add;
        state.ResumeTiming();
        QElapsedTimer frame;
        frame.start();
        for (int i = 0; i < count; ++i) {
            add->trigger();
            if (paintEachAdd || frame.elapsed() >= 16) {
                QApplication::processEvents();
                frame.restart();
            }
        }
        QApplication::processEvents(); // the last rows shown
        state.PauseTiming();
        if ((*window)->jobModel().rowCount() != count)
            state.SkipWithError("Add did not add a row each time");
        window.reset();
        state.ResumeTiming();
    }
}

void AddSectionsOneByOne(benchmark::State &state)
{
    addSections(state, false);
}
BENCHMARK(AddSectionsOneByOne)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void AddSectionsPaintingEachAdd(benchmark::State &state)
{
    addSections(state, true);
}
BENCHMARK(AddSectionsPaintingEachAdd)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A 100,000-row job file, written once for the benchmarks that open and save it.
QString bigJobFile(const ShownWindow &window)
{
    const auto nl = estimator::numtext::NumberLocale::current();
    const QString path = window.filePath(QStringLiteral("big.cej"));
    return jobfiles::writeJobFile(path, manyJobRows(kFileRows), nl).ok ? path : QString();
}

// Opening replaces the job each time; the list lays out and paints before the clock stops.
void OpenJobFile100k(benchmark::State &state)
{
    ShownWindow window;
    const QString path = bigJobFile(window);
    if (path.isEmpty()) {
        state.SkipWithError("could not write the job file");
        return;
    }
    for (auto _ : state) {
        if (!window->openJobFile(path, false))
            state.SkipWithError("open failed");
        QApplication::processEvents();
    }
    if (window->jobModel().rowCount() != kFileRows)
        state.SkipWithError("wrong row count");
}
BENCHMARK(OpenJobFile100k)->Unit(benchmark::kMillisecond)->Iterations(5);

// Saving under the name the job was opened from.
void SaveJobFile100k(benchmark::State &state)
{
    ShownWindow window;
    const QString path = bigJobFile(window);
    if (path.isEmpty() || !window->openJobFile(path, false)) {
        state.SkipWithError("could not write and open the job file");
        return;
    }
    QApplication::processEvents();
    for (auto _ : state) {
        if (!window->saveJobFile())
            state.SkipWithError("save failed");
        QApplication::processEvents();
    }
}
BENCHMARK(SaveJobFile100k)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
