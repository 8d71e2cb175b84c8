// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobsectionrow.h"

namespace estimator {

QString iconKeyForShape(const QString &shapeTag)
{
    if (shapeTag == u"2")
        return QStringLiteral("blockfill");
    if (shapeTag == u"3")
        return QStringLiteral("columnpillar");
    return QStringLiteral("footslab");
}

} // namespace estimator
