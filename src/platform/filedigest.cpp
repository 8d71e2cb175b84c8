// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filedigest.h"

#include "boundedread.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

#include <array>

namespace platform {

// Two 64-bit hashes under different seeds: a change of contents, by chance or by another
// program, is told apart with certainty for all practical purposes, at a fraction of the time a
// cryptographic hash takes on a large job. Digests are compared within one run only.
QByteArray contentDigest(QByteArrayView bytes)
{
    const std::array<size_t, 2> hashes = {qHashBits(bytes.data(), size_t(bytes.size()), 0x9e3779b9u),
                                          qHashBits(bytes.data(), size_t(bytes.size()), 0x85ebca6bu)};
    return QByteArray(reinterpret_cast<const char *>(hashes.data()), qsizetype(sizeof(hashes)));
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
