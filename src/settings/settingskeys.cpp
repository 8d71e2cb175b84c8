// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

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
