// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The user's data folder, worked out one way for the program and the printer setup library.
namespace platform {

// The maker's folder inside the user's data folder.
inline const QString CompanyFolderName = QStringLiteral("Fernhollow Software");

// An absolute $XDG_DATA_HOME, else an absolute $HOME + "/.local/share", cleaned; empty when
// neither is absolute (a relative value is invalid under the base directory rules), and the
// caller then falls back to its own folder.
QString userDataFolder(const QString &xdgDataHome, const QString &home);
// The same from this process's environment.
QString userDataFolder();

// userDataFolder() + "/Fernhollow Software"; empty when there is no data folder.
QString companyDataFolder(const QString &xdgDataHome, const QString &home);

} // namespace platform
