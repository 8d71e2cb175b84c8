// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settinginteger.h"

#include <QLocale>

#include <cmath>

namespace platform {

std::optional<qint64> settingInteger(QStringView text, qint64 minimum, qint64 maximum)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding mode: half to even
    if (rounded < double(minimum) || rounded > double(maximum))
        return std::nullopt;
    return qint64(rounded);
}

} // namespace platform
