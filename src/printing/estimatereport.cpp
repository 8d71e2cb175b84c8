// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimatereport.h"

#include "estimator/jobsectionmodel.h"
#include "platform/pathhelper.h"
#include "printing/listreportprinter.h"
#include "printing/printsurface.h"
#include "printing/printoptions.h"
#include "printing/rowworking.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace printing {

using namespace estimator;

namespace {

using numtext::rightAligned18;

// Passed to ListReportPrinter::print as the spacing between the report's rows.
constexpr double RowSpacing = 0.1;

// Falls back to the typed text when it does not parse in the locale, or when currency() gives an
// empty text. For example, "call us" prints as "call us".
QString asCurrency(const QString &text, const numtext::NumberLocale &nl)
{
    const std::optional<double> value = numtext::parse(text, nl);
    const QString written = value ? numtext::currency(*value, nl) : QString();
    return written.isEmpty() ? text : written; // a price no currency text can show stays as typed
}

QString translated(const char *text)
{
    return QCoreApplication::translate("printing", text);
}

// A price as typed, in currency: an empty box is no price, $0.00.
QString priceText(const QString &typed, const numtext::NumberLocale &nl)
{
    // The text is trimmed before parsing, so "  12 " is treated as "12".
    return typed.trimmed().isEmpty() ? numtext::currency(0, nl) : asCurrency(typed.trimmed(), nl);
}

// Any other figure as typed; an empty box counts as 0.
QString typedFigure(const QString &typed)
{
    const QString text = typed.trimmed();
    // The figure is not reformatted: it prints as typed, less surrounding spaces.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// An option's line: its figures, or why it has no cost; the cheapest says so.
QString optionLine(const QString &name, bool priced, const QString &figures, MissingCost missing,
                   const QString &mixture, bool cheapest)
{
    // A priced option shows its figures. An unpriced one shows missingCostText, the reason with
    // the mixture named.
    QString line = name + QStringLiteral(": ") + (priced ? figures : missingCostText(missing, mixture));
    if (cheapest)
        line += QStringLiteral("  — ") + translated(QT_TRANSLATE_NOOP("printing", "Cheapest"));
    return line;
}

// Only the description column is filled; every other column keeps its default, empty text.
SummaryLine summaryLine(const QString &description)
{
    SummaryLine line;
    line[DescriptionColumn] = description;
    return line;
}

} // namespace

JobListWithSummary::JobListWithSummary(const JobSectionModel &list, QList<SummaryLine> summary,
                                       std::optional<int> workingBag, ClosingLines closing)
    : m_list(list), m_summary(std::move(summary)), m_workingBag(workingBag), m_closing(std::move(closing))
{
}

// With a working bag, each job row is followed by a line showing its working, so 5 job rows become
// 10 lines.
int JobListWithSummary::jobLineCount() const
{
    return m_workingBag ? 2 * m_list.rowCount() : m_list.rowCount();
}

// The rows, in order, are: job lines, summary lines, closing lines, one waste line per job row
// (only when rowWasteLines is set), and then notes. For example, 3 job rows with working, 8
// summary lines, 20 closing lines, waste lines and 4 notes give 6 + 8 + 20 + 3 + 4 = 41 rows.
int JobListWithSummary::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const int wasteLines = m_closing.rowWasteLines ? m_list.rowCount() : 0;
    return jobLineCount() + int(m_summary.size() + m_closing.lines.size()) + wasteLines + int(m_closing.notes.size());
}

int JobListWithSummary::columnCount(const QModelIndex &parent) const
{
    return m_list.columnCount(parent);
}

QVariant JobListWithSummary::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int jobLines = jobLineCount();
    const int row = index.row();
    if (row < jobLines) {
        if (!m_workingBag)
            return m_list.data(m_list.index(row, index.column()), role);
        // Even rows are the job rows themselves: row 4 shows job row 2, and row 5 shows job row
        // 2's working.
        if (row % 2 == 0)
            return m_list.data(m_list.index(row / 2, index.column()), role);
        // Odd rows are spanning lines carried by column 0 alone. Every other column and role of
        // those rows is empty.
        if (role == IsSpanningRole && index.column() == 0)
            return true;
        // Worked out only when printed: a long job's lines are never all held at once.
        if (role == SpanningTextRole && index.column() == 0)
            return QString(QStringLiteral("    ") + rowWorking(m_list.row(row / 2), m_list.units(), *m_workingBag));
        return {};
    }
    const int summaryLines = int(m_summary.size());
    if (row < jobLines + summaryLines)
        return role == Qt::DisplayRole ? QVariant(m_summary.at(row - jobLines)[index.column()]) : QVariant();
    // Past the summary, each row is a single spanning text in column 0.
    if (index.column() != 0)
        return {};
    if (role == IsSpanningRole)
        return true;
    const int closing = row - jobLines - summaryLines;
    const int wasteLines = m_closing.rowWasteLines ? m_list.rowCount() : 0;
    // `note` is negative for closing lines and waste lines. With 20 closing lines and 3 waste
    // lines, closing index 22 gives note -1, which is job row 2's waste line, and closing index 23
    // gives note 0, the first note.
    const int note = closing - int(m_closing.lines.size()) - wasteLines;
    if (role == WrapsRole)
        return note >= 0;
    if (role != SpanningTextRole)
        return {};
    if (closing < m_closing.lines.size())
        return m_closing.lines.at(closing);
    if (note >= 0)
        return m_closing.notes.at(note);
    // Reached only while rowWasteLines is set. Without it, wasteLines is 0, so every row past the
    // closing lines is a note.
    const int jobRow = closing - int(m_closing.lines.size());
    return rowWasteLine(jobRow, m_list.row(jobRow));
}

