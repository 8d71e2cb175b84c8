// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

#include <optional>

namespace shell::tools {

// Where the update information and the installer lie on the maker's server.
struct UpdateAddresses
{
    QUrl information; // <server>/programs/tvo/tvo.pui
    QUrl installer;   // <server>/programs/tvo/tvo.exe
};

// The configured server as an HTTPS address ("fernhollow.example" means https://fernhollow.example).
// Plain HTTP is accepted only for this computer itself; anything else gives nullopt.
std::optional<UpdateAddresses> updateAddresses(const QString &server);

// Whether the update check may go to `url`: the rule above, for an address a server sends it on to.
bool isAcceptableUpdateAddress(const QUrl &url);

} // namespace shell::tools
