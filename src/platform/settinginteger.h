// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace platform {

// A settings text as a whole number in [minimum, maximum]: surrounding spaces are ignored, a
// fraction rounds half to even ("2.5" gives 2), as the settings' original readers did; nullopt
// for a text that is not a number or a value outside the range.
std::optional<qint64> settingInteger(QStringView text, qint64 minimum, qint64 maximum);

inline std::optional<int> settingInt16(QStringView text)
{
    const auto value = settingInteger(text, -32768, 32767);
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

inline std::optional<int> settingInt32(QStringView text)
{
    const auto value = settingInteger(text, -2147483647LL - 1, 2147483647);
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

} // namespace platform
