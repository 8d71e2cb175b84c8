// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

struct WriteResult
{
    bool ok = false;
    QString error; // why it failed, in words for the user
    explicit operator bool() const { return ok; }
};

// Writes the bytes to a temporary file beside `path` and renames it over the old file,
// so a failure (missing folder, no permission, full disk) leaves the old file whole.
// A short write counts as a failure: it is what a full disk gives.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace platform
