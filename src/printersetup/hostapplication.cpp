// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hostapplication.h"

#include "librarytranslation.h"

#include <QApplication>
#include <QThread>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace printersetup {
namespace {

bool onProcessMainThread()
{
    return pid_t(syscall(SYS_gettid)) == getpid();
}

// Whether the X server that DISPLAY names takes connections, asked through libxcb (which Qt's
// X11 platform loads anyway); true when that cannot be told.
bool xServerAnswers()
{
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    void *xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb)
        return true;
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool answers = true;
    if (connect && hasError && disconnect) {
        void *connection = connect(nullptr, nullptr);
        answers = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return answers;
}

// Qt ends the process when it cannot reach a window system; better to refuse the call. Empty
// when there is a display to show the dialog on.
QString displayProblem()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no display to show the dialog on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    if (!xServerAnswers())
        return QStringLiteral("the X server of DISPLAY=") + qEnvironmentVariable("DISPLAY")
            + QStringLiteral(" does not answer");
    return {};
}

QApplication *g_ownApplication = nullptr; // the library's own, in a process without Qt

// Closes the library's application as a Qt program's main() would before returning: its display
// connection and its event thread end before the process's data goes.
void endOwnApplication()
{
    if (g_ownApplication && QThread::currentThread() == g_ownApplication->thread()) {
        delete g_ownApplication;
        g_ownApplication = nullptr;
    }
}

void startOwnApplication()
{
    // QApplication keeps references to these for its whole life. The host's program name gives
    // the dialog's window its class, as it would have in a Qt program.
    static int argc = 1;
    static char *argv[] = {program_invocation_name, nullptr};
    // Qt sets the C locale from the environment; the host's own setting (numbers it formats with
    // printf, for one) is put back.
    const char *current = std::setlocale(LC_ALL, nullptr);
    const std::string hostLocale = current ? current : "C";
    // The library is linked to stay loaded, so the application's code outlives a host's dlclose.
    g_ownApplication = new QApplication(argc, argv); // kept for the life of the process
    installLibraryTranslation(true); // nobody else translates this application's standard buttons
    std::setlocale(LC_ALL, hostLocale.c_str());
}

} // namespace

void dialogClosed()
{
    // Registered once a dialog has run, so that what Qt set up for it is torn down only after
    // the application (exit handlers run in reverse order).
    static bool registered = false;
    if (g_ownApplication && !registered)
        registered = std::atexit(endOwnApplication) == 0;
}

QString prepareDialogApplication()
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (QThread::currentThread() != app->thread())
            return QStringLiteral("called from a thread other than the thread of the program's Qt application");
        if (!qobject_cast<QApplication *>(app))
            return QStringLiteral("the program's Qt application is not a QApplication, so it cannot show windows");
        return {};
    }
    if (!onProcessMainThread())
        return QStringLiteral("called from a thread other than the program's main thread");
    if (const QString problem = displayProblem(); !problem.isEmpty())
        return problem;
    startOwnApplication();
    return {};
}

} // namespace printersetup
