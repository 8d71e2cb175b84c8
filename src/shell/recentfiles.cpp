// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recentfiles.h"

#include "settings/settingsstore.h"

#include "platform/pathhelper.h"

#include <QList>

namespace shell {

namespace {

bool validPosition(int position)
{
    return position >= 0 && position < RecentFiles::Places;
}

} // namespace

QChar RecentFiles::accessCharacter(int position)
{
    if (position < 0 || position >= ShownPlaces)
        return {};
    return position < 9 ? QChar(u'1' + position) : QChar(56 + position);
}

QString RecentFiles::path(int position) const
{
    return validPosition(position) ? m_paths[position] : QString();
}

bool RecentFiles::isShown(int position) const
{
    return position >= 0 && position < ShownPlaces && !m_paths[position].isEmpty();
}

QString RecentFiles::caption(int position) const
{
    if (!isShown(position))
        return {};
    QString name = platform::paths::fileNamePart(m_paths[position]).trimmed();
    name.replace(u'&', QStringLiteral("&&"));
    return u'&' + QString(accessCharacter(position)) + u"  " + name;
}

void RecentFiles::addFile(const QString &path)
{
    // Trimmed before the test: a path of spaces would otherwise become a blank shown entry.
    const QString top = path.trimmed();
    if (top.isEmpty() || top == m_paths[0])
        return;
    QList<QString> older;
    for (int i = 0; i < ShownPlaces; ++i) {
        if (!m_paths[i].isEmpty() && m_paths[i] != top)
            older.append(m_paths[i]);
    }
    m_paths[0] = top;
    for (qsizetype i = 0; i < older.size(); ++i)
        m_paths[i + 1] = older[i];
    // A shown place past the last one filled can only hold a path that moved up (after a
    // removal left a gap): clear it so no file shows twice. The hidden place keeps its entry.
    for (qsizetype i = older.size() + 1; i < ShownPlaces; ++i)
        m_paths[i].clear();
}

void RecentFiles::remove(int position)
{
    if (validPosition(position))
        m_paths[position].clear();
}

void RecentFiles::load(const settings::SettingsStore &store)
{
    for (int i = Places - 1; i >= 0; --i)
        addFile(store.read(settings::recentFile(i)));
}

bool RecentFiles::save(const settings::SettingsStore &store) const
{
    bool allWritten = true;
    for (int i = 0; i < Places; ++i) {
        const QString &stored = m_paths[i];
        allWritten &= store.write(settings::recentFile(i), stored.isEmpty() ? QStringLiteral(" ") : stored);
    }
    return allWritten;
}

} // namespace shell
