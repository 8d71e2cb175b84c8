// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
namespace platform { class Prompts; }
namespace settings { class SettingsStore; }

namespace shell::tools {

// The desktop calculators looked for, in this order, when no calculator is configured.
QStringList knownDesktopCalculators();

// The first known calculator found in `searchPaths` (PATH when empty), by name; empty when none is.
QString desktopCalculator(const QStringList &searchPaths = {});

// What a missing or empty Calculator/Calc setting means: the desktop's calculator when one is
// installed, else nothing (empty).
QString calculatorCommandFallback(const QStringList &searchPaths = {});

// The configured calculator command, trimmed; the fallback when none is configured.
QString readCalculatorCommand(const settings::SettingsStore &store, const QStringList &searchPaths = {});

struct StartFailure
{
    int number = 0; // errno of the failed start, 0 when it cannot be told
    QString description;
};

// Starts `commandLine` as a program of its own that nobody waits for; no shell is involved.
std::optional<StartFailure> startDetachedCommand(const QString &commandLine);

// What went wrong, for the user: the command that was tried and why it did not start.
QString calculatorErrorText(const StartFailure &failure, const QString &command);

// "No calculator was found. ..." with the question whether to open the Settings window.
QString noCalculatorText();

// Opens the Settings window. The default triggers the window's Options > Settings action
// (mnuSettings), so the main window keeps its splash flag; without one it shows the window itself.
using SettingsOpener = std::function<void()>;

// Tools > Calculator: starts the configured calculator; a failure is shown as a warning. With no
// calculator configured or installed it says so and offers the Settings window (Yes opens it).
// True when the calculator was started.
bool runCalculator(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts,
                   const QStringList &searchPaths = {}, const SettingsOpener &openSettings = {});

} // namespace shell::tools
