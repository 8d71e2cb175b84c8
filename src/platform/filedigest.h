// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "atomicfile.h"

#include <QByteArray>
#include <QString>

namespace platform {

// A fingerprint of a file's contents, to tell whether the file changed since it was read or
// written even when its size and time stayed the same (as `rsync -t` or `touch -r` leave them).
// Valid within one run of the program: never store it.
QByteArray contentDigest(QByteArrayView bytes);

struct DigestedWrite : WriteResult
{
    QByteArray digest; // of what was written, when it worked
};

// writeFileAtomically, with the fingerprint of what it wrote.
DigestedWrite writeFileWithDigest(const QString &path, const QByteArray &bytes);

// The fingerprint of a regular file's contents as they are now; empty when it is gone, no
// regular file, larger than `maxSize` or cannot be read.
QByteArray fileDigest(const QString &path, qint64 maxSize);

} // namespace platform
