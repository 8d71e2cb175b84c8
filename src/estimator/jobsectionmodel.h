// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobsectionrow.h"
#include "jobtotals.h"

#include <QAbstractTableModel>
#include <QList>

namespace estimator {

// The rows of the job section list. The totals, the job file, the estimate report and
// the command line all read the same rows; the view only shows them. The model keeps what
// each row adds to the totals, and their sums, so that a change costs no pass over the
// row texts: an appended row adds to the sums, any other change adds the kept amounts again
// from the first row, which gives the same doubles as a full recompute.
class JobSectionModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role { IconKeyRole = Qt::UserRole + 1, ShapeTagRole, CellTagRole };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QList<JobSectionRow> &rows() const { return m_rows; }
    const JobSectionRow &row(int index) const { return m_rows.at(index); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const JobSums &sums() const { return m_sums; }

    void appendRow(const JobSectionRow &row);
    void appendRows(const QList<JobSectionRow> &rows);
    void insertRow(int index, const JobSectionRow &row);
    void removeRowAt(int index);
    void moveRow(int from, int to);
    void truncate(int count); // keeps the first `count` rows
    void replaceRow(int index, const JobSectionRow &row);
    void setRows(QList<JobSectionRow> rows);
    void clear();

    static QString headerText(int column);
    // The heading in English whatever the desktop's language, for files.
    static QString headerSourceText(int column);
    static Qt::Alignment columnAlignment(int column);

private:
    void addAgainFromFirstRow();

    QList<JobSectionRow> m_rows;
    QList<RowAmounts> m_amounts; // one per row
    JobSums m_sums;
};

} // namespace estimator
