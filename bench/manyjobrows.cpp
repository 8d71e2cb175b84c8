// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manyjobrows.h"

using namespace estimator;

QList<JobSectionRow> manyJobRows(int count)
{
    QList<JobSectionRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Volumes rise by 0.0137 cubic feet a row from 35, so row 0 has 35 and row 1000 has 48.7,
        // and no two rows print alike.
        const double feet = 35.0 + i * 0.0137;
        JobSectionRow row;
        // The shapes cycle through the first three entries of the table, one row each in turn.
        row.setShape(shapes()[std::size_t(i % 3)]);
        row.setTexts(QStringLiteral("Section %1, north side").arg(i), QString::number(1 + i % 7), u"10x12x4", u"5");
        row.setFigure(CubicFeetFigure, numtext::significantDigits(feet));
        row.setFigure(CubicYardsFigure, numtext::significantDigits(feet / 27));
        // Each of the four bag figures divides the volume by 0.3, 0.45, 0.6 and 0.75 in turn.
        for (int bag = 0; bag < 4; ++bag)
            row.setFigure(FirstBagFigure + bag, numtext::significantDigits(feet / (0.3 + bag * 0.15)));
        // Rows alternate between size options 0 and 1.
        row.setSizeOption(i % 2);
        rows.append(row);
    }
    return rows;
}
