// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobdocument/jobdocument.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace jobwidgets {

// The job's figures under the list: the price, tax and truck boxes, which edit the job, and
// the totals, trucks and costs, which show what the job worked out, in the job's units.
class JobTotalsPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit JobTotalsPanel(jobdocument::JobDocument &document, QWidget *parent = nullptr);

private:
    QLineEdit *inputBox(jobdocument::JobInput which) const;
    QLineEdit *box(const char *name, const QString &text, bool readOnly, Qt::Alignment alignment = Qt::AlignLeft);
    void showTotals();
    void showUnits();

    jobdocument::JobDocument &m_document;
    std::array<QLineEdit *, 8> m_inputs{}; // in JobInput order
    QLineEdit *m_totalFeet = nullptr;
    QLineEdit *m_totalYards = nullptr;
    QLineEdit *m_totalMetres = nullptr;
    QLabel *m_totalFeetCaption = nullptr;
    QLabel *m_totalYardsCaption = nullptr;
    QLabel *m_totalMetresCaption = nullptr;
    QLabel *m_truckLimitsCaption = nullptr;
    QLabel *m_truckPriceCaption = nullptr;
    QLabel *m_truckCostCaption = nullptr;
    std::array<QLabel *, 4> m_bagCaptions{};
    QLineEdit *m_trucks = nullptr;
    QLineEdit *m_truckTotal = nullptr;
    std::array<QLineEdit *, 4> m_bags{};
    std::array<QLineEdit *, 4> m_bagCosts{};
};

} // namespace jobwidgets
