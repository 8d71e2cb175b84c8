// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator.h"

#include "platform/pathhelper.h"
#include "platform/prompts.h"
#include "settings/settingsstore.h"
#include "settingswindow.h"

#include <QCoreApplication>
#include <QAction>
#include <QWidget>

#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

namespace shell::tools {
namespace {

// QProcess reports a failed start as "<call>: <strerror text>"; the number is recovered from
// the text so that the message can show it.
int errnoFromDescription(const QString &description)
{
    // Takes the text after the last ": ", which is the system's message for the failure and no
    // longer includes the name of the call.
    const QString reason = description.mid(description.lastIndexOf(u": ") + 2);
    // Tries each errno value from 1 to 255 and compares the system's message for it with that
    // text; the first value whose message matches is returned.
    for (int number = 1; number < 256; ++number) {
        if (qt_error_string(number) == reason)
            return number;
    }
    // No message matched, so the number cannot be told.
    return 0;
}

} // namespace

// The order matters: desktopCalculator returns the first of these that is installed, so
// gnome-calculator wins over kcalc when both are present.
QStringList knownDesktopCalculators()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"), QStringLiteral("mate-calc")};
}

QString desktopCalculator(const QStringList &searchPaths)
{
    for (const QString &name : knownDesktopCalculators()) {
        // Given an empty list, findExecutable searches the directories in PATH; only the bare name
        // is returned, not the path where it was found.
        if (!QStandardPaths::findExecutable(name, searchPaths).isEmpty())
            return name;
    }
    return QString();
}

QString calculatorCommandFallback(const QStringList &searchPaths)
{
    return desktopCalculator(searchPaths);
}

// A setting that is missing, empty or only spaces falls back to a calculator found on the system,
// so the result is empty only when neither exists.
QString readCalculatorCommand(const settings::SettingsStore &store, const QStringList &searchPaths)
{
    const auto &key = settings::CalculatorCommand;
    const QString stored = store.readValue(key.section, key.key, QString()).trimmed();
    // An empty setting is "none chosen", so a calculator installed later is still found.
    return stored.isEmpty() ? calculatorCommandFallback(searchPaths) : stored;
}

std::optional<StartFailure> startDetachedCommand(const QString &commandLine)
{
    // The command line is split into a program and its arguments; an empty result means there is
    // nothing to run.
    const platform::paths::Command command = platform::paths::splitCommand(commandLine);
    if (command.isEmpty())
        return StartFailure{ENOENT, QCoreApplication::translate("shell::tools::Calculator", "No calculator command is set")};
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    // The started program keeps running when this QProcess object goes out of scope, and nothing
    // waits for it to finish.
    if (process.startDetached())
        return std::nullopt;
    const QString description = process.errorString();
    return StartFailure{errnoFromDescription(description), description};
}

QString calculatorErrorText(const StartFailure &failure, const QString &command)
{
    QString reason;
    // ENOENT and EACCES get their own translated reasons; any other number, including 0 when the
    // number could not be told, falls through to the system's text.
    switch (failure.number) {
    case ENOENT:
        reason = QCoreApplication::translate("shell::tools::Calculator", "No program of that name was found.");
        break;
    case EACCES:
        reason = QCoreApplication::translate("shell::tools::Calculator", "The file is not a program that may be run.");
        break;
    default:
        // The system's own words, without the name of the call that failed.
        reason = failure.description.mid(failure.description.lastIndexOf(u": ") + 2);
        break;
    }
    // For example, "kcalc" with ENOENT gives "Command: kcalc" and "Reason: No program of that name
    // was found." under the first line.
    return QCoreApplication::translate("shell::tools::Calculator", "The calculator could not be started.\n\nCommand: %1\nReason: %2")
        .arg(command, reason);
}

QString noCalculatorText()
{
    return QCoreApplication::translate("shell::tools::Calculator", "No calculator was found on this computer, and "
                                                                   "none is chosen in the Settings window.\n\n"
                          "Open the Settings window now to choose a calculator program?");
}

bool runCalculator(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts,
                   const QStringList &searchPaths, const SettingsOpener &openSettings)
{
    using platform::Prompts;
    const QString command = readCalculatorCommand(store, searchPaths);
    // Empty means no calculator is set and none of the known ones is installed.
    if (command.isEmpty()) {
        const auto answer = prompts.ask(parent, QCoreApplication::translate("shell::tools::Calculator", "Calculator"), noCalculatorText(), Prompts::Buttons::YesNo,
                                        Prompts::Answer::Yes, Prompts::Icon::Question);
        // Choosing No, or closing the question, leaves without opening anything.
        if (answer != Prompts::Answer::Yes)
            return false;
        // An opener passed by the caller takes precedence; only without one is the window shown
        // directly from here.
        if (openSettings) {
            openSettings();
        } else {
            bool ok = false;
            // The splash flag comes from the store; a value that is not a whole number, such as
            // "yes", falls back to 0, while "1 " becomes 1.
            const int splash = store.read(settings::SplashOnOff).trimmed().toInt(&ok);
            showSettingsWindow(parent, store, prompts, ok ? splash : 0);
        }
        // This is still false after the Settings window opens, because no calculator was started.
        return false;
    }
    const std::optional<StartFailure> failure = startDetachedCommand(command);
    if (!failure)
        return true;
    prompts.tell(parent, QCoreApplication::translate("shell::tools::Calculator", "Calculator"),
                 calculatorErrorText(*failure, command), Prompts::Icon::Warning);
    return false;
}

} // namespace shell::tools
