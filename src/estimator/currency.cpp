// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currency.h"

#include "numbertext.h"

#include <cmath>

namespace estimator {

std::optional<Currency> Currency::fromDouble(double value)
{
    // For example 1.23456 scales to 12345.6 and rounds to 12346; a NaN fails the range test below,
    // since every comparison with NaN is false.
    const double scaled = std::nearbyint(value * 10000.0); // default rounding mode: ties to even
    constexpr double kLimit = 9223372036854775808.0;       // 2^63
    // 2^63 itself is outside, as the largest int64 is 2^63 − 1, while −2^63 fits.
    if (!(scaled >= -kLimit && scaled < kLimit))
        return std::nullopt;
    return Currency(static_cast<std::int64_t>(scaled));
}

double Currency::toDouble() const
{
    // Counts below 2^53 in size convert to double exactly; larger ones are divided in long double
    // before the final conversion.
    constexpr std::int64_t kExactInDouble = std::int64_t(1) << 53;
    if (m_count > -kExactInDouble && m_count < kExactInDouble)
        return double(m_count) / 10000.0;
    return double(static_cast<long double>(m_count) / 10000.0L);
}

std::optional<Currency> Currency::plus(Currency other) const
{
    std::int64_t sum = 0;
    // The compiler builtin reports signed overflow instead of letting it happen.
    if (__builtin_add_overflow(m_count, other.m_count, &sum))
        return std::nullopt;
    return Currency(sum);
}

QString Currency::toText(QChar decimalPoint) const
{
    return numtext::countText(m_count, 4, decimalPoint);
}

} // namespace estimator
