// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "basefolder.h"

#include "platform/datafolder.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace printersetup {
namespace {

QString g_baseFolder; // the library's one module-wide value, used on the UI thread only

} // namespace

QString baseFolderFor(const QString &xdgDataHome, const QString &home, const QString &libraryFolder)
{
    const QString company = platform::companyDataFolder(xdgDataHome, home);
    return company.isEmpty() ? QDir::cleanPath(libraryFolder) : company;
}

QString baseFolder()
{
    if (g_baseFolder.isEmpty()) {
        g_baseFolder = baseFolderFor(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"),
                                     libraryFolder());
        const QString data = g_baseFolder + QStringLiteral("/qtrnpsd/Data");
        if (!QFileInfo(data).isDir())
            QDir().mkpath(data);
    }
    return g_baseFolder;
}

void clearBaseFolder()
{
    g_baseFolder.clear();
}

QString libraryFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&libraryFolder), &info) || !info.dli_fname)
        return QDir::currentPath();
    // The name it was loaded by may pass through links: /lib/libqtrnpsd.so.1 on a system whose
    // /lib is /usr/lib. Its own folder is the one the file is in.
    const QFileInfo loaded(QFile::decodeName(info.dli_fname));
    const QString real = loaded.canonicalFilePath();
    return QFileInfo(real.isEmpty() ? loaded.absoluteFilePath() : real).absolutePath();
}

} // namespace printersetup
