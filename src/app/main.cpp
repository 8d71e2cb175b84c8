// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"
#include "jobcommands.h"
#include "translations.h"

#include "platformwidgets/widgetprompts.h"
#include "shell/mainwindow.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QSessionManager>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

// Qt's own notes (a missing runtime folder, a font it substituted) mean nothing to someone who
// asked for a PDF or a summary: the command line's standard error carries only its own messages.
// SLABROOK_DEBUG=1 lets them through.
void quietQt()
{
    if (qEnvironmentVariableIsEmpty("SLABROOK_DEBUG"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// PDF export and printing: reports need fonts, so a GUI application, but never a display.
int runReportCommand(const app::CommandLine &line, int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietQt();
    QGuiApplication gui(argc, argv);
    app::installTranslations();
    QTextStream err(stderr);
    const settings::SettingsStore store = settings::SettingsStore::resolveDataFolder();
    if (line.action == app::CommandLine::Action::ExportPdf)
        return app::exportJobPdf(line.jobFile, line.outputFile, store, err);
    return app::printJob(line.jobFile, line.printerName, store, err);
}

// The commands that only write to the terminal or a file.
int runConsoleCommand(const app::CommandLine &line, const QStringList &arguments, int &argc, char **argv)
{
    quietQt();
    QCoreApplication core(argc, argv); // regional settings, no display needed
    app::installTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (line.action) {
    case app::CommandLine::Action::Calculate:
        app::printSectionFigures(line.section, line.units, out);
        return 0;
    case app::CommandLine::Action::Summary: {
        const settings::SettingsStore store = settings::SettingsStore::resolveDataFolder();
        const int code = app::printJobSummary(line.jobFile, store, out, err);
        out.flush();
        return code;
    }
    case app::CommandLine::Action::Costs: {
        const settings::SettingsStore store = settings::SettingsStore::resolveDataFolder();
        const int code = app::printJobCosts(line.jobFile, store, out, err);
        out.flush();
        return code;
    }
    case app::CommandLine::Action::ExportCsv:
        return app::exportJobCsv(line.jobFile, line.outputFile,
                                 settings::SettingsStore::resolveDataFolder(), err);
    case app::CommandLine::Action::Help:
        out << app::usageText();
        return 0;
    case app::CommandLine::Action::Version:
        out << "slabrook " SLABROOK_VERSION "\n";
        return 0;
    default:
        // Parsed again now that the translation is in place: the first parse came before it.
        err << "slabrook: " << app::parseCommandLine(arguments).error << u'\n'
            << QCoreApplication::translate("app", "Try 'slabrook --help'.") << u'\n';
        return 2;
    }
}

int runWindow(const app::CommandLine &line, int &argc, char **argv)
{
    QApplication application(argc, argv);
    app::installTranslations();
    QApplication::setApplicationName(QStringLiteral("Slabrook"));
    QApplication::setOrganizationName(QStringLiteral("Fernhollow Software"));
    QApplication::setApplicationVersion(QStringLiteral(SLABROOK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.fernhollowsoftware.Slabrook"));
    QIcon icon;
    for (int size : {16, 32, 48, 128})
        icon.addFile(QStringLiteral(":/icons/slabrook-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    settings::SettingsStore settings = settings::SettingsStore::resolveDataFolder();
    platform::WidgetPrompts prompts;
    shell::MainWindow window(settings, prompts);

    // At the end of the session ask about unsaved changes only where the session manager lets
    // us; a user who cancels keeps the session, otherwise the window closes without asking.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager &manager) {
        if (manager.allowsInteraction()) {
            const bool stop = window.maybeSaveChanges();
            manager.release();
            if (stop) {
                manager.cancel();
                return;
            }
        }
        window.endSession(false);
    });

    window.show();
    window.offerRecoveredJob();
    if (!line.jobFile.isEmpty())
        window.openJobFile(QFileInfo(line.jobFile).absoluteFilePath(), false);
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // A save past the file-size limit must fail as a write (EFBIG) with the usual message,
    // not end the program and the job in memory with it.
    std::signal(SIGXFSZ, SIG_IGN);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const app::CommandLine line = app::parseCommandLine(arguments);
    if (line.action == app::CommandLine::Action::ExportPdf || line.action == app::CommandLine::Action::Print)
        return runReportCommand(line, argc, argv);
    if (line.action != app::CommandLine::Action::ShowWindow)
        return runConsoleCommand(line, arguments, argc, argv);
    return runWindow(line, argc, argv);
}