QVariant JobListWithSummary::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_list.headerData(section, orientation, role);
}

// Copies the totals as computed and the bag prices as typed. The bag prices are formatted later,
// by estimateSummaryRows.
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
    // A single space, not an empty text, is used for every spacer row and cell.
    const QString blank = QStringLiteral(" ");
    const bool metric = s.units == UnitSystem::Metric;
    QList<SummaryLine> lines;

    lines << summaryLine(blank);

    SummaryLine weights = summaryLine(QCoreApplication::translate("printing", "Estimated Weights"));
    // The four bag sizes fill four consecutive columns, starting at Bags40Column.
    for (int b = 0; b < 4; ++b)
        weights[Bags40Column + b] = rightAligned18(s.bagWeights[b]);
    lines << weights;

    lines << summaryLine(blank);

    //: The report's row of bag counts, below the job's rows
    SummaryLine quantity = summaryLine(QCoreApplication::translate("printing", "Quantity"));
    // Metric volume goes in the cubic-feet column, and the cubic-yards column stays empty.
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
    // The volume columns of the cost row are marked "*". In metric, the yards column is cleared
    // again, because it holds no figure.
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

// Builds a "Costs" heading followed by three indented option lines: bags, ready-mix and mix your
// own. Each line holds its figures or the reason it has no cost, and the option equal to
// c.cheapest is marked.
QStringList costsBlockLines(const EstimateCosts &estimate, const numtext::NumberLocale &nl)
{
    const JobCosts &c = estimate.costs;
    const JobUnits &units = estimate.inputs.units;
    const QString mixture = estimate.inputs.costs.mixture;
    const QString volume = volumeUnit(units);
    QStringList lines{translated(QT_TRANSLATE_NOOP("printing", "Costs"))};

    const BagsCost &bags = c.bags;
    const QString bagFigures = bags.priced()
        ? translated(QT_TRANSLATE_NOOP("printing", "%1, %2 bags, cost with tax %3"))
              .arg(bagHeading(units, bags.bag, nl), numtext::fixed(bags.count, 0, nl), numtext::currency(bags.cost, nl))
        : QString();
    lines << QStringLiteral("  ")
            + optionLine(translated(QT_TRANSLATE_NOOP("printing", "Premixed bags")), bags.priced(), bagFigures, bags.missing,
                         mixture, c.cheapest == CostOption::Bags);

    const ReadyMixCost &readyMix = c.readyMix;
    QString readyMixFigures;
    if (readyMix.priced()) {
        // Exactly one load gets its own singular text; every other count uses "%1 loads".
        const QString loads = readyMix.loads == 1
            ? translated(QT_TRANSLATE_NOOP("printing", "1 load"))
            : translated(QT_TRANSLATE_NOOP("printing", "%1 loads")).arg(numtext::fixed(readyMix.loads, 0, nl));
        readyMixFigures = translated(QT_TRANSLATE_NOOP("printing", "%1 %2 ordered, %3, delivery fees %4"))
                              .arg(numtext::fixed(readyMix.ordered, 2, nl), volume, loads,
                                   numtext::currency(readyMix.deliveryFees, nl));
        // The short-load fee is listed only when it is above zero.
        if (readyMix.shortLoadFee > 0)
            readyMixFigures += translated(QT_TRANSLATE_NOOP("printing", ", short-load fee %1"))
                                   .arg(numtext::currency(readyMix.shortLoadFee, nl));
        readyMixFigures += translated(QT_TRANSLATE_NOOP("printing", ", cost with tax %1")).arg(numtext::currency(readyMix.cost, nl));
    }
    lines << QStringLiteral("  ")
            + optionLine(translated(QT_TRANSLATE_NOOP("printing", "Ready-mix")), readyMix.priced(), readyMixFigures,
                         readyMix.missing, mixture, c.cheapest == CostOption::ReadyMix);

    const MixYourOwnCost &mix = c.mixYourOwn;
    const QString mixFigures = mix.priced()
        ? translated(QT_TRANSLATE_NOOP("printing", "%1, %2 cement bags, %3 yd³ sand, %4 yd³ stone, cost with tax %5"))
              .arg(mix.label, numtext::fixed(mix.cementBags, 0, nl), numtext::fixed(mix.sand, 2, nl),
                   numtext::fixed(mix.stone, 2, nl), numtext::currency(mix.cost, nl))
        : QString();
    lines << QStringLiteral("  ")
            + optionLine(translated(QT_TRANSLATE_NOOP("printing", "Mix your own")), mix.priced(), mixFigures, mix.missing,
                         mixture, c.cheapest == CostOption::MixYourOwn);
    return lines;
}

