// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profilefile.h"

#include "atomicfile.h"
#include "boundedread.h"
#include "textencoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMutex>

#include <sys/stat.h>
#include <time.h>

namespace platform {
namespace {

// The section name of a header line, or nullopt when the line is not a header.
std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    QStringView name = trimmed.mid(1);
    const qsizetype close = name.indexOf(u']');
    if (close >= 0)
        name = name.left(close);
    return name.trimmed();
}

// The key of a "key=value" line, or nullopt.
std::optional<QStringView> keyName(QStringView line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return line.left(eq).trimmed();
}

QString unquoted(QStringView value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value.toString();
}

QString singleLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Which file was read, as far as a later look can tell: an atomic replace gives a new inode,
// an edit in place a new modification time or size.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 mtimeSeconds = 0;
    long mtimeNanoseconds = 0;

    FileIdentity() = default;
    explicit FileIdentity(const struct stat &st)
        : device(st.st_dev), inode(st.st_ino), size(st.st_size), mtimeSeconds(st.st_mtim.tv_sec),
          mtimeNanoseconds(st.st_mtim.tv_nsec)
    {
    }
    bool operator==(const FileIdentity &) const = default;
};

struct Loaded
{
    enum class State { Missing, Refused, Read };
    State state = State::Missing; // Missing: absent, not a regular file, or not readable
    ProfileText profile;
    qint64 size = 0; // of a refused file
};

// A file's modification time has a coarse tick (a few milliseconds, seconds on some file
// systems): an edit in place within the tick of the read, keeping the size, would look unchanged.
// So a file is trusted unread only once it was already this old when it was read.
constexpr qint64 kSettledSeconds = 2;

// Start-up reads some 25 settings; each one reading the whole file again made a large file slow.
// The file's text is kept per path until the file on disk is another (see FileIdentity) or a
// write through this layer replaces it.
class ProfileCache
{
public:
    Loaded load(const QString &path)
    {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            // A FIFO would block the open until a writer came, and a device or a folder is no profile.
            forget(path);
            return {};
        }
        {
            const QMutexLocker lock(&m_mutex);
            const auto cached = m_entries.constFind(path);
            if (cached != m_entries.cend() && cached->settled && cached->identity == FileIdentity(st))
                return {Loaded::State::Read, cached->profile, 0};
        }
        if (st.st_size > kMaxProfileFileSize) {
            forget(path);
            return {Loaded::State::Refused, {}, qint64(st.st_size)};
        }
        const qint64 readAt = nowSeconds();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || ::fstat(file.handle(), &st) != 0) {
            forget(path);
            return {};
        }
        // Identified by what was opened, so a replace after the stat above is read as itself.
        const FileIdentity identity(st);
        // One byte past the limit shows a file grown past it.
        QByteArray bytes = readAtMost(file, kMaxProfileFileSize + 1);
        if (file.error() != QFileDevice::NoError) {
            forget(path);
            return {};
        }
        if (bytes.size() > kMaxProfileFileSize) { // grown since it was looked at
            forget(path);
            return {Loaded::State::Refused, {}, qint64(bytes.size())};
        }
        const bool settled = readAt - identity.mtimeSeconds > kSettledSeconds;
        const QMutexLocker lock(&m_mutex);
        Entry &entry = m_entries[path];
        if (entry.bytes.isNull() || entry.bytes != bytes) // the same bytes need no parsing again
            entry.profile = ProfileText(decodeTextFile(bytes));
        entry.identity = identity;
        entry.bytes = std::move(bytes);
        entry.settled = settled;
        return {Loaded::State::Read, entry.profile, 0};
    }

    // After this layer wrote the file: what it wrote is what a read finds, checked by its
    // bytes until the file has settled.
    void wrote(const QString &path, const ProfileText &profile, const QByteArray &bytes)
    {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            forget(path);
            return;
        }
        const QMutexLocker lock(&m_mutex);
        m_entries.insert(path, Entry{FileIdentity(st), profile, bytes, false});
    }

private:
    struct Entry
    {
        FileIdentity identity;
        ProfileText profile;
        QByteArray bytes; // as read or written, to tell an unchanged file without parsing it
        bool settled = false;
    };

    static qint64 nowSeconds()
    {
        struct timespec now;
        ::clock_gettime(CLOCK_REALTIME, &now);
        return now.tv_sec;
    }

    void forget(const QString &path)
    {
        const QMutexLocker lock(&m_mutex);
        m_entries.remove(path);
    }

    QMutex m_mutex;
    QHash<QString, Entry> m_entries;
};

