// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobtotalspanel.h"

#include "jobinputbox.h"
#include "numberboxes.h"

#include "platformwidgets/elidinglabel.h"
#include "platformwidgets/selectallonfocus.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace jobwidgets {

using estimator::JobTotals;

namespace {

// Builds a caption as a child of `parent`; `index` only goes into the object name, so the same
// index can serve any caption.
QLabel *label(QWidget *parent, int index, const QString &caption, const QString &toolTip = {})
{
    // A caption that a narrow window cuts short shows its whole text as a tool tip.
    auto *l = new platform::ElidingLabel(caption, toolTip, parent);
    // The object name follows the pattern lblDum(index); the metres caption is built with index 0
    // and then renamed below.
    l->setObjectName(QStringLiteral("lblDum(%1)").arg(index));
    return l;
}

} // namespace

using jobdocument::JobInput;

// Every widget is created as a child of this panel. The input boxes are bound to the document only
// after all of them exist, and showUnits runs last so that the unit captions and the totals are
// filled before the panel first shows.
JobTotalsPanel::JobTotalsPanel(jobdocument::JobDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("JobTotalsPanel"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4); // the costs share this place, and the list keeps its rows

    // The total, truck and bag result boxes are read-only: showTotals alone writes them, from the
    // document's totals.
    m_totalFeet = box("txtTJCF", QString(), true, Qt::AlignRight);
    m_totalYards = box("txtTJCY", QString(), true, Qt::AlignRight);
    m_totalMetres = box("txtTJCM", QString(), true, Qt::AlignRight);
    m_trucks = box("txtTrucks", QString(), true);
    // These are references into m_inputs, so assigning through them fills the array at each
    // input's JobInput index, where inputBox later finds it.
    QLineEdit *&tax = m_inputs[int(JobInput::Tax)];
    QLineEdit *&minimum = m_inputs[int(JobInput::TruckMinimum)];
    QLineEdit *&maximum = m_inputs[int(JobInput::TruckMaximum)];
    QLineEdit *&truckCost = m_inputs[int(JobInput::TruckCostPerYard)];
    tax = box("txtTax", QStringLiteral("0"), false);
    tax->setToolTip(tr("Tax percent on the dollar"));
    minimum = box("txtMin", QString(), false);
    maximum = box("txtMax", QString(), false);
    // The truck price box starts at "0" like the tax box, while the minimum and maximum boxes
    // start empty.
    truckCost = box("txtTCPY", QStringLiteral("0"), false, Qt::AlignRight);
    m_truckTotal = box("txtYC", QStringLiteral("0"), true, Qt::AlignRight);

    // Left block: job volume, trucks and their cost. A metric job's one volume takes the places
    // of the cubic feet and yards.
    m_totalFeetCaption = label(this, 9, tr("Total Job Cubic Feet"));
    grid->addWidget(m_totalFeetCaption, 0, 0);
    grid->addWidget(m_totalFeet, 1, 0);
    m_totalYardsCaption = label(this, 10, tr("Total Job Cubic Yards"));
    grid->addWidget(m_totalYardsCaption, 0, 1);
    grid->addWidget(m_totalYards, 1, 1);
    m_totalMetresCaption = label(this, 0, tr("Total Job Cubic Metres"));
    m_totalMetresCaption->setObjectName(QStringLiteral("lblTJCM"));
    // The metres caption and box span columns 0 to 1 on rows 0 and 1, the same cells as the feet
    // and yards. showUnits keeps only one of the two sets visible, so they never show together.
    grid->addWidget(m_totalMetresCaption, 0, 0, 1, 2);
    grid->addWidget(m_totalMetres, 1, 0, 1, 2);
    //: Tax percent on the dollar ("ot" stands for "on the")
    grid->addWidget(label(this, 27, tr("Tax % ot $"), tr("Tax percent on the dollar")), 0, 2);
    grid->addWidget(tax, 1, 2);
    // Starts without text; showUnits writes this caption and the next two for the job's units.
    m_truckLimitsCaption = label(this, 20, QString());
    grid->addWidget(m_truckLimitsCaption, 2, 0, 1, 2);
    grid->addWidget(minimum, 3, 0);
    grid->addWidget(maximum, 3, 1);
    grid->addWidget(label(this, 19, tr("Trucks")), 2, 2);
    grid->addWidget(m_trucks, 3, 2);
    m_truckPriceCaption = label(this, 21, QString());
    grid->addWidget(m_truckPriceCaption, 4, 0);
    grid->addWidget(truckCost, 5, 0);
    m_truckCostCaption = label(this, 24, QString());
    grid->addWidget(m_truckCostCaption, 4, 1, 1, 2);
    grid->addWidget(m_truckTotal, 5, 1, 1, 2);

    // Right block: one column per bag size.
    static const char *bagBoxes[] = {"txtB40", "txtB60", "txtB80", "txtB90"};
    static const char *priceBoxes[] = {"txtP40", "txtP60", "txtP80", "txtP90"};
    static const char *costBoxes[] = {"txtTP40", "txtTP60", "txtTP80", "txtTP90"};
    static const int bagLabels[] = {11, 12, 13, 18};
    grid->addWidget(label(this, 22, tr("Individual Cost Per Bag of Concrete")), 2, 4, 1, 4);
    grid->addWidget(label(this, 23, tr("Total Cost Per Bags of Concrete")), 4, 4, 1, 4);
    // Column 4 + i holds bag size i, with rows 0 to 5 for caption, count, price and cost. The
    // price boxes fill slots 4 to 7 of m_inputs.
    for (int i = 0; i < 4; ++i) {
        m_bags[i] = box(bagBoxes[i], QString(), true, Qt::AlignRight);
        m_inputs[4 + i] = box(priceBoxes[i], QStringLiteral("0"), false, Qt::AlignRight);
        m_bagCosts[i] = box(costBoxes[i], QStringLiteral("0"), true, Qt::AlignRight);
        m_bagCaptions[i] = label(this, bagLabels[i], QString());
        grid->addWidget(m_bagCaptions[i], 0, 4 + i);
        grid->addWidget(m_bags[i], 1, 4 + i);
        grid->addWidget(m_inputs[4 + i], 3, 4 + i);
        grid->addWidget(m_bagCosts[i], 5, 4 + i);
    }
    // Column 3 holds no widget; its minimum width keeps a gap between the left and right blocks.
    grid->setColumnMinimumWidth(3, 16);

    // This runs only after all eight input boxes exist, since inputBox returns whatever the slot
    // holds.
    for (JobInput which : jobdocument::AllJobInputs)
        bindInputBox(inputBox(which), m_document, which);
    // Every input box is marked when its text is not a number. All of them except the tax box also
    // select their whole text on focus.
    for (QLineEdit *input : m_inputs) {
        if (input != tax)
            platform::selectAllOnFocus(input);
        markUnlessNumber(input);
    }
    connect(&m_document, &jobdocument::JobDocument::totalsChanged, this, &JobTotalsPanel::showTotals);
    connect(&m_document, &jobdocument::JobDocument::unitsChanged, this, &JobTotalsPanel::showUnits);
    // The first call fills the captions and, through showTotals, the figures.
    showUnits();
}