// Builds an "Inputs" heading followed by indented lines holding the figures the costs came from.
// Prices go through priceText, so an empty price shows as zero currency. Other figures go through
// typedFigure, so an empty one shows as 0.
QStringList inputsBlockLines(const EstimateCosts &estimate, const numtext::NumberLocale &nl)
{
    const JobTotalsInputs &in = estimate.inputs;
    const JobCostInputs &cost = in.costs;
    const JobUnits &units = in.units;
    const QString volume = volumeUnit(units);
    const QString indent = QStringLiteral("  ");
    QStringList lines{translated(QT_TRANSLATE_NOOP("printing", "Inputs"))};
    lines << indent + translated(QT_TRANSLATE_NOOP("printing", "Units: %1")).arg(unitsName(units.system));

    QStringList bagPrices;
    QStringList yields;
    for (int b = 0; b < 4; ++b) {
        bagPrices << bagHeading(units, b, nl) + u' ' + priceText(in.bagPrices[b], nl);
        // Metric yields come from the job's own bag table, at 4 decimals. Imperial yields come
        // from kBagYields, at 2 decimals, except the fourth bag at 3, paired with kBagPounds.
        if (units.isMetric())
            yields << translated(QT_TRANSLATE_NOOP("printing", "%1 m³ per %2 bag"))
                          .arg(numtext::fixed(units.metricBags.yields[b], 4, nl), bagHeading(units, b, nl));
        else
            yields << translated(QT_TRANSLATE_NOOP("printing", "%1 ft³ per %2 lb bag"))
                          .arg(b == 3 ? numtext::fixed(kBagYields[b], 3, nl) : numtext::fixed(kBagYields[b], 2, nl))
                          .arg(kBagPounds[b]);
    }
    lines << indent + translated(QT_TRANSLATE_NOOP("printing", "Bag prices: %1")).arg(bagPrices.join(QStringLiteral(", ")));
    lines << indent
            + translated(QT_TRANSLATE_NOOP("printing", "Ready-mix: %1 per %2; delivery fee %3 per load; short-load fee %4 "
                                               "below %5 %2"))
                  .arg(priceText(in.truckCostPerYard, nl), volume, priceText(cost.deliveryFee, nl),
                       priceText(cost.shortLoadFee, nl), typedFigure(cost.shortLoadBelow));
    lines << indent
            + translated(QT_TRANSLATE_NOOP("printing", "Mixing your own: cement %1 per 94 lb bag; sand %2 per yd³; stone %3 "
                                               "per yd³; mixture %4"))
                  .arg(priceText(cost.cementBag, nl), priceText(cost.sandYard, nl), priceText(cost.stoneYard, nl),
                       cost.mixture.trimmed());
    lines << indent + translated(QT_TRANSLATE_NOOP("printing", "Tax: %1%")).arg(typedFigure(in.tax));
    lines << indent
            + translated(QT_TRANSLATE_NOOP("printing", "Truck limits: minimum %1 %3, maximum %2 %3"))
                  .arg(typedFigure(in.truckMinimum), typedFigure(in.truckMaximum), volume);
    lines << indent
            + translated(QT_TRANSLATE_NOOP("printing", "Order increment: %1 %2")).arg(typedFigure(cost.orderIncrement), volume);
    lines << indent + translated(QT_TRANSLATE_NOOP("printing", "Bag yields: %1")).arg(yields.join(QStringLiteral(", ")));
    return lines;
}

QString rowWasteLine(int index, const JobSectionRow &row)
{
    // Rows are numbered from 1, so index 0 prints as "Row 1". An empty waste box prints as 0.
    return QStringLiteral("  ")
        + translated(QT_TRANSLATE_NOOP("printing", "Row %1, %2: waste %3%"))
              .arg(QString::number(index + 1), row.description().trimmed(), typedFigure(row.waste()));
}

