// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "updateinformation.h"

#include <QStringList>

namespace shell::tools {

std::optional<ProgramVersion> parseUpdateInformation(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) // written by a Windows editor
        text.remove(0, 1);
    // Lines are split on \n only; trimmed below also drops the \r of CRLF files.
    const QStringList lines = text.split(u'\n');
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        // The key is trimmed and compared case-blind, so " version = 2.2.0" matches. The first
        // Version line decides, and the text after '=' goes to ProgramVersion::parse as it stands.
        if (line.left(equals).trimmed().compare(u"Version", Qt::CaseInsensitive) == 0)
            return ProgramVersion::parse(QStringView(line).mid(equals + 1));
    }
    return std::nullopt;
}

} // namespace shell::tools
