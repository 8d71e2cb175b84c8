// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimatereport.h"

#include "estimator/jobsectionmodel.h"
#include "platform/pathhelper.h"
#include "printing/listreportprinter.h"
#include "printing/printsurface.h"
#include "printing/printoptions.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace printing {

using namespace estimator;

namespace {

using numtext::rightAligned18;

constexpr double RowSpacing = 0.1;

QString asCurrency(const QString &text, const numtext::NumberLocale &nl)
{
    const std::optional<double> value = numtext::parse(text, nl);
    const QString written = value ? numtext::currency(*value, nl) : QString();
    return written.isEmpty() ? text : written; // a price no currency text can show stays as typed
}

SummaryLine summaryLine(const QString &description)
{
    SummaryLine line;
    line[DescriptionColumn] = description;
    return line;
}

} // namespace

JobListWithSummary::JobListWithSummary(const JobSectionModel &list, QList<SummaryLine> summary)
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
    return role == Qt::DisplayRole ? QVariant(m_summary.at(index.row() - jobRows)[index.column()]) : QVariant();
}

QVariant JobListWithSummary::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_list.headerData(section, orientation, role);
}

EstimateSummary estimateSummary(const JobTotals &totals, const JobTotalsInputs &inputs)
{
    EstimateSummary summary;
    summary.units = inputs.units.system;
    summary.totalCubicFeet = totals.totalCubicFeet;
    summary.totalCubicYards = totals.totalCubicYards;
    summary.totalCubicMetres = totals.totalCubicMetres;
    summary.trucks = totals.trucks;
    summary.truckCost = totals.truckCost;
    summary.bags = totals.bags;
    summary.bagWeights = totals.bagWeights;
    summary.bagCosts = totals.bagCosts;
    summary.bagPrices = inputs.bagPrices;
    return summary;
}

// The totals come as the window's boxes show them; only the typed prices are written anew.
QList<SummaryLine> estimateSummaryRows(const EstimateSummary &s, const numtext::NumberLocale &nl)
{
    const QString blank = QStringLiteral(" ");
    const bool metric = s.units == UnitSystem::Metric;
    QList<SummaryLine> lines;

    lines << summaryLine(blank);

    SummaryLine weights = summaryLine(QCoreApplication::translate("printing", "Estimated Weights"));
    for (int b = 0; b < 4; ++b)
        weights[Bags40Column + b] = rightAligned18(s.bagWeights[b]);
    lines << weights;

    lines << summaryLine(blank);

    //: The report's row of bag counts, below the job's rows
    SummaryLine quantity = summaryLine(QCoreApplication::translate("printing", "Quantity"));
    if (metric) {
        quantity[TotalCubicFeetColumn] = rightAligned18(s.totalCubicMetres);
    } else {
        quantity[TotalCubicFeetColumn] = rightAligned18(s.totalCubicFeet);
        quantity[TotalCubicYardsColumn] = rightAligned18(s.totalCubicYards);
    }
    for (int b = 0; b < 4; ++b)
        quantity[Bags40Column + b] = rightAligned18(s.bags[b]);
    lines << quantity;

    SummaryLine spacer = summaryLine(blank);
    spacer[DimensionsColumn] = blank;
    spacer[TotalCubicFeetColumn] = blank;
    lines << spacer;

    SummaryLine prices = summaryLine(QCoreApplication::translate("printing", "Estimated cost per bag"));
    for (int b = 0; b < 4; ++b)
        prices[Bags40Column + b] = rightAligned18(asCurrency(s.bagPrices[b], nl));
    lines << prices;

    SummaryLine costs = summaryLine(QCoreApplication::translate("printing", "Total Cost"));
    for (int c : {QuantityColumn, DimensionsColumn, TotalCubicFeetColumn, TotalCubicYardsColumn})
        costs[c] = QStringLiteral("*");
    if (metric)
        costs[TotalCubicYardsColumn].clear();
    for (int b = 0; b < 4; ++b)
        costs[Bags40Column + b] = rightAligned18(s.bagCosts[b]);
    lines << costs;

    // Builders who order by the cubic metre order ready-mix; the report shows what that takes.
    if (metric) {
        SummaryLine trucks = summaryLine(QCoreApplication::translate("printing", "Ready-mix truck loads"));
        trucks[TotalCubicFeetColumn] = rightAligned18(s.trucks);
        lines << trucks;
        SummaryLine truckCost = summaryLine(QCoreApplication::translate("printing", "Ready-mix cost"));
        truckCost[TotalCubicFeetColumn] = rightAligned18(s.truckCost);
        lines << truckCost;
    }

    return lines;
}

QString estimateReportTitle(const QString &jobFileName)
{
    // Paths from older installs use backslashes; ours use slashes.
    using platform::paths::fileNamePart;
    return QCoreApplication::translate("printing", "%1 - Concrete Estimate Report")
        .arg(fileNamePart(fileNamePart(jobFileName, u'/'), u'\\'));
}

bool renderEstimate(const JobSectionModel &lsvJS, const EstimateReportSetup &setup, const PrintOptions &options,
                    PrintSurface &surface)
{
    const JobListWithSummary rows(lsvJS, estimateSummaryRows(setup.summary));
    ListReportPrinter report;
    report.setList({.model = &rows,
                    .columnWidths = setup.columnWidths,
                    .printedColumns = printedJobColumns(lsvJS, setup.programIniFile),
                    .pixelsPerInch = setup.pixelsPerInch});
    const int portrait = surface.orientation() == PrintSurface::Orientation::Portrait ? 1 : 0;
    return report.print(surface, RowSpacing, options.size, estimateReportTitle(setup.jobFileName), portrait,
                        options.showGrid());
}

QList<bool> printedJobColumns(const JobSectionModel &lsvJS, const QString &programIniFile)
{
    const settings::SettingsStore store(QFileInfo(programIniFile).absolutePath(), programIniFile);
    QList<bool> printed = readColumnSwitches(store, QStringLiteral("lsvJS"), lsvJS.columnCount());
    for (int c = 0; c < printed.size(); ++c)
        printed[c] = printed.at(c) && showsColumn(lsvJS.units().system, c);
    return printed;
}

RenderReport estimateRenderer(const JobSectionModel &lsvJS, EstimateReportSetup setup, PrintOptions options)
{
    return [&lsvJS, setup = std::move(setup), options](PrintSurface &surface) {
        return renderEstimate(lsvJS, setup, options, surface);
    };
}

} // namespace printing
