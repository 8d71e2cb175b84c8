// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "choicenotes.h"

#include "printersetup/qtrnpsd.h"

#include <QCoreApplication>

#include <algorithm>

namespace printing {

// Walks a fixed table of the header's QTRNPSD_REPLACED_* bits, so the list follows the table's
// order whatever the bit order; bits outside the table are ignored. Example: 0x21 gives Paper,
// then Duplex.
QList<ChoicePart> partsReplaced(unsigned replacedBits)
{
    static const std::pair<unsigned, ChoicePart> kBits[] = {
        {QTRNPSD_REPLACED_PAPER, ChoicePart::Paper},         {QTRNPSD_REPLACED_BIN, ChoicePart::Source},
        {QTRNPSD_REPLACED_DUPLEX, ChoicePart::Duplex},       {QTRNPSD_REPLACED_COLOR_MODE, ChoicePart::Color},
        {QTRNPSD_REPLACED_PRINT_QUALITY, ChoicePart::Quality}, {QTRNPSD_REPLACED_COPIES, ChoicePart::Copies},
        {QTRNPSD_REPLACED_ORIENTATION, ChoicePart::Orientation},
    };
    QList<ChoicePart> parts;
    for (const auto &[bit, part] : kBits) {
        if (replacedBits & bit)
            parts.append(part);
    }
    return parts;
}

// The IPP-style and PPD-style names of one setting map to the same part. Copies, orientation and
// any other option give nullopt, so dropping such an option adds nothing to a note.
std::optional<ChoicePart> partOfOption(const QByteArray &name)
{
    if (name == "media" || name == "PageSize")
        return ChoicePart::Paper;
    if (name == "InputSlot")
        return ChoicePart::Source;
    if (name == "sides")
        return ChoicePart::Duplex;
    if (name == "print-color-mode")
        return ChoicePart::Color;
    if (name == "print-quality" || name == "Resolution")
        return ChoicePart::Quality;
    return std::nullopt;
}

QString notAppliedMessage(const QString &printer, QList<ChoicePart> parts)
{
    // A part may arrive more than once; for instance, media and PageSize both dropped give Paper
    // twice. Sorting by enum order and then removing adjacent repeats leaves each part once, in a
    // fixed order.
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    // No part means the printer carried out everything asked, and the caller gets an empty text.
    if (parts.isEmpty())
        return {};
    QStringList what;
    for (const ChoicePart part : parts) {
        // Each phrase uses the same translation context as the sentence it is joined into.
        switch (part) {
        case ChoicePart::Paper:
            what << QCoreApplication::translate("printing::ChoiceNotes", "the paper size (its own is used)");
            break;
        case ChoicePart::Source:
            what << QCoreApplication::translate("printing::ChoiceNotes", "the paper source (its own is used)");
            break;
        case ChoicePart::Duplex:
            what << QCoreApplication::translate("printing::ChoiceNotes", "printing on both sides (one side is printed)");
            break;
        case ChoicePart::Color:
            what << QCoreApplication::translate("printing::ChoiceNotes", "colour (it prints in grey)");
            break;
        case ChoicePart::Quality:
            what << QCoreApplication::translate("printing::ChoiceNotes", "the print quality (its own is used)");
            break;
        case ChoicePart::Copies:
            what << QCoreApplication::translate("printing::ChoiceNotes", "the number of copies (no more than it makes)");
            break;
        case ChoicePart::Orientation:
            what << QCoreApplication::translate("printing::ChoiceNotes", "the orientation (its own is used)");
            break;
        }
    }
    // The phrases are joined with "; " into %2 of a single sentence, with the printer's name as
    // %1.
    return QCoreApplication::translate("printing::ChoiceNotes",
                                       "The printer %1 cannot do all that was chosen in Printer Setup. It printed "
                                       "without: %2. Choose again in Printer Setup to change this.")
        .arg(printer, what.join(QStringLiteral("; ")));
}

} // namespace printing
