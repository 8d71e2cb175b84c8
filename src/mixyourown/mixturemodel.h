// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixturerow.h"

#include <QAbstractTableModel>
#include <QList>

namespace mixyourown {

// The rows of the mixture table lvwMx, in insertion order; the table is never sorted.
class MixtureModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { RatioColumn, YardsColumn, BagsColumn, SandColumn, StoneColumn, WaterColumn, StrengthColumn,
                  ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QList<MixtureRow> &rows() const { return m_rows; }
    const MixtureRow &row(int index) const { return m_rows.at(index); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    void appendRow(const MixtureRow &row);
    void replaceRow(int index, const MixtureRow &row);
    void removeRowAt(int index);
    void setRows(QList<MixtureRow> rows);
    void clear();

    // Every row shown for `yards` yards, in one update of the view.
    void rescaleMixtures(int yards,
                         const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());
    void loadDefaultMixtures();

    // Whether a row holds exactly these four numbers (the ratio editor's duplicate check asks it).
    bool findMixture(double bags, double sand, double stone, double water) const;

    static QString headerText(int column);
    static Qt::Alignment columnAlignment(int column);
    // Widths the report prints the columns at.
    static double columnWidthInches(int column);

private:
    QList<MixtureRow> m_rows;
};

// The four mixtures a new table starts with, at one yard.
QList<MixtureRow> builtInMixtures(const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

} // namespace mixyourown
