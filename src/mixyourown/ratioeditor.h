// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace mixyourown {

class MixtureModel;
class RatioEditorDialog;

// Stands between the mixture table and the ratio editor for one command: it carries the
// start values in, shows the editor, answers the editor's duplicate question with the
// owner's mixture lookup, and reports whether anything was added or rewritten.
class RatioEditor final : public QObject
{
    Q_OBJECT

public:
    enum Mode : quint8 { AddNew = 0, AddSimilar = 1, Edit = 2 };

    using QObject::QObject;
    ~RatioEditor() override;

    QString waterPerBag() const { return m_water; }
    void setWaterPerBag(const QString &text) { m_water = text; }
    int row() const { return m_row; } // row of table; -1 for none
    void setRow(int row) { m_row = row; }
    quint8 mode() const { return m_mode; }
    void setMode(quint8 mode) { m_mode = mode; }
    bool ratioAdded() const { return m_added; }
    void setRatioAdded(bool added) { m_added = added; }
    MixtureModel *table() const { return m_table; }
    void setTable(MixtureModel *table) { m_table = table; }
    QString description() const { return m_description; }
    void setDescription(const QString &text) { m_description = text; }
    QString stonePerYard() const { return m_stone; }
    void setStonePerYard(const QString &text) { m_stone = text; }
    QString sandPerYard() const { return m_sand; }
    void setSandPerYard(const QString &text) { m_sand = text; }
    QString bagsPerYard() const { return m_bags; }
    void setBagsPerYard(const QString &text) { m_bags = text; }
    QString ratioName() const { return m_ratioName; }
    void setRatioName(const QString &text) { m_ratioName = text; }

    // Whether these four numbers are already a row; set by the owner, who knows the table.
    using MixtureLookup = std::function<bool(double bags, double sand, double stone, double water)>;
    void setMixtureLookup(MixtureLookup lookup) { m_mixtureLookup = std::move(lookup); }
    // False when no lookup is set.
    bool isMixtureInList(double bags, double sand, double stone, double water) const;

    // The editor with this controller's values, not yet shown; showEditor shows it modally.
    std::unique_ptr<RatioEditorDialog> createEditor(QWidget *owner);
    void showEditor(QWidget *owner);

private:
    QString m_water;
    int m_row = -1;
    quint8 m_mode = AddNew;
    bool m_added = false;
    QPointer<MixtureModel> m_table;
    QString m_description;
    QString m_stone;
    QString m_sand;
    QString m_bags;
    QString m_ratioName;
    MixtureLookup m_mixtureLookup;
};

} // namespace mixyourown
