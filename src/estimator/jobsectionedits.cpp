// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobsectionedits.h"

#include <algorithm>
#include <cmath>

namespace estimator {
namespace {

// A figure the panel shows, as its cell keeps it: the text read back and rounded as the cell's
// pattern rounds (15 significant digits, then the cell's decimals).
void setFigureFromText(JobSectionRow &row, int index, const QString &text, const numtext::NumberLocale &nl)
{
    // When the text does not read as a number, the figure keeps what it held before.
    if (const auto number = numtext::parseDigits(text, nl))
        row.setFigure(index, *number);
}

} // namespace

// A known shape is stored whole. An unknown code is kept as its decimal text, and such a row gets
// no dimensions text. Each figure goes through its cell text and back, so the row holds what the
// panel showed. A metric row stores its cubic metres in the `CubicFeetFigure` slot and has no
// cubic-yards figure.
JobSectionRow rowFromPanel(const PanelSection &panel, const numtext::NumberLocale &nl)
{
    const SectionInputs &in = panel.section;
    JobSectionRow row;
    const Shape *shape = shapeByCode(in.shape);
    if (shape)
        row.setShape(*shape);
    else
        row.setShapeCode(QString::number(in.shape));
    row.setTexts(panel.description, in.quantity, shape ? dimensionsText(*shape, in.inputs) : QString(),
                 in.waste.trimmed());
    // Only shapes whose inputs live in their own fields keep the raw inputs besides the dimensions
    // text.
    if (shape && shape->rowInputs == RowInputs::OwnFields)
        row.setInputFields(in.inputs);
    row.setSizeOption(in.sizeOption);
    row.setUnits(panel.units);
    if (panel.units == UnitSystem::Metric) {
        const MetricSectionFigureTexts texts = figureTexts(panel.metricFigures, nl);
        setFigureFromText(row, CubicFeetFigure, texts[TotalCubicMetres], nl);
        for (int i = 0; i < 4; ++i)
            setFigureFromText(row, FirstBagFigure + i, texts[FirstMetricBags + i], nl);
        return row;
    }
    const SectionFigureTexts texts = figureTexts(panel.figures, nl);
    setFigureFromText(row, CubicFeetFigure, texts[TotalCubicFeet], nl);
    setFigureFromText(row, CubicYardsFigure, texts[TotalCubicYards], nl);
    for (int i = 0; i < 4; ++i)
        setFigureFromText(row, FirstBagFigure + i, texts[Bags40 + i], nl);
    return row;
}

// Every check that can fail runs before the row is touched, so `Failed` and `Ignored` leave it as
// it was.
QuantityEdit editQuantity(JobSectionRow &row, const QString &answer, const numtext::NumberLocale &nl,
                          const MetricBagSizes &metricBags)
{
    const auto number = numtext::parse(answer, nl);
    if (!number)
        return QuantityEdit::Failed;
    // The number is truncated toward zero: "3.7" becomes 3, and "-2.5" becomes -2, which is then
    // ignored.
    const QString quantity = numtext::fixed(std::trunc(*number), 0, nl).trimmed();
    if (quantity.isEmpty() || std::trunc(*number) <= 0)
        return QuantityEdit::Ignored;

    // A code no shape has gives zero figures, as the calculation does for it, if it is a number.
    bool codeIsNumber = false;
    // A row without a known shape must hold an integer code text; otherwise it cannot be
    // recomputed.
    const int code = row.shape() ? row.shape()->code : row.shapeCode().trimmed().toInt(&codeIsNumber);
    if (!row.shape() && !codeIsNumber)
        return QuantityEdit::Failed;
    const Shape &shape = row.shownShape();
    // A row without its own input fields needs at least as many stored inputs as its shape takes.
    if (!row.hasInputFields() && row.inputs().size() < qsizetype(shape.inputs.size()))
        return QuantityEdit::Failed;

    const SectionInputs inputs{code, row.sizeOption(), quantity, row.shapeInputs(), row.waste().trimmed()};
    row.setQuantity(quantity);
    // Unlike a newly added row, the volumes are stored as the calculation writes them, unpadded.
    row.setVolumesUnpadded(true);
    std::array<QString, 4> bags;
    // The volumes are stored from the calculation's exact counts rather than from text, while the
    // four bag figures still go through their texts.
    if (row.units() == UnitSystem::Metric) {
        const MetricSectionFigures figures = calculateMetricSection(inputs, metricBags, nl);
        row.setFigure(CubicFeetFigure, RowFigure::number(figures.totalCubicMetres.count()));
        const MetricSectionFigureTexts texts = figureTexts(figures, nl);
        std::copy(texts.begin() + FirstMetricBags, texts.end(), bags.begin());
    } else {
        const SectionFigures figures = calculateSection(inputs, nl);
        row.setFigure(CubicFeetFigure, RowFigure::number(figures.totalCubicFeet.count()));
        row.setFigure(CubicYardsFigure, RowFigure::number(figures.totalCubicYards.count()));
        const SectionFigureTexts texts = figureTexts(figures, nl);
        std::copy(texts.begin() + Bags40, texts.end(), bags.begin());
    }
    for (int i = 0; i < 4; ++i)
        setFigureFromText(row, FirstBagFigure + i, bags[i], nl);
    return QuantityEdit::Changed;
}

// The shape code comes from `shownShape`, so a row with an unknown code is read back as that
// shape's code. Only as many inputs as the shape takes are copied. The row is changed only when
// its waste is empty; waste made only of spaces is not replaced and reads back empty once trimmed.
PanelSection panelFromRow(JobSectionRow &row)
{
    const Shape &shape = row.shownShape();
    PanelSection panel;
    panel.units = row.units();
    panel.description = row.description();
    panel.section.shape = shape.code;
    panel.section.sizeOption = row.sizeOption();
    panel.section.quantity = row.quantity();
    const ShapeTexts inputs = row.shapeInputs();
    for (std::size_t i = 0; i < shape.inputs.size(); ++i)
        panel.section.inputs[i] = inputs[i];
    if (row.waste().isEmpty())
        row.setWaste(u"5");
    panel.section.waste = row.waste().trimmed();
    return panel;
}

} // namespace estimator
