// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dimensionstext.h"

#include "lengthtext.h"
#include "sectioncalculation.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace estimator {
namespace {

QString eachPart(const QString &text, QChar pointFrom, const numtext::NumberLocale &nl,
                 QString (*convert)(const QString &, const numtext::NumberLocale &))
{
    if (nl.decimalPoint == u'.' || !text.contains(pointFrom))
        return text; // nothing to change: the usual case, kept cheap for large jobs
    QStringList parts = text.split(u'x');
    for (QString &part : parts)
        part = convert(part, nl);
    return parts.join(u'x');
}

QString translatedOr(TextLanguage language, const char *text)
{
    return language == TextLanguage::Translated ? QCoreApplication::translate(ShapeTextContext, text)
                                                : QString::fromUtf8(text);
}

// %1 to %9 of the pattern filled in one pass, so that an input holding "%2" stays as typed.
QString filled(const QString &pattern, const QStringList &values)
{
    QString text;
    text.reserve(pattern.size() + 32);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size()) {
            const int n = pattern[i + 1].digitValue();
            if (n >= 1 && n <= values.size()) {
                text += values.at(n - 1);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

QString inputWithUnit(const Shape &shape, int input, const QString &typed, int sizeOption, TextLanguage language,
                      const numtext::NumberLocale &nl, UnitSystem units)
{
    const InputUnit unit = shape.unit(input, sizeOption, units);
    const auto number = numtext::parse(typed, nl);
    if (unit == InputUnit::Steps) {
        const double steps = number ? std::trunc(*number) : 0;
        const QString count = numtext::fixed(steps, 0, language == TextLanguage::English ? numtext::NumberLocale::inFiles() : nl);
        //: The steps of stairs in a job list's Dimensions text
        return filled(steps == 1 ? translatedOr(language, QT_TRANSLATE_NOOP("estimator::Shapes", "%1 step"))
                                 : translatedOr(language, QT_TRANSLATE_NOOP("estimator::Shapes", "%1 steps")),
                      {count});
    }
    const QString text = language == TextLanguage::English ? lengthtext::toFileText(typed, nl) : typed;
    if (!number)
        return text; // feet and inches carry their marks; any other text stays as typed
    switch (unit) {
    case InputUnit::Metres:
        //: A length in metres in a job list's Dimensions text
        return filled(translatedOr(language, QT_TRANSLATE_NOOP("estimator::Shapes", "%1 m")), {text});
    case InputUnit::Centimetres:
        //: A length in centimetres in a job list's Dimensions text
        return filled(translatedOr(language, QT_TRANSLATE_NOOP("estimator::Shapes", "%1 cm")), {text});
    case InputUnit::Feet:
        return text + u'\'';
    default:
        return text + u'"';
    }
}

QString dimensionsText(const Shape &shape, const ShapeTexts &inputs)
{
    QString text;
    for (std::size_t i = 0; i < shape.inputs.size(); ++i) {
        if (i > 0)
            text += u'x';
        text += inputs[i];
    }
    return text;
}

QString dimensionsForFile(const QString &dimensions, const numtext::NumberLocale &nl)
{
    return eachPart(dimensions, nl.decimalPoint, nl, lengthtext::toFileText);
}

QString dimensionsFromFile(const QString &stored, const numtext::NumberLocale &nl)
{
    return eachPart(stored, u'.', nl, lengthtext::fromFileText);
}

QString readableDimensions(const Shape &shape, const ShapeTexts &inputs, int sizeOption, TextLanguage language,
                           const numtext::NumberLocale &nl, UnitSystem units)
{
    const int count = int(shape.inputs.size());
    if (!shape.dimensionsPattern) {
        if (units == UnitSystem::US)
            return dimensionsText(shape, inputs);
        // Without its units a metric "5x4x10" would read as feet and inches.
        QStringList values;
        for (int i = 0; i < count; ++i)
            values << inputWithUnit(shape, i, inputs[i], sizeOption, language, nl, units);
        return values.join(QStringLiteral(" x "));
    }
    const int inPattern = shape.lastInputPattern ? count - 1 : count;
    QStringList values;
    for (int i = 0; i < inPattern; ++i)
        values << inputWithUnit(shape, i, inputs[i], sizeOption, language, nl, units);
    QString text = filled(translatedOr(language, shape.dimensionsPattern), values);
    if (shape.lastInputPattern) {
        // Left out when it is nothing: stairs without a landing, a post hole without gravel.
        const QString &last = inputs[count - 1];
        if (!last.trimmed().isEmpty() && inputValue(shape, count - 1, last, sizeOption, nl, units) != 0.0)
            text += filled(translatedOr(language, shape.lastInputPattern),
                           {inputWithUnit(shape, count - 1, last, sizeOption, language, nl, units)});
    }
    return text;
}

QString rowDimensions(const JobSectionRow &row, TextLanguage language, const numtext::NumberLocale &nl)
{
    const UnitSystem units = row.units();
    const Shape *shape = row.shape();
    if (shape && (shape->rowInputs == RowInputs::OwnFields || units == UnitSystem::Metric))
        return readableDimensions(*shape, row.shapeInputs(), row.sizeOption(), language, nl, units);
    return language == TextLanguage::English ? dimensionsForFile(row.dimensions(), nl) : row.dimensions();
}

} // namespace estimator
