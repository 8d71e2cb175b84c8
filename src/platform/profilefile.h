// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "atomicfile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// The text of an INI profile file, edited line by line so that every line
// the program does not touch stays exactly as it was.
// Section and key names match without regard to case; the first match wins.
class ProfileText
{
public:
    ProfileText() = default;
    explicit ProfileText(const QString &text); // lines end with CR LF, LF or CR

    // The stored value, trimmed and without one pair of surrounding double quotes;
    // nullopt when the section or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Replaces the key's value in place, or adds the key at the end of its section,
    // or adds the section at the end of the text.
    void setValue(const QString &section, const QString &key, const QString &value);
    // Returns whether a key was removed.
    bool removeKey(QStringView section, QStringView key);

    // "[Section] Key" of each value that holds a NUL character, which readers cut the value at.
    QStringList valuesHoldingNul() const;

    QString toText() const; // lines joined by CR LF, ending with one

private:
    struct Range { qsizetype header = -1; qsizetype end = -1; }; // lines (header, end) hold the section body
    Range findSection(QStringView section) const;
    qsizetype findKey(const Range &range, QStringView key) const;

    QStringList m_lines;
};

// The longest value a read returns, as a 255-character buffer with its terminator gives.
inline constexpr qsizetype kMaxProfileValueLength = 254;

// Far above any settings file the program writes; a larger one is not read (its values are
// the fallbacks) and never replaced, and no write makes one.
inline constexpr qint64 kMaxProfileFileSize = 1024 * 1024;

// A file's text is read once and kept until the file on disk changes (another inode, size or
// modification time) or is written through these functions, so repeated reads cost no file read.

// Reads a value from a profile file; `fallback` when the file, section or key is missing.
// Anything but a regular file (a FIFO, a device, a folder) counts as missing and is never opened.
// The file is Windows-1252, UTF-8 or UTF-16 (with or without a byte order mark).
// The value is cut to kMaxProfileValueLength characters.
QString readProfileString(const QString &path, QStringView section, QStringView key,
                          const QString &fallback);

// Edits the file as it is on disk at this moment and writes it back, holding the lock file
// `path` + ".lock" (QLockFile: a crashed holder's lock is taken over) so that programs writing
// at once each build on the other's file. `edit` returns whether it changed anything; nothing
// is written when it did not. The file is created when missing (its folder must exist). It is
// written in Windows-1252, or UTF-8 when some text in it needs a character that code page
// lacks, and replaced atomically, so a failure leaves the old file whole. Refused, with the
// reason in words for the user: a target that is no regular file, a file that exists but is
// not read (see profileFileRefusal) or cannot be read, a result past kMaxProfileFileSize, and
// a lock held elsewhere for more than a few seconds.
WriteResult updateProfile(const QString &path, const std::function<bool(ProfileText &)> &edit);

// One value through updateProfile. Line breaks in a value or a name would split the line
// and are written as spaces. Returns false on failure.
bool writeProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value);

// Why the file's values are not used although it exists, in words for the user (it is larger
// than kMaxProfileFileSize, or damaged UTF-16); empty when it is read, missing, or no regular file.
QString profileFileRefusal(const QString &path);

// "[Section] Key" of the file's values that hold a NUL character; empty when none does.
QStringList profileValuesHoldingNul(const QString &path);

// Removes a key through updateProfile; true when the file is as asked afterwards (the key is gone).
bool removeProfileKey(const QString &path, QStringView section, QStringView key);

} // namespace platform
