// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The entry points of the network module, libslabrook-network.so: the look for a newer version
// with the network libraries, opened by the program the first time a look starts (updatelook.h).

class QObject;
class QUrl;
namespace shell::tools { struct ProgramVersion; struct UpdateResult; }

#define SLABROOK_NETWORK_MODULE "libslabrook-network.so"

extern "C" {

// Called once when a look ends, also on failure, time-out and cancel, unless `receiver` has gone.
typedef void (*slabrook_update_finished_fn)(QObject *receiver, const shell::tools::UpdateResult *result);

// Starts reading the update information at `information` and comparing it with `running`, within
// `deadlineMs` in all. Returns the look, a child of `receiver`.
typedef QObject *(*slabrook_update_look_start_fn)(QObject *receiver, const QUrl *information,
                                                  const shell::tools::ProgramVersion *running, int deadlineMs,
                                                  slabrook_update_finished_fn finished);
#define SLABROOK_UPDATE_LOOK_START "slabrook_update_look_start"

// Ends a look at once; its finished call carries Outcome::Cancelled.
typedef void (*slabrook_update_look_cancel_fn)(QObject *look);
#define SLABROOK_UPDATE_LOOK_CANCEL "slabrook_update_look_cancel"
}
