// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimatedate.h"

namespace jobdocument {

QDate estimateDate(const QString &detail)
{
    // Exactly ten characters: the format alone would also take "2026-1-5" and "+2026-01-05".
    if (detail.size() != 10)
        return {};
    return QDate::fromString(detail, EstimateDateFormat);
}

QString estimateDateDetail(const QDate &date)
{
    return date.isValid() ? date.toString(EstimateDateFormat) : QString();
}

} // namespace jobdocument
