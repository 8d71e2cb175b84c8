// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace mixyourown {

class MixtureModel;
class frmANMYOR;

// Stands between the mixture table and the ratio editor for one command: it carries the
// start values in, shows the editor, passes the editor's duplicate question on as
// AskForMixture, and reports whether anything was added or rewritten.
class clsANMYOR final : public QObject
{
    Q_OBJECT

public:
    enum Mode : quint8 { AddNew = 0, AddSimilar = 1, Edit = 2 };

    using QObject::QObject;
    ~clsANMYOR() override;

    QString AddGalsWaterPerBag() const { return m_water; }
    void setAddGalsWaterPerBag(const QString &text) { m_water = text; }
    int MxListItem() const { return m_row; } // row of MxLstView; -1 for none
    void setMxListItem(int row) { m_row = row; }
    quint8 ModeAddEdit() const { return m_mode; }
    void setModeAddEdit(quint8 mode) { m_mode = mode; }
    bool AddedANewRatio() const { return m_added; }
    void setAddedANewRatio(bool added) { m_added = added; }
    MixtureModel *MxLstView() const { return m_table; }
    void setMxLstView(MixtureModel *table) { m_table = table; }
    QString AddNewDescription() const { return m_description; }
    void setAddNewDescription(const QString &text) { m_description = text; }
    QString AddNewAggregateCF() const { return m_stone; }
    void setAddNewAggregateCF(const QString &text) { m_stone = text; }
    QString AddNewSandCF() const { return m_sand; }
    void setAddNewSandCF(const QString &text) { m_sand = text; }
    QString AddNewBagsNumber() const { return m_bags; }
    void setAddNewBagsNumber(const QString &text) { m_bags = text; }
    QString AddNewRatioName() const { return m_ratioName; }
    void setAddNewRatioName(const QString &text) { m_ratioName = text; }

    // Asks the table, through AskForMixture, whether these four numbers are already a row.
    bool IsMixInList(double dlBgs, double dlSnd, double dlAgg, double dlGal);

    // The editor with this controller's values, not yet shown; ShowANMYOR shows it modally.
    std::unique_ptr<frmANMYOR> createEditor(QWidget *owner);
    void ShowANMYOR(QWidget *owner);

Q_SIGNALS:
    // Connect directly: the handler sets bFound before IsMixInList returns.
    void AskForMixture(double dlBgs, double dlSnd, double dlAgg, double dlGal, bool &bFound);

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
};

} // namespace mixyourown
