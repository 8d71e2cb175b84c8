// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class QFile;

namespace platform {

// Reads an open file to its end or to `limit` bytes, whichever comes first, setting aside
// memory as the bytes arrive rather than the limit up front. A file that gives its size is
// read in one step; one that says 0 (a kernel file under /proc) in growing steps. On a failed
// read the bytes before it are returned and the file's error() says why.
QByteArray readAtMost(QFile &file, qint64 limit);

} // namespace platform
