// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsstore.h"

#include "platform/datafolder.h"
#include "platform/pathhelper.h"
#include "platform/profilefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace settings {

namespace {
const QString kProduct = QStringLiteral("Slabrook");
} // namespace

SettingsStore::SettingsStore(QString appDataFolder, QString programIniFile)
    : m_appDataFolder(std::move(appDataFolder)), m_programIniFile(std::move(programIniFile))
{
}

SettingsStore SettingsStore::ResolveDataFolder()
{
    return ResolveDataFolder(QCoreApplication::applicationDirPath(),
                             QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                             qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"));
}

SettingsStore SettingsStore::ResolveDataFolder(const QString &programFolder, const QString &programName,
                                               const QString &xdgDataHome, const QString &home)
{
    const QString company = platform::companyDataFolder(xdgDataHome, home);
    const QString folder = company.isEmpty() ? QDir::cleanPath(programFolder) : company + u'/' + kProduct;
    return SettingsStore(folder, folder + u'/' + programName + u".ini");
}

QString SettingsStore::jobsFolder() const
{
    return m_appDataFolder + u"/Jobs";
}

QString SettingsStore::mixesFolder() const
{
    return m_appDataFolder + u"/Mixes";
}

bool SettingsStore::EnsureDataFolders() const
{
    if (!platform::paths::exists(m_appDataFolder))
        QDir().mkpath(m_appDataFolder);
    bool ok = QFileInfo(m_appDataFolder).isDir();
    for (const QString &folder : {jobsFolder(), mixesFolder()}) {
        if (!platform::paths::exists(folder))
            ok = platform::paths::createFolder(folder) && ok;
    }
    return ok;
}

QString SettingsStore::ReadIniValue(const QString &section, const QString &key, const QString &fallback) const
{
    QString value = platform::readProfileString(m_programIniFile, section, key, fallback);
    const qsizetype nul = value.indexOf(QChar(0));
    return nul >= 0 ? value.left(nul) : value.trimmed();
}

bool SettingsStore::WriteIniValue(const QString &section, const QString &key, const QString &value) const
{
    return platform::writeProfileString(m_programIniFile, section, key, value);
}

QString SettingsStore::fileRefusal() const
{
    return platform::profileFileRefusal(m_programIniFile);
}

bool SettingsStore::RemoveIniValue(const QString &section, const QString &key) const
{
    return platform::removeProfileKey(m_programIniFile, section, key);
}

} // namespace settings