// Runs on each unitsChanged. A metric job shows the single metres volume instead of the feet and
// yards, and the truck and bag captions are rewritten for the units. Because the shown boxes may
// have changed, it then refreshes the figures.
void JobTotalsPanel::showUnits()
{
    const estimator::JobUnits &units = m_document.units();
    const bool metric = units.isMetric();
    // The casts give the initializer list a single element type, so line edits and labels can be
    // hidden in one loop.
    for (QWidget *us : {static_cast<QWidget *>(m_totalFeet), static_cast<QWidget *>(m_totalYards),
                        static_cast<QWidget *>(m_totalFeetCaption), static_cast<QWidget *>(m_totalYardsCaption)})
        us->setVisible(!metric);
    m_totalMetres->setVisible(metric);
    m_totalMetresCaption->setVisible(metric);
    m_truckLimitsCaption->setText(metric ? tr("Truck Minimum - Maximum m³") : tr("Truck Minimum - MaximumYardage"));
    m_truckPriceCaption->setText(metric ? tr("Truck Cost Per m³") : tr("Truck Cost Per Yard"));
    m_truckCostCaption->setText(metric ? tr("Estimate Truck m³ Cost") : tr("Estimate Truck Yardage Cost"));
    for (int i = 0; i < 4; ++i)
        m_bagCaptions[i]->setText(estimator::bagHeading(units, i));
    showTotals();
}

QLineEdit *JobTotalsPanel::inputBox(JobInput which) const
{
    return m_inputs[int(which)];
}

QLineEdit *JobTotalsPanel::box(const char *name, const QString &text, bool readOnly, Qt::Alignment alignment)
{
    auto *b = new QLineEdit(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setReadOnly(readOnly);
    b->setAlignment(alignment);
    return b;
}

// Copies the document's totals into the read-only boxes as ready-made text, with no formatting
// here. Each bag's weight becomes that bag box's tool tip.
void JobTotalsPanel::showTotals()
{
    const JobTotals &t = m_document.totals();
    m_totalFeet->setText(t.totalCubicFeet);
    m_totalYards->setText(t.totalCubicYards);
    m_totalMetres->setText(t.totalCubicMetres);
    m_trucks->setText(t.trucks);
    m_truckTotal->setText(t.truckCost);
    for (int i = 0; i < 4; ++i) {
        m_bags[i]->setText(t.bags[i]);
        m_bags[i]->setToolTip(t.bagWeights[i]);
        m_bagCosts[i]->setText(t.bagCosts[i]);
    }
}

} // namespace jobwidgets
