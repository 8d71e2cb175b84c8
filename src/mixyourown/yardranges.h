// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

namespace mixyourown {

// The yard ranges of the Options menu: the slider's maximum and its tick spacing.
struct YardRange
{
    const char16_t *caption;
    int maximum;
    int tickEvery;
};

inline constexpr std::array<YardRange, 9> kYardRanges = {{
    {u"1-10", 10, 1},
    {u"1-50", 50, 2},
    {u"1-100", 100, 1},
    {u"1-200", 200, 5},
    {u"1-300", 300, 10},
    {u"1-500", 500, 10},
    {u"1-1000", 1000, 10},
    {u"1-5000", 5000, 50},
    {u"1-10000", 10000, 100},
}};

inline constexpr int kRangeCount = int(kYardRanges.size());

// The stored range index: a number is rounded (halves to even) and one outside the ranges
// gives the first range; a text that is not a number keeps `previous`.
int rangeIndexFromText(QStringView text, int previous);

} // namespace mixyourown
