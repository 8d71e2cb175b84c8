// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobsectionrow.h"
#include "numbertext.h"
#include "sectioncalculation.h"

#include <QString>

#include <optional>

// The row edits of the job list that need no window: building a row from the entry panel,
// changing a row's quantity, and reading a row back into the panel's inputs.
namespace estimator {

// The entry panel as a row is made from it.
struct PanelSection
{
    QString description;
    int shape = FootSlab;
    int sizeOption = InchesOrEightInchBlock;
    QString quantity;
    QString length;
    QString width;
    QString height;
    QString waste;
    SectionFigures figures;
};

// "10x10x4" for a slab, "40x8" for the other shapes.
QString dimensionsText(int shape, const QString &length, const QString &width, const QString &height);
// The dimensions with each number as files hold it ('.' under any regional settings: "10,5x8x4"
// gives "10.5x8x4"), and back with the user's separator; parts that are no number stay.
QString dimensionsForFile(const QString &dimensions, const numtext::NumberLocale &nl = numtext::NumberLocale::current());
QString dimensionsFromFile(const QString &stored, const numtext::NumberLocale &nl = numtext::NumberLocale::current());

JobSectionRow rowFromPanel(const PanelSection &panel, const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The row with a new quantity and its figures recomputed; nullopt when the answer is not a number
// or the row cannot be recomputed (the caller beeps and keeps the row), the row unchanged when the
// answer is not above zero.
enum class QuantityEdit { Changed, Ignored, Failed };
QuantityEdit editQuantity(JobSectionRow &row, const QString &answer,
                          const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The panel inputs a row was made from; `row.wasteTag` becomes "5" when it was empty.
PanelSection panelFromRow(JobSectionRow &row);

} // namespace estimator
