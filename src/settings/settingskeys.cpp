#include "settingskeys.h"

namespace settings {

Key recentFile(int index)
{
    return {QStringLiteral("Recents"), QString::number(index).rightJustified(4, u'0'), QString()};
}

Key printColumn(const QString &listName, int column)
{
    return {QStringLiteral("Print"), listName + u"_Column" + QString::number(column),
            QString::number(column)};
}

} // namespace settings
