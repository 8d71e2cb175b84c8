// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settingskeys.h"

#include "platform/atomicfile.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace platform { class ProfileText; }

namespace settings {

// The per-user data folder, the settings file in it, and the routines every window
// reads and writes its settings through. The file is read once and kept in memory until it
// changes on disk or is written (see platform/profilefile.h).
//
// Several programs may run at once on one settings file. Each write edits the file as it is on
// disk at that moment, under its lock file, so it changes only its own key. Copies of a store
// share what they read and wrote.
class SettingsStore
{
public:
    SettingsStore(QString appDataFolder, QString programIniFile);

    // While one lives, writes leave out values equal to what this program first read of them
    // (or last wrote): a close or an idle save then writes only what changed here, and another
    // program's change of the same key stands. Outside it, a write stores what the user
    // confirmed (a dialog's OK) as it is.
    class ChangesOnly
    {
    public:
        explicit ChangesOnly(const SettingsStore &store);
        ~ChangesOnly();
        ChangesOnly(const ChangesOnly &) = delete;
        ChangesOnly &operator=(const ChangesOnly &) = delete;

    private:
        const SettingsStore &m_store;
    };

    // The settings file as it is on disk, for an edit of several values in one locked step.
    class Edit
    {
    public:
        explicit Edit(platform::ProfileText &profile) : m_profile(profile) {}
        QString read(const Key &key) const; // as SettingsStore::read
        void write(const Key &key, const QString &value);

    private:
        friend class SettingsStore;
        platform::ProfileText &m_profile;
        QList<Key> m_written; // with the values written as fallbacks
        bool m_changed = false;
    };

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
    // Replaces the file atomically; a failure leaves the old file whole, is returned and kept
    // for takeWriteError(). Within ChangesOnly an unchanged value is not written (and counts
    // as written).
    bool writeValue(const QString &section, const QString &key, const QString &value) const;
    bool removeValue(const QString &section, const QString &key) const;
    // `edit` changes the file as it is on disk, under its lock; written when it changed anything.
    platform::WriteResult update(const std::function<void(Edit &)> &edit) const;

    // What went wrong with writes since the last call, naming the file and the reason; empty
    // when every write worked.
    QString takeWriteError() const;

    // Why the settings file is not used although it is there (larger than any settings file the
    // program writes): the defaults stand in for it and writes fail. Empty when it is used or missing.
    QString fileRefusal() const;
    // Why the settings cannot be read or kept: the file is not a regular file, is refused as
    // above, or its folder takes no new file (the file is replaced whole on every write). Said
    // once at start-up; empty when settings are read and kept.
    QString fileProblem() const;
    // What of the file is read only in part: values holding a NUL character, read up to it.
    // Empty when every value is read whole.
    QString fileDamage() const;

    QString read(const settings::Key &key) const { return readValue(key.section, key.key, key.fallback); }
    bool write(const settings::Key &key, const QString &value) const
    {
        return writeValue(key.section, key.key, value);
    }

private:
    struct Session;
    void remember(const QString &section, const QString &key, const QString &value, bool onlyIfUnknown) const;
    void recordWriteError(const QString &reason) const;

    QString m_appDataFolder;
    QString m_programIniFile;
    std::shared_ptr<Session> m_session;
};

} // namespace settings
