// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixturerow.h"

#include <QtGlobal>
#include <QString>

#include <optional>

// What the ratio editor computes, apart from its window.
namespace mixyourown::ratio {

// The four sliders: water per bag, bags per yard, sand per yard, stone per yard.
enum Slider { Water, Bags, Sand, Stone, SliderCount };

inline constexpr int kMinimumSteps = 1;
inline constexpr int kMaximumSteps = 100;

struct SliderInfo
{
    const char *caption; // translated where shown
    double step;     // what one step is worth
    int bandFrom;    // the highlighted stretch of the track, in steps
    int bandTo;
    int startSteps;  // the editor opens on the mixture "1 - 2¾ - 4"
};

inline constexpr SliderInfo kSliders[SliderCount] = {
    {QT_TRANSLATE_NOOP("mixyourown::RatioEditorDialog", "Gal. Water (Per bag):"), 0.1, 40, 80, 60},
    {QT_TRANSLATE_NOOP("mixyourown::RatioEditorDialog", "94lb Cement (bags):"), 0.1, 10, 100, 50},
    {QT_TRANSLATE_NOOP("mixyourown::RatioEditorDialog", "Sand (cy):"), 0.01, 20, 100, 51},
    {QT_TRANSLATE_NOOP("mixyourown::RatioEditorDialog", "Aggregate (cy):"), 0.01, 30, 100, 74},
};

// The text shown beside slider `slider` standing at `steps`: water and bags in the general
// form, sand and stone always with two decimals.
QString sliderText(int slider, int steps,
                   const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

// Parts of sand (or stone) per part of cement by volume: 27 cubic feet to the yard and one
// cubic foot to the bag, rounded to 2 decimals (halves to even, on the double's exact value).
QString ratioPart(int partSteps, int bagSteps,
                  const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

// The slider position for a start value given as text: the nearest whole step (halves to
// even), limited to the slider's range; nullopt when the text is not a number.
std::optional<int> startSteps(int slider, QStringView text,
                              const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

// Whether the description refuses a typed character: control codes other than Backspace,
// Tab, line feed and carriage return, and the punctuation that would upset the file.
bool descriptionRejects(char16_t code);

// What the description keeps of text that arrives at once (a paste, a drop): control characters
// such as a copied line break are dropped, and `refused` holds the characters the description
// may not hold, each once, in the order met.
struct DescriptionInsert
{
    QString kept;
    QString refused;
};
DescriptionInsert filterDescriptionInsert(QStringView inserted);

// Refused characters as the alert names them: each as itself, a control code as the keys that
// type it ("Ctrl+B"), separated by spaces.
QString readableCharacters(QStringView characters);

// The row an Add or Apply makes from the editor's texts. Its numbers are the values of the
// shown texts, so 7 steps of 0.1 give exactly 0.7.
MixtureRow rowFromTexts(const QString &ratioLabel, const QString &waterText, const QString &bagsText,
                        const QString &sandText, const QString &stoneText, const QString &description,
                        const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

} // namespace mixyourown::ratio
