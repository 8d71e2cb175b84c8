// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobcosts.h"
#include "estimator/jobsectionrow.h"
#include "estimator/jobtotals.h"
#include "estimator/numbertext.h"

#include "printing/estimateheading.h"
#include "printing/printoptions.h"
#include "printing/reportrender.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace estimator { class JobSectionModel; }
namespace settings { class SettingsStore; }

namespace printing {

class PrintSurface;

// The job figures as the main window shows them, for the report's summary rows. Bags go
// 40, 60, 80, 90 lb, or smallest to largest in a metric job.
struct EstimateSummary
{
    estimator::UnitSystem units = estimator::UnitSystem::US;
    QString totalCubicFeet;           // txtTJCF
    QString totalCubicYards;          // txtTJCY
    QString totalCubicMetres;         // txtTJCM, in a metric job
    QString trucks;                   // txtTrucks, printed in a metric job
    QString truckCost;                // txtYC, printed in a metric job
    std::array<QString, 4> bags;      // txtB40 to txtB90
    std::array<QString, 4> bagWeights; // their tool tips, "4,680 #" or "4,680 kg"
    std::array<QString, 4> bagPrices; // txtP40 to txtP90, as typed
    std::array<QString, 4> bagCosts;  // txtTP40 to txtTP90, already in currency form
};

// The summary of a job's totals and the bag prices it was priced with.
EstimateSummary estimateSummary(const estimator::JobTotals &totals, const estimator::JobTotalsInputs &inputs);

// One printed line below the job's rows: a text for each column of the job list.
using SummaryLine = std::array<QString, estimator::JobColumnCount>;

// The seven lines printed below the job's rows: weights, quantities, bag prices and bag costs,
// the figures right-aligned in 18 characters. A metric job's volume stands in the first volume
// column, and two more lines give its ready-mix trucks and their cost there.
QList<SummaryLine> estimateSummaryRows(const EstimateSummary &summary,
                                       const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

// What the job costs and what it was priced with, for the blocks after the summary lines.
struct EstimateCosts
{
    estimator::JobTotalsInputs inputs;
    estimator::JobCosts costs;
};

// The costs block: a heading, then bags, ready-mix and mixing your own one under the other, each
// with its figures and cost, or the price it lacks; the cheapest is marked.
QStringList costsBlockLines(const EstimateCosts &costs,
                            const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());

// The inputs block: the units, every price and fee, the tax, the truck limits, the order
// increment, the bag yields and the mixture; each row's waste follows in rowWasteLine().
QStringList inputsBlockLines(const EstimateCosts &costs,
                             const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current());
// The inputs block's line of the row at `index` (from 0): its number, description and waste.
QString rowWasteLine(int index, const estimator::JobSectionRow &row);

// What the report prints after the summary lines, across the table.
struct ClosingLines
{
    QStringList lines;          // the costs block and the inputs block's first lines
    bool rowWasteLines = false; // then each job row's waste line
    QStringList notes;          // last, each wrapping within the table
};

// The job list followed by the summary lines, read-only, as the report prints them: with a
// working bag, each job row is followed by its working line, and the closing lines come last.
// The lines of each row are made only when the printer asks for them, so a long job is never held
// twice. The job list itself is never touched: the window recomputes the job totals whenever
// rows come and go.
class JobListWithSummary final : public QAbstractTableModel
{
public:
    JobListWithSummary(const estimator::JobSectionModel &list, QList<SummaryLine> summary,
                       std::optional<int> workingBag = std::nullopt, ClosingLines closing = {});

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int jobLineCount() const;

    const estimator::JobSectionModel &m_list;
    QList<SummaryLine> m_summary;
    std::optional<int> m_workingBag;
    ClosingLines m_closing;
};

// "<file name> - Concrete Estimate Report"; the file name is the text after the path's last
// separator, empty for a job never saved.
QString estimateReportTitle(const QString &jobFileName);

// Everything the report reads besides the job list.
struct EstimateReportSetup
{
    EstimateSummary summary;
    QString jobFileName;
    QString programIniFile;            // holds the column switches, section "Print"
    QList<int> columnWidths;           // lsvJS's column widths in pixels
    double pixelsPerInch = 96;
    std::optional<EstimateCosts> costs; // the costs and inputs blocks, and the bag the working lines use
    EstimateHeading heading;           // letterhead and details; empty, the plain title
};

// The setup of a job's report with its costs, as every output of it starts (a job document gives
// its totals, inputs, costs and file name): the list's column widths are the defaults, which a
// window replaces with its own.
EstimateReportSetup estimateReportSetup(const estimator::JobTotals &totals, const estimator::JobTotalsInputs &inputs,
                                        const estimator::JobCosts &costs, const QString &jobFileName,
                                        const QString &programIniFile);
// The same for the estimate a customer is handed, as the window and the command line print it:
// with the job's details and the letterhead kept in `store`, its logo loaded.
EstimateReportSetup estimateReportSetup(const estimator::JobTotals &totals, const estimator::JobTotalsInputs &inputs,
                                        const estimator::JobCosts &costs, const QString &jobFileName,
                                        const settings::SettingsStore &store, const EstimateDetails &details);

// Draws the whole report, the job list followed by its summary lines, then the costs and inputs
// blocks when the setup has costs, on `surface` in the surface's orientation. With a heading,
// the first page opens with the letterhead and details, later pages carry a heading line, the
// notes come last and the document is titled after the customer and estimate number: the one render
// behind printing, the preview and PDF export. Only the switched-on columns the job's units show
// are printed; the options' working switch adds each row's working line. True when the document
// was delivered.
bool renderEstimate(const estimator::JobSectionModel &lsvJS, const EstimateReportSetup &setup,
                    const PrintOptions &options, PrintSurface &surface);

// The column switches of the job list as the report applies them: a column the job's units do
// not show is never printed, whatever its switch says.
QList<bool> printedJobColumns(const estimator::JobSectionModel &lsvJS, const QString &programIniFile);

// The same render as a function of the surface alone, for printing, the preview and the
// exports. The list must outlive the function.
RenderReport estimateRenderer(const estimator::JobSectionModel &lsvJS, EstimateReportSetup setup, PrintOptions options);

} // namespace printing
