#include "jobsectionmodel.h"

#include "shapeicons.h"

namespace estimator {

int JobSectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int JobSectionModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : JobColumnCount;
}

QString JobSectionModel::headerText(int column)
{
    static const std::array<QString, JobColumnCount> headers = {
        QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Dimensions"),
        QStringLiteral("Total Cubic Feet"), QStringLiteral("Total Cubic Yards"), QStringLiteral("#40 lbs"),
        QStringLiteral("#60 lbs"), QStringLiteral("#80 lbs"), QStringLiteral("#90 lbs"),
    };
    return column >= 0 && column < JobColumnCount ? headers[column] : QString();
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
    case Qt::ToolTipRole:
        return row.cells[column];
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
    insertRow(int(m_rows.size()), row);
}

void JobSectionModel::appendRows(const QList<JobSectionRow> &rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    endInsertRows();
}

void JobSectionModel::insertRow(int index, const JobSectionRow &row)
{
    beginInsertRows({}, index, index);
    m_rows.insert(index, row);
    endInsertRows();
}

void JobSectionModel::removeRowAt(int index)
{
    beginRemoveRows({}, index, index);
    m_rows.removeAt(index);
    endRemoveRows();
}

void JobSectionModel::replaceRow(int index, const JobSectionRow &row)
{
    m_rows[index] = row;
    Q_EMIT dataChanged(this->index(index, 0), this->index(index, JobColumnCount - 1));
}

void JobSectionModel::setRows(QList<JobSectionRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void JobSectionModel::clear()
{
    setRows({});
}

} // namespace estimator
