// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/cups/capabilities.h"
#include "platform/cups/printercodes.h"

#include <QString>

#include <optional>

namespace printersetup {

using platform::cups::Capabilities;
using platform::cups::ChoiceCodes;

// The values of a stored choice that a queue could not carry out (each replaced by the queue's
// own), as bits; the values of QTRNPSD_REPLACED_* in qtrnpsd.h.
namespace replaced {
inline constexpr unsigned Paper = 0x01;
inline constexpr unsigned Bin = 0x02;
inline constexpr unsigned ColorMode = 0x04;
inline constexpr unsigned Copies = 0x08;
inline constexpr unsigned Orientation = 0x10;
inline constexpr unsigned Duplex = 0x20;
inline constexpr unsigned PrintQuality = 0x40;
} // namespace replaced

// A printer choice as the caller's section keeps it. A value is nullopt when its key is
// missing; `notNumbers` has the bit of each key whose text is not a number that fits its width.
struct StoredChoice
{
    QString printerName;
    std::optional<int> paperBin;
    std::optional<int> paperSize;
    std::optional<int> colorMode;
    std::optional<int> copies;
    std::optional<int> orientation;
    std::optional<int> duplex; // stored numbering: 1 off, 2 long edge, 3 short edge
    std::optional<int> printQuality;
    unsigned notNumbers = 0;
};

StoredChoice readStoredChoice(const QString &section, const QString &file);

// A stored choice brought to what a queue offers.
struct FittedChoice
{
    ChoiceCodes codes;
    unsigned replaced = 0; // the stored values that were replaced
};

// The queue's own settings as codes: its default paper, tray, colour, copies (at most
// `maxCopies`; 0 when that is not known), orientation, duplex (0 without a duplex unit) and quality.
ChoiceCodes queueDefaults(const Capabilities &caps, int maxCopies);

// Each stored value the queue offers is kept; one it does not offer is replaced by the queue's
// default, and its bit set; a missing one (or one that is not a number) is the queue's default,
// but for a missing orientation or duplex, which are portrait and off as when first stored.
// Duplex stored as off, or anything at all on a queue without a duplex unit, is 0 there; only a
// stored two-sided choice counts as replaced.
FittedChoice fitToQueue(const StoredChoice &stored, const Capabilities &caps, int maxCopies);

} // namespace printersetup
