// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "capabilities.h"

#include <QByteArrayView>

#include <optional>

// The numeric codes of the device-mode record that programs store for paper sizes, sources,
// duplex, colour and quality, and the CUPS and PPD names they stand for.
namespace platform::cups {

// Choices that have no standard code are numbered from here, in the order the printer lists them.
inline constexpr int kFirstPrivateCode = 256;

// The standard paper code for a size in points, or 0 when the size has none.
int standardPaperCode(QSizeF points);
// The standard source code for an InputSlot keyword ("Upper" 1, "Lower" 2, "Manual" 4...), or 0.
int standardBinCode(QByteArrayView keyword);

// Gives every choice its code: the standard one when it has one not taken by an earlier choice,
// otherwise the next number from kFirstPrivateCode. Same list, same codes.
void assignPaperCodes(QList<CodedChoice> &papers);
void assignBinCodes(QList<CodedChoice> &bins);

// Duplex: 1 off, 2 long edge, 3 short edge.
int duplexCodeForPpdChoice(QByteArrayView keyword);
int duplexCodeForSides(QByteArrayView sides);
QByteArray sidesForDuplexCode(int code); // empty for a code that is not 1 to 3

// Quality levels: -1 draft, -2 low, -3 medium, -4 high. The IPP print-quality value for one
// ("3" draft, "4" normal, "5" high); empty for anything else.
QByteArray printQualityForCode(int code);
// The level for a cupsPrintQuality choice ("Draft", "Normal", "High"), or 0.
int qualityCodeForPpdChoice(QByteArrayView keyword);

// Whether a ColorModel choice prints in shades of grey.
bool isGrayColorModel(QByteArrayView keyword);

// "600dpi" gives 600x600, "1200x600dpi" 1200x600; nullopt for anything else.
std::optional<QPair<int, int>> parseResolution(QByteArrayView text);

} // namespace platform::cups
