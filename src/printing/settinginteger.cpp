/*
 * Reads a settings text as a C-locale number, rounds it half to even and accepts it only within
 * the given range.
 */
#include "settinginteger.h"

#include <QLocale>

#include <cmath>

namespace printing {

std::optional<int> settingInteger(QStringView text, int minimum, int maximum)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding mode: half to even
    // Comparing as a double before the cast keeps the int conversion in range.
    if (rounded < minimum || rounded > maximum)
        return std::nullopt;
    return int(rounded);
}

} // namespace printing
