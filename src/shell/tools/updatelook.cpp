// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "updatelook.h"

#include "shell/programmodule.h"
#include "updatemodule.h"

#include <QCoreApplication>
#include <QUrl>

namespace shell::tools {

// The module path is built in the program's own folder, and both entry names are listed up front;
// the function-local static is built once, on the first call.
ProgramModule &networkModule()
{
    // Never destroyed: the module stays open until the program ends.
    static auto *module = new ProgramModule(
        programModulePath(QCoreApplication::applicationDirPath(), QStringLiteral(SLABROOK_NETWORK_MODULE)),
        {SLABROOK_UPDATE_LOOK_START, SLABROOK_UPDATE_LOOK_CANCEL});
    return *module;
}

UpdateLook::UpdateLook(QObject *parent) : UpdateLook(networkModule(), parent)
{
}

UpdateLook::UpdateLook(ProgramModule &module, QObject *parent) : QObject(parent), m_module(module)
{
}

void UpdateLook::start(const QUrl &information, const ProgramVersion &running)
{
    if (!m_module.open()) {
        // Ends as a network failure does: later, from the event loop.
        UpdateResult result;
        result.errorNumber = NetworkUnavailable;
        result.errorDescription = tr("The network part of Slabrook could not be opened, so no server was asked.\n%1")
                                      .arg(m_module.errorString());
        // Queued rather than emitted here, so finished never fires inside start, before its caller
        // is back in the event loop.
        QMetaObject::invokeMethod(this, [this, result] { Q_EMIT finished(result); }, Qt::QueuedConnection);
        return;
    }
    // Captureless, so it converts to the plain function pointer the module expects; the module
    // hands this object back as the receiver.
    const auto onFinished = [](QObject *receiver, const UpdateResult *result) {
        Q_EMIT static_cast<UpdateLook *>(receiver)->finished(*result);
    };
    // The returned updater is held by a QPointer, so m_look goes null once the module's object is
    // deleted.
    m_look = m_module.entry<slabrook_update_look_start_fn>(SLABROOK_UPDATE_LOOK_START)(this, &information, &running,
                                                                                       m_deadlineMs, onFinished);
}

void UpdateLook::cancel()
{
    // There is nothing to cancel before start, or after the updater is gone.
    if (m_look)
        m_module.entry<slabrook_update_look_cancel_fn>(SLABROOK_UPDATE_LOOK_CANCEL)(m_look);
}

} // namespace shell::tools
