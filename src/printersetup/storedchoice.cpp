// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storedchoice.h"

#include "printersettings.h"

#include "platform/settinginteger.h"

#include <algorithm>

namespace printersetup {

namespace cups = platform::cups;

// Each setting is read as text from section and file. The printer name keeps its text; the other
// keys are parsed by the lambda below.
StoredChoice readStoredChoice(const QString &section, const QString &file)
{
    StoredChoice stored;
    stored.printerName = readPrinterSetting(section, keys::PrinterName, QString(), file);
    // A key that is missing reads as the null text; one that is present, even empty, does not.
    auto read = [&](const QString &key, unsigned bit, std::optional<int> &out, bool sixteenBits) {
        const QString text = readPrinterSetting(section, key, QString(), file);
        if (text.isNull())
            return;
        // Colour, copies and quality must fit in 16 bits, the others in 32. A text that does not
        // parse leaves out empty, so its value reads as missing, while its bit in notNumbers
        // records that the key was there. A key that is present but empty goes through the parser
        // as well.
        out = sixteenBits ? platform::settingInt16(text) : platform::settingInt32(text);
        if (!out)
            stored.notNumbers |= bit;
    };
    read(keys::PrinterBin, replaced::Bin, stored.paperBin, false);
    read(keys::PrinterPaper, replaced::Paper, stored.paperSize, false);
    read(keys::PrinterColorMode, replaced::ColorMode, stored.colorMode, true);
    read(keys::PrinterCopies, replaced::Copies, stored.copies, true);
    read(keys::PrinterOrientation, replaced::Orientation, stored.orientation, false);
    read(keys::PrinterDuplex, replaced::Duplex, stored.duplex, false);
    read(keys::PrinterPrintQuality, replaced::PrintQuality, stored.printQuality, true);
    return stored;
}

namespace {

// 0 stands for "no choice offered", as the header's codes use it for paper and source.
int firstCode(const QList<cups::CodedChoice> &choices)
{
    return choices.isEmpty() ? 0 : choices.first().code;
}

} // namespace

ChoiceCodes queueDefaults(const Capabilities &caps, int maxCopies)
{
    const cups::DeviceMode &mode = caps.defaults;
    ChoiceCodes codes;
    // A default the queue does not list (its PPD may name one it lacks) gives way to its first.
    codes.paperSize = cups::offersPaper(caps, mode.paperSize) ? mode.paperSize : firstCode(caps.papers);
    codes.paperBin = cups::offersBin(caps, mode.defaultSource) ? mode.defaultSource : firstCode(caps.bins);
    // A colour default the queue does not offer falls back to monochrome.
    codes.colorMode = cups::offersColorMode(caps, mode.color) ? mode.color : cups::kMonochrome;
    // At least one copy even when the default is 0 or less, capped by maxCopies only when that is
    // known (above 0). For example, a default of 0 with maxCopies 5 gives 1.
    codes.copies = std::max(1, mode.copies);
    if (maxCopies > 0)
        codes.copies = std::min(codes.copies, maxCopies);
    // Any orientation other than 2 (landscape) becomes 1 (portrait).
    codes.orientation = mode.orientation == 2 ? 2 : 1;
    // duplex is set only for a queue that reports a duplex field; otherwise it keeps ChoiceCodes'
    // own initial value.
    if (mode.fields & cups::kDuplexField)
        codes.duplex = cups::offersDuplex(caps, mode.duplex) ? mode.duplex : cups::duplex::Off;
    codes.printQuality = cups::defaultPrintQuality(caps);
    return codes;
}

FittedChoice fitToQueue(const StoredChoice &stored, const Capabilities &caps, int maxCopies)
{
    FittedChoice fitted;
    // Starts from the queue's own settings; fit then overwrites a code only with a stored value
    // that the queue offers.
    fitted.codes = queueDefaults(caps, maxCopies);
    // A missing value changes nothing and sets no bit. A present value either replaces the default
    // or sets its bit and leaves the default in place.
    auto fit = [&](const std::optional<int> &value, unsigned bit, bool offered, int &out) {
        if (!value)
            return;
        if (offered)
            out = *value;
        else
            fitted.replaced |= bit;
    };
    ChoiceCodes &codes = fitted.codes;
    // As the keys were first stored: a choice without them was portrait and one-sided.
    if (!stored.orientation && !(stored.notNumbers & replaced::Orientation))
        codes.orientation = 1;
    // codes.duplex is non-zero only on a queue with a duplex unit. An orientation or duplex that
    // is not a number keeps the queue's default instead of portrait and off.
    if (codes.duplex != 0 && !stored.duplex && !(stored.notNumbers & replaced::Duplex))
        codes.duplex = cups::duplex::Off;
    fit(stored.paperSize, replaced::Paper, stored.paperSize && cups::offersPaper(caps, *stored.paperSize),
        codes.paperSize);
    fit(stored.paperBin, replaced::Bin, stored.paperBin && cups::offersBin(caps, *stored.paperBin), codes.paperBin);
    fit(stored.colorMode, replaced::ColorMode, stored.colorMode && cups::offersColorMode(caps, *stored.colorMode),
        codes.colorMode);
    // Example: a stored 12 with maxCopies 10 is not offered, sets the Copies bit and is raised to
    // 10 further down; a stored 0 sets the bit but keeps the default.
    fit(stored.copies, replaced::Copies,
        stored.copies && *stored.copies >= 1 && (maxCopies <= 0 || *stored.copies <= maxCopies), codes.copies);
    fit(stored.orientation, replaced::Orientation, stored.orientation && (*stored.orientation == 1 || *stored.orientation == 2),
        codes.orientation);
    fit(stored.printQuality, replaced::PrintQuality,
        stored.printQuality && cups::offersPrintQuality(caps, *stored.printQuality), codes.printQuality);
    // Without a duplex unit, duplex stays as queueDefaults left it. Only a stored two-sided value
    // sets the bit, so a stored off passes without a note.
    if (caps.defaults.fields & cups::kDuplexField) {
        fit(stored.duplex, replaced::Duplex, stored.duplex && cups::offersDuplex(caps, *stored.duplex), codes.duplex);
    } else if (stored.duplex == cups::duplex::LongEdge || stored.duplex == cups::duplex::ShortEdge) {
        fitted.replaced |= replaced::Duplex; // one-sided is all the queue can do
    }
    // More copies than the queue makes give its most, rather than its default.
    if ((fitted.replaced & replaced::Copies) && stored.copies && *stored.copies > 1)
        codes.copies = maxCopies;
    return fitted;
}

} // namespace printersetup
