#pragma once

#include "jobsectionrow.h"

#include <QAbstractTableModel>
#include <QList>

namespace estimator {

// The rows of the job section list. The totals, the job file, the estimate report and
// the command line all read the same rows; the view only shows them.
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

    void appendRow(const JobSectionRow &row);
    void appendRows(const QList<JobSectionRow> &rows);
    void insertRow(int index, const JobSectionRow &row);
    void removeRowAt(int index);
    void replaceRow(int index, const JobSectionRow &row);
    void setRows(QList<JobSectionRow> rows);
    void clear();

    static QString headerText(int column);
    static Qt::Alignment columnAlignment(int column);

private:
    QList<JobSectionRow> m_rows;
};

} // namespace estimator
