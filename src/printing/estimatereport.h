// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobsectionrow.h"
#include "estimator/jobtotals.h"
#include "estimator/numbertext.h"

#include "printing/printoptions.h"
#include "printing/reportrender.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <array>

class QItemSelectionModel;
class QWidget;

namespace platform {
class Prompts;
}
namespace printing {
class PrintSurface;
struct CurrentPrinter;
struct PrintOptions;
} // namespace printing

namespace estimator {

class JobSectionModel;

// The job figures as the main window shows them, for the report's summary rows. Bags go
// 40, 60, 80, 90 lb.
struct EstimateSummary
{
    QString totalCubicFeet;           // txtTJCF
    QString totalCubicYards;          // txtTJCY
    std::array<QString, 4> bags;      // txtB40 to txtB90
    std::array<QString, 4> bagWeights; // their tool tips, "4,680 #"
    std::array<QString, 4> bagPrices; // txtP40 to txtP90, as typed
    std::array<QString, 4> bagCosts;  // txtTP40 to txtTP90, already in currency form
};

// The summary of a job's totals and the bag prices it was priced with.
EstimateSummary estimateSummary(const JobTotals &totals, const JobTotalsInputs &inputs);

// The seven rows printed below the job's rows: weights, quantities, bag prices and bag costs.
QList<JobSectionRow> estimateSummaryRows(const EstimateSummary &summary,
                                         const numtext::NumberLocale &nl = numtext::NumberLocale::current());

// The job list followed by the summary rows, read-only, as the report prints them. The job
// list itself is never touched: the window recomputes the job totals whenever rows come and go.
class JobListWithSummary final : public QAbstractTableModel
{
public:
    JobListWithSummary(const JobSectionModel &list, QList<JobSectionRow> summary);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const JobSectionModel &m_list;
    QList<JobSectionRow> m_summary;
};

// "<file name> - Concrete Estimate Report"; the file name is the text after the path's last
// separator, empty for a job never saved.
QString estimateReportTitle(const QString &jobFileName);

// Everything printEstimate reads besides the job list.
struct EstimateReportSetup
{
    EstimateSummary summary;
    QString jobFileName;
    bool wasPrinterAvailable = false;
    QString programIniFile;            // holds the column switches, section "Print"
    QList<int> columnWidths;           // lsvJS's column widths in pixels
    double pixelsPerInch = 96;
    QItemSelectionModel *selection = nullptr; // lsvJS's selection, cleared before printing
    QWidget *parent = nullptr;         // owner of the message box
    // Where the report is drawn instead of the current printer (a preview, a test); not owned.
    printing::PrintSurface *surface = nullptr;
};

// Draws the whole report, the job list followed by its summary rows, on `surface` in the
// surface's orientation: the one render behind printing, the preview and PDF export. True when
// the document was delivered.
bool renderEstimate(const JobSectionModel &lsvJS, const EstimateReportSetup &setup, const printing::PrintOptions &options,
                    printing::PrintSurface &surface);

// The same render as a function of the surface alone, for the preview and the exports. The
// list must outlive the function.
printing::RenderReport estimateRenderer(const JobSectionModel &lsvJS, EstimateReportSetup setup,
                                        printing::PrintOptions options);

// Prints the job list followed by its summary rows on the current printer. An empty list only
// beeps; no printer at start-up gives the "No printer could be found!" message. The list's
// selection is cleared; its rows are never touched. False when nothing was printed.
bool printEstimate(const JobSectionModel &lsvJS, const EstimateReportSetup &setup, const printing::CurrentPrinter &printer,
                   const printing::PrintOptions &options, platform::Prompts &prompts);

} // namespace estimator
