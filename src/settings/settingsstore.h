// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settingskeys.h"

#include <QString>

namespace settings {

// The per-user data folder, the settings file in it, and the routines every window
// reads and writes its settings through. The file is read once and kept in memory until it
// changes on disk or is written (see platform/profilefile.h).
class SettingsStore
{
public:
    SettingsStore(QString appDataFolder, QString programIniFile);

    // The user's data folder (see platform/datafolder.h), "Fernhollow Software", "Slabrook"; the
    // program folder when there is no data folder. The settings file is named after the executable.
    static SettingsStore resolveDataFolder();
    static SettingsStore resolveDataFolder(const QString &programFolder, const QString &programName,
                                           const QString &xdgDataHome, const QString &home);

    const QString &appDataFolder() const { return m_appDataFolder; }
    const QString &programIniFile() const { return m_programIniFile; }
    QString jobsFolder() const;
    QString mixesFolder() const;

    // Creates the data folder (with its parents), then "Jobs" and "Mixes"; false when one is missing afterwards.
    bool ensureDataFolders() const;

    // The value, trimmed, without surrounding quotes, at most 254 characters, cut before a NUL;
    // `fallback` when the file, section or key is missing.
    QString readValue(const QString &section, const QString &key, const QString &fallback) const;
    // Replaces the file atomically; a failure leaves the old file whole and is only returned.
    bool writeValue(const QString &section, const QString &key, const QString &value) const;
    bool removeValue(const QString &section, const QString &key) const;

    // Why the settings file is not used although it is there (larger than any settings file the
    // program writes): the defaults stand in for it and writes fail. Empty when it is used or missing.
    QString fileRefusal() const;
    // Why the settings cannot be read or kept: the file is not a regular file, is refused as
    // above, or its folder takes no new file (the file is replaced whole on every write). Said
    // once at start-up; empty when settings are read and kept.
    QString fileProblem() const;

    QString read(const settings::Key &key) const { return readValue(key.section, key.key, key.fallback); }
    bool write(const settings::Key &key, const QString &value) const
    {
        return writeValue(key.section, key.key, value);
    }

private:
    QString m_appDataFolder;
    QString m_programIniFile;
};

} // namespace settings
