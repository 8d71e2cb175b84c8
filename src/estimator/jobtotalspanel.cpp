/*
 * Builds the totals area under the job list as a grid of line edits: editable boxes for tax, truck
 * minimum and maximum, truck cost per yard and four bag prices, and read-only boxes for the volume
 * totals, trucks, truck cost and each bag size's count and cost. Any edit to an input box, and any
 * row insertion, removal, data change or reset in the model, calls RecalculateJobTotals. That
 * method gathers the inputs and the result boxes' current texts, computes fresh totals from the
 * model's rows, and writes the texts back, putting each bag's weight in that bag box's tool tip.
 * Passing the current texts in keeps a box unchanged when its input is not a number.
 */
#include "jobtotalspanel.h"

#include "jobsectionmodel.h"
#include "platform/selectallonfocus.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace estimator {
namespace {

// Each label gets the object name "lblDum(N)" from its index, so labels are told apart by name.
QLabel *label(QWidget *parent, int index, const QString &caption, const QString &toolTip = {})
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QStringLiteral("lblDum(%1)").arg(index));
    l->setToolTip(toolTip);
    return l;
}

} // namespace

// The panel holds a reference to the model, so the model must outlive it.
JobTotalsPanel::JobTotalsPanel(const JobSectionModel &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("JobTotalsPanel"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    // Result boxes are read-only; the input boxes for tax, limits and prices stay editable,
    // several of them starting at "0".
    m_totalFeet = box("txtTJCF", QString(), true, Qt::AlignRight);
    m_totalYards = box("txtTJCY", QString(), true, Qt::AlignRight);
    m_trucks = box("txtTrucks", QString(), true);
    m_tax = box("txtTax", QStringLiteral("0"), false);
    m_tax->setToolTip(QStringLiteral("Tax percent on the dollar"));
    m_min = box("txtMin", QString(), false);
    m_max = box("txtMax", QString(), false);
    m_truckCost = box("txtTCPY", QStringLiteral("0"), false, Qt::AlignRight);
    m_truckTotal = box("txtYC", QStringLiteral("0"), true, Qt::AlignRight);

    // Left block: job volume, trucks and their cost.
    grid->addWidget(label(this, 9, QStringLiteral("Total Job Cubic Feet")), 0, 0);
    // Grid rows alternate captions (0, 2, 4) and boxes (1, 3, 5); columns 0 to 2 hold the volume
    // and truck block.
    grid->addWidget(m_totalFeet, 1, 0);
    grid->addWidget(label(this, 10, QStringLiteral("Total Job Cubic Yards")), 0, 1);
    grid->addWidget(m_totalYards, 1, 1);
    grid->addWidget(label(this, 27, QStringLiteral("Tax % ot $"), QStringLiteral("Tax percent on the dollar")), 0, 2);
    grid->addWidget(m_tax, 1, 2);
    grid->addWidget(label(this, 20, QStringLiteral("Truck Minimum - MaximumYardage")), 2, 0, 1, 2);
    grid->addWidget(m_min, 3, 0);
    grid->addWidget(m_max, 3, 1);
    grid->addWidget(label(this, 19, QStringLiteral("Trucks")), 2, 2);
    grid->addWidget(m_trucks, 3, 2);
    grid->addWidget(label(this, 21, QStringLiteral("Truck Cost Per Yard")), 4, 0);
    grid->addWidget(m_truckCost, 5, 0);
    grid->addWidget(label(this, 24, QStringLiteral("Estimate Truck Yardage Cost")), 4, 1, 1, 2);
    grid->addWidget(m_truckTotal, 5, 1, 1, 2);

    // Right block: one column per bag size.
    static const char *bagBoxes[] = {"txtB40", "txtB60", "txtB80", "txtB90"};
    static const char *priceBoxes[] = {"txtP40", "txtP60", "txtP80", "txtP90"};
    static const char *costBoxes[] = {"txtTP40", "txtTP60", "txtTP80", "txtTP90"};
    static const int bagLabels[] = {11, 12, 13, 18};
    static const char16_t *captions[] = {u"#40 lbs", u"#60 lbs", u"#80 lbs", u"#90 lbs"};
    grid->addWidget(label(this, 22, QStringLiteral("Individual Cost Per Bag of Concrete")), 2, 4, 1, 4);
    grid->addWidget(label(this, 23, QStringLiteral("Total Cost Per Bags of Concrete")), 4, 4, 1, 4);
    // Index i is the 40, 60, 80 or 90 lb bag, placed in column 4 + i with its count, price and
    // cost stacked in rows 1, 3 and 5.
    for (int i = 0; i < 4; ++i) {
        m_bags[i] = box(bagBoxes[i], QString(), true, Qt::AlignRight);
        m_prices[i] = box(priceBoxes[i], QStringLiteral("0"), false, Qt::AlignRight);
        m_bagCosts[i] = box(costBoxes[i], QStringLiteral("0"), true, Qt::AlignRight);
        grid->addWidget(label(this, bagLabels[i], QString::fromUtf16(captions[i])), 0, 4 + i);
        grid->addWidget(m_bags[i], 1, 4 + i);
        grid->addWidget(m_prices[i], 3, 4 + i);
        grid->addWidget(m_bagCosts[i], 5, 4 + i);
    }
    // Column 3 stays empty as a 16-pixel gap between the two blocks.
    grid->setColumnMinimumWidth(3, 16);

    // Only input boxes are connected, so writing the result boxes in RecalculateJobTotals does not
    // call it again.
    for (QLineEdit *input : {m_tax, m_min, m_max, m_truckCost, m_prices[0], m_prices[1], m_prices[2], m_prices[3]})
        connect(input, &QLineEdit::textChanged, this, &JobTotalsPanel::RecalculateJobTotals);
    // The tax box is left out of select-all-on-focus.
    for (QLineEdit *input : {m_min, m_max, m_truckCost, m_prices[0], m_prices[1], m_prices[2], m_prices[3]})
        platform::selectAllOnFocus(input);

    // Every change of the list's rows recomputes the totals once.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, &JobTotalsPanel::RecalculateJobTotals);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &JobTotalsPanel::RecalculateJobTotals);
    connect(&m_model, &QAbstractItemModel::dataChanged, this, &JobTotalsPanel::RecalculateJobTotals);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &JobTotalsPanel::RecalculateJobTotals);
}

