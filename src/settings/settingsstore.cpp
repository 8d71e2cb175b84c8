// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsstore.h"

#include "platform/datafolder.h"
#include "platform/pathhelper.h"
#include "platform/profilefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <utility>

namespace settings {

namespace {
// The folder name put under the company data folder.
const QString kProduct = QStringLiteral("Slabrook");

// As a caller sees a stored value: cut before a NUL, else trimmed.
QString asRead(QString value)
{
    // The part before a NUL is returned as it stands, without trimming: "12\0ab" reads as "12".
    const qsizetype nul = value.indexOf(QChar(0));
    return nul >= 0 ? value.left(nul) : value.trimmed();
}

// Names match without regard to case, as in the file.
QString valueName(const QString &section, const QString &key)
{
    // Both parts are trimmed and lowered, so " Cost "/"TRUCKYARD" and "cost"/"truckyard" name one
    // entry. The newline keeps "a"+"bc" apart from "ab"+"c".
    return section.trimmed().toLower() + u'\n' + key.trimmed().toLower();
}

} // namespace

// What this program read and wrote, by value name, and the writes that failed since asked.
struct SettingsStore::Session
{
    // Guards the other three fields. The Session is shared through a shared_ptr, so one mutex
    // covers every copy of a store.
    QMutex mutex;
    // Value name (see valueName) to the value first read or last written by this program.
    QHash<QString, QString> known;
    QString writeError;
    // The number of live ChangesOnly guards. Nested guards stack, and writes skip unchanged values
    // while it is above zero.
    int changesOnly = 0;
};

// The guard holds a reference, so the store it was given must outlive it.
SettingsStore::ChangesOnly::ChangesOnly(const SettingsStore &store) : m_store(store)
{
    const QMutexLocker lock(&m_store.m_session->mutex);
    ++m_store.m_session->changesOnly;
}

SettingsStore::ChangesOnly::~ChangesOnly()
{
    const QMutexLocker lock(&m_store.m_session->mutex);
    --m_store.m_session->changesOnly;
}

// Each construction starts a fresh Session. Only copies made from this store share it.
SettingsStore::SettingsStore(QString appDataFolder, QString programIniFile)
    : m_appDataFolder(std::move(appDataFolder)), m_programIniFile(std::move(programIniFile)),
      m_session(std::make_shared<Session>())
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
    // With no company data folder, the settings live beside the program. For example, a program
    // named "slabrook" uses "<programFolder>/slabrook.ini".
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

// `ok` starts from whether the data folder is a folder after mkpath. Because createFolder is
// written before `&& ok`, each subfolder is still attempted after an earlier failure.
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
    // The fallback goes through asRead too, so a returned fallback is trimmed like a stored value.
    const QString value = asRead(platform::readProfileString(m_programIniFile, section, key, fallback));
    // The first value seen is what this program started from: a later read may already show
    // another program's change, which must not make this program's older value look new.
    remember(section, key, value, true);
    return value;
}

// Reads pass true, so the first value seen stays. Writes pass false, so they replace it with the
// value just written.
void SettingsStore::remember(const QString &section, const QString &key, const QString &value,
                             bool onlyIfUnknown) const
{
    const QMutexLocker lock(&m_session->mutex);
    const QString name = valueName(section, key);
    if (!onlyIfUnknown || !m_session->known.contains(name))
        m_session->known.insert(name, value);
}

void SettingsStore::recordWriteError(const QString &reason) const
{
    const QString text = QCoreApplication::translate("settings::SettingsStore", "The settings could not be saved "
                                                                                "to\n%1\n%2")
                             .arg(QDir::toNativeSeparators(m_programIniFile), reason);
    const QMutexLocker lock(&m_session->mutex);
    // Only the latest failure is kept; an earlier unreported one is replaced.
    m_session->writeError = text;
}

QString SettingsStore::takeWriteError() const
{
    const QMutexLocker lock(&m_session->mutex);
    // Returns the message and clears it, so each failure is reported once.
    return std::exchange(m_session->writeError, QString());
}

