// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

namespace estimator {

// The nine columns of the job section list, in order.
enum JobColumn : int {
    DescriptionColumn, QuantityColumn, DimensionsColumn, TotalCubicFeetColumn, TotalCubicYardsColumn,
    Bags40Column, Bags60Column, Bags80Column, Bags90Column, JobColumnCount
};

// The job list's column widths in pixels at its default size; printed reports made without a
// window (the command line) lay out their columns from these.
inline constexpr std::array<int, JobColumnCount> DefaultJobColumnWidths = {190, 65, 100, 115, 120, 85, 85, 85, 85};
inline constexpr double DefaultPixelsPerInch = 96;

// One section of the job as the list shows it: every value is text, as typed or as formatted.
struct JobSectionRow
{
    std::array<QString, JobColumnCount> cells; // the row's text is the Description cell
    QString shapeTag;      // row tag: "1", "2" or "3" (ShapeCode) as added or read
    QString iconKey;       // "footslab", "blockfill" or "columnpillar"
    QString sizeOptionTag; // tag of the Total Cubic Feet cell: "0" or "1"
    QString wasteTag;      // tag of the Total Cubic Yards cell: the waste percent, trimmed

    const QString &description() const { return cells[DescriptionColumn]; }

    friend bool operator==(const JobSectionRow &, const JobSectionRow &) = default;
};

// The row icon for a shape tag; anything but "2" and "3" is a slab.
QString iconKeyForShape(const QString &shapeTag);

} // namespace estimator
