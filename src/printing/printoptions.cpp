// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printoptions.h"

#include "platform/settinginteger.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

namespace printing {

void PrintOptions::load(const settings::SettingsStore &store)
{
    if (const std::optional<int> value = platform::settingInt16(store.read(settings::PrintGrid)))
        grid = *value;
    if (const std::optional<int> value = platform::settingInt16(store.read(settings::PrintWorking)))
        working = *value;
    // Size starts from the default before it is read, so a missing or non-numeric Size gives 6
    // rather than the value held before, unlike Grid and Working.
    size = DefaultSize;
    if (const std::optional<int> value = platform::settingInt16(store.read(settings::PrintSize)))
        size = *value;
    // A stored size outside 5 to 10, e.g. 12, falls back to 6, which keeps the dialog's radio
    // button index, size minus 5, within its six buttons.
    if (size < MinimumSize || size > MaximumSize)
        size = DefaultSize;
}

bool PrintOptions::save(const settings::SettingsStore &store) const
{
    // Each write goes into its own variable before they are combined, so a failed Size write does
    // not skip the Grid or Working write.
    const bool sizeWritten = store.write(settings::PrintSize, QString::number(size));
    const bool gridWritten = store.write(settings::PrintGrid, QString::number(grid));
    const bool workingWritten = store.write(settings::PrintWorking, working != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    return sizeWritten && gridWritten && workingWritten;
}

bool isColumnSwitchedOn(const settings::SettingsStore &store, const QString &listName, int column)
{
    const std::optional<int> value = platform::settingInt32(store.read(settings::printColumn(listName, column)));
    return value && *value != 0;
}

QList<bool> readColumnSwitches(const settings::SettingsStore &store, const QString &listName, int columnCount)
{
    QList<bool> switches;
    for (int c = 1; c <= columnCount; ++c)
        switches << isColumnSwitchedOn(store, listName, c);
    return switches;
}

bool saveColumnSwitches(const settings::SettingsStore &store, const QString &listName, const QList<bool> &ticked)
{
    bool all = true;
    for (int i = 0; i < ticked.size(); ++i)
        all &= store.write(settings::printColumn(listName, i + 1),
                           ticked.at(i) ? QString::number(i + 1) : QStringLiteral("0"));
    return all;
}

} // namespace printing
