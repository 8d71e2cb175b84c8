#pragma once

#include "jobtotals.h"

#include <QWidget>

#include <array>

class QLineEdit;

namespace estimator {

class JobSectionModel;

// The job's figures under the list: price, tax and truck inputs, and the totals, trucks and
// costs recomputed from the list's rows after every change of the list or of an input.
class JobTotalsPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit JobTotalsPanel(const JobSectionModel &model, QWidget *parent = nullptr);

    void RecalculateJobTotals();

    JobTotalsInputs inputs() const;
    JobTotals totals() const;

    // The input boxes in their start-up order: tax, min, max, truck cost, four bag prices.
    QLineEdit *taxBox() const { return m_tax; }
    QLineEdit *minimumBox() const { return m_min; }
    QLineEdit *maximumBox() const { return m_max; }
    QLineEdit *truckCostBox() const { return m_truckCost; }
    QLineEdit *priceBox(int i) const { return m_prices[i]; }

private:
    QLineEdit *box(const char *name, const QString &text, bool readOnly, Qt::Alignment alignment = Qt::AlignLeft);

    const JobSectionModel &m_model;
    QLineEdit *m_tax = nullptr;
    QLineEdit *m_min = nullptr;
    QLineEdit *m_max = nullptr;
    QLineEdit *m_truckCost = nullptr;
    std::array<QLineEdit *, 4> m_prices{};
    QLineEdit *m_totalFeet = nullptr;
    QLineEdit *m_totalYards = nullptr;
    QLineEdit *m_trucks = nullptr;
    QLineEdit *m_truckTotal = nullptr;
    std::array<QLineEdit *, 4> m_bags{};
    std::array<QLineEdit *, 4> m_bagCosts{};
};

} // namespace estimator
