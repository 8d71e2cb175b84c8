// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/cups/capabilities.h"

#include <functional>
#include <optional>

namespace printing {

// Whether a queue's scheduler offers a value of an IPP job attribute ("sides", "two-sided-long-edge").
using SchedulerOffers = std::function<bool(const QByteArray &name, const QByteArray &value)>;

// A job's options split by what the queue can carry out.
struct QueueOffer
{
    platform::cups::OptionList offered; // in their order
    platform::cups::OptionList dropped; // the choices the queue cannot carry out
};

// Splits `options` by what the queue can carry out: colour on a queue that prints only in grey,
// and a print quality, resolution, duplex, paper or tray that the queue does not list, are
// dropped. Choices named by the queue's driver (its PPD: "InputSlot", "Resolution", "PageSize")
// are checked against `driver`, which a queue without a PPD lacks; IPP attributes against
// `scheduler`, except "media", which the driver's paper sizes decide when there is a driver.
// Options this does not judge ("copies", "job-sheets"...) are offered unchanged.
QueueOffer offeredChoices(const platform::cups::OptionList &options,
                          const std::optional<platform::cups::Capabilities> &driver,
                          const SchedulerOffers &scheduler);

} // namespace printing
