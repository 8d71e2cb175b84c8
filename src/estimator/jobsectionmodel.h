// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobsectionrow.h"
#include "jobtotals.h"
#include "jobunits.h"

#include <QAbstractTableModel>
#include <QList>

namespace estimator {

// The rows of the job section list. The totals, the job file, the estimate report and the
// command line all read the same rows; the view only shows them, as texts made here. The
// model keeps the sums of the rows' figures, exact counts, up to date with every change.
class JobSectionModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The row's tag, its shape code as the file holds it, and the cells' tags: the size option on
    // the Total Cubic Feet cell, the waste percent on the Total Cubic Yards cell.
    enum Role { ShapeTagRole = Qt::UserRole + 1, CellTagRole };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QList<JobSectionRow> &rows() const { return m_rows; }
    const JobSectionRow &row(int index) const { return m_rows.at(index); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const JobSums &sums() const { return m_sums; }

    // The job's units, which name the columns; the rows keep their own.
    const JobUnits &units() const { return m_units; }
    void setUnits(const JobUnits &units);

    void appendRow(const JobSectionRow &row);
    void appendRows(const QList<JobSectionRow> &rows);
    void insertRow(int index, const JobSectionRow &row);
    void removeRowAt(int index);
    // Rows at ascending, distinct positions: removed, or put back where they were.
    void removeRowsAt(const QList<int> &ascending);
    void insertRowsAt(const QList<int> &ascending, const QList<JobSectionRow> &rows);
    void moveRow(int from, int to);
    void truncate(int count); // keeps the first `count` rows
    void replaceRow(int index, const JobSectionRow &row);
    void setRows(QList<JobSectionRow> rows);
    void clear();

    // A cell's text as the list shows it: figures right-aligned in 18 characters (the volumes of
    // an edited quantity as the calculation writes them).
    static QString cellText(const JobSectionRow &row, int column,
                            const numtext::NumberLocale &nl = numtext::NumberLocale::current());
    // The heading of a job in `units`; empty for a column they do not show.
    static QString headerText(int column, const JobUnits &units = {});
    // The heading in English whatever the desktop's language, for files.
    static QString headerSourceText(int column, const JobUnits &units = {});
    static Qt::Alignment columnAlignment(int column);

private:
    QList<JobSectionRow> m_rows;
    JobSums m_sums;
    JobUnits m_units;
};

} // namespace estimator
