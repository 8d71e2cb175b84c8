// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dimensionstext.h"
#include "jobsectionrow.h"
#include "numbertext.h"
#include "sectioncalculation.h"

#include <QString>

// The row edits of the job list that need no window: building a row from the entry panel,
// changing a row's quantity, and reading a row back into the panel's inputs.
namespace estimator {

// The entry panel as a row is made from it: `figures` in a US job, `metricFigures` in a metric one.
struct PanelSection
{
    QString description;
    SectionInputs section;
    SectionFigures figures;
    UnitSystem units = UnitSystem::US;
    MetricSectionFigures metricFigures;
};

// The row Add makes: the texts as typed, the figures as their cells show them.
JobSectionRow rowFromPanel(const PanelSection &panel, const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The row with a new quantity and its figures recomputed; Failed when the answer is not a number
// or the row cannot be recomputed (the caller beeps and keeps the row), the row unchanged when the
// answer is not above zero.
enum class QuantityEdit { Changed, Ignored, Failed };
// A metric row counts its bags with `metricBags`.
QuantityEdit editQuantity(JobSectionRow &row, const QString &answer,
                          const numtext::NumberLocale &nl = numtext::NumberLocale::current(),
                          const MetricBagSizes &metricBags = {});

// The panel inputs a row was made from, in the row's units (a row of a code no shape has loads as the first shape;
// inputs a shape lacks read as empty). A row without a waste percent is given 5.
PanelSection panelFromRow(JobSectionRow &row);

} // namespace estimator
