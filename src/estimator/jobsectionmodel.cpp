// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobsectionmodel.h"

#include "dimensionstext.h"
#include "shapeicons.h"

#include <QTextDocument>

namespace estimator {

// The table is flat: any valid parent has no rows or columns.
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
// This replaces the Total Cubic Feet heading in a metric job, since that column holds cubic metres
// there.
constexpr const char *kCubicMetresHeading = QT_TRANSLATE_NOOP("estimator::JobSectionModel", "Total Cubic Metres");

// The heading's source text; empty for a column the units do not show.
const char *headingSource(int column, const JobUnits &units)
{
    // Out-of-range columns and columns the unit system hides both give an empty source.
    if (column < 0 || column >= JobColumnCount || !showsColumn(units.system, column))
        return "";
    if (units.isMetric() && column == TotalCubicFeetColumn)
        return kCubicMetresHeading;
    return kHeadings[column];
}

} // namespace

// Metric bag columns take their heading from `bagHeading`; the rest are translated. An empty
// source gives an empty string rather than a translation of "".
QString JobSectionModel::headerText(int column, const JobUnits &units)
{
    if (units.isMetric() && column >= Bags40Column && column < JobColumnCount)
        return bagHeading(units, column - Bags40Column);
    const char *source = headingSource(column, units);
    return *source ? tr(source) : QString();
}

// The file locale is used so that bag headings written to files come out the same whatever the
// desktop's locale.
QString JobSectionModel::headerSourceText(int column, const JobUnits &units)
{
    if (units.isMetric() && column >= Bags40Column && column < JobColumnCount)
        return bagHeading(units, column - Bags40Column, numtext::NumberLocale::inFiles());
    return QString::fromLatin1(headingSource(column, units));
}

void JobSectionModel::setUnits(const JobUnits &units)
{
    // Only an actual change of units tells views to repaint every heading; the rows are
    // unaffected.
    if (units == m_units)
        return;
    m_units = units;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, JobColumnCount - 1);
}

Qt::Alignment JobSectionModel::columnAlignment(int column)
{
    // Every column from Total Cubic Feet on, the figures, is right-aligned.
    return (column >= TotalCubicFeetColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QString JobSectionModel::cellText(const JobSectionRow &row, int column, const numtext::NumberLocale &nl)
{
    switch (column) {
    case DescriptionColumn:
        return row.description();
    case QuantityColumn:
        return row.quantity();
    case DimensionsColumn:
        return rowDimensions(row, TextLanguage::Translated, nl);
    default:
        break;
    }
    // Columns past Dimensions map onto figures in order. An out-of-range or empty figure shows
    // nothing.
    const int figure = column - TotalCubicFeetColumn;
    if (figure < 0 || figure >= FigureCount || row.figure(figure).state == RowFigure::State::Empty)
        return {};
    const QString text = row.figureText(figure, nl);
    // Only the volumes of a row with an edited quantity stay unpadded; bag figures are always
    // padded to 18.
    return figure < FirstBagFigure && row.volumesUnpadded() ? text : numtext::rightAligned18(text);
}

QVariant JobSectionModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const JobSectionRow &row = m_rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, column);
    case Qt::ToolTipRole: {
        // A tool tip that looks like markup is shown as markup: a description from a file is text.
        const QString text = cellText(row, column);
        // A description such as "<b>x</b>" would otherwise render as markup in the tool tip;
        // `convertFromPlainText` escapes it.
        return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columnAlignment(column));
    case Qt::DecorationRole:
        if (column == DescriptionColumn)
            return shapeIcon(row.shownShape());
        return {};
    case ShapeTagRole:
        return row.shapeCode();
    case CellTagRole:
        if (column == TotalCubicFeetColumn)
            return QString::number(row.sizeOption());
        if (column == TotalCubicYardsColumn)
            return row.waste();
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
        return headerText(section, m_units);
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
    // Returning early avoids a `beginInsertRows` call whose last row comes before its first.
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    // The sums are updated before `endInsertRows`, so they are already current when views hear of
    // the new rows.
    for (const JobSectionRow &row : rows)
        m_sums.add(row);
    endInsertRows();
}

void JobSectionModel::insertRow(int index, const JobSectionRow &row)
{
    beginInsertRows({}, index, index);
    m_rows.insert(index, row);
    m_sums.add(row);
    endInsertRows();
}

void JobSectionModel::removeRowAt(int index)
{
    beginRemoveRows({}, index, index);
    // The row is subtracted from the sums before it is dropped, since removing it from the sums
    // needs the row itself.
    m_sums.remove(m_rows.at(index));
    m_rows.removeAt(index);
    endRemoveRows();
}

