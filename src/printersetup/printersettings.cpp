// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printersettings.h"

#include "platform/profilefile.h"
#include "platform/settinginteger.h"

namespace printersetup {

// An empty file becomes the default file name under the base folder, joined by '/': base "/base"
// gives "/base/printing.ini".
SettingsTarget settingsTarget(const QString &section, const QString &file, const QString &baseFolder)
{
    return {section.isEmpty() ? kDefaultSection : section,
            file.isEmpty() ? baseFolder + u'/' + kDefaultFileName : file};
}

QString readPrinterSetting(const QString &section, const QString &key, const QString &fallback,
                           const QString &file)
{
    // The fallback also passes through cutAtNul, so a fallback without a NUL comes back trimmed.
    return cutAtNul(platform::readProfileString(file, section, key, fallback));
}

bool writePrinterSetting(const QString &section, const QString &key, const std::optional<QString> &value,
                         const QString &file)
{
    // An empty text is written as an empty value; only nullopt removes the key.
    if (!value)
        return platform::removeProfileKey(file, section, key);
    return platform::writeProfileString(file, section, key, *value);
}

std::optional<qint64> toInteger(const QString &text, qint64 min, qint64 max)
{
    return platform::settingInteger(text, min, max);
}

QString cutAtNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul >= 0 ? text.left(nul) : text.trimmed();
}

} // namespace printersetup
