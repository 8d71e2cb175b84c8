// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programversion.h"

#include <QByteArray>

#include <optional>

namespace shell::tools {

// The update information a server sends: lines of key=value, '#' starting a comment;
// "Version=2.2.0" is required. nullopt when no readable version is in it.
std::optional<ProgramVersion> parseUpdateInformation(const QByteArray &bytes);

} // namespace shell::tools
