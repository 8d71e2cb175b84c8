// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printercodes.h"

#include "cupslibrary.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::cups {
namespace {

// CUPS sizes are in hundredths of a millimetre.
constexpr double HundredthsMmPerPoint = 2540.0 / 72.0;

// One entry of the source-keyword table: the first entry whose keyword matches decides the code,
// and aliases such as "Manual" and "ManualFeed" share one code.
struct NamedCode
{
    const char *keyword;
    int code;
};

// Sources with a code of their own; every other source is numbered from kFirstPrivateCode.
constexpr std::array kBinCodes{
    NamedCode{"Upper", 1},         NamedCode{"OnlyOne", 1},       NamedCode{"Lower", 2},
    NamedCode{"Middle", 3},        NamedCode{"Manual", 4},        NamedCode{"ManualFeed", 4},
    NamedCode{"Envelope", 5},      NamedCode{"EnvManual", 6},     NamedCode{"EnvelopeManual", 6},
    NamedCode{"Auto", 7},          NamedCode{"AutoSelect", 7},    NamedCode{"Tractor", 8},
    NamedCode{"SmallFormat", 9},   NamedCode{"LargeFormat", 10},  NamedCode{"LargeCapacity", 11},
    NamedCode{"Cassette", 14},     NamedCode{"FormSource", 15},
};

// Numbers the choices in list order. codeOf gives a choice's standard code, or 0 when it has none.
// A standard code is kept only the first time it appears, and every other choice takes the next
// private number. For example, three papers of A4, A4 again and an odd size get 9, 256 and 257.
template<typename CodeOf>
void assignCodes(QList<CodedChoice> &choices, CodeOf codeOf)
{
    // Standard codes already given out, so that two choices of one size or one tray never share a
    // code.
    QSet<int> taken;
    // Private numbers start at kFirstPrivateCode and are not shared with the standard codes, which
    // all lie below it.
    int next = kFirstPrivateCode;
    for (CodedChoice &choice : choices) {
        const int standard = codeOf(choice);
        if (standard > 0 && !taken.contains(standard)) {
            choice.code = standard;
            taken.insert(standard);
        } else {
            choice.code = next++;
        }
    }
}

} // namespace

// FuzzyMatch lets a size a little off a known page still count as that page. An unmatched size
// (Custom) gives 0, and so does any Windows id at or above kFirstPrivateCode.
int standardPaperCode(QSizeF points)
{
    if (points.isEmpty())
        return 0;
    const QPageSize::PageSizeId id = QPageSize::id(points, QPageSize::Point, QPageSize::FuzzyMatch);
    if (id == QPageSize::Custom)
        return 0;
    const int code = QPageSize::windowsId(id);
    // Qt answers sizes that have no standard code with the "user-defined" code itself.
    return code > 0 && code < kFirstPrivateCode ? code : 0;
}

// Codes outside 1 to 255 are never standard, so they give nullopt before Qt is asked.
std::optional<QPageSize> standardPageSize(int code)
{
    if (code <= 0 || code >= kFirstPrivateCode)
        return std::nullopt;
    const QPageSize::PageSizeId id = QPageSize::id(code);
    // Qt gives Custom for a code it does not know, and some codes stand for the same size as
    // another (Letter Small is Letter): the code must come back from the size.
    if (id == QPageSize::Custom || QPageSize::windowsId(id) != code)
        return std::nullopt;
    return QPageSize(id);
}

// Linear, case-insensitive search of kBinCodes, so "upper" and "UPPER" both give 1. A keyword not
// in the table gives 0, which assignCodes treats as "no standard code".
int standardBinCode(QByteArrayView keyword)
{
    for (const NamedCode &entry : kBinCodes) {
        if (keyword.compare(QByteArrayView(entry.keyword), Qt::CaseInsensitive) == 0)
            return entry.code;
    }
    return 0;
}

// The standard code of a paper comes from its size in points, not from its keyword.
void assignPaperCodes(QList<CodedChoice> &papers)
{
    assignCodes(papers, [](const CodedChoice &c) { return standardPaperCode(c.points); });
}

