// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profilefile.h"

#include "atomicfile.h"
#include "boundedread.h"
#include "textencoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QLockFile>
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
    QString refusal; // why a refused file is not read, in words for the user
};

QString tooLargeRefusal(qint64 size)
{
    return QCoreApplication::translate("platform", "it is %1 bytes (%2), larger than any the program writes (at most "
                                                   "%3)")
        .arg(QLocale().toString(size), QLocale().formattedDataSize(size),
             QLocale().formattedDataSize(kMaxProfileFileSize));
}

// A Windows editor saves "Unicode" text as UTF-16, with or without a byte order mark.
std::optional<QString> decodeProfileBytes(const QByteArray &bytes)
{
    const TextShape shape = inspectText(bytes);
    if (shape == TextShape::Utf16LittleEndian || shape == TextShape::Utf16BigEndian)
        return decodeUtf16(bytes, shape);
    return decodeTextFile(bytes);
}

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
                return {Loaded::State::Read, cached->profile, {}};
        }
        if (st.st_size > kMaxProfileFileSize) {
            forget(path);
            return {Loaded::State::Refused, {}, tooLargeRefusal(st.st_size)};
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
            return {Loaded::State::Refused, {}, tooLargeRefusal(bytes.size())};
        }
        const bool settled = readAt - identity.mtimeSeconds > kSettledSeconds;
        const QMutexLocker lock(&m_mutex);
        Entry &entry = m_entries[path];
        if (entry.bytes.isNull() || entry.bytes != bytes) { // the same bytes need no parsing again
            const std::optional<QString> text = decodeProfileBytes(bytes);
            if (!text) {
                m_entries.remove(path);
                return {Loaded::State::Refused, {},
                        QCoreApplication::translate("platform", "it is in UTF-16 and is cut off or damaged")};
            }
            entry.profile = ProfileText(*text);
        }
        entry.identity = identity;
        entry.bytes = std::move(bytes);
        entry.settled = settled;
        return {Loaded::State::Read, entry.profile, {}};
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

// Long enough for another instance to write its settings, short enough not to hang a close.
constexpr int kLockWaitMs = 5000;

QString lockFailure(const QLockFile &lock, const QString &lockPath)
{
    const QString shown = QDir::toNativeSeparators(lockPath);
    if (lock.error() == QLockFile::LockFailedError)
        return QCoreApplication::translate("platform", "another program kept its lock file %1 for more than %2 "
                                                       "seconds")
            .arg(shown, QLocale().toString(kLockWaitMs / 1000));
    const QString why = folderWriteProblem(QFileInfo(lockPath).absolutePath());
    return QCoreApplication::translate("platform", "its lock file %1 could not be made (%2)")
        .arg(shown, why.isEmpty() ? QCoreApplication::translate("platform", "unknown reason") : why);
}

} // namespace

ProfileText::ProfileText(const QString &text)
{
    // CR LF, LF, or CR alone as an old Mac editor ends lines.
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        m_lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A final line break does not open one more, empty line.
    if (start < n)
        m_lines.append(text.sliced(start));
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

QStringList ProfileText::valuesHoldingNul() const
{
    QStringList found;
    QStringView section;
    for (const QString &line : m_lines) {
        if (const auto name = sectionName(line)) {
            section = *name;
            continue;
        }
        const auto key = keyName(line);
        if (key && line.indexOf(QChar(0), line.indexOf(u'=')) >= 0)
            found << u'[' + section.toString() + u"] " + key->toString();
    }
    return found;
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

WriteResult updateProfile(const QString &path, const std::function<bool(ProfileText &)> &edit)
{
    if (const QString refusal = notRegularFileRefusal(path); !refusal.isEmpty())
        return {false, refusal};
    // Two programs writing at once would each replace the file with their own copy; under the
    // lock each edits the file as the other left it. A crashed holder's lock is taken over.
    const QString lockPath = path + u".lock";
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockWaitMs))
        return {false, lockFailure(lock, lockPath)};
    const Loaded loaded = profileCache().load(path);
    if (loaded.state == Loaded::State::Refused)
        return {false, loaded.refusal};
    if (loaded.state == Loaded::State::Missing && QFile::exists(path))
        return {false, QCoreApplication::translate("platform", "it could not be read, so it was not replaced")};
    ProfileText profile = loaded.profile;
    if (!edit(profile))
        return {true, QString()};
    const QByteArray bytes = encodeTextFile(profile.toText());
    // Written larger than the reader takes, the file would be refused whole at the next start.
    if (bytes.size() > kMaxProfileFileSize)
        return {false, QCoreApplication::translate("platform", "it would grow to %1, past the %2 the program reads, "
                                                               "so it was not changed")
                           .arg(QLocale().formattedDataSize(bytes.size()),
                                QLocale().formattedDataSize(kMaxProfileFileSize))};
    WriteResult written = writeFileAtomically(path, bytes);
    if (written)
        profileCache().wrote(path, profile, bytes);
    return written;
}

bool writeProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value)
{
    return updateProfile(path, [&](ProfileText &profile) {
               profile.setValue(section, key, value);
               return true;
           }).ok;
}

QString profileFileRefusal(const QString &path)
{
    const Loaded loaded = profileCache().load(path);
    if (loaded.state != Loaded::State::Refused)
        return {};
    return QCoreApplication::translate("platform", "The settings file %1 is not read: %2. The defaults are used, "
                                                   "and settings are not kept.")
        .arg(QDir::toNativeSeparators(path), loaded.refusal);
}

QStringList profileValuesHoldingNul(const QString &path)
{
    const auto profile = loadProfile(path);
    return profile ? profile->valuesHoldingNul() : QStringList();
}

bool removeProfileKey(const QString &path, QStringView section, QStringView key)
{
    return updateProfile(path, [&](ProfileText &profile) { return profile.removeKey(section, key); }).ok;
}

} // namespace platform
