// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programversion.h"

#include <QString>

namespace shell::tools {

struct UpdateResult
{
    // NotConfigured: no update server is set, so nothing was asked. Cancelled: by the user.
    enum class Outcome { UpToDate, NewerAvailable, Failed, NotConfigured, Cancelled };
    Outcome outcome = Outcome::Failed;
    bool closeProgram = false; // the user took the offered update: the program should now close
    ProgramVersion latest;   // when not Failed
    int errorNumber = 0;     // when Failed
    QString errorDescription;
};

// Error numbers of our own, in the ranges of the network layer's errors.
inline constexpr int NetworkUnavailable = 99; // the program's network part cannot be opened
inline constexpr int UnreadableUpdateInformation = 299;
inline constexpr int UnacceptableServerAddress = 301;

// How long a look for a newer version may take in all.
inline constexpr int UpdateDeadlineMs = 20000;

} // namespace shell::tools
