// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rowworking.h"

#include "estimator/dimensionstext.h"
#include "estimator/sectioncalculation.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace printing {

using namespace estimator;

namespace {

constexpr int ThirdBag = 2;

// A yield as suppliers print it: at least two decimals, no trailing zeros beyond ("0.60",
// "0.675", "0.0141").
QString yieldText(double yield, const numtext::NumberLocale &nl)
{
    QString text = numtext::fixed(yield, 4, nl);
    const qsizetype point = text.indexOf(nl.decimalPoint);
    if (point < 0)
        return text;
    while (text.size() > point + 3 && text.endsWith(u'0'))
        text.chop(1);
    return text;
}

// The inputs as the row's Dimensions would name them: joined with " × " for the first shapes,
// the shape's own readable text for the others.
QString inputsText(const Shape &shape, const ShapeTexts &inputs, int sizeOption, const numtext::NumberLocale &nl,
                   UnitSystem units)
{
    if (shape.dimensionsPattern)
        return readableDimensions(shape, inputs, sizeOption, TextLanguage::Translated, nl, units);
    QStringList parts;
    for (int i = 0; i < int(shape.inputs.size()); ++i)
        parts << inputWithUnit(shape, i, inputs[i], sizeOption, TextLanguage::Translated, nl, units);
    return parts.join(QStringLiteral(" × "));
}

// How many sections the calculation counts: the exact text "0" stands for one.
double sectionCount(const QString &quantity, const numtext::NumberLocale &nl)
{
    return quantity == u"0" ? 1 : std::trunc(numtext::valueOrZero(quantity, nl));
}

} // namespace

int workingBag(const JobCosts &costs)
{
    return costs.bags.priced() && costs.bags.bag >= 0 && costs.bags.bag < 4 ? costs.bags.bag : ThirdBag;
}

QString rowWorking(const JobSectionRow &row, const JobUnits &units, int bag, const numtext::NumberLocale &nl)
{
    if (bag < 0 || bag >= 4)
        bag = ThirdBag;
    const Shape &shape = row.shownShape();
    const SectionInputs section{shape.code, row.sizeOption(), row.quantity(), row.shapeInputs(), row.waste()};

    Currency preliminary;
    Currency total;
    double bags = 0;
    double yield = 0;
    QString bagSize;
    QString volumeUnit;
    if (units.isMetric()) {
        const MetricSectionFigures figures = calculateMetricSection(section, units.metricBags, nl);
        preliminary = figures.preliminaryCubicMetres;
        total = figures.totalCubicMetres;
        bags = figures.bags[bag];
        yield = units.metricBags.yields[bag];
        bagSize = bagHeading(units, bag, nl);
        volumeUnit = QStringLiteral("m³");
    } else {
        const SectionFigures figures = calculateSection(section, nl);
        preliminary = figures.preliminaryCubicFeet;
        total = figures.totalCubicFeet;
        bags = figures.bags[bag];
        yield = kBagYields[bag];
        //: A premixed bag's weight in a report's working line
        bagSize = QCoreApplication::translate("printing", "%1 lb").arg(kBagPounds[bag]);
        volumeUnit = QStringLiteral("ft³");
    }

    QString inputs = inputsText(shape, section.inputs, section.sizeOption, nl, units.system);
    const double count = sectionCount(section.quantity, nl);
    if (count != 1)
        inputs += QStringLiteral(" × ") + numtext::general(count, nl);

    const QString totalText = total.toText(nl.decimalPoint);
    const double quotient = numtext::valueOrZero(totalText, nl) / yield;
    //: A report's working line: %1 the inputs, %2 the volume, %3 the waste percent, %4 the volume with
    //: waste, %5 the bag's yield, %6 the bags to one decimal, %7 the whole bags, %8 the bag's size,
    //: %9 the volume's unit (ft³ or m³)
    return QCoreApplication::translate("printing", "%1 = %2 %9; + %3% = %4 %9; %4 / %5 = %6 → %7 bags of %8")
        .arg(inputs, preliminary.toText(nl.decimalPoint),
             numtext::general(numtext::valueOrZero(section.waste, nl), nl), totalText, yieldText(yield, nl),
             numtext::fixed(std::isfinite(quotient) ? quotient : 0, 1, nl), numtext::fixed(bags, 0, nl), bagSize,
             volumeUnit);
}

} // namespace printing
