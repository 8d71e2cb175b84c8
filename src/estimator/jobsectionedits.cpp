// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobsectionedits.h"

#include <cmath>

namespace estimator {

QString dimensionsText(int shape, const QString &length, const QString &width, const QString &height)
{
    if (shape == FootSlab)
        return length + u'x' + width + u'x' + height;
    return length + u'x' + height;
}

QString dimensionsForFile(const QString &dimensions, const numtext::NumberLocale &nl)
{
    return numtext::toFileText(dimensions, QStringLiteral("x"), nl);
}

QString dimensionsFromFile(const QString &stored, const numtext::NumberLocale &nl)
{
    return numtext::fromFileText(stored, QStringLiteral("x"), nl);
}

JobSectionRow rowFromPanel(const PanelSection &panel, const numtext::NumberLocale &nl)
{
    auto formatted = [&nl](const QString &figure, int decimals) {
        return numtext::rightAligned18(numtext::fixed(numtext::valueOrZero(figure, nl), decimals, nl));
    };
    JobSectionRow row;
    row.cells[DescriptionColumn] = panel.description;
    row.cells[QuantityColumn] = panel.quantity;
    row.cells[DimensionsColumn] = dimensionsText(panel.shape, panel.length, panel.width, panel.height);
    row.cells[TotalCubicFeetColumn] = formatted(panel.figures[TotalCubicFeet], 4);
    row.cells[TotalCubicYardsColumn] = formatted(panel.figures[TotalCubicYards], 4);
    for (int i = 0; i < 4; ++i)
        row.cells[Bags40Column + i] = formatted(panel.figures[Bags40 + i], 1);
    row.shapeTag = QString::number(panel.shape);
    row.iconKey = iconKeyForShape(row.shapeTag);
    row.sizeOptionTag = QString::number(panel.sizeOption);
    row.wasteTag = panel.waste.trimmed();
    return row;
}

QuantityEdit editQuantity(JobSectionRow &row, const QString &answer, const numtext::NumberLocale &nl)
{
    const auto number = numtext::parse(answer, nl);
    if (!number)
        return QuantityEdit::Failed;
    const QString quantity = numtext::fixed(std::trunc(*number), 0, nl).trimmed();
    if (quantity.isEmpty() || std::trunc(*number) <= 0)
        return QuantityEdit::Ignored;

    bool shapeOk = false;
    bool optionOk = false;
    const int shape = row.shapeTag.trimmed().toInt(&shapeOk);
    const int option = row.sizeOptionTag.trimmed().toInt(&optionOk);
    const QStringList parts = row.cells[DimensionsColumn].split(u'x');
    const bool twoDimensions = row.shapeTag == u"2" || row.shapeTag == u"3";
    if (!shapeOk || !optionOk || parts.size() < (twoDimensions ? 2 : 3))
        return QuantityEdit::Failed;

    SectionInputs inputs{shape, option, quantity, parts.at(0), QStringLiteral("0"), parts.at(1),
                         row.wasteTag.trimmed()};
    if (!twoDimensions) {
        inputs.width = parts.at(1);
        inputs.height = parts.at(2);
    }
    const SectionFigures figures = calculateSection(inputs, nl);
    row.cells[QuantityColumn] = quantity;
    // Unlike a newly added row, the volumes are stored as the calculation writes them, unpadded.
    row.cells[TotalCubicFeetColumn] = figures[TotalCubicFeet];
    row.cells[TotalCubicYardsColumn] = figures[TotalCubicYards];
    for (int i = 0; i < 4; ++i)
        row.cells[Bags40Column + i] = figures[Bags40 + i];
    return QuantityEdit::Changed;
}

PanelSection panelFromRow(JobSectionRow &row)
{
    PanelSection panel;
    panel.description = row.description();
    panel.quantity = row.cells[QuantityColumn];
    const QStringList parts = row.cells[DimensionsColumn].split(u'x');
    auto part = [&parts](int i) { return i < parts.size() ? parts.at(i) : QString(); };
    if (row.shapeTag == u"2" || row.shapeTag == u"3") {
        panel.shape = row.shapeTag == u"2" ? BlockFill : ColumnPillar;
        panel.length = part(0);
        panel.width = QStringLiteral("0");
        panel.height = part(1);
    } else {
        panel.shape = FootSlab;
        panel.length = part(0);
        panel.width = part(1);
        panel.height = part(2);
    }
    panel.sizeOption = row.sizeOptionTag == u"0" ? InchesOrEightInchBlock : FeetOrTwelveInchBlock;
    if (row.wasteTag.isEmpty())
        row.wasteTag = QStringLiteral("5");
    panel.waste = row.wasteTag.trimmed();
    return panel;
}

} // namespace estimator
