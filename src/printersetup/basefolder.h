// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace printersetup {

// The user's data folder and "Fernhollow Software", as the program works it out; the folder
// that holds the library when there is no data folder.
QString baseFolderFor(const QString &xdgDataHome, const QString &home, const QString &libraryFolder);

// The base folder of this process, worked out once while a component lives; makes sure that
// base/qtrnpsd/Data exists each time it is worked out.
QString baseFolder();
// Forgets the worked-out folder (a component does this when it is destroyed).
void clearBaseFolder();

// The folder that holds the library's file, whatever links the name it was loaded by went through.
QString libraryFolder();

} // namespace printersetup
