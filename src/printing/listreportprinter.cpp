// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listreportprinter.h"

#include "printsurface.h"
#include "textfit.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <numeric>

namespace printing {

namespace {

const QString ReportFamily = QStringLiteral("Courier New");
constexpr double LeftMargin = 0.25;
constexpr double RightMargin = LeftMargin; // the table sits in the middle of the page, as the title does
constexpr double TitleToHeadings = 0.5;
constexpr double HeadingsToTable = 0.1;
constexpr double FrameToHeadings = 0.25;
constexpr double BottomReserve = 1.0;
constexpr double RuleOffset = 0.05 / 4;
// Half a heavy rule, which is 0.03 inch wide: a text's gap to a rule is counted from its edge.
constexpr double HalfHeavyRule = 0.015;
// Inside a column, from its start to its text: the first printed column has no rule on its left
// and starts its text at the margin; the others start theirs a gap right of the rule.
constexpr double FirstColumnLeftPadding = 0;
constexpr double SmallestShrunkSize = 6;
constexpr double ShrinkStep = 0.5;
constexpr qsizetype KnownWidthsKept = 4096;
// Rows between two progress reports: often enough for a window to stay responsive, seldom
// enough to cost nothing.
constexpr int RowsPerProgressStep = 64;

Qt::Alignment alignmentOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
        return value.value<Qt::Alignment>();
    if (value.metaType() == QMetaType::fromType<Qt::AlignmentFlag>())
        return value.value<Qt::AlignmentFlag>();
    return Qt::Alignment(value.toInt());
}

// Right-aligned and centred texts come padded to a field of characters; the report places them
// itself, so the padding would only push them into the neighbouring column.
QString printedText(const QString &text, Qt::Alignment alignment)
{
    return (alignment & (Qt::AlignRight | Qt::AlignHCenter)) ? text.trimmed() : text;
}

// Spreads `available` over the columns in proportion to their weights, none narrower than its
// minimum. Columns whose share falls short get their minimum and the rest is shared again.
QList<double> fitWidths(const QList<double> &minimum, QList<double> weights, double available)
{
    const qsizetype n = minimum.size();
    if (std::accumulate(minimum.cbegin(), minimum.cend(), 0.0) >= available)
        return minimum;
    if (std::all_of(weights.cbegin(), weights.cend(), [](double w) { return w <= 0; }))
        weights.fill(1);

    QList<bool> atMinimum(n, false);
    for (;;) {
        double room = available;
        double share = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (atMinimum.at(i))
                room -= minimum.at(i);
            else
                share += weights.at(i);
        }
        bool pinned = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (!atMinimum.at(i) && (share <= 0 || room * weights.at(i) / share < minimum.at(i))) {
                atMinimum[i] = true;
                pinned = true;
            }
        }
        if (!pinned) {
            QList<double> widths(n);
            for (qsizetype i = 0; i < n; ++i)
                widths[i] = atMinimum.at(i) ? minimum.at(i) : room * weights.at(i) / share;
            return widths;
        }
    }
}

// When even the smallest font leaves the columns wider than the page, the widest text columns
// (`narrowable`, left-aligned: descriptions and dimensions) give up width, the widest first and
// none below its floor, so that every figure column still fits; their long texts are cut short.
void narrowTextColumns(QList<double> &widths, const QList<double> &floors, const QList<bool> &narrowable,
                       double available)
{
    double excess = std::accumulate(widths.cbegin(), widths.cend(), 0.0) - available;
    while (excess > 0) {
        qsizetype widest = -1;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            if (narrowable.at(i) && widths.at(i) > floors.at(i) && (widest < 0 || widths.at(i) > widths.at(widest)))
                widest = i;
        }
        if (widest < 0)
            return;
        double next = floors.at(widest); // down to the next widest, or to the floor
        for (qsizetype i = 0; i < widths.size(); ++i) {
            if (i != widest && narrowable.at(i) && widths.at(i) < widths.at(widest))
                next = std::max(next, widths.at(i));
        }
        const double cut = std::min(excess, std::max(widths.at(widest) - next, 1.0));
        const double taken = std::min(cut, widths.at(widest) - floors.at(widest));
        widths[widest] -= taken;
        excess -= taken;
    }
}

} // namespace

int ListReportPrinter::columnCount() const
{
    return m_list.model ? std::max(0, m_list.model->columnCount()) : 0;
}

