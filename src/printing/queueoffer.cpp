// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "queueoffer.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>

namespace printing {
namespace {

using platform::cups::Capabilities;
using platform::cups::CodedChoice;

constexpr double PointsPerMm = 72.0 / 25.4;

bool listsKeyword(const QList<CodedChoice> &choices, const QByteArray &keyword)
{
    return std::any_of(choices.cbegin(), choices.cend(),
                       [&keyword](const CodedChoice &choice) { return choice.keyword == keyword; });
}

bool driverOffers(const Capabilities &driver, const QByteArray &name, const QByteArray &value)
{
    if (name == "InputSlot")
        return listsKeyword(driver.bins, value);
    if (name == "PageSize")
        return listsKeyword(driver.papers, value);
    if (name == "Resolution") {
        return std::any_of(driver.resolutions.cbegin(), driver.resolutions.cend(),
                           [&value](const auto &resolution) { return resolution.keyword == value; });
    }
    // "media": a PWG size name, as the job carries it.
    const pwg_media_t *media = pwgMediaForPWG(value.constData());
    return media && driverListsPaper(driver, QSizeF(media->width, media->length) / 100.0 * PointsPerMm);
}

} // namespace

bool driverListsPaper(const Capabilities &driver, const QSizeF &points)
{
    const double tolerance = PointsPerMm;
    return std::any_of(driver.papers.cbegin(), driver.papers.cend(), [&](const CodedChoice &paper) {
        return !paper.points.isEmpty() && std::abs(paper.points.width() - points.width()) <= tolerance
            && std::abs(paper.points.height() - points.height()) <= tolerance;
    });
}

platform::cups::OptionList offeredChoices(const platform::cups::OptionList &options,
                                          const std::optional<Capabilities> &driver, const SchedulerOffers &scheduler)
{
    static const QByteArrayList driverChoices{"InputSlot", "PageSize", "Resolution"};
    static const QByteArrayList schedulerChoices{"print-color-mode", "print-quality", "sides"};
    platform::cups::OptionList offered;
    for (const auto &[name, value] : options) {
        bool keep = true;
        if (driverChoices.contains(name))
            keep = driver && driverOffers(*driver, name, value);
        else if (name == "media")
            keep = driver ? driverOffers(*driver, name, value) : scheduler(name, value);
        else if (schedulerChoices.contains(name))
            keep = scheduler(name, value);
        if (keep)
            offered.append({name, value});
    }
    return offered;
}

} // namespace printing
