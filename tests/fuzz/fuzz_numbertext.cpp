// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/numbertext.h"
#include "estimator/sectioncalculation.h"

#include <cstddef>
#include <cstdint>

// Any text typed into a box: parsing and the section calculation end, and every number
// read is written in a form that reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace estimator;
    static const auto nl = numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto value = numtext::parse(text, nl)) {
        const QString general = numtext::general(*value, nl);
        const auto back = numtext::parse(general, nl);
        if (!back || numtext::general(*back, nl) != general)
            __builtin_trap();
        (void)numtext::fixed(*value, 4, nl);
        (void)numtext::currency(*value, nl);
        (void)numtext::poundsWeight(*value, nl);
    }
    for (int shape = 1; shape <= 3; ++shape)
        (void)figureTexts(calculateSection(sectionFromBoxes(shape, 1, text, text, text, text, text), nl), nl);
    return 0;
}
