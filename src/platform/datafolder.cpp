// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafolder.h"

#include <QDir>

namespace platform {

// Takes an absolute XDG_DATA_HOME first, otherwise an absolute HOME; HOME "/home/u/" gives
// "/home/u//.local/share", which cleanPath turns into "/home/u/.local/share".
QString userDataFolder(const QString &xdgDataHome, const QString &home)
{
    if (QDir::isAbsolutePath(xdgDataHome))
        return QDir::cleanPath(xdgDataHome);
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home + u"/.local/share");
    return {};
}

QString userDataFolder()
{
    return userDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"));
}

QString companyDataFolder(const QString &xdgDataHome, const QString &home)
{
    const QString data = userDataFolder(xdgDataHome, home);
    // The empty check keeps a missing data folder from becoming the bare relative
    // CompanyFolderName.
    return data.isEmpty() ? QString() : QDir::cleanPath(data + u'/' + CompanyFolderName);
}

} // namespace platform
