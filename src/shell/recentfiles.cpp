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
    const QString top = path.trimmed();
    if (top.isEmpty())
        return;
    // Logged even when it is already at the top here: elsewhere it may not be.
    m_unsaved.append({true, top});
    putOnTop(top);
}

void RecentFiles::putOnTop(const QString &path)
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
    if (!validPosition(position) || m_paths[position].isEmpty())
        return;
    m_unsaved.append({false, m_paths[position]});
    m_paths[position].clear();
}

void RecentFiles::apply(const Change &change)
{
    if (change.added) {
        putOnTop(change.path);
        return;
    }
    for (QString &path : m_paths) {
        if (path == change.path)
            path.clear();
    }
}

void RecentFiles::load(const settings::SettingsStore &store)
{
    m_paths = {};
    m_unsaved.clear();
    for (int i = Places - 1; i >= 0; --i)
        putOnTop(store.read(settings::recentFile(i)));
}

bool RecentFiles::save(const settings::SettingsStore &store)
{
    if (m_unsaved.isEmpty())
        return true;
    RecentFiles merged;
    const platform::WriteResult written = store.update([&](settings::SettingsStore::Edit &file) {
        merged = RecentFiles();
        for (int i = Places - 1; i >= 0; --i)
            merged.putOnTop(file.read(settings::recentFile(i)));
        for (const Change &change : std::as_const(m_unsaved))
            merged.apply(change);
        for (int i = 0; i < Places; ++i) {
            const QString &stored = merged.m_paths[i];
            file.write(settings::recentFile(i), stored.isEmpty() ? QStringLiteral(" ") : stored);
        }
    });
    if (!written)
        return false;
    m_paths = merged.m_paths;
    m_unsaved.clear();
    return true;
}

} // namespace shell