QLineEdit *JobTotalsPanel::box(const char *name, const QString &text, bool readOnly, Qt::Alignment alignment)
{
    auto *b = new QLineEdit(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(readOnly);
    b->setAlignment(alignment);
    return b;
}

// Fills JobTotalsInputs in declaration order; units and costs stay at their defaults.
JobTotalsInputs JobTotalsPanel::inputs() const
{
    return {m_tax->text(), m_min->text(), m_max->text(), m_truckCost->text(),
            {m_prices[0]->text(), m_prices[1]->text(), m_prices[2]->text(), m_prices[3]->text()}};
}

// The current result texts, passed as `previous`; bag weights come back from the bag boxes' tool
// tips, and the amount fields keep their defaults.
JobTotals JobTotalsPanel::totals() const
{
    JobTotals t;
    t.totalCubicFeet = m_totalFeet->text();
    t.totalCubicYards = m_totalYards->text();
    t.trucks = m_trucks->text();
    t.truckCost = m_truckTotal->text();
    for (int i = 0; i < 4; ++i) {
        t.bags[i] = m_bags[i]->text();
        t.bagWeights[i] = m_bags[i]->toolTip();
        t.bagCosts[i] = m_bagCosts[i]->text();
    }
    return t;
}

void JobTotalsPanel::RecalculateJobTotals()
{
    // Recomputes from every row of the model each time, passing the current results so boxes with
    // unparsable inputs stay unchanged.
    const JobTotals t = estimator::RecalculateJobTotals(m_model.rows(), inputs(), totals());
    m_totalFeet->setText(t.totalCubicFeet);
    m_totalYards->setText(t.totalCubicYards);
    m_trucks->setText(t.trucks);
    m_truckTotal->setText(t.truckCost);
    for (int i = 0; i < 4; ++i) {
        m_bags[i]->setText(t.bags[i]);
        // The weight text goes to the tool tip, where totals() reads it back on the next
        // recalculation.
        m_bags[i]->setToolTip(t.bagWeights[i]);
        m_bagCosts[i]->setText(t.bagCosts[i]);
    }
}

} // namespace estimator
