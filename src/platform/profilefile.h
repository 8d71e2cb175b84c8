// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The text of an INI profile file, edited line by line so that every line
// the program does not touch stays exactly as it was.
// Section and key names match without regard to case; the first match wins.
class ProfileText
{
public:
    ProfileText() = default;
    explicit ProfileText(const QString &text);

    // The stored value, trimmed and without one pair of surrounding double quotes;
    // nullopt when the section or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Replaces the key's value in place, or adds the key at the end of its section,
    // or adds the section at the end of the text.
    void setValue(const QString &section, const QString &key, const QString &value);
    // Returns whether a key was removed.
    bool removeKey(QStringView section, QStringView key);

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
// the fallbacks) and never replaced.
inline constexpr qint64 kMaxProfileFileSize = 1024 * 1024;

// A file's text is read once and kept until the file on disk changes (another inode, size or
// modification time) or is written through these functions, so repeated reads cost no file read.

// Reads a value from a profile file; `fallback` when the file, section or key is missing.
// Anything but a regular file (a FIFO, a device, a folder) counts as missing and is never opened.
// The value is cut to kMaxProfileValueLength characters.
QString readProfileString(const QString &path, QStringView section, QStringView key,
                          const QString &fallback);

// Writes a value, creating the file when missing (its folder must exist). The file is
// Windows-1252, or UTF-8 when some text in it needs a character that code page lacks; it is
// replaced atomically, so a failure leaves the old file whole. Line breaks in a value or
// a name would split the line and are written as spaces. Returns false on failure.
bool writeProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value);

// Why the file's values are not used although it exists, in words for the user (it is larger
// than kMaxProfileFileSize); empty when it is read, missing, or no regular file.
QString profileFileRefusal(const QString &path);

// Removes a key; true when the file is as asked afterwards (the key is gone).
bool removeProfileKey(const QString &path, QStringView section, QStringView key);

} // namespace platform
