// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

namespace jobdocument {

// The estimate's date as the job file keeps it: "yyyy-MM-dd", or empty for the day the report
// is printed.
inline constexpr QStringView EstimateDateFormat = u"yyyy-MM-dd";

// The date a detail names; invalid when it is empty or names no date.
QDate estimateDate(const QString &detail);
// The detail for `date`; empty for an invalid date.
QString estimateDateDetail(const QDate &date);

} // namespace jobdocument
