// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratioeditorlogic.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace mixyourown::ratio {

namespace numtext = estimator::numtext;

QString sliderText(int slider, int steps, const numtext::NumberLocale &nl)
{
    // A slider index outside the enum gives an empty text.
    if (slider < 0 || slider >= SliderCount)
        return {};
    // For example, sand at 51 steps is 0.51, shown with two decimals; bags at 50 steps is 5, shown
    // in the general form.
    const double value = steps * kSliders[slider].step;
    if (slider == Sand || slider == Stone)
        return numtext::fixed(value, 2, nl);
    return numtext::general(value, nl);
}

QString ratioPart(int partSteps, int bagSteps, const numtext::NumberLocale &nl)
{
    // Yards of sand or stone are turned into cubic feet (×27) and divided by bags, one cubic foot
    // each. Zero bag steps give an infinite or undefined quotient, which is shown as 0.
    const double quotient = (partSteps * 0.01 * 27) / (bagSteps * 0.1);
    if (!std::isfinite(quotient))
        return numtext::general(0, nl);
    // to_chars rounds the exact binary value, ties to even: 6.0749999... stays 6.07.
    std::array<char, 400> buffer{};
    // Rounds to two decimals in text and parses the result back, so the general form shows the
    // rounded value: 3.996 becomes "4.00", then 4, then "4". The 400-character buffer holds any
    // double written in fixed notation.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), quotient,
                                         std::chars_format::fixed, 2);
    if (ec != std::errc())
        return numtext::general(quotient, nl);
    double rounded = 0;
    std::from_chars(buffer.data(), end, rounded);
    return numtext::general(rounded, nl);
}

std::optional<int> startSteps(int slider, QStringView text, const numtext::NumberLocale &nl)
{
    if (slider < 0 || slider >= SliderCount)
        return std::nullopt;
    const std::optional<double> value = numtext::parse(text, nl);
    if (!value)
        return std::nullopt;
    // The inverse of the slider steps: ten steps per unit for water and bags, a hundred for sand
    // and stone.
    const double perUnit = slider == Sand || slider == Stone ? 100.0 : 10.0;
    // nearbyint in the default rounding mode rounds halves to even: bags "0.25" gives 2.5, which
    // becomes 2. An infinite value clamps to 100, while NaN is refused below.
    const double steps = std::nearbyint(*value * perUnit);
    if (std::isnan(steps))
        return std::nullopt;
    return int(std::clamp(steps, double(kMinimumSteps), double(kMaximumSteps)));
}

bool descriptionRejects(char16_t code)
{
    // Codes below 32 are refused except Backspace, Tab, line feed and carriage return. Codes 127
    // and above are always allowed. Of the printable ASCII characters, only letters, digits, space
    // and underscore pass.
    if (code < 32)
        return !(code == 8 || code == 9 || code == 10 || code == 13);
    if (code >= 127)
        return false;
    const QChar c(code);
    if (c.isLetterOrNumber() || c == u' ' || c == u'_')
        return false;
    return true; // ! " # $ % & ' ( ) * + , - . / : ; < = > ? @ [ \ ] ^ ` { | } ~
}

DescriptionInsert filterDescriptionInsert(QStringView inserted)
{
    DescriptionInsert result;
    for (const QChar c : inserted) {
        // Control characters are dropped before the refusal test, so codes below 32 never reach
        // refused and a copied line break is dropped without a message.
        if (c.category() == QChar::Other_Control)
            continue;
        if (descriptionRejects(c.unicode())) {
            // Each refused character is listed once, in the order it is first met.
            if (!result.refused.contains(c))
                result.refused += c;
            continue;
        }
        result.kept += c;
    }
    return result;
}

QString readableCharacters(QStringView characters)
{
    QStringList shown;
    for (const QChar c : characters) {
        if (c.unicode() < 32)
            shown << u"Ctrl+" + QChar(u'@' + c.unicode());
        else
            shown << QString(c);
    }
    return shown.join(u' ');
}

MixtureRow rowFromTexts(const QString &ratioLabel, const QString &waterText, const QString &bagsText,
                        const QString &sandText, const QString &stoneText, const QString &description,
                        const numtext::NumberLocale &nl)
{
    MixtureRow row;
    row.ratioLabel = ratioLabel;
    // Text that is not a number gives 0.
    row.waterPerBag = numtext::valueOrZero(waterText, nl);
    row.bagsPerYard = numtext::valueOrZero(bagsText, nl);
    row.sandPerYard = numtext::valueOrZero(sandText, nl);
    row.stonePerYard = numtext::valueOrZero(stoneText, nl);
    row.bagsText = bagsText;
    row.sandText = sandText;
    row.stoneText = stoneText;
    // Total water per yard is bags per yard times gallons per bag: 5 bags at 6 gallons gives 30.
    row.waterText = numtext::general(row.bagsPerYard * row.waterPerBag, nl);
    row.strength = description.trimmed();
    return row;
}

} // namespace mixyourown::ratio
