#include "printoptions.h"

#include "platform/settinginteger.h"
#include "shell/settingskeys.h"
#include "shell/settingsstore.h"

namespace printing {

void PrintOptions::LoadPrintOptions(const shell::SettingsStore &store)
{
    if (const std::optional<int> value = platform::settingInt16(store.read(shell::settings::PrintGrid)))
        grid = *value;
    size = DefaultSize;
    if (const std::optional<int> value = platform::settingInt16(store.read(shell::settings::PrintSize)))
        size = *value;
    if (size < MinimumSize || size > MaximumSize)
        size = DefaultSize;
}

bool PrintOptions::SavePrintOptions(const shell::SettingsStore &store) const
{
    const bool sizeWritten = store.write(shell::settings::PrintSize, QString::number(size));
    const bool gridWritten = store.write(shell::settings::PrintGrid, QString::number(grid));
    return sizeWritten && gridWritten;
}

bool IsColumnSwitchedOn(const shell::SettingsStore &store, const QString &listName, int column)
{
    const std::optional<int> value = platform::settingInt32(store.read(shell::settings::printColumn(listName, column)));
    return value && *value != 0;
}

bool SaveColumnSwitches(const shell::SettingsStore &store, const QString &listName, const QList<bool> &ticked)
{
    bool all = true;
    for (int i = 0; i < ticked.size(); ++i)
        all &= store.write(shell::settings::printColumn(listName, i + 1),
                           ticked.at(i) ? QString::number(i + 1) : QStringLiteral("0"));
    return all;
}

} // namespace printing
