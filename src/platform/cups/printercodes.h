// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "capabilities.h"

#include <QByteArrayView>
#include <QPageSize>

#include <optional>

// The numeric codes programs store for a printer choice (paper, tray, duplex, colour, quality),
// the CUPS and PPD keywords each stands for, and what a queue offers of them. The one place
// where a code becomes a keyword and back.
namespace platform::cups {

// A printer choice in the stored codes.
struct ChoiceCodes
{
    int paperBin = 0;     // tray code; 0: the queue has no tray choice
    int paperSize = 0;    // paper code; 0: the queue has no paper choice
    int colorMode = 1;    // 1 monochrome, 2 colour
    int copies = 1;
    int orientation = 1;  // 1 portrait, 2 landscape
    int duplex = 0;       // stored numbering (below); 0: the queue has no duplex unit
    int printQuality = 0; // a quality level, dots per inch, or 0 for a fixed resolution

    friend bool operator==(const ChoiceCodes &, const ChoiceCodes &) = default;
};

// --- paper and trays ------------------------------------------------------------------------

// Choices that have no standard code are numbered from here, in the order the printer lists them.
inline constexpr int kFirstPrivateCode = 256;

// The standard paper code for a size in points, or 0 when the size has none.
int standardPaperCode(QSizeF points);
// The size of a standard paper code (1 Letter, 5 Legal, 9 A4...); nullopt for any other code.
std::optional<QPageSize> standardPageSize(int code);
// The standard source code for an InputSlot keyword ("Upper" 1, "Lower" 2, "Manual" 4...), or 0.
int standardBinCode(QByteArrayView keyword);

// Gives every choice its code: the standard one when it has one not taken by an earlier choice,
// otherwise the next number from kFirstPrivateCode. Same list, same codes.
void assignPaperCodes(QList<CodedChoice> &papers);
void assignBinCodes(QList<CodedChoice> &bins);

// The entry with this code or keyword; nullptr when the list has none.
const CodedChoice *choiceWithCode(const QList<CodedChoice> &choices, int code);
const CodedChoice *choiceWithKeyword(const QList<CodedChoice> &choices, QByteArrayView keyword);

// The IPP "media" name of a paper ("iso_a4_210x297mm"); empty for an empty size.
QByteArray mediaForSize(const QSizeF &points);
// The size in points an IPP "media" name stands for; an empty size for a name CUPS does not know.
QSizeF sizeForMedia(QByteArrayView media);
// Whether the queue lists a paper of this size, in points, to within a millimetre.
bool listsPaperOfSize(const Capabilities &caps, const QSizeF &points);

// --- duplex ---------------------------------------------------------------------------------

// Stored codes, as the printer's own record numbers them.
namespace duplex {
inline constexpr int Off = 1;
inline constexpr int LongEdge = 2;  // "vertical": pages turn on the long edge
inline constexpr int ShortEdge = 3; // "horizontal"
} // namespace duplex

int duplexCodeForPpdChoice(QByteArrayView keyword); // "DuplexNoTumble" long edge, "DuplexTumble" short
int duplexCodeForSides(QByteArrayView sides);       // IPP "sides"
QByteArray sidesForDuplexCode(int code);            // empty for a code that is not 1 to 3
// Callers of the printer setup library number duplex as print objects do: 0 no duplex unit,
// 1 off, 2 short edge, 3 long edge. Stored 2 and 3 swap; anything else that is not 0 is off.
int callerDuplexCode(int stored);

// --- colour ---------------------------------------------------------------------------------

inline constexpr int kMonochrome = 1;
inline constexpr int kColor = 2;
// The IPP "print-color-mode" for a colour code; empty for a code that is neither.
QByteArray printColorModeForCode(int code);
// Whether a ColorModel choice prints in shades of grey.
bool isGrayColorModel(QByteArrayView keyword);

// --- quality --------------------------------------------------------------------------------

// Quality levels: -1 draft, -2 low, -3 medium, -4 high.
bool isQualityLevel(int code);
// The IPP "print-quality" value for a level ("3" draft, "4" normal, "5" high); empty otherwise.
QByteArray printQualityForCode(int code);
// The level for a cupsPrintQuality choice ("Draft", "Normal", "High"), or 0.
int qualityCodeForPpdChoice(QByteArrayView keyword);
// "600dpi" gives 600x600, "1200x600dpi" 1200x600; nullopt for anything else.
std::optional<QPair<int, int>> parseResolution(QByteArrayView text);
// The resolution of this many horizontal dots per inch; nullptr when the queue lists none.
const Resolution *resolutionWithDpi(const QList<Resolution> &resolutions, int dpi);

// --- what a queue offers --------------------------------------------------------------------

// Whether the queue can carry out this stored value: a paper or tray it lists (0 when it lists
// none), colour only on a colour device, a duplex code only with a duplex unit (0 or off
// without one), and the kind of quality it offers: its levels where it has them, else a
// resolution it lists, else 0 for its one fixed resolution.
bool offersPaper(const Capabilities &caps, int code);
bool offersBin(const Capabilities &caps, int code);
bool offersColorMode(const Capabilities &caps, int code);
bool offersDuplex(const Capabilities &caps, int code);
bool offersPrintQuality(const Capabilities &caps, int code);
// The quality a queue prints at unless told otherwise, as a stored code.
int defaultPrintQuality(const Capabilities &caps);

// The CUPS job options that carry out a choice on a queue of these capabilities (copies and
// orientation, paper as "media", tray, duplex, colour and quality), leaving out the values the
// queue does not offer.
OptionList jobOptions(const ChoiceCodes &codes, const Capabilities &caps);
// The job options of a choice as far as they are known without the queue: copies, orientation
// and a standard paper.
OptionList jobOptionsWithoutQueue(const ChoiceCodes &codes);

// cupsParseOptions's form ("media=iso_a4_210x297mm sides=one-sided") and back.
QByteArray optionsText(const OptionList &options);
OptionList parseOptionsText(const QByteArray &text);

} // namespace platform::cups