// The standard code of a tray comes from its InputSlot keyword.
void assignBinCodes(QList<CodedChoice> &bins)
{
    assignCodes(bins, [](const CodedChoice &c) { return standardBinCode(c.keyword); });
}

// The first entry with the code. The pointer points into the list, so it holds only while the list
// is left unchanged.
const CodedChoice *choiceWithCode(const QList<CodedChoice> &choices, int code)
{
    const auto found = std::find_if(choices.cbegin(), choices.cend(), [code](const auto &c) { return c.code == code; });
    return found == choices.cend() ? nullptr : &*found;
}

// Unlike standardBinCode, this match is exact and case-sensitive.
const CodedChoice *choiceWithKeyword(const QList<CodedChoice> &choices, QByteArrayView keyword)
{
    const auto found =
        std::find_if(choices.cbegin(), choices.cend(), [keyword](const auto &c) { return c.keyword == keyword; });
    return found == choices.cend() ? nullptr : &*found;
}

// Points become hundredths of a millimetre and are rounded to the nearest whole number. For A4,
// 595 x 842 points, that is 20990.3 and 29703.9, giving 20990 x 29704. The result is empty when
// the library is absent or gives no media for the size.
QByteArray mediaForSize(const QSizeF &points)
{
    const CupsLibrary *cups = cupsLibrary();
    if (points.isEmpty() || !cups)
        return {};
    const pwg_media_t *media = cups->pwgMediaForSize(int(std::lround(points.width() * HundredthsMmPerPoint)),
                                               int(std::lround(points.height() * HundredthsMmPerPoint)));
    return media ? QByteArray(media->pwg) : QByteArray();
}

// A name the library does not know, or a missing library, gives an empty size.
QSizeF sizeForMedia(QByteArrayView media)
{
    const CupsLibrary *cups = cupsLibrary();
    const pwg_media_t *known = cups ? cups->pwgMediaForPWG(media.toByteArray().constData()) : nullptr;
    if (!known)
        return {};
    // Hundredths of a millimetre are finer than a hundredth of a point: round that away again.
    const auto points = [](int hundredthsMm) { return std::round(hundredthsMm / HundredthsMmPerPoint * 100) / 100; };
    return QSizeF(points(known->width), points(known->length));
}

// The tolerance is one millimetre on each side, which is about 2.83 points. Papers with an empty
// size never match.
bool listsPaperOfSize(const Capabilities &caps, const QSizeF &points)
{
    constexpr double tolerance = 72.0 / 25.4; // a millimetre
    return std::any_of(caps.papers.cbegin(), caps.papers.cend(), [&](const CodedChoice &paper) {
        return !paper.points.isEmpty() && std::abs(paper.points.width() - points.width()) <= tolerance
            && std::abs(paper.points.height() - points.height()) <= tolerance;
    });
}

// Any choice other than the two tumble keywords, such as "None", counts as off.
int duplexCodeForPpdChoice(QByteArrayView keyword)
{
    if (keyword == "DuplexNoTumble")
        return duplex::LongEdge;
    if (keyword == "DuplexTumble")
        return duplex::ShortEdge;
    return duplex::Off;
}

// "one-sided" and any unknown value count as off.
int duplexCodeForSides(QByteArrayView sides)
{
    if (sides == "two-sided-long-edge")
        return duplex::LongEdge;
    if (sides == "two-sided-short-edge")
        return duplex::ShortEdge;
    return duplex::Off;
}

// Gives the inverse of duplexCodeForSides for the three stored codes.
QByteArray sidesForDuplexCode(int code)
{
    switch (code) {
    case duplex::Off: return QByteArrayLiteral("one-sided");
    case duplex::LongEdge: return QByteArrayLiteral("two-sided-long-edge");
    case duplex::ShortEdge: return QByteArrayLiteral("two-sided-short-edge");
    default: return {};
    }
}

// Stored 2 (long edge) becomes 3 and stored 3 (short edge) becomes 2. Stored 1, or any other value
// that is not 0, becomes 1 (off).
int callerDuplexCode(int stored)
{
    switch (stored) {
    case 0: return 0;
    case duplex::LongEdge: return 3;
    case duplex::ShortEdge: return 2;
    default: return 1;
    }
}

