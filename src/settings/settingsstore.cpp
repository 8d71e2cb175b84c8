// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsstore.h"

#include "platform/datafolder.h"
#include "platform/pathhelper.h"
#include "platform/profilefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace settings {

namespace {
const QString kProduct = QStringLiteral("Slabrook");
} // namespace

SettingsStore::SettingsStore(QString appDataFolder, QString programIniFile)
    : m_appDataFolder(std::move(appDataFolder)), m_programIniFile(std::move(programIniFile))
{
}

SettingsStore SettingsStore::resolveDataFolder()
{
    return resolveDataFolder(QCoreApplication::applicationDirPath(),
                             QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                             qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"));
}

SettingsStore SettingsStore::resolveDataFolder(const QString &programFolder, const QString &programName,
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

bool SettingsStore::ensureDataFolders() const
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

QString SettingsStore::readValue(const QString &section, const QString &key, const QString &fallback) const
{
    QString value = platform::readProfileString(m_programIniFile, section, key, fallback);
    const qsizetype nul = value.indexOf(QChar(0));
    return nul >= 0 ? value.left(nul) : value.trimmed();
}

bool SettingsStore::writeValue(const QString &section, const QString &key, const QString &value) const
{
    return platform::writeProfileString(m_programIniFile, section, key, value);
}

QString SettingsStore::fileRefusal() const
{
    return platform::profileFileRefusal(m_programIniFile);
}

QString SettingsStore::fileProblem() const
{
    const QFileInfo file(m_programIniFile);
    const QString shown = QDir::toNativeSeparators(file.filePath());
    if (file.exists() && !file.isFile())
        return QCoreApplication::translate("settings::SettingsStore", "The settings file\n%1\nis not a regular file "
                                                                      "(a folder, a pipe or a device), so the "
                                     "program's settings cannot be read or kept. Remove or rename it to keep settings "
                                     "again.")
            .arg(shown);
    if (const QString refusal = fileRefusal(); !refusal.isEmpty())
        return QCoreApplication::translate("settings::SettingsStore", "%1\n\nThe program starts with its default "
                                                                      "settings and does not change the file.")
            .arg(refusal);
    // Asked of the folder by trying, as root passes every permission check a read-only
    // mount still fails.
    QTemporaryFile probe(file.absolutePath() + u"/.settings-probe-XXXXXX");
    if (!probe.open())
        return QCoreApplication::translate("settings::SettingsStore", "The settings file\n%1\ncannot be written (%2), "
                                                                      "so settings changed while the program "
                                     "runs will not be kept.")
            .arg(shown, probe.errorString());
    return {};
}

bool SettingsStore::removeValue(const QString &section, const QString &key) const
{
    return platform::removeProfileKey(m_programIniFile, section, key);
}

} // namespace settings
