// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <array>

namespace settings { class SettingsStore; }

namespace shell {


// The recent-files list at the foot of the File menu: 21 places, the most recent first.
// Places 0 to 19 are shown while they hold a path; place 20 is never shown and keeps the
// entry that last dropped off, so that it survives a restart. The menu is built from
// caption() and isShown(); this class knows no widgets.
class RecentFiles
{
public:
    static constexpr int Places = 21;
    static constexpr int ShownPlaces = 20;

    // The access character of a shown place: 1 to 9, then A to K.
    static QChar accessCharacter(int position);

    QString path(int position) const;
    bool isShown(int position) const;
    // "&", the access character, two spaces and the file name ("&1  Garage.cej"); a '&' in
    // the name is doubled so the menu shows it. Empty for an empty or hidden place.
    QString caption(int position) const;

    // Puts `path` (trimmed) at the top. A path equal to the top one, letter case and all,
    // changes nothing; an equal path further down moves up rather than appearing twice.
    void addFile(const QString &path);
    // Empties one place (a file that is gone); the others keep their places until the next add.
    void remove(int position);

    // Section "Recents", keys "0000" to "0020", oldest first so each lands back in its place.
    void load(const settings::SettingsStore &store);
    // Writes the adds and removals made since the last load or save over the list as it is in
    // the settings file now, so that another program's entries stay: both lists, the most
    // recent use first. The merged list becomes this one. A single space for an empty place.
    // False when a value could not be written; the changes are then tried again at the next save.
    bool save(const settings::SettingsStore &store);

private:
    struct Change
    {
        bool added = true; // else removed
        QString path;
    };
    void putOnTop(const QString &path);
    void apply(const Change &change);

    std::array<QString, Places> m_paths;
    QList<Change> m_unsaved;
};

} // namespace shell
