// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimatereport.h"

#include "estimator/jobsectionmodel.h"

#include "platform/pathhelper.h"
#include "platform/prompts.h"
#include "printing/cupsprintsurface.h"
#include "printing/listreportprinter.h"
#include "printing/printoptions.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QItemSelectionModel>

#include <memory>

namespace estimator {

namespace {

using numtext::rightAligned18;

constexpr double RowSpacing = 0.1;

// A box text written with a pattern of `decimals` decimals; a text that is not a number stays as it is.
QString patterned(const QString &text, int decimals, const numtext::NumberLocale &nl)
{
    const std::optional<double> value = numtext::parse(text, nl);
    return value ? numtext::fixed(*value, decimals, nl) : text;
}

QString asCurrency(const QString &text, const numtext::NumberLocale &nl)
{
    const std::optional<double> value = numtext::parse(text, nl);
    const QString written = value ? numtext::currency(*value, nl) : QString();
    return written.isEmpty() ? text : written; // a price no currency text can show stays as typed
}

JobSectionRow summaryRow(const QString &description)
{
    JobSectionRow row;
    row.cells[DescriptionColumn] = description;
    return row;
}

} // namespace

JobListWithSummary::JobListWithSummary(const JobSectionModel &list, QList<JobSectionRow> summary)
    : m_list(list), m_summary(std::move(summary))
{
}

int JobListWithSummary::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.rowCount() + int(m_summary.size());
}

int JobListWithSummary::columnCount(const QModelIndex &parent) const
{
    return m_list.columnCount(parent);
}

QVariant JobListWithSummary::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int jobRows = m_list.rowCount();
    if (index.row() < jobRows)
        return m_list.data(m_list.index(index.row(), index.column()), role);
    return role == Qt::DisplayRole ? QVariant(m_summary.at(index.row() - jobRows).cells[index.column()]) : QVariant();
}

QVariant JobListWithSummary::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_list.headerData(section, orientation, role);
}

EstimateSummary estimateSummary(const JobTotals &totals, const JobTotalsInputs &inputs)
{
    EstimateSummary summary;
    summary.totalCubicFeet = totals.totalCubicFeet;
    summary.totalCubicYards = totals.totalCubicYards;
    summary.bags = totals.bags;
    summary.bagWeights = totals.bagWeights;
    summary.bagCosts = totals.bagCosts;
    summary.bagPrices = inputs.bagPrices;
    return summary;
}

QList<JobSectionRow> estimateSummaryRows(const EstimateSummary &s, const numtext::NumberLocale &nl)
{
    const QString blank = QStringLiteral(" ");
    QList<JobSectionRow> rows;

    rows << summaryRow(blank);

    JobSectionRow weights = summaryRow(QCoreApplication::translate("estimator", "Estimated Weights"));
    for (int b = 0; b < 4; ++b)
        weights.cells[Bags40Column + b] = rightAligned18(patterned(s.bagWeights[b], 1, nl));
    rows << weights;

    rows << summaryRow(blank);

    //: The report's row of bag counts, below the job's rows
    JobSectionRow quantity = summaryRow(QCoreApplication::translate("estimator", "Quantity"));
    quantity.cells[TotalCubicFeetColumn] = rightAligned18(patterned(s.totalCubicFeet, 4, nl));
    quantity.cells[TotalCubicYardsColumn] = rightAligned18(patterned(s.totalCubicYards, 4, nl));
    for (int b = 0; b < 4; ++b)
        quantity.cells[Bags40Column + b] = rightAligned18(patterned(s.bags[b], 1, nl));
    rows << quantity;

    JobSectionRow spacer = summaryRow(blank);
    spacer.cells[DimensionsColumn] = blank;
    spacer.cells[TotalCubicFeetColumn] = blank;
    rows << spacer;

    JobSectionRow prices = summaryRow(QCoreApplication::translate("estimator", "Estimated cost per bag"));
    for (int b = 0; b < 4; ++b)
        prices.cells[Bags40Column + b] = rightAligned18(asCurrency(s.bagPrices[b], nl));
    rows << prices;

    JobSectionRow costs = summaryRow(QCoreApplication::translate("estimator", "Total Cost"));
    for (int c : {QuantityColumn, DimensionsColumn, TotalCubicFeetColumn, TotalCubicYardsColumn})
        costs.cells[c] = QStringLiteral("*");
    for (int b = 0; b < 4; ++b)
        costs.cells[Bags40Column + b] = rightAligned18(s.bagCosts[b]);
    rows << costs;

    return rows;
}

QString estimateReportTitle(const QString &jobFileName)
{
    // Paths from older installs use backslashes; ours use slashes.
    using platform::paths::fileNamePart;
    return QCoreApplication::translate("estimator", "%1 - Concrete Estimate Report")
        .arg(fileNamePart(fileNamePart(jobFileName, u'/'), u'\\'));
}

bool printEstimate(const JobSectionModel &lsvJS, const EstimateReportSetup &setup, const printing::CurrentPrinter &printer,
                   const printing::PrintOptions &options, platform::Prompts &prompts)
{
    if (lsvJS.isEmpty()) {
        prompts.beep();
        return false;
    }
    if (!setup.wasPrinterAvailable) {
        prompts.tell(setup.parent, QCoreApplication::translate("estimator", "No printer could be found!"),
                     QCoreApplication::translate("estimator", "No printer could be found!\nPlease install a printer "
                                                              "to continue."),
                     platform::Prompts::Icon::Warning);
        return false;
    }
    const platform::BusyPointer busy(prompts);

    if (setup.selection)
        setup.selection->clear();
    if (setup.surface) {
        setup.surface->setOrientation(printer.orientation == QPageLayout::Landscape
                                          ? printing::PrintSurface::Orientation::Landscape
                                          : printing::PrintSurface::Orientation::Portrait);
        return renderEstimate(lsvJS, setup, options, *setup.surface);
    }
    const std::unique_ptr<printing::PrintSurface> surface =
        printing::openPrinterSurface(printer, estimateReportTitle(setup.jobFileName));
    return renderEstimate(lsvJS, setup, options, *surface);
}

bool renderEstimate(const JobSectionModel &lsvJS, const EstimateReportSetup &setup, const printing::PrintOptions &options,
                    printing::PrintSurface &surface)
{
    const JobListWithSummary rows(lsvJS, estimateSummaryRows(setup.summary));
    const settings::SettingsStore store(QFileInfo(setup.programIniFile).absolutePath(), setup.programIniFile);
    printing::ListReportPrinter report;
    report.setList({.model = &rows,
                    .columnWidths = setup.columnWidths,
                    .printedColumns = printing::readColumnSwitches(store, QStringLiteral("lsvJS"), rows.columnCount()),
                    .pixelsPerInch = setup.pixelsPerInch});
    const int portrait = surface.orientation() == printing::PrintSurface::Orientation::Portrait ? 1 : 0;
    return report.print(surface, RowSpacing, options.size, estimateReportTitle(setup.jobFileName), portrait,
                        options.showGrid());
}

printing::RenderReport estimateRenderer(const JobSectionModel &lsvJS, EstimateReportSetup setup,
                                        printing::PrintOptions options)
{
    setup.selection = nullptr;
    setup.surface = nullptr;
    return [&lsvJS, setup = std::move(setup), options](printing::PrintSurface &surface) {
        return renderEstimate(lsvJS, setup, options, surface);
    };
}

} // namespace estimator
