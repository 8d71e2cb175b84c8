// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobsectionmodel.h"

#include "shapeicons.h"

#include <QTextDocument>

namespace estimator {

int JobSectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int JobSectionModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : JobColumnCount;
}

namespace {

// The headings as the sources write them: files keep them, the list shows them translated.
constexpr std::array<const char *, JobColumnCount> kHeadings = {
    QT_TRANSLATE_NOOP("estimator::JobSectionModel", "Description"), QT_TRANSLATE_NOOP("estimator::JobSectionModel", "Quantity"),
    QT_TRANSLATE_NOOP("estimator::JobSectionModel", "Dimensions"), QT_TRANSLATE_NOOP("estimator::JobSectionModel", "Total Cubic Feet"),
    QT_TRANSLATE_NOOP("estimator::JobSectionModel", "Total Cubic Yards"), "#40 lbs", "#60 lbs", "#80 lbs", "#90 lbs",
};

} // namespace

QString JobSectionModel::headerText(int column)
{
    return column >= 0 && column < JobColumnCount ? tr(kHeadings[column]) : QString();
}

QString JobSectionModel::headerSourceText(int column)
{
    return column >= 0 && column < JobColumnCount ? QString::fromLatin1(kHeadings[column]) : QString();
}

Qt::Alignment JobSectionModel::columnAlignment(int column)
{
    return (column >= TotalCubicFeetColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant JobSectionModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const JobSectionRow &row = m_rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return row.cells[column];
    case Qt::ToolTipRole:
        // A tool tip that looks like markup is shown as markup: a description from a file is text.
        return Qt::mightBeRichText(row.cells[column]) ? Qt::convertFromPlainText(row.cells[column])
                                                      : row.cells[column];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columnAlignment(column));
    case Qt::DecorationRole:
        if (column == DescriptionColumn)
            return shapeIcon(row.iconKey);
        return {};
    case IconKeyRole:
        return row.iconKey;
    case ShapeTagRole:
        return row.shapeTag;
    case CellTagRole:
        if (column == TotalCubicFeetColumn)
            return row.sizeOptionTag;
        if (column == TotalCubicYardsColumn)
            return row.wasteTag;
        return QString();
    default:
        return {};
    }
}

QVariant JobSectionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return headerText(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columnAlignment(section));
    return {};
}

void JobSectionModel::appendRow(const JobSectionRow &row)
{
    appendRows({row});
}

void JobSectionModel::appendRows(const QList<JobSectionRow> &rows)
{
    if (rows.isEmpty())
        return;
    const auto nl = numtext::NumberLocale::current();
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    for (const JobSectionRow &row : rows) {
        m_amounts.append(rowAmounts(row, nl));
        m_sums.add(m_amounts.last());
    }
    endInsertRows();
}

void JobSectionModel::insertRow(int index, const JobSectionRow &row)
{
    if (index == m_rows.size()) {
        appendRow(row);
        return;
    }
    beginInsertRows({}, index, index);
    m_rows.insert(index, row);
    m_amounts.insert(index, rowAmounts(row));
    addAgainFromFirstRow();
    endInsertRows();
}

void JobSectionModel::removeRowAt(int index)
{
    beginRemoveRows({}, index, index);
    m_rows.removeAt(index);
    m_amounts.removeAt(index);
    addAgainFromFirstRow();
    endRemoveRows();
}

void JobSectionModel::moveRow(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_rows.size() || to >= m_rows.size())
        return;
    // Qt names the destination as the row before which the moved row lands.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_rows.move(from, to);
    m_amounts.move(from, to);
    addAgainFromFirstRow();
    endMoveRows();
}

void JobSectionModel::truncate(int count)
{
    if (count >= m_rows.size())
        return;
    if (count <= 0) {
        clear();
        return;
    }
    beginRemoveRows({}, count, int(m_rows.size()) - 1);
    m_rows.resize(count);
    m_amounts.resize(count);
    addAgainFromFirstRow();
    endRemoveRows();
}

void JobSectionModel::replaceRow(int index, const JobSectionRow &row)
{
    m_rows[index] = row;
    m_amounts[index] = rowAmounts(row);
    addAgainFromFirstRow();
    Q_EMIT dataChanged(this->index(index, 0), this->index(index, JobColumnCount - 1));
}

void JobSectionModel::setRows(QList<JobSectionRow> rows)
{
    const auto nl = numtext::NumberLocale::current();
    beginResetModel();
    m_rows = std::move(rows);
    m_amounts.clear();
    m_amounts.reserve(m_rows.size());
    for (const JobSectionRow &row : std::as_const(m_rows))
        m_amounts.append(rowAmounts(row, nl));
    addAgainFromFirstRow();
    endResetModel();
}

void JobSectionModel::clear()
{
    setRows({});
}

void JobSectionModel::addAgainFromFirstRow()
{
    m_sums = {};
    for (const RowAmounts &amounts : std::as_const(m_amounts))
        m_sums.add(amounts);
}

} // namespace estimator