bool SettingsStore::writeValue(const QString &section, const QString &key, const QString &value) const
{
    // The lock lives only for this if statement. update() later calls remember(), which locks the
    // same mutex, and QMutex is not recursive.
    if (const QMutexLocker lock(&m_session->mutex); m_session->changesOnly > 0) {
        // The comparison is exact, against the value as read (trimmed) or as last written.
        const auto known = m_session->known.constFind(valueName(section, key));
        if (known != m_session->known.cend() && *known == value)
            return true; // unchanged here: another program's value, if any, stands
    }
    const platform::WriteResult written = update([&](Edit &edit) { edit.write(Key{section, key, value}, value); });
    return written.ok;
}

// The callback's return value is the editor's m_changed, so a file that the edit left unchanged is
// not rewritten.
platform::WriteResult SettingsStore::update(const std::function<void(Edit &)> &edit) const
{
    QList<Key> written;
    const platform::WriteResult result = platform::updateProfile(m_programIniFile, [&](platform::ProfileText &profile) {
        Edit editor(profile);
        edit(editor);
        // Copied out before the editor goes away at the end of the callback.
        written = std::move(editor.m_written);
        return editor.m_changed;
    });
    // On failure nothing is remembered, so the session keeps the values from before the failed
    // write.
    if (!result.ok) {
        recordWriteError(result.error);
        return result;
    }
    // Each written Key carries its written value in `fallback` (see Edit::write).
    for (const Key &value : written)
        remember(value.section, value.key, value.fallback, false);
    return result;
}

QString SettingsStore::Edit::read(const Key &key) const
{
    // The raw value is cut to the maximum length before asRead trims it or cuts it at a NUL.
    return asRead(m_profile.value(key.section, key.key).value_or(key.fallback).left(platform::kMaxProfileValueLength));
}

void SettingsStore::Edit::write(const Key &key, const QString &value)
{
    // Recorded even when the file already holds the value, so update() still remembers it as last
    // written.
    m_written.append(Key{key.section, key.key, value});
    // Spaces around a value are never read back, so they make no change.
    if (m_profile.value(key.section, key.key) == value.trimmed())
        return;
    m_profile.setValue(key.section, key.key, value);
    m_changed = true;
}

QString SettingsStore::fileRefusal() const
{
    return platform::profileFileRefusal(m_programIniFile);
}

QString SettingsStore::fileProblem() const
{
    const QFileInfo file(m_programIniFile);
    const QString shown = QDir::toNativeSeparators(file.filePath());
    // The checks run in order and the first that applies is the message: not a regular file, then
    // refused, then a folder that takes no new file.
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
    if (const QString why = platform::folderWriteProblem(file.absolutePath()); !why.isEmpty())
        return QCoreApplication::translate("settings::SettingsStore", "The settings file\n%1\ncannot be written (%2), "
                                                                      "so settings changed while the program "
                                     "runs will not be kept.")
            .arg(shown, why);
    return {};
}

QString SettingsStore::fileDamage() const
{
    // The names of values cut at a NUL, listed in the message joined by ", ".
    const QStringList cut = platform::profileValuesHoldingNul(m_programIniFile);
    if (cut.isEmpty())
        return {};
    return QCoreApplication::translate("settings::SettingsStore", "The settings file\n%1\nholds a NUL character in "
                                                                  "%2. Each of these values is read only up to that "
                                                                  "character.")
        .arg(QDir::toNativeSeparators(m_programIniFile), cut.join(QStringLiteral(", ")));
}

bool SettingsStore::removeValue(const QString &section, const QString &key) const
{
    // The removal passes the result of removeKey to updateProfile, as update() passes its edit's
    // change flag.
    const platform::WriteResult removed = platform::updateProfile(
        m_programIniFile, [&](platform::ProfileText &profile) { return profile.removeKey(section, key); });
    if (!removed.ok) {
        recordWriteError(removed.error);
        return false;
    }
    const QMutexLocker lock(&m_session->mutex);
    // The name is forgotten only after a successful removal, so the next read records its value as
    // the first seen.
    m_session->known.remove(valueName(section, key));
    return true;
}

} // namespace settings
