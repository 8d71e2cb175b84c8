#pragma once

#include <QStringView>

#include <optional>

namespace printing {

// A settings text as a whole number in [minimum, maximum]: surrounding spaces are ignored, a
// fraction rounds half to even ("2.5" gives 2); nullopt for a text that is not a number or a
// value outside the range.
std::optional<int> settingInteger(QStringView text, int minimum, int maximum);

inline std::optional<int> settingInt16(QStringView text)
{
    return settingInteger(text, -32768, 32767);
}

inline std::optional<int> settingInt32(QStringView text)
{
    return settingInteger(text, -2147483647 - 1, 2147483647);
}

} // namespace printing
