// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boundedread.h"

#include <QFile>

#include <algorithm>

namespace platform {

QByteArray readAtMost(QFile &file, qint64 limit)
{
    constexpr qint64 FirstStep = 64 * 1024;
    QByteArray bytes;
    // One byte past the size, so the end shows without a second buffer.
    qint64 step = std::clamp<qint64>(file.size() + 1, FirstStep, std::max<qint64>(limit, 1));
    while (bytes.size() < limit) {
        const qsizetype at = bytes.size();
        const qint64 wanted = std::min(step, limit - at);
        bytes.resize(at + wanted);
        const qint64 got = file.read(bytes.data() + at, wanted);
        bytes.resize(at + std::max<qint64>(got, 0));
        if (got < wanted)
            break; // the end, or a failed read
        step = std::min(step * 2, limit);
    }
    bytes.squeeze();
    return bytes;
}

} // namespace platform
