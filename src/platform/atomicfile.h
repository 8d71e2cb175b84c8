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

// Why nothing may be written to `path`: it exists, a symbolic link followed, and is no regular
// file (a folder, a pipe, a device, a socket). A replace would put a regular file in place of
// a device node such as /dev/null. Empty when it may be written.
QString notRegularFileRefusal(const QString &path);

// Why no new file can be written in `folder` (no permission, a read-only disk, a full disk, no
// such folder), found by writing a small one, as root passes every permission check a read-only
// mount still fails. Empty when one can.
QString folderWriteProblem(const QString &folder);

// Writes the bytes to a temporary file beside `path` and renames it over the old file,
// so a failure (missing folder, no permission, full disk) leaves the old file whole.
// A short write counts as a failure: it is what a full disk gives. A target that is not a
// regular file is refused (notRegularFileRefusal) and nothing is written.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace platform
