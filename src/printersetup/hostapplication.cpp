// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hostapplication.h"

#include "librarytranslation.h"

#include <QApplication>
#include <QThread>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <optional>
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

// A connection to the X server that DISPLAY names, through libxcb (which Qt's X11 platform
// loads anyway), kept until Qt's own is made: an X server whose only client this is would
// otherwise reset when it closes, and refuse Qt's connection while it does.
class DisplayProbe
{
public:
    DisplayProbe()
    {
        m_xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!m_xcb)
            return;
        using Connect = void *(*)(const char *, int *);
        using HasError = int (*)(void *);
        const auto connect = reinterpret_cast<Connect>(dlsym(m_xcb, "xcb_connect"));
        const auto hasError = reinterpret_cast<HasError>(dlsym(m_xcb, "xcb_connection_has_error"));
        m_disconnect = reinterpret_cast<Disconnect>(dlsym(m_xcb, "xcb_disconnect"));
        if (!connect || !hasError || !m_disconnect)
            return;
        m_connection = connect(nullptr, nullptr);
        m_answers = hasError(m_connection) == 0;
    }
    ~DisplayProbe()
    {
        if (m_connection)
            m_disconnect(m_connection);
        if (m_xcb)
            dlclose(m_xcb);
    }
    DisplayProbe(const DisplayProbe &) = delete;
    DisplayProbe &operator=(const DisplayProbe &) = delete;

    // True when it cannot be told.
    bool answers() const { return m_answers; }

private:
    using Disconnect = void (*)(void *);
    void *m_xcb = nullptr;
    void *m_connection = nullptr;
    Disconnect m_disconnect = nullptr;
    bool m_answers = true;
};

// Qt ends the process when it cannot reach a window system; better to refuse the call. Empty
// when there is a display to show the dialog on; `probe` then holds the X server's connection.
QString displayProblem(std::optional<DisplayProbe> &probe)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no display to show the dialog on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    probe.emplace();
    if (!probe->answers())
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
    std::optional<DisplayProbe> probe;
    if (const QString problem = displayProblem(probe); !problem.isEmpty())
        return problem;
    startOwnApplication();
    return {}; // the probe lets go of the X server only now that Qt is connected
}

} // namespace printersetup
