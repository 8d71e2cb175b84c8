// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace shell::help {

// Where the build and the installation put the help collection: <bin>/../share/slabrook/help.
QString installedHelpCollection(const QString &programFolder);

// The help engine writes into its collection (settings, the search index beside it), and an
// installed collection may be read-only: a copy in `cacheFolder` is used, refreshed whenever the
// installed pages change. Returns the collection to open; the installed one when copying fails,
// an empty text when there is none.
QString preparedHelpCollection(const QString &installedCollection, const QString &cacheFolder);

} // namespace shell::help
