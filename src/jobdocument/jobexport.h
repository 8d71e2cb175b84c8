// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobcosts.h"
#include "estimator/jobsectionrow.h"
#include "estimator/jobtotals.h"
#include "estimator/numbertext.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The job as other programs read it: a CSV file for spreadsheets, and tab-separated text for
// the clipboard.
namespace jobdocument {

// One heading line (the job list's column headings), one record per row, then the summary rows
// of the estimate report: "Quantity", "Estimated Weights", "Estimated cost per bag" and "Total
// Cost". UTF-8, CR LF, fields quoted only where they hold a comma, a double quote or a line
// break. Figures are plain decimals with '.', as many decimals as the list shows them and no
// padding, grouping or currency sign, so a spreadsheet reads them as numbers; the dimensions
// use '.' too, so the file is the same under any locale. A cell that is not a number (only a
// damaged job file makes one) is written as its text. `nl` is how the cells and inputs are
// written (the user's regional settings). The job's units (in `inputs`) name the columns; a
// metric job has no Total Cubic Yards column, its volume is in cubic metres and its weights in kg.
QByteArray jobAsCsv(const QList<estimator::JobSectionRow> &rows, const estimator::JobTotals &totals,
                    const estimator::JobTotalsInputs &inputs,
                    const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

// The headings, then the rows, each cell as the list shows it without its padding, cells
// separated by tabs and lines by line feeds: a paste into a spreadsheet lands in cells. Text
// that a spreadsheet would run as a formula gets a leading apostrophe, as in the CSV file. The
// columns are those of a job in `units`.
QString rowsAsTabSeparated(const QList<estimator::JobSectionRow> &rows, const estimator::JobUnits &units = {},
                           const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

class JobDocument;

// The four cost records of `--costs` as CSV lines: plain amounts with '.', a text field guarded
// as the rows' are, and "-" for each field of an option without a cost.
QByteArray costsAsCsv(const estimator::JobCosts &costs, const estimator::JobUnits &units);

// The whole job as CSV: jobAsCsv() of its rows, totals and inputs, then its costs.
QByteArray jobAsCsv(const JobDocument &job,
                    const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

// Why an export of the job may not go to `target`: it is the job's own file, which it would
// replace. Empty when it may.
QString exportOverJobRefusal(const QString &target, const QString &jobFile);

// Writes the job as CSV to `path`, replacing the file in one step; the error text names the
// file and the reason, and is empty when the export worked. Never over the job's own file.
QString exportCsv(const JobDocument &job, const QString &path);

} // namespace jobdocument
