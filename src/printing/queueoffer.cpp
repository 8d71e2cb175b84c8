// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "queueoffer.h"

#include "platform/cups/printercodes.h"

#include <algorithm>

namespace printing {
namespace {

using platform::cups::Capabilities;

// Checks one option against the driver's lists: "InputSlot" against its bins, "PageSize" against
// its papers, "Resolution" by exact keyword; any other name is treated as "media".
bool driverOffers(const Capabilities &driver, const QByteArray &name, const QByteArray &value)
{
    namespace cups = platform::cups;
    if (name == "InputSlot")
        return cups::choiceWithKeyword(driver.bins, value) != nullptr;
    if (name == "PageSize")
        return cups::choiceWithKeyword(driver.papers, value) != nullptr;
    if (name == "Resolution") {
        return std::any_of(driver.resolutions.cbegin(), driver.resolutions.cend(),
                           [&value](const auto &resolution) { return resolution.keyword == value; });
    }
    // "media": a PWG size name, as the job carries it.
    const QSizeF points = cups::sizeForMedia(value);
    // A media name with no known size gives an empty size, so it counts as not offered rather than
    // matching some paper.
    return !points.isEmpty() && cups::listsPaperOfSize(driver, points);
}

} // namespace

QueueOffer offeredChoices(const platform::cups::OptionList &options, const std::optional<Capabilities> &driver,
                          const SchedulerOffers &scheduler)
{
    static const QByteArrayList driverChoices{"InputSlot", "PageSize", "Resolution"};
    static const QByteArrayList schedulerChoices{"print-color-mode", "print-quality", "sides"};
    QueueOffer offer;
    // Each option lands in exactly one of the two lists, in input order; names in neither table
    // stay offered.
    for (const auto &[name, value] : options) {
        bool keep = true;
        if (driverChoices.contains(name))
            keep = driver && driverOffers(*driver, name, value);
        else if (name == "media")
            keep = driver ? driverOffers(*driver, name, value) : scheduler(name, value);
        else if (schedulerChoices.contains(name))
            keep = scheduler(name, value);
        (keep ? offer.offered : offer.dropped).append({name, value});
    }
    return offer;
}

} // namespace printing