ProfileCache &profileCache()
{
    static ProfileCache cache;
    return cache;
}

std::optional<ProfileText> loadProfile(const QString &path)
{
    Loaded loaded = profileCache().load(path);
    if (loaded.state != Loaded::State::Read)
        return std::nullopt;
    return std::move(loaded.profile);
}

bool saveProfile(const QString &path, const ProfileText &profile)
{
    const QByteArray bytes = encodeTextFile(profile.toText());
    if (!writeFileAtomically(path, bytes))
        return false;
    profileCache().wrote(path, profile, bytes);
    return true;
}

} // namespace

ProfileText::ProfileText(const QString &text)
{
    if (text.isEmpty())
        return;
    m_lines = text.split(u'\n');
    for (QString &line : m_lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // A final line break does not open one more, empty line.
    if (m_lines.last().isEmpty())
        m_lines.removeLast();
}

ProfileText::Range ProfileText::findSection(QStringView section) const
{
    Range range;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines.at(i));
        if (!name)
            continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (name->compare(section.trimmed(), Qt::CaseInsensitive) == 0)
            range.header = i;
    }
    if (range.header >= 0)
        range.end = m_lines.size();
    return range;
}

qsizetype ProfileText::findKey(const Range &range, QStringView key) const
{
    const QStringView wanted = key.trimmed();
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const auto name = keyName(m_lines.at(i));
        if (name && name->compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> ProfileText::value(QStringView section, QStringView key) const
{
    const Range range = findSection(section);
    if (range.header < 0)
        return std::nullopt;
    const qsizetype line = findKey(range, key);
    if (line < 0)
        return std::nullopt;
    const QString &text = m_lines.at(line);
    return unquoted(QStringView(text).mid(text.indexOf(u'=') + 1));
}

void ProfileText::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString entry = singleLine(key.trimmed()) + u'=' + singleLine(value);
    const Range range = findSection(section);
    if (range.header < 0) {
        m_lines.append(u'[' + singleLine(section.trimmed()) + u']');
        m_lines.append(entry);
        return;
    }
    const qsizetype line = findKey(range, key);
    if (line >= 0) {
        m_lines[line] = entry;
        return;
    }
    // After the section's last non-blank line, so a blank line before the next section stays there.
    qsizetype insertAt = range.end;
    while (insertAt - 1 > range.header && m_lines.at(insertAt - 1).trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, entry);
}

bool ProfileText::removeKey(QStringView section, QStringView key)
{
    const Range range = findSection(section);
    if (range.header < 0)
        return false;
    const qsizetype line = findKey(range, key);
    if (line < 0)
        return false;
    m_lines.removeAt(line);
    return true;
}

QString ProfileText::toText() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + u"\r\n";
    return text;
}

QString readProfileString(const QString &path, QStringView section, QStringView key,
                          const QString &fallback)
{
    const auto profile = loadProfile(path);
    if (!profile)
        return fallback.left(kMaxProfileValueLength);
    return profile->value(section, key).value_or(fallback).left(kMaxProfileValueLength);
}

bool writeProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value)
{
    ProfileText profile;
    if (QFile::exists(path)) {
        auto loaded = loadProfile(path);
        if (!loaded)
            return false; // never replace a file we could not read
        profile = std::move(*loaded);
    }
    profile.setValue(section, key, value);
    return saveProfile(path, profile);
}

QString profileFileRefusal(const QString &path)
{
    const Loaded loaded = profileCache().load(path);
    if (loaded.state != Loaded::State::Refused)
        return {};
    return QCoreApplication::translate("platform", "The settings file %1 is %2 bytes (%3), larger than any the "
                                                   "program writes (at most %4), "
                          "so it is not read: the defaults are used, and settings are not kept.")
        .arg(QDir::toNativeSeparators(path), QLocale().toString(loaded.size), QLocale().formattedDataSize(loaded.size),
             QLocale().formattedDataSize(kMaxProfileFileSize));
}

bool removeProfileKey(const QString &path, QStringView section, QStringView key)
{
    auto profile = loadProfile(path);
    if (!profile)
        return !QFile::exists(path);
    if (!profile->removeKey(section, key))
        return true;
    return saveProfile(path, *profile);
}

} // namespace platform
