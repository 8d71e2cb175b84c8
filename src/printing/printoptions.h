// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace settings { class SettingsStore; }

namespace printing {

// How the program's reports look: the font size and the rule lines, one pair for the whole
// program, read at start-up and written at shut-down and by the Print Options window's OK.
struct PrintOptions
{
    static constexpr int MinimumSize = 5;
    static constexpr int MaximumSize = 10;
    static constexpr int DefaultSize = 6;

    int size = DefaultSize; // points
    int grid = 0;           // any non-zero value draws the rules
    int working = 0;        // any non-zero value prints the estimate's working lines

    bool showGrid() const { return grid != 0; }
    bool showWorking() const { return working != 0; }

    // Reads Grid (default 1), Working (default 0) and Size (default 6; outside 5 to 10 gives 6). A
    // value that is not a number leaves what stood before.
    void load(const settings::SettingsStore &store);
    // Writes Size, then Grid, then Working; false when any write failed.
    bool save(const settings::SettingsStore &store) const;
};

// Column switches of a list (its name, e.g. "lsvJS"), columns from 1: a missing switch prints
// its column, "0" or a text that is not a number does not.
bool isColumnSwitchedOn(const settings::SettingsStore &store, const QString &listName, int column);
// The switches of columns 1 to columnCount, one entry per column, as a report's printed columns.
QList<bool> readColumnSwitches(const settings::SettingsStore &store, const QString &listName, int columnCount);
// One switch per entry: column i + 1 gets its number when ticked[i], "0" otherwise.
bool saveColumnSwitches(const settings::SettingsStore &store, const QString &listName, const QList<bool> &ticked);

} // namespace printing