QString ListReportPrinter::cellText(int row, int column) const
{
    return m_list.model->data(m_list.model->index(row - 1, column - 1), Qt::DisplayRole).toString();
}

bool ListReportPrinter::wraps(int row) const
{
    return m_list.model->data(m_list.model->index(row - 1, 0), WrapsRole).toBool();
}

bool ListReportPrinter::isSpanning(int row) const
{
    const QModelIndex first = m_list.model->index(row - 1, 0);
    return m_list.model->data(first, IsSpanningRole).toBool() || m_list.model->data(first, SpanningTextRole).isValid();
}

QString ListReportPrinter::spanningText(int row) const
{
    const QVariant text = m_list.model->data(m_list.model->index(row - 1, 0), SpanningTextRole);
    return text.isValid() ? text.toString() : QString();
}

Qt::Alignment ListReportPrinter::cellAlignment(int row, int column) const
{
    const QVariant own = m_list.model->data(m_list.model->index(row - 1, column - 1), Qt::TextAlignmentRole);
    return own.isValid() ? alignmentOf(own) : m_columnAlignments.at(column - 1);
}

QString ListReportPrinter::headingText(int column) const
{
    return m_list.model->headerData(column - 1, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool ListReportPrinter::isColumnPrinted(int column) const
{
    if (column < 1 || column > columnCount())
        return false;
    return column > m_list.printedColumns.size() || m_list.printedColumns.at(column - 1);
}

void ListReportPrinter::setFontSize(double points)
{
    m_fontSize = points;
    m_surface->setFontSize(points);
    // Texts stand a digit's width clear of a rule at any size: figures never seem to touch it.
    m_cellGap = HalfHeavyRule + m_surface->textWidth(QStringLiteral("0"));
    m_widths.clear();
    m_lastMeasured = QList<std::pair<QString, double>>(columnCount() + 1);
}

// Lists repeat their figures, often row after row; measuring a text takes far longer than
// comparing it with the column's last one or looking it up.
double ListReportPrinter::widthOf(const QString &text, int column)
{
    auto &last = m_lastMeasured[column];
    if (!last.first.isNull() && last.first == text)
        return last.second;
    auto known = m_widths.constFind(text);
    if (known == m_widths.cend()) {
        // A long list of different texts would otherwise keep them all.
        if (m_widths.size() >= KnownWidthsKept)
            m_widths.clear();
        known = m_widths.insert(text, m_surface->textWidth(text));
    }
    last = {text, *known};
    return *known;
}

// Measuring the rows is the first half of the work, printing them the second.
bool ListReportPrinter::tellProgress(int row, int rowCount, bool printing)
{
    if (row % RowsPerProgressStep != 1 && row != rowCount)
        return true;
    return m_surface->advance(qint64(printing ? rowCount : 0) + row, 2 * qint64(rowCount));
}

double ListReportPrinter::leftPadding(int column) const
{
    return column == m_firstPrinted ? FirstColumnLeftPadding : m_cellGap - RuleOffset;
}

double ListReportPrinter::rightPadding() const
{
    return RuleOffset + m_cellGap;
}

// Reads the columns' alignments and finds each printed column's widest text, as printed, at the
// surface's current font size. False when whoever waits for the report stopped it.
bool ListReportPrinter::measureColumns()
{
    const int columns = columnCount();
    m_columnAlignments = QList<Qt::Alignment>(columns, Qt::AlignLeft);
    m_widestTexts = QList<QString>(columns);
    m_firstPrinted = 0;
    for (int c = columns; c >= 1; --c)
        if (isColumnPrinted(c))
            m_firstPrinted = c;

    QList<double> widest;
    widest.resize(columns); // zeros
    const auto consider = [&](int c, const QString &text) {
        const double width = widthOf(text, c);
        if (width > widest.at(c - 1)) {
            widest[c - 1] = width;
            m_widestTexts[c - 1] = text;
        }
    };
    for (int c = 1; c <= columns; ++c) {
        m_columnAlignments[c - 1] = alignmentOf(m_list.model->headerData(c - 1, Qt::Horizontal, Qt::TextAlignmentRole));
        if (isColumnPrinted(c))
            consider(c, printedText(headingText(c), m_columnAlignments.at(c - 1)));
    }
    const int rows = m_list.model->rowCount();
    for (int i = 1; i <= rows; ++i) {
        if (!tellProgress(i, rows, false))
            return false;
        if (isSpanning(i))
            continue;
        for (int c = 1; c <= columns; ++c) {
            if (isColumnPrinted(c))
                consider(c, printedText(cellText(i, c), cellAlignment(i, c)));
        }
    }
    return true;
}

// One per printed column, in order: its widest text at the current font size and the paddings.
// Texts keep their order of width as the size changes, so only the widest needs measuring again.
QList<double> ListReportPrinter::minimumWidths()
{
    QList<double> widths;
    for (int c = 1; c <= columnCount(); ++c)
        if (isColumnPrinted(c))
            widths << widthOf(m_widestTexts.at(c - 1), c) + leftPadding(c) + rightPadding();
    return widths;
}

double ListReportPrinter::tableWidth() const
{
    return m_surface->printableWidth() - LeftMargin - RightMargin;
}

// Steps the font size down from the asked one while the printed columns cannot all fit.
void ListReportPrinter::shrinkFontToFit()
{
    const auto fits = [this] {
        const QList<double> minimum = minimumWidths();
        return std::accumulate(minimum.cbegin(), minimum.cend(), 0.0) <= tableWidth();
    };
    while (m_fontSize > SmallestShrunkSize && !fits())
        setFontSize(std::max(SmallestShrunkSize, m_fontSize - ShrinkStep));
}

// Run at the report's font size: the printed columns share the width between the margins.
void ListReportPrinter::computeColumnStops()
{
    m_columnStarts = QList<double>(columnCount(), 0.0);
    m_columnStops = QList<double>(columnCount(), 0.0);
    QList<double> weights;
    for (int c = 1; c <= columnCount(); ++c)
        if (isColumnPrinted(c))
            weights << std::max(0, c - 1 < m_list.columnWidths.size() ? m_list.columnWidths.at(c - 1) : 0);
    QList<double> minimum = minimumWidths();
    if (std::accumulate(minimum.cbegin(), minimum.cend(), 0.0) > tableWidth()) {
        QList<double> floors;
        QList<bool> narrowable;
        for (int c = 1; c <= columnCount(); ++c) {
            if (!isColumnPrinted(c))
                continue;
            const Qt::Alignment alignment = m_columnAlignments.at(c - 1);
            narrowable << !(alignment & (Qt::AlignRight | Qt::AlignHCenter));
            // Never narrower than its heading, nor than a few characters.
            floors << std::max(widthOf(printedText(headingText(c), alignment), c),
                               widthOf(QStringLiteral("0000000000"), c))
                          + leftPadding(c) + rightPadding();
        }
        narrowTextColumns(minimum, floors, narrowable, tableWidth());
    }
    const QList<double> widths = fitWidths(minimum, weights, tableWidth());
    double stop = LeftMargin;
    qsizetype i = 0;
    for (int c = 1; c <= columnCount(); ++c) {
        if (!isColumnPrinted(c))
            continue;
        m_columnStarts[c - 1] = stop;
        stop += widths.at(i++);
        m_columnStops[c - 1] = stop;
    }
}

// The text's start and "..." within `room`, measured as the column's texts are.
QString ListReportPrinter::cutToWidth(const QString &text, double room, int column)
{
    return printing::cutToWidth(text, room, [this, column](const QString &t) { return widthOf(t, column); });
}

// Prints the text at the current y within the column, between the gaps beside its two rules.
void ListReportPrinter::printInColumn(int column, const QString &text, Qt::Alignment alignment)
{
    PrintSurface &s = *m_surface;
    QString printed = printedText(text, alignment);
    const double left = m_columnStarts.at(column - 1) + leftPadding(column);
    const double right = m_columnStops.at(column - 1) - rightPadding();
    // A column at its minimum holds its widest text exactly: only a text beyond that is cut.
    if (widthOf(printed, column) > right - left + 0.01)
        printed = cutToWidth(printed, right - left, column);
    double x = left;
    if (alignment & Qt::AlignRight)
        x = right - widthOf(printed, column);
    else if (alignment & Qt::AlignHCenter)
        x = (left + right - widthOf(printed, column)) / 2;
    s.setCurrentX(x);
    s.printText(printed);
}

void ListReportPrinter::printColumnHeadings(double headingY)
{
    PrintSurface &s = *m_surface;
    s.setFontSize(m_fontSize);
    s.setCurrentY(headingY);
    s.setCurrentX(LeftMargin);
    for (int c = 1; c <= columnCount(); ++c) {
        if (!isColumnPrinted(c))
            continue;
        printInColumn(c, headingText(c), m_columnAlignments.at(c - 1));
        s.setCurrentY(headingY);
    }
    m_tableTop = s.currentY() + HeadingsToTable;
}

// Down the current run of rows of cells to `bottom`: the headings stand clear above them, and
// a line across the table below.
void ListReportPrinter::drawColumnRules(double bottom)
{
    const bool open = m_rulesOpen;
    m_rulesOpen = false;
    if (!open || bottom <= m_rulesTop)
        return;
    PrintSurface &s = *m_surface;
    for (int c = 1; c <= columnCount() - 1; ++c) {
        if (!isColumnPrinted(c))
            continue;
        const double x = m_columnStops.at(c - 1) - RuleOffset;
        s.drawLine(x, m_rulesTop, x, bottom);
    }
}

namespace {

// Stands in for a report's surface while the report is laid out only to count its pages: it
// measures and turns pages as the surface would, and draws nothing.
class PageCounter final : public PrintSurface
{
public:
    explicit PageCounter(PrintSurface &target) : m_target(target)
    {
        setProgress([&target](qint64 done, qint64 total) { return target.advance(done, total); });
    }

    int pages() const { return m_pages; }

    Orientation orientation() const override { return m_target.orientation(); }
    void setOrientation(Orientation orientation) override { m_target.setOrientation(orientation); }
    bool setFontName(const QString &family) override { return m_target.setFontName(family); }
    QString fontName() const override { return m_target.fontName(); }
    void setFontSize(double points) override { m_target.setFontSize(points); }
    double fontSize() const override { return m_target.fontSize(); }
    void setBold(bool bold) override { m_target.setBold(bold); }
    bool bold() const override { return m_target.bold(); }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    double printableWidth() const override { return m_target.printableWidth(); }
    double printableHeight() const override { return m_target.printableHeight(); }
    double textWidth(const QString &text) const override { return m_target.textWidth(text); }
    double textHeight(const QString &text) const override { return m_target.textHeight(text); }
    void printText(const QString &text) override
    {
        m_y += m_target.textHeight(text);
        m_x = 0;
    }
    void setLineWeight(int attribute) override { m_lineWeight = attribute; }
    int lineWeight() const override { return m_lineWeight; }
    void drawLine(double, double, double, double) override {}
    bool newPage() override
    {
        ++m_pages;
        m_x = 0;
        m_y = 0;
        return true;
    }
    bool endDocument() override { return true; }
    void abortDocument() override {}

private:
    PrintSurface &m_target;
    double m_x = 0;
    double m_y = 0;
    int m_lineWeight = LightLine;
    int m_pages = 1;
};

} // namespace

double ListReportPrinter::startPage(int page, int pages)
{
    PrintSurface &s = *m_surface;
    double top = -1;
    if (page == 1 && m_frame.firstPage)
        top = m_frame.firstPage(s);
    else if (page > 1 && m_frame.laterPage)
        top = m_frame.laterPage(s, page, pages);
    if (top >= 0) {
        s.setFontName(ReportFamily);
        s.setBold(false);
    }
    s.setFontSize(m_fontSize);
    return top >= 0 ? top + FrameToHeadings : s.textHeight(QStringLiteral("A")) + TitleToHeadings;
}

bool ListReportPrinter::print(PrintSurface &surface, double rowSpacing, int itemFontSize,
                              const QString &title, int portrait, bool showGrid)
{
    Q_EMIT printStarted();
    m_surface = &surface;
    m_fontSize = itemFontSize;
    m_rowSpacing = rowSpacing;
    PrintSurface &s = surface;

    const auto fail = [&] {
        s.abortDocument();
        m_surface = nullptr;
        Q_EMIT printFailed();
        return false;
    };
    if (!m_list.model)
        return fail();

    s.setOrientation(portrait != 0 ? PrintSurface::Orientation::Portrait : PrintSurface::Orientation::Landscape);
    int pages = 0;
    if (m_frame.laterPage) {
        PageCounter counter(s);
        if (!printRows(counter, title, showGrid, 0, &pages))
            return fail();
        m_fontSize = itemFontSize;
    }
    if (!printRows(s, title, showGrid, pages, nullptr))
        return fail();

    m_surface = &s;
    m_widths.clear();
    m_lastMeasured.clear();
    if (!s.endDocument())
        return fail();
    m_surface = nullptr;
    Q_EMIT printCompleted();
    return true;
}

// Lays out and draws every row on `surface`, `pages` being the page count when it is known;
// sets `pagesUsed`, where given, to the pages the rows took. False when the surface failed or
// whoever waits for the report stopped it.
bool ListReportPrinter::printRows(PrintSurface &surface, const QString &title, bool showGrid, int pages, int *pagesUsed)
{
    m_surface = &surface;
    PrintSurface &s = surface;
    const double rowSpacing = m_rowSpacing;
    s.setFontName(ReportFamily); // without it the report prints in the surface's own font
    s.setBold(false);            // the widths are measured as the texts are printed
    setFontSize(m_fontSize);
    if (!measureColumns())
        return false;
    shrinkFontToFit();
    computeColumnStops();

    if (!m_frame.firstPage) {
        s.setCurrentY(s.textHeight(QStringLiteral("A")));
        s.setCurrentX(s.printableWidth() / 2 - s.textWidth(title) / 2);
        s.printText(title);
    }
    int page = 1;
    printColumnHeadings(startPage(page, pages));

    m_lineHeight = s.textHeight(QStringLiteral("V"));

    const int rowCount = m_list.model->rowCount();
    int r = 1;
    // Every page's rules start at the rule under the headings, as long as rows of cells follow.
    const auto openRules = [this] {
        m_rulesTop = m_tableTop + m_lineHeight + m_rowSpacing / 2;
        m_rulesOpen = true;
    };
    openRules();
    const auto lineTop = [&] { return r * m_lineHeight + m_tableTop + r * rowSpacing; };
    // Below a line just printed: the next line's place, on a new page when this one is full and
    // `more` lines follow. A page that would hold only headings is never started.
    const auto nextLine = [&](bool more) {
        if (s.currentY() + s.textHeight(QStringLiteral("W")) + BottomReserve <= s.printableHeight()) {
            ++r;
            return true;
        }
        if (!more)
            return true;
        if (showGrid)
            drawColumnRules(s.printableHeight());
        if (!s.newPage())
            return false;
        ++page;
        printColumnHeadings(startPage(page, pages));
        openRules();
        r = 1;
        return true;
    };
    const TextWidth spanWidth = [this](const QString &text) { return widthOf(text, 0); };
    for (int i = 1; i <= rowCount; ++i) {
        if (!tellProgress(i, rowCount, true))
            return false;
        const double lineY = r * m_lineHeight + m_tableTop + r * rowSpacing - rowSpacing / 2;
        if (isSpanning(i)) {
            if (showGrid)
                drawColumnRules(lineY);
            // Index 0 of the measured texts belongs to no column: the spanning lines' own.
            const QString text = spanningText(i);
            const QStringList lines = wraps(i) ? wrapToWidth(text, tableWidth(), spanWidth)
                                               : QStringList{widthOf(text, 0) > tableWidth() + 0.01
                                                                 ? cutToWidth(text, tableWidth(), 0)
                                                                 : text};
            for (qsizetype j = 0; j < lines.size(); ++j) {
                if (j > 0 && !nextLine(true))
                    return false;
                s.setCurrentY(lineTop());
                s.setCurrentX(LeftMargin);
                s.printText(lines.at(j));
            }
        } else {
            if (showGrid) {
                const bool heavy = i == 1 || cellText(i, 1).isEmpty();
                s.setLineWeight(heavy ? PrintSurface::HeavyLine : PrintSurface::LightLine);
                s.drawLine(0, lineY, s.printableWidth(), lineY);
                if (!m_rulesOpen) {
                    m_rulesTop = lineY;
                    m_rulesOpen = true;
                }
            }
            for (int c = 1; c <= columnCount(); ++c) {
                if (!isColumnPrinted(c))
                    continue;
                s.setCurrentY(lineTop());
                printInColumn(c, cellText(i, c), cellAlignment(i, c));
            }
        }
        if (!nextLine(i < rowCount))
            return false;
    }

    if (showGrid)
        drawColumnRules(s.printableHeight());
    if (pagesUsed)
        *pagesUsed = page;
    return true;
}

} // namespace printing
