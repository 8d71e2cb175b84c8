// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programversion.h"

#include <QStringList>

namespace shell::tools {

qint64 ProgramVersion::number() const
{
    // Computed in 64 bits because a major number of 22 or more times 100000000 no longer fits in
    // an int; for example, 10.20.30 gives 1000200030.
    return qint64(major) * 100000000 + qint64(minor) * 10000 + revision;
}

QString ProgramVersion::text() const
{
    return QString::number(major) + u'.' + QString::number(minor) + u'.' + QString::number(revision);
}

std::optional<ProgramVersion> ProgramVersion::parse(QStringView text)
{
    const auto parts = text.trimmed().split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const QStringView part = parts[i];
        // The first character must be a digit, which rules out signs such as "-1" or "+1"; the
        // limit of eight characters keeps every value within int.
        if (part.isEmpty() || part.size() > 8 || !part.front().isDigit())
            return std::nullopt;
        values[i] = part.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Minor or revision above 9999 would run into the digits of the next part in number().
    if (values[1] > 9999 || values[2] > 9999)
        return std::nullopt;
    return ProgramVersion{values[0], values[1], values[2]};
}

ProgramVersion ProgramVersion::current()
{
    // A built-in version that cannot be parsed becomes 0.0.0.
    return parse(QStringLiteral(SLABROOK_VERSION)).value_or(ProgramVersion{});
}

} // namespace shell::tools
