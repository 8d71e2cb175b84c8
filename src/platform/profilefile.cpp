// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profilefile.h"

#include "atomicfile.h"
#include "textencoding.h"

#include <QFile>
#include <QFileInfo>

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

std::optional<ProfileText> loadProfile(const QString &path)
{
    // A FIFO would block the open until a writer came, and a device or a folder is no profile.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ProfileText(decodeTextFile(file.readAll()));
}

bool saveProfile(const QString &path, const ProfileText &profile)
{
    return bool(writeFileAtomically(path, encodeTextFile(profile.toText())));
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
