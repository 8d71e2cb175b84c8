// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomicfile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace platform {

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that write() reports what reached the disk: a buffered QSaveFile
    // commits a file cut short by a full disk as if it were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    errno = 0;
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const int reason = errno;
        file.cancelWriting();
        return {false, reason ? QString::fromLocal8Bit(std::strerror(reason)) : file.errorString()};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

} // namespace platform
