// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "updatemodule.h"

#include "webupdater.h"

#include <type_traits>

using namespace shell::tools;

extern "C" {

Q_DECL_EXPORT QObject *slabrook_update_look_start(QObject *receiver, const QUrl *information,
                                                  const ProgramVersion *running, int deadlineMs,
                                                  slabrook_update_finished_fn finished)
{
    auto *updater = new WebUpdater(receiver);
    updater->setDeadline(deadlineMs);
    // Connected in the receiver's name: once it is gone, nothing is called.
    QObject::connect(updater, &WebUpdater::finished, receiver,
                     [receiver, finished](const UpdateResult &result) { finished(receiver, &result); });
    updater->lookForNewerVersion(*information, *running);
    return updater;
}

Q_DECL_EXPORT void slabrook_update_look_cancel(QObject *look)
{
    if (auto *updater = qobject_cast<WebUpdater *>(look))
        updater->cancel();
}

// The types the program calls through are these functions' own.
static_assert(std::is_same_v<decltype(&slabrook_update_look_start), slabrook_update_look_start_fn>);
static_assert(std::is_same_v<decltype(&slabrook_update_look_cancel), slabrook_update_look_cancel_fn>);
}
