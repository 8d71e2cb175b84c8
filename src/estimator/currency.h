// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace estimator {

// A signed count of ten-thousandths: four exact decimal places, range about +-9.22e14.
class Currency
{
public:
    constexpr Currency() = default;
    static constexpr Currency fromCount(std::int64_t count) { return Currency(count); }

    // x 10000, rounded to the nearest count with ties to even; nullopt when out of range or not finite.
    static std::optional<Currency> fromDouble(double value);

    constexpr std::int64_t count() const { return m_count; }
    double toDouble() const;

    // Exact sum; nullopt on overflow.
    std::optional<Currency> plus(Currency other) const;

    // The "0.0000" form: optional "-", integer digits without grouping, the decimal point, four digits.
    QString toText(QChar decimalPoint) const;

    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t count) : m_count(count) {}
    std::int64_t m_count = 0;
};

} // namespace estimator
