#include "calculator.h"

#include "platform/pathhelper.h"
#include "platform/prompts.h"
#include "settings/settingsstore.h"

#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

namespace shell::tools {
namespace {

// QProcess reports a failed start as "<call>: <strerror text>"; the number is recovered from
// the text so that the message can show it.
int errnoFromDescription(const QString &description)
{
    const QString reason = description.mid(description.lastIndexOf(u": ") + 2);
    for (int number = 1; number < 256; ++number) {
        if (qt_error_string(number) == reason)
            return number;
    }
    return 0;
}

} // namespace

QStringList knownDesktopCalculators()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"), QStringLiteral("mate-calc")};
}

QString desktopCalculator(const QStringList &searchPaths)
{
    for (const QString &name : knownDesktopCalculators()) {
        if (!QStandardPaths::findExecutable(name, searchPaths).isEmpty())
            return name;
    }
    return QString();
}

QString calculatorCommandFallback(const QStringList &searchPaths)
{
    const QString desktop = desktopCalculator(searchPaths);
    return desktop.isEmpty() ? settings::CalculatorCommand.fallback : desktop;
}

QString readCalculatorCommand(const settings::SettingsStore &store)
{
    const auto &key = settings::CalculatorCommand;
    return store.ReadIniValue(key.section, key.key, calculatorCommandFallback()).trimmed();
}

std::optional<StartFailure> startDetachedCommand(const QString &commandLine)
{
    const platform::paths::Command command = platform::paths::splitCommand(commandLine);
    if (command.isEmpty())
        return StartFailure{ENOENT, QStringLiteral("No calculator command is set")};
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (process.startDetached())
        return std::nullopt;
    const QString description = process.errorString();
    return StartFailure{errnoFromDescription(description), description};
}

QString calculatorErrorText(const StartFailure &failure, const QString &command)
{
    return u"Error: " + QString::number(failure.number) + u"\r\n" + failure.description + u"\r\n" + command
           + u"\r\nmnuT1_Click";
}

bool RunCalculator(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts)
{
    const QString command = readCalculatorCommand(store);
    const std::optional<StartFailure> failure = startDetachedCommand(command);
    if (!failure)
        return true;
    prompts.tell(parent, QStringLiteral("Slabrook"), calculatorErrorText(*failure, command),
                 platform::Prompts::Icon::Warning);
    return false;
}

} // namespace shell::tools
