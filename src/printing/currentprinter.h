// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPair>
#include <QString>

#include <optional>

namespace printing {

// The printer every report goes to, and the settings a job carries to it.
// At start the system's default CUPS printer with its own defaults; the printer binding
// replaces it with the stored choice.
struct CurrentPrinter
{
    QString queueName;                // empty: the system's default printer
    std::optional<QPageSize> pageSize; // nullopt: the queue's default paper
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;
    // Further job options as CUPS names them ("InputSlot", "sides", "print-color-mode",
    // "print-quality", "Resolution"...), sent with the job unchanged.
    QList<QPair<QByteArray, QByteArray>> options;
};

} // namespace printing
