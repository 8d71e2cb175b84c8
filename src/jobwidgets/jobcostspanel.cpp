// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobcostspanel.h"

#include "jobinputbox.h"
#include "numberboxes.h"

#include "estimator/costsummary.h"
#include "platformwidgets/selectallonfocus.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace jobwidgets {

using jobdocument::JobInput;

namespace {

// Texts that may come from outside (a mixture's label from the user's file) are never read as markup.
QLabel *plainLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

JobCostsPanel::JobCostsPanel(jobdocument::JobDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("JobCostsPanel"));
    // The grid holds three options side by side: bags in columns 0 and 1, ready-mix in 3 to 6 and
    // mix-your-own in 8 to 11, with dividers in columns 2 and 7. Rows 0 to 2 hold each option's
    // heading, cost and details, and rows 3 and 4 hold its inputs.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);

    // Bags: the sizes' prices are the totals' boxes.
    m_options[0] = addOption(grid, 0, 2, tr("Premixed Bags"), "Bags");
    QLabel *bagPrices = plainLabel(this, "lblBagPrices");
    bagPrices->setText(tr("Bag prices are set\nwith the totals."));
    bagPrices->setEnabled(false);
    grid->addWidget(bagPrices, 3, 0, 2, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(divider(this), 0, 2, 5, 1);

    m_options[1] = addOption(grid, 3, 4, tr("Ready-Mix"), "ReadyMix");
    // The caption starts empty; showUnits, called at the end of the constructor, gives it the yd³
    // or m³ text.
    m_volumeCaptions[0] = addCaption(grid, 3, 3, QString(), addInput(grid, 3, 4, JobInput::OrderIncrement, "txtOrderIncrement"));
    addCaption(grid, 3, 5, tr("Fee/Load"), addInput(grid, 3, 6, JobInput::DeliveryFee, "txtDeliveryFee"))
        ->setToolTip(tr("Delivery fee for each truck load"));
    m_volumeCaptions[1] = addCaption(grid, 4, 3, QString(), addInput(grid, 4, 4, JobInput::ShortLoadBelow, "txtShortLoadBelow"));
    addCaption(grid, 4, 5, tr("Short Fee"), addInput(grid, 4, 6, JobInput::ShortLoadFee, "txtShortLoadFee"))
        ->setToolTip(tr("Fee for an order below the short-load size"));
    grid->addWidget(divider(this), 0, 7, 5, 1);

    m_options[2] = addOption(grid, 8, 4, tr("Mix Your Own"), "Mix");
    m_mixture = new QComboBox(this);
    m_mixture->setObjectName(QStringLiteral("cboCostMixture"));
    m_mixture->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The list is filled before it is bound, so it already holds the document's chosen mixture
    // even when no mixture has that label.
    showMixtures();
    bindInputChoice(m_mixture, m_document, JobInput::CostMixture);
    grid->addWidget(m_mixture, 3, 9);
    m_mixture->setToolTip(tr("The Mix Your Own mixture, by its ratio of cement, sand and stone"));
    QLineEdit *cement = addInput(grid, 3, 11, JobInput::CementBag, "txtCementBag");
    QLineEdit *sand = addInput(grid, 4, 9, JobInput::SandYard, "txtSandYard");
    QLineEdit *stone = addInput(grid, 4, 11, JobInput::StoneYard, "txtStoneYard");
    // The captions are made after their boxes, since each one takes its box as its buddy.
    QLabel *cementCaption = addCaption(grid, 3, 10, tr("Cement"), cement);
    cementCaption->setToolTip(tr("Price of a 94 lb bag of cement"));
    QLabel *sandCaption = addCaption(grid, 4, 8, tr("Sand yd³"), sand);
    sandCaption->setToolTip(tr("Price of sand per cubic yard"));
    QLabel *stoneCaption = addCaption(grid, 4, 10, tr("Stone yd³"), stone);
    stoneCaption->setToolTip(tr("Price of stone per cubic yard"));
    // These are the eight widgets that showUnits turns on or off together: the mixture list, the
    // three price boxes and their four captions.
    m_mixYourOwnInputs = {m_mixture, addCaption(grid, 3, 8, tr("Mixture"), m_mixture), cement, cementCaption, sand,
                          sandCaption,  stone,     stoneCaption};
    // Only the input columns stretch. Row 5 is empty and takes any spare height, so rows 0 to 4
    // stay packed at the top.
    for (int column : {4, 6, 9, 11})
        grid->setColumnStretch(column, 1);
    grid->setRowStretch(5, 1);

    // showUnits ends by calling showCosts, so this first call fills every option before any totals
    // change.
    connect(&m_document, &jobdocument::JobDocument::totalsChanged, this, &JobCostsPanel::showCosts);
    connect(&m_document, &jobdocument::JobDocument::unitsChanged, this, &JobCostsPanel::showUnits);
    showUnits();
}

JobCostsPanel::Option JobCostsPanel::addOption(QGridLayout *grid, int column, int span, const QString &name, const char *key)
{
    Option option;
    option.name = name;
    // The object names are built from the key: "Bags" gives lblBagsHeading, lblBagsCost and
    // lblBagsDetails.
    option.heading = plainLabel(this, qPrintable(u"lbl" + QLatin1StringView(key) + u"Heading"));
    QFont bold = option.heading->font();
    bold.setBold(true);
    option.heading->setFont(bold);
    option.cost = plainLabel(this, qPrintable(u"lbl" + QLatin1StringView(key) + u"Cost"));
    option.cost->setTextInteractionFlags(Qt::TextSelectableByMouse);
    option.details = plainLabel(this, qPrintable(u"lbl" + QLatin1StringView(key) + u"Details"));
    option.details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    option.details->setWordWrap(true);
    option.details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two lines, wrapped within the option's width: the panel keeps its height whatever they say.
    option.details->setFixedHeight(2 * option.details->fontMetrics().lineSpacing());
    // With an Ignored width, a long details text never widens the option's columns. With no
    // height-for-width, the wrapped text never asks for more than the fixed two lines.
    QSizePolicy wrapped(QSizePolicy::Ignored, QSizePolicy::Fixed);
    wrapped.setHeightForWidth(false);
    option.details->setSizePolicy(wrapped);
    grid->addWidget(option.heading, 0, column, 1, span);
    grid->addWidget(option.cost, 1, column, 1, span);
    grid->addWidget(option.details, 2, column, 1, span);
    return option;
}

QLineEdit *JobCostsPanel::addInput(QGridLayout *grid, int row, int column, JobInput which, const char *name)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    // This is wide enough for a six-character price such as 000.00, plus 8 pixels of margin.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000.00")) + 8);
    bindInputBox(box, m_document, which);
    platform::selectAllOnFocus(box);
    markUnlessNumber(box);
    grid->addWidget(box, row, column);
    return box;
}