QByteArray printColorModeForCode(int code)
{
    switch (code) {
    case kMonochrome: return QByteArrayLiteral("monochrome");
    case kColor: return QByteArrayLiteral("color");
    default: return {};
    }
}

// The keyword is lowercased first, so "CMYKGray" and "Grayscale" both count as grey, while "RGB"
// does not.
bool isGrayColorModel(QByteArrayView keyword)
{
    const QByteArray lower = keyword.toByteArray().toLower();
    return lower.contains("gray") || lower.contains("grey") || lower.contains("mono")
        || lower.contains("black");
}

// Positive codes are dots per inch and 0 is a fixed resolution, so only -1 to -4 are levels.
bool isQualityLevel(int code)
{
    return code >= -4 && code <= -1;
}

// Draft and low share the IPP draft value "3", so both -1 and -2 send "3".
QByteArray printQualityForCode(int code)
{
    switch (code) {
    case -1:
    case -2: return QByteArrayLiteral("3");
    case -3: return QByteArrayLiteral("4");
    case -4: return QByteArrayLiteral("5");
    default: return {};
    }
}

// "Normal" maps to medium (-3). Other keywords give 0, which isQualityLevel rejects.
int qualityCodeForPpdChoice(QByteArrayView keyword)
{
    if (keyword.compare("Draft", Qt::CaseInsensitive) == 0)
        return -1;
    if (keyword.compare("Normal", Qt::CaseInsensitive) == 0)
        return -3;
    if (keyword.compare("High", Qt::CaseInsensitive) == 0)
        return -4;
    return 0;
}

// Traces: "1200x600dpi" is chopped to "1200x600", split at the 'x' at index 4, and gives 1200 and
// 600. "600dpi" has no 'x', so both values are 600. "x600dpi" fails because its left part is
// empty.
std::optional<QPair<int, int>> parseResolution(QByteArrayView text)
{
    QByteArray value = text.trimmed().toByteArray();
    if (!value.endsWith("dpi"))
        return std::nullopt;
    value.chop(3);
    const qsizetype x = value.indexOf('x');
    bool okX = false;
    bool okY = false;
    const int dpiX = value.left(x < 0 ? value.size() : x).toInt(&okX);
    // Without an 'x' the vertical resolution copies the horizontal one, so okY is checked only
    // when an 'x' was found.
    const int dpiY = x < 0 ? dpiX : value.mid(x + 1).toInt(&okY);
    if (!okX || (x >= 0 && !okY) || dpiX <= 0 || dpiY <= 0)
        return std::nullopt;
    return QPair<int, int>(dpiX, dpiY);
}

// Only the horizontal resolution is compared, so 1200x600 is found by 1200. The first match wins.
const Resolution *resolutionWithDpi(const QList<Resolution> &resolutions, int dpi)
{
    const auto found =
        std::find_if(resolutions.cbegin(), resolutions.cend(), [dpi](const auto &r) { return r.x == dpi; });
    return found == resolutions.cend() ? nullptr : &*found;
}

bool offersPaper(const Capabilities &caps, int code)
{
    // A queue with no paper list can only keep the code 0.
    return caps.papers.isEmpty() ? code == 0 : choiceWithCode(caps.papers, code) != nullptr;
}

bool offersBin(const Capabilities &caps, int code)
{
    return caps.bins.isEmpty() ? code == 0 : choiceWithCode(caps.bins, code) != nullptr;
}

bool offersColorMode(const Capabilities &caps, int code)
{
    // Monochrome is taken as always possible. Colour needs a colour device.
    return code == kMonochrome || (code == kColor && caps.colorDevice);
}

bool offersDuplex(const Capabilities &caps, int code)
{
    // The duplex bit in the defaults' fields stands for a duplex unit. Without one, only 0 or off
    // is accepted.
    if (caps.defaults.fields & kDuplexField)
        return code >= duplex::Off && code <= duplex::ShortEdge;
    return code == 0 || code == duplex::Off;
}

