// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicemodecodes.h"

#include <QPageSize>
#include <QSet>

#include <array>

namespace platform::cups {
namespace {

// Links a PPD InputSlot keyword with its standard source code; several keywords may share one
// code.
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

// Walks the choices in the printer's order. The first choice claiming a standard code gets it, and
// a later duplicate or a choice without a code gets the next private number. For "Upper",
// "OnlyOne" and "Tray3" this gives 1, 256 and 257.
template<typename CodeOf>
void assignCodes(QList<CodedChoice> &choices, CodeOf codeOf)
{
    QSet<int> taken;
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

// Returns 0 for an empty size or one that no known page size matches fuzzily.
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

int standardBinCode(QByteArrayView keyword)
{
    // An exact keyword match, ignoring case, so "upper" gives 1 but "UpperTray" gives 0.
    for (const NamedCode &entry : kBinCodes) {
        if (keyword.compare(QByteArrayView(entry.keyword), Qt::CaseInsensitive) == 0)
            return entry.code;
    }
    return 0;
}

void assignPaperCodes(QList<CodedChoice> &papers)
{
    assignCodes(papers, [](const CodedChoice &c) { return standardPaperCode(c.points); });
}

void assignBinCodes(QList<CodedChoice> &bins)
{
    assignCodes(bins, [](const CodedChoice &c) { return standardBinCode(c.keyword); });
}

int duplexCodeForPpdChoice(QByteArrayView keyword)
{
    // Any other choice, "None" or an unknown keyword included, means one-sided.
    if (keyword == "DuplexNoTumble")
        return 2;
    if (keyword == "DuplexTumble")
        return 3;
    return 1;
}

int duplexCodeForSides(QByteArrayView sides)
{
    if (sides == "two-sided-long-edge")
        return 2;
    if (sides == "two-sided-short-edge")
        return 3;
    return 1;
}

QByteArray sidesForDuplexCode(int code)
{
    switch (code) {
    case 1: return QByteArrayLiteral("one-sided");
    case 2: return QByteArrayLiteral("two-sided-long-edge");
    case 3: return QByteArrayLiteral("two-sided-short-edge");
    default: return {};
    }
}

// Draft and low share IPP value "3", so the two codes cannot be told apart once sent.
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

// A choice other than the three named ones, "Best" for instance, gives 0, which callers treat as
// not a quality level.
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

bool isGrayColorModel(QByteArrayView keyword)
{
    const QByteArray lower = keyword.toByteArray().toLower();
    // A substring match on the lowercased keyword, so "KGray" and "Mono" are grey while "CMYK" and
    // "RGB" are not.
    return lower.contains("gray") || lower.contains("grey") || lower.contains("mono")
        || lower.contains("black");
}

std::optional<QPair<int, int>> parseResolution(QByteArrayView text)
{
    // The suffix check is case-sensitive, so "600DPI" gives nullopt. For "1200x600dpi" the chop
    // leaves "1200x600", x is 4, and the result is 1200 by 600.
    QByteArray value = text.trimmed().toByteArray();
    if (!value.endsWith("dpi"))
        return std::nullopt;
    value.chop(3);
    const qsizetype x = value.indexOf('x');
    bool okX = false;
    bool okY = false;
    const int dpiX = value.left(x < 0 ? value.size() : x).toInt(&okX);
    // Without an "x" the vertical value copies the horizontal one, so okY is never needed; a zero
    // or negative value such as "0dpi" is refused below.
    const int dpiY = x < 0 ? dpiX : value.mid(x + 1).toInt(&okY);
    if (!okX || (x >= 0 && !okY) || dpiX <= 0 || dpiY <= 0)
        return std::nullopt;
    return QPair<int, int>(dpiX, dpiY);
}

} // namespace platform::cups
