// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manyjobrows.h"

using namespace estimator;

QList<JobSectionRow> manyJobRows(int count, const numtext::NumberLocale &nl)
{
    QList<JobSectionRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double feet = 35.0 + i * 0.0137;
        JobSectionRow row;
        row.shapeTag = QString::number(1 + i % 3);
        row.iconKey = iconKeyForShape(row.shapeTag);
        row.cells[DescriptionColumn] = QStringLiteral("Section %1, north side").arg(i);
        row.cells[QuantityColumn] = QString::number(1 + i % 7);
        row.cells[DimensionsColumn] = QStringLiteral("10x12x4");
        row.cells[TotalCubicFeetColumn] = numtext::rightAligned18(numtext::fixed(feet, 4, nl));
        row.cells[TotalCubicYardsColumn] = numtext::rightAligned18(numtext::fixed(feet / 27, 4, nl));
        for (int bag = 0; bag < 4; ++bag)
            row.cells[Bags40Column + bag] = numtext::rightAligned18(numtext::fixed(feet / (0.3 + bag * 0.15), 1, nl));
        row.sizeOptionTag = QString::number(i % 2);
        row.wasteTag = QStringLiteral("5");
        rows.append(row);
    }
    return rows;
}