QString estimateReportTitle(const QString &jobFileName)
{
    // Paths from older installs use backslashes; ours use slashes.
    using platform::paths::fileNamePart;
    // Takes the part after the last '/' and then the part after the last '\\', so either kind of
    // path gives the bare file name.
    return QCoreApplication::translate("printing", "%1 - Concrete Estimate Report")
        .arg(fileNamePart(fileNamePart(jobFileName, u'/'), u'\\'));
}

// Builds the closing lines. With costs, they are a blank line, the costs block, a blank line, the
// inputs block and a waste line per job row. With showWorking, the working bag comes from the
// costs, or from empty costs when there are none. Notes follow under their own heading. A
// non-empty heading adds the frame and the document's title and subject.
bool renderEstimate(const JobSectionModel &lsvJS, const EstimateReportSetup &setup, const PrintOptions &options,
                    PrintSurface &surface)
{
    std::optional<int> working;
    ClosingLines closing;
    if (setup.costs) {
        if (options.showWorking())
            working = workingBag(setup.costs->costs);
        closing.lines << QStringLiteral(" ") << costsBlockLines(*setup.costs) << QStringLiteral(" ")
                      << inputsBlockLines(*setup.costs);
        closing.rowWasteLines = true;
    } else if (options.showWorking()) {
        working = workingBag({});
    }
    if (const QStringList notes = notesLines(setup.heading.details); !notes.isEmpty())
        closing.notes << QStringLiteral(" ") << translated(QT_TRANSLATE_NOOP("printing", "Notes and terms")) << notes;
    // `rows` is local, so the model given to the report is valid only until this function returns.
    // print() runs before then.
    const JobListWithSummary rows(lsvJS, estimateSummaryRows(setup.summary), working, closing);
    ListReportPrinter report;
    report.setList({.model = &rows,
                    .columnWidths = setup.columnWidths,
                    .printedColumns = printedJobColumns(lsvJS, setup.programIniFile),
                    .pixelsPerInch = setup.pixelsPerInch});
    const QString title = estimateReportTitle(setup.jobFileName);
    if (!setup.heading.isEmpty()) {
        report.setFrame(estimateFrame(setup.heading));
        surface.describeDocument(estimateDocumentTitle(setup.heading.details, title),
                                 estimateDocumentSubject(setup.heading.details));
    }
    // print() takes the orientation as 1 for portrait and 0 for landscape.
    const int portrait = surface.orientation() == PrintSurface::Orientation::Portrait ? 1 : 0;
    return report.print(surface, RowSpacing, options.size, title, portrait,
                        options.showGrid());
}

QList<bool> printedJobColumns(const JobSectionModel &lsvJS, const QString &programIniFile)
{
    // The settings are read from the ini file's own directory.
    const settings::SettingsStore store(QFileInfo(programIniFile).absolutePath(), programIniFile);
    // A column prints only when its stored switch is on and the job's unit system shows it.
    QList<bool> printed = readColumnSwitches(store, QStringLiteral("lsvJS"), lsvJS.columnCount());
    for (int c = 0; c < printed.size(); ++c)
        printed[c] = printed.at(c) && showsColumn(lsvJS.units().system, c);
    return printed;
}

// Costs are always set here. The heading is left default, and so empty, so this report keeps its
// plain title and has no frame.
EstimateReportSetup estimateReportSetup(const JobTotals &totals, const JobTotalsInputs &inputs, const JobCosts &costs,
                                        const QString &jobFileName, const QString &programIniFile)
{
    EstimateReportSetup setup;
    setup.summary = estimateSummary(totals, inputs);
    setup.jobFileName = jobFileName;
    setup.programIniFile = programIniFile;
    setup.columnWidths = QList<int>(DefaultJobColumnWidths.begin(), DefaultJobColumnWidths.end());
    setup.pixelsPerInch = DefaultPixelsPerInch;
    setup.costs = EstimateCosts{inputs, costs};
    return setup;
}

EstimateReportSetup estimateReportSetup(const JobTotals &totals, const JobTotalsInputs &inputs, const JobCosts &costs,
                                        const QString &jobFileName, const settings::SettingsStore &store,
                                        const EstimateDetails &details)
{
    // The ini file is the one the store holds, so the column switches and the letterhead come from
    // the same settings.
    EstimateReportSetup setup = estimateReportSetup(totals, inputs, costs, jobFileName, store.programIniFile());
    setup.heading = estimateHeading(readLetterhead(store), details);
    return setup;
}

RenderReport estimateRenderer(const JobSectionModel &lsvJS, EstimateReportSetup setup, PrintOptions options)
{
    // lsvJS is captured by reference, so the job model must outlive the returned renderer. The
    // setup and options travel inside the renderer.
    return [&lsvJS, setup = std::move(setup), options](PrintSurface &surface) {
        return renderEstimate(lsvJS, setup, options, surface);
    };
}

} // namespace printing
