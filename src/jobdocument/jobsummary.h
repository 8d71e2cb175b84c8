// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobtotals.h"

#include <QList>
#include <QString>

#include <utility>

namespace jobdocument {

// The job's figures as the main window's boxes show them, each with the box's name: the
// totals, trucks, truck cost, bags and bag costs, then the bags' weights from the bag boxes'
// tool tips ("txtB40.ToolTipText"). A metric job gives its cubic metres (txtTJCM) in place of
// the two US volumes and numbers its bags txtB1 to txtB4, their costs txtTP1 to txtTP4.
QList<std::pair<QString, QString>> summaryLines(const estimator::JobTotals &totals,
                                                estimator::UnitSystem units = estimator::UnitSystem::US);

} // namespace jobdocument
