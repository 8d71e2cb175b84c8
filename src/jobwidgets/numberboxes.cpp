// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberboxes.h"

#include "estimator/lengthtext.h"
#include "estimator/numbertext.h"
#include "platformwidgets/notanumbermark.h"

#include <QCoreApplication>

namespace jobwidgets {

using namespace estimator;

namespace {

QString example()
{
    return numtext::fixed(2.5, 1, numtext::NumberLocale::current());
}

} // namespace

void markUnlessNumber(QLineEdit *box)
{
    platform::markTextThatIsNoNumber(
        box, [](const QString &text) { return numtext::parse(text, numtext::NumberLocale::current()).has_value(); },
        [] {
            //: The tool tip of a box holding text that is no number: %1 is 2.5 as this desktop writes it
            return QCoreApplication::translate("jobwidgets", "Use %1").arg(example());
        });
}

void markUnlessLength(QLineEdit *box, std::function<bool()> takesFeetAndInches)
{
    platform::markTextThatIsNoNumber(
        box,
        [takesFeetAndInches](const QString &text) {
            const auto nl = numtext::NumberLocale::current();
            if (!takesFeetAndInches())
                return numtext::parse(text, nl).has_value();
            return lengthtext::parse(text, lengthtext::LengthUnit::Feet, nl).has_value();
        },
        [takesFeetAndInches] {
            if (!takesFeetAndInches())
                return QCoreApplication::translate("jobwidgets", "Use %1").arg(example());
            //: The tool tip of a length box holding text that is no length: %1 is 2.5 as this desktop writes it
            return QCoreApplication::translate("jobwidgets", "Use %1 or 10' 6\"").arg(example());
        });
}

} // namespace jobwidgets
