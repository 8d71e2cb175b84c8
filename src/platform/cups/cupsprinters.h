// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "capabilities.h"

#include <QStringList>

#include <optional>

// The printing service as programs see it: the installed printers in a stable order, the
// default printer, and what each printer can do. Every call opens and closes its own
// connection to the scheduler CUPS_SERVER names; nothing here changes a printer.
namespace platform::cups {

struct Printer
{
    QString name;
    QString port; // where the printer is, its device address without any user name or password
};

// The queues in the scheduler's order (by name); nullopt when the list cannot be read.
std::optional<QList<Printer>> installedPrinters();

// What a queue is doing, as the scheduler reports it.
struct QueueState
{
    bool stopped = false; // stopped queues keep the jobs they accept until started again
    bool acceptingJobs = true;
    QString message;     // the reason given for a stop or a refusal, or the printer's last message
    QStringList reasons; // state keywords ("paused", "media-empty-error"...), "none" left out
};

// nullopt when the scheduler does not know the queue or cannot be asked.
std::optional<QueueState> queueState(const QString &queue);

// The system's default printer, as the user's own default overrides it; empty when there is none.
QString defaultPrinterName();

// The queue's capabilities read from its PPD with the user's saved options applied;
// nullopt when the queue is unknown or has no PPD.
std::optional<Capabilities> queueCapabilities(const QString &queue);

// The most copies the queue accepts in one job; 0 when it cannot be asked.
int maxCopies(const QString &queue);

// The user's saved options for the queue (lpoptions), without the scheduler's own attributes.
OptionList userOptions(const QString &queue);
// Replaces the user's saved options for the queue; true when they were written.
bool saveUserOptions(const QString &queue, const OptionList &options);

// The print service's own words for why the last request of this thread failed.
QString lastError();

// A device address with any user name and password taken out.
QString addressWithoutSecrets(const QString &deviceUri);

} // namespace platform::cups
