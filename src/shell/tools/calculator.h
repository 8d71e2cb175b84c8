#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
namespace platform { class Prompts; }
namespace settings { class SettingsStore; }

namespace shell::tools {

// The desktop calculators looked for, in this order, when no calculator is configured.
QStringList knownDesktopCalculators();

// The first known calculator found in `searchPaths` (PATH when empty), by name; empty when none is.
QString desktopCalculator(const QStringList &searchPaths = {});

// What a missing Calculator/Calc setting means: the desktop's calculator when one is installed,
// else the stored default.
QString calculatorCommandFallback(const QStringList &searchPaths = {});

// The configured calculator command, trimmed.
QString readCalculatorCommand(const settings::SettingsStore &store);

struct StartFailure
{
    int number = 0; // errno of the failed start, 0 when it cannot be told
    QString description;
};

// Starts `commandLine` as a program of its own that nobody waits for; no shell is involved.
std::optional<StartFailure> startDetachedCommand(const QString &commandLine);

// "Error: <number>\r\n<description>\r\n<command>\r\nmnuT1_Click"
QString calculatorErrorText(const StartFailure &failure, const QString &command);

// Tools > Calculator: starts the configured calculator; a failure is shown as a warning.
// True when the calculator was started.
bool RunCalculator(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts);

} // namespace shell::tools
