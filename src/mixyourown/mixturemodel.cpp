// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixturemodel.h"

#include <array>

namespace mixyourown {

namespace numtext = estimator::numtext;

namespace {

// One column's fixed look: the caption is untranslated source text, marked for extraction in the
// "mixyourown::MixtureModel" context and translated only when headerText() passes it through tr().
struct ColumnInfo
{
    const char *caption;
    Qt::Alignment alignment;
    double widthInches;
};

// Indexed by the Column enum, so the entries must stay in the order RatioColumn to StrengthColumn;
// widths are in inches for the printed report.
const std::array<ColumnInfo, MixtureModel::ColumnCount> kColumns = {{
    {QT_TRANSLATE_NOOP("mixyourown::MixtureModel", "Concrete Ratio"), Qt::AlignLeft | Qt::AlignVCenter, 1.042},
    {QT_TRANSLATE_NOOP("mixyourown::MixtureModel", "Yards"), Qt::AlignRight | Qt::AlignVCenter, 0.694},
    {QT_TRANSLATE_NOOP("mixyourown::MixtureModel", "Cement Type 1 (94 lb bags)"), Qt::AlignRight | Qt::AlignVCenter, 1.736},
    {QT_TRANSLATE_NOOP("mixyourown::MixtureModel", "Sand (cu yds)"), Qt::AlignRight | Qt::AlignVCenter, 1.042},
    {QT_TRANSLATE_NOOP("mixyourown::MixtureModel", "Stone (cu yds)"), Qt::AlignRight | Qt::AlignVCenter, 1.042},
    {QT_TRANSLATE_NOOP("mixyourown::MixtureModel", "Est. Water (gal)"), Qt::AlignRight | Qt::AlignVCenter, 1.042},
    {QT_TRANSLATE_NOOP("mixyourown::MixtureModel", "Strength or Use"), Qt::AlignLeft | Qt::AlignVCenter, 1.458},
}};

// Guards every static lookup into kColumns below, since a header view or the report may ask about
// any section number.
bool validColumn(int column)
{
    return column >= 0 && column < MixtureModel::ColumnCount;
}

} // namespace

// A flat table: only the invisible root has rows, so any valid parent gets 0.
int MixtureModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MixtureModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MixtureModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of another model, rows past the end and child indexes, so m_rows.at() below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MixtureRow &row = m_rows.at(index.row());
    // Alignment is given for every column, before the role is checked.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columnAlignment(index.column()));
    if (role != Qt::DisplayRole)
        return {};
    // Shows the texts stored in the row, not its numbers; only rescaleMixtures() or a replaced row
    // changes them.
    switch (index.column()) {
    case RatioColumn: return row.ratioLabel;
    case YardsColumn: return row.yardsText;
    case BagsColumn: return row.bagsText;
    case SandColumn: return row.sandText;
    case StoneColumn: return row.stoneText;
    case WaterColumn: return row.waterText;
    case StrengthColumn: return row.strength;
    default: return {};
    }
}

QVariant MixtureModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !validColumn(section))
        return {};
    if (role == Qt::DisplayRole)
        return headerText(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columnAlignment(section));
    return {};
}

void MixtureModel::appendRow(const MixtureRow &row)
{
    const int at = int(m_rows.size());
    // Views must hear of the insert before and after the list grows, or their row counts go out of
    // step.
    beginInsertRows({}, at, at);
    m_rows.append(row);
    endInsertRows();
}

void MixtureModel::replaceRow(int index, const MixtureRow &row)
{
    // An index out of range is ignored without any signal.
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index] = row;
    Q_EMIT dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1));
}

void MixtureModel::removeRowAt(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // An index out of range is ignored; otherwise views are told before and after the row goes.
    beginRemoveRows({}, index, index);
    m_rows.removeAt(index);
    endRemoveRows();
}

void MixtureModel::setRows(QList<MixtureRow> rows)
{
    // A reset makes views drop their selection and scroll state, as every row may be new.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void MixtureModel::clear()
{
    setRows({});
}

void MixtureModel::rescaleMixtures(int yards, const numtext::NumberLocale &nl)
{
    // With no rows, index(-1, …) below would be invalid, so an empty table emits nothing.
    if (m_rows.isEmpty())
        return;
    const double n = yards;
    const QString yardsText = numtext::fixed(n, 0, nl);
    for (MixtureRow &row : m_rows) {
        row.yardsText = yardsText;
        row.bagsText = numtext::general(n * row.bagsPerYard, nl);
        row.sandText = numtext::general(n * row.sandPerYard, nl);
        row.stoneText = numtext::general(n * row.stonePerYard, nl);
        // Example: yards 3, 6 bags per yard and 6 gallons per bag give bags "18" and water 6 × 6 ×
        // 3 = "108".
        row.waterText = numtext::general(row.bagsPerYard * row.waterPerBag * n, nl);
    }
    // Only Yards through Water change; the ratio and strength texts stay as they are.
    Q_EMIT dataChanged(index(0, YardsColumn), index(int(m_rows.size()) - 1, WaterColumn), {Qt::DisplayRole});
}

void MixtureModel::loadDefaultMixtures()
{
    // Appends after any rows already there rather than replacing them; the list holds four rows,
    // so the range below is never empty.
    const QList<MixtureRow> defaults = builtInMixtures();
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(defaults.size()) - 1);
    m_rows.append(defaults);
    endInsertRows();
}

bool MixtureModel::findMixture(double bags, double sand, double stone, double water) const
{
    // Exact comparison through sameMixture(), so 6 and 6.0000001 count as different mixtures.
    for (const MixtureRow &row : m_rows) {
        if (row.sameMixture(bags, sand, stone, water))
            return true;
    }
    return false;
}

QString MixtureModel::headerText(int column)
{
    return validColumn(column) ? tr(kColumns[std::size_t(column)].caption) : QString();
}

Qt::Alignment MixtureModel::columnAlignment(int column)
{
    // An unknown column falls back to left alignment, and below to a width of 0.
    return validColumn(column) ? kColumns[std::size_t(column)].alignment : Qt::Alignment(Qt::AlignLeft);
}

double MixtureModel::columnWidthInches(int column)
{
    return validColumn(column) ? kColumns[std::size_t(column)].widthInches : 0.0;
}

QList<MixtureRow> builtInMixtures(const numtext::NumberLocale &nl)
{
    // Every built-in uses 6 gallons per bag, so oneYard() shows water as bags × 6, e.g. 7 × 6 = 42
    // for the first.
    return {
        MixtureRow::oneYard(QStringLiteral("1 - 2 - 3"), 7, 0.49, 0.67, 6, QStringLiteral("Ratio Strongest"), nl),
        MixtureRow::oneYard(QStringLiteral("1 - 2\u00BC - 3"), 6, 0.51, 0.66, 6, QStringLiteral("Strongest"), nl),
        MixtureRow::oneYard(QStringLiteral("1 - 2\u00BE - 4"), 5, 0.51, 0.74, 6, QStringLiteral("Moderately strong"), nl),
        MixtureRow::oneYard(QStringLiteral("1 - 3 - 5"), 4.5, 0.48, 0.82, 6, QStringLiteral("Least strong"), nl),
    };
}

} // namespace mixyourown
