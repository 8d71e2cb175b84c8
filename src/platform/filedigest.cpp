// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filedigest.h"

#include "boundedread.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace platform {

QByteArray contentDigest(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

DigestedWrite writeFileWithDigest(const QString &path, const QByteArray &bytes)
{
    DigestedWrite result;
    static_cast<WriteResult &>(result) = writeFileAtomically(path, bytes);
    if (result.ok)
        result.digest = contentDigest(bytes);
    return result;
}

QByteArray fileDigest(const QString &path, qint64 maxSize)
{
    // A pipe would block the open, and a device may never end.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return {};
    const QByteArray bytes = readAtMost(file, maxSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxSize)
        return {};
    return contentDigest(bytes);
}

} // namespace platform