namespace {

// Runs of consecutive positions, as (first, count), from the last run to the first.
QList<std::pair<int, int>> runsFromTheBack(const QList<int> &ascending)
{
    // For example, [2, 3, 4, 7] scans back as (7, 1), then (4, 1), which grows to (3, 2) and then
    // (2, 3), giving [(7, 1), (2, 3)].
    QList<std::pair<int, int>> runs;
    for (qsizetype i = ascending.size() - 1; i >= 0; --i) {
        if (!runs.isEmpty() && runs.last().first == ascending[i] + 1) {
            --runs.last().first;
            ++runs.last().second;
        } else {
            runs.append({ascending[i], 1});
        }
    }
    return runs;
}

// Past this many runs one reset costs the view less than a signal a run.
constexpr qsizetype kMostRunsSignalled = 64;

} // namespace

void JobSectionModel::removeRowsAt(const QList<int> &ascending)
{
    const QList<std::pair<int, int>> runs = runsFromTheBack(ascending);
    // Past the limit, the kept rows are gathered in one pass and the model is reset; `setRows`
    // then recomputes the sums.
    if (runs.size() > kMostRunsSignalled) {
        QList<JobSectionRow> kept;
        kept.reserve(m_rows.size() - ascending.size());
        qsizetype next = 0;
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            // Walking `ascending` alongside the rows depends on its positions being ascending and
            // distinct.
            if (next < ascending.size() && ascending[next] == i)
                ++next;
            else
                kept.append(m_rows.at(i));
        }
        setRows(std::move(kept));
        return;
    }
    // Removing runs from the back leaves the positions of the runs still to be removed valid.
    for (const auto &[first, count] : runs) {
        beginRemoveRows({}, first, first + count - 1);
        for (int i = first; i < first + count; ++i)
            m_sums.remove(m_rows.at(i));
        m_rows.remove(first, count);
        endRemoveRows();
    }
}

void JobSectionModel::insertRowsAt(const QList<int> &ascending, const QList<JobSectionRow> &rows)
{
    QList<std::pair<int, int>> runs = runsFromTheBack(ascending);
    if (runs.size() > kMostRunsSignalled) {
        QList<JobSectionRow> all;
        all.reserve(m_rows.size() + rows.size());
        qsizetype next = 0;
        qsizetype old = 0;
        // This merges the lists so that `rows[k]` lands at final position `ascending[k]`. For
        // example, rows [A, B], positions [0, 2] and new rows [X, Y] give X, A, Y, B.
        while (all.size() < m_rows.size() + rows.size()) {
            if (next < ascending.size() && ascending[next] == all.size())
                all.append(rows.at(next++));
            else
                all.append(m_rows.at(old++));
        }
        setRows(std::move(all));
        return;
    }
    // From the first run on, so that each lands where its positions say.
    qsizetype taken = 0;
    // Reverse iteration visits the runs in ascending order, and `taken` walks `rows` in that same
    // order.
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        const auto [first, count] = *run;
        beginInsertRows({}, first, first + count - 1);
        for (int i = 0; i < count; ++i) {
            const JobSectionRow &row = rows.at(taken++);
            m_rows.insert(first + i, row);
            m_sums.add(row);
        }
        endInsertRows();
    }
}

void JobSectionModel::moveRow(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_rows.size() || to >= m_rows.size())
        return;
    // Qt names the destination as the row before which the moved row lands.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_rows.move(from, to);
    endMoveRows();
}

void JobSectionModel::truncate(int count)
{
    // Asking to keep at least as many rows as there are changes nothing, and zero or fewer resets
    // through `clear`.
    if (count >= m_rows.size())
        return;
    if (count <= 0) {
        clear();
        return;
    }
    beginRemoveRows({}, count, int(m_rows.size()) - 1);
    // Each dropped row is subtracted from the sums before `resize` discards it.
    for (qsizetype i = count; i < m_rows.size(); ++i)
        m_sums.remove(m_rows.at(i));
    m_rows.resize(count);
    endRemoveRows();
}

void JobSectionModel::replaceRow(int index, const JobSectionRow &row)
{
    // The sums swap the old row for the new one, and every cell of the row is signalled as
    // changed.
    m_sums.remove(m_rows.at(index));
    m_rows[index] = row;
    m_sums.add(row);
    Q_EMIT dataChanged(this->index(index, 0), this->index(index, JobColumnCount - 1));
}

void JobSectionModel::setRows(QList<JobSectionRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // A reset recomputes the sums from scratch rather than adding the rows one at a time.
    m_sums = sumRows(m_rows);
    endResetModel();
}

void JobSectionModel::clear()
{
    setRows({});
}

} // namespace estimator