QLabel *JobCostsPanel::addCaption(QGridLayout *grid, int row, int column, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, this);
    label->setBuddy(buddy);
    grid->addWidget(label, row, column);
    return label;
}

void JobCostsPanel::showUnits()
{
    // Only the two ready-mix volume captions name a unit. Their boxes keep whatever the document
    // holds.
    const bool metric = m_document.units().isMetric();
    m_volumeCaptions[0]->setText(metric ? tr("Step m³") : tr("Step yd³"));
    m_volumeCaptions[0]->setToolTip(metric ? tr("Ready-mix is ordered in steps of this many cubic metres")
                                           : tr("Ready-mix is ordered in steps of this many cubic yards"));
    m_volumeCaptions[1]->setText(metric ? tr("Short m³") : tr("Short yd³"));
    m_volumeCaptions[1]->setToolTip(metric ? tr("An order below this many cubic metres pays the short-load fee")
                                           : tr("An order below this many cubic yards pays the short-load fee"));
    // The mixtures are in 94 lb bags and cubic yards: a metric job cannot be mixed from them.
    for (QWidget *input : std::as_const(m_mixYourOwnInputs))
        input->setEnabled(!metric);
    // The summary is figured in the job's units, so it is shown again after each change of units.
    showCosts();
}

void JobCostsPanel::showMixtures()
{
    QStringList labels;
    for (const estimator::CostMixture &mixture : m_document.costMixtures())
        labels << mixture.label;
    QStringList shown;
    for (int i = 0; i < m_mixture->count(); ++i)
        shown << m_mixture->itemText(i);
    // A chosen label that no mixture has is added at the end, so the list can still show it. For
    // example, with mixtures "1:2:3" and "1:2:4" and the choice "1:3:5", the list becomes those
    // three and index 2 is current.
    const QString chosen = m_document.input(JobInput::CostMixture);
    if (!labels.contains(chosen))
        labels << chosen;
    // The list is rebuilt only when its labels differ, so an unchanged list keeps its current item
    // as it is.
    if (labels == shown)
        return;
    // The blocker keeps the combo's clear, add and index changes from emitting any signals while
    // the list is rebuilt.
    const QSignalBlocker quiet(m_mixture);
    m_mixture->clear();
    m_mixture->addItems(labels);
    m_mixture->setCurrentIndex(labels.indexOf(chosen));
}

void JobCostsPanel::showCosts()
{
    // The mixtures come from the document, so they are refreshed with each change of totals before
    // the summary reads the chosen one.
    showMixtures();
    const estimator::CostsSummary summary =
        estimator::costsSummary(m_document.costs(), m_document.units(), m_document.input(JobInput::CostMixture));
    // This order matches m_options: bags, ready-mix, then mix-your-own.
    const estimator::CostOptionSummary *shown[] = {&summary.bags, &summary.readyMix, &summary.mixYourOwn};
    QString cheapest = tr("No way is priced yet");
    // When more than one option is marked cheapest, the text names the last one.
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        const Option &option = m_options[i];
        const estimator::CostOptionSummary &s = *shown[i];
        option.heading->setText(s.cheapest ? u"✓ " + option.name : option.name);
        option.heading->setToolTip(s.cheapest ? tr("The cheapest way") : QString());
        QFont font = option.cost->font();
        font.setBold(s.cheapest);
        option.cost->setFont(font);
        option.cost->setText(s.cost);
        option.details->setText(s.details.join(u'\n'));
        if (s.cheapest)
            cheapest = tr("Cheapest: %1, %2").arg(option.name, s.cost);
    }
    // cheapestChanged is emitted only when the text differs, so a change of totals that leaves the
    // cheapest way and its cost the same sends no signal.
    if (cheapest != m_cheapest) {
        m_cheapest = cheapest;
        Q_EMIT cheapestChanged(m_cheapest);
    }
}

QString JobCostsPanel::cheapestText() const
{
    return m_cheapest;
}

} // namespace jobwidgets