// The kinds are tried in order of precedence: quality levels when the queue has them, else its
// listed resolutions, else 0 alone.
bool offersPrintQuality(const Capabilities &caps, int code)
{
    if (caps.qualityLevels)
        return isQualityLevel(code);
    if (!caps.resolutions.isEmpty())
        return code > 0 && resolutionWithDpi(caps.resolutions, code) != nullptr;
    return code == 0;
}

// If the reported default is not one the queue offers, the fallback is medium (-3) for a queue
// with levels, the first listed resolution, or 0.
int defaultPrintQuality(const Capabilities &caps)
{
    const int reported = caps.defaults.printQuality;
    if (offersPrintQuality(caps, reported))
        return reported;
    if (caps.qualityLevels)
        return -3;
    return caps.resolutions.isEmpty() ? 0 : caps.resolutions.first().x;
}

namespace {

void addBasics(OptionList &options, const ChoiceCodes &codes)
{
    // A copy count of 0 or below is sent as 1.
    options.append({"copies", QByteArray::number(std::max(1, codes.copies))});
    // IPP orientation 4 is landscape and 3 is portrait, so any code other than 2 prints portrait.
    options.append({"orientation-requested", QByteArray(codes.orientation == 2 ? "4" : "3")});
}

} // namespace

OptionList jobOptions(const ChoiceCodes &codes, const Capabilities &caps)
{
    OptionList options;
    addBasics(options, codes);
    // A paper code the queue does not list adds no "media", and so does a size with no media name.
    if (const CodedChoice *paper = choiceWithCode(caps.papers, codes.paperSize)) {
        if (const QByteArray media = mediaForSize(paper->points); !media.isEmpty())
            options.append({"media", media});
    }
    if (const CodedChoice *bin = choiceWithCode(caps.bins, codes.paperBin))
        options.append({"InputSlot", bin->keyword});
    // "sides" is sent only to a queue with a duplex unit, so a queue without one gets nothing, not
    // even "one-sided".
    if ((caps.defaults.fields & kDuplexField) && offersDuplex(caps, codes.duplex))
        options.append({"sides", sidesForDuplexCode(codes.duplex)});
    // Colour asked of a monochrome device is left out rather than sent as monochrome.
    if (offersColorMode(caps, codes.colorMode))
        options.append({"print-color-mode", printColorModeForCode(codes.colorMode)});
    // A level is sent as IPP print-quality. A dots-per-inch code is sent as the PPD Resolution
    // keyword of the listed resolution. A fixed-resolution 0 adds nothing.
    if (offersPrintQuality(caps, codes.printQuality)) {
        if (isQualityLevel(codes.printQuality))
            options.append({"print-quality", printQualityForCode(codes.printQuality)});
        else if (const Resolution *resolution = resolutionWithDpi(caps.resolutions, codes.printQuality))
            options.append({"Resolution", resolution->keyword});
    }
    return options;
}

// Only standard paper codes are known without the queue, so private codes (256 and up) add no
// "media".
OptionList jobOptionsWithoutQueue(const ChoiceCodes &codes)
{
    OptionList options;
    addBasics(options, codes);
    if (const auto size = standardPageSize(codes.paperSize))
        options.append({"media", mediaForSize(size->size(QPageSize::Point))});
    return options;
}

QByteArray optionsText(const OptionList &options)
{
    QByteArrayList words;
    for (const auto &[name, value] : options) {
        QByteArray quoted;
        for (const char c : value) {
            if (c == ' ' || c == '\t' || c == '\\' || c == '\'' || c == '"')
                quoted += '\\';
            quoted += c;
        }
        words.append(name + '=' + quoted);
    }
    return words.join(' ');
}

// Each name and value is copied before cupsFreeOptions releases the parsed array. Without the
// library the result is empty.
OptionList parseOptionsText(const QByteArray &text)
{
    OptionList options;
    const CupsLibrary *cups = cupsLibrary();
    if (!cups)
        return options;
    cups_option_t *parsed = nullptr;
    const int count = cups->cupsParseOptions(text.constData(), 0, &parsed);
    for (int i = 0; i < count; ++i)
        options.append({QByteArray(parsed[i].name), QByteArray(parsed[i].value)});
    cups->cupsFreeOptions(count, parsed);
    return options;
}

} // namespace platform::cups
