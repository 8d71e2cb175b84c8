/*
 * Prints a list model as a table on a PrintSurface: a centred title, a line of column headings,
 * then one text line per model row, with optional horizontal rules between rows and vertical rules
 * between columns, starting a new page with fresh headings whenever a page fills. PrintListView
 * drives the whole job and keeps the surface in m_surface only while it runs; the helpers share
 * m_columnStops, m_tableTop and m_lineHeight through it, so ComputeColumnStops must run before
 * headings or rules are drawn. Rows and columns are counted from 1 here and from 0 in the model.
 */
#include "printlistview.h"

#include "printsurface.h"

#include <QAbstractItemModel>

namespace printing {

namespace {

// Distances below are in inches on the surface; HeadingField is a character count for padding
// right-aligned captions.
const QString ReportFont = QStringLiteral("Courier New");
constexpr double LeftMargin = 0.25;
constexpr double TitleToHeadings = 0.5;
constexpr double HeadingsToTable = 0.1;
constexpr double BottomReserve = 1.0;
constexpr double RuleOffset = 0.05 / 4;
constexpr int HeadingField = 18;

// The model may give an alignment as the flags type, as a single flag or as a plain integer; each
// is turned into the same flags.
Qt::Alignment alignmentOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
        return value.value<Qt::Alignment>();
    if (value.metaType() == QMetaType::fromType<Qt::AlignmentFlag>())
        return value.value<Qt::AlignmentFlag>();
    return Qt::Alignment(value.toInt());
}

} // namespace

int clsPrintLV::columnCount() const
{
    return m_list.model ? m_list.model->columnCount() : 0;
}

// Expects a model; row and column are 1-based and are shifted to the model's 0-based indices.
QString clsPrintLV::cellText(int row, int column) const
{
    return m_list.model->data(m_list.model->index(row - 1, column - 1), Qt::DisplayRole).toString();
}

bool clsPrintLV::IsColumnPrinted(int column) const
{
    if (column < 1 || column > columnCount())
        return false;
    // Columns past the end of printedColumns count as printed, so an empty list prints them all.
    return column > m_list.printedColumns.size() || m_list.printedColumns.at(column - 1);
}

// Each printed column's stop is its right edge, summed from the left margin: widths of 96 and 192
// pixels at 96 per inch give stops 1.25 and 3.25. Unprinted columns keep 0 and add no width; with
// no valid pixels-per-inch every stop stays at the margin.
void clsPrintLV::ComputeColumnStops()
{
    m_columnStops = QList<double>(columnCount(), 0.0);
    double stop = LeftMargin;
    for (int c = 1; c <= columnCount(); ++c) {
        if (!IsColumnPrinted(c))
            continue;
        const int pixels = c - 1 < m_list.columnWidths.size() ? m_list.columnWidths.at(c - 1) : 0;
        if (m_list.pixelsPerInch > 0)
            stop += pixels / m_list.pixelsPerInch;
        m_columnStops[c - 1] = stop;
    }
}

// Caption c is printed where the previous printed column's stop left the cursor, so captions line
// up with the cells below. Y is set back after each caption so all sit on one line, which also
// makes the table top always the heading line plus HeadingsToTable.
void clsPrintLV::PrintColumnHeadings()
{
    PrintSurface &s = *m_surface;
    const double headingY = s.textHeight(QStringLiteral("A")) + TitleToHeadings;
    s.setCurrentY(headingY);
    s.setCurrentX(LeftMargin);
    s.setFontSize(m_itemFontSize);
    for (int c = 1; c <= columnCount(); ++c) {
        if (!IsColumnPrinted(c))
            continue;
        const QString caption = m_list.model->headerData(c - 1, Qt::Horizontal, Qt::DisplayRole).toString();
        const Qt::Alignment alignment =
            alignmentOf(m_list.model->headerData(c - 1, Qt::Horizontal, Qt::TextAlignmentRole));
        s.printText((alignment & Qt::AlignRight) ? caption.rightJustified(HeadingField, u' ') : caption);
        s.setCurrentX(m_columnStops.at(c - 1));
        s.setCurrentY(headingY);
    }
    m_tableTop = s.currentY() + HeadingsToTable;
}

void clsPrintLV::DrawColumnRules()
{
    PrintSurface &s = *m_surface;
    // The last column gets no rule, printed or not; each rule runs from the table top to the
    // bottom of the printable area.
    for (int c = 1; c <= columnCount() - 1; ++c) {
        if (!IsColumnPrinted(c))
            continue;
        const double x = m_columnStops.at(c - 1) - RuleOffset;
        s.drawLine(x, m_tableTop, x, s.printableHeight());
    }
}

// Emits PrintStart, then PrintComplete and true, or, when there is no model or the surface refuses
// a new page or the end, aborts the document, emits PrintError and returns false.
bool clsPrintLV::PrintListView(PrintSurface &surface, double sngRowSpacing, int intItemFontSize,
                               const QString &strHeader, int Orientation, bool ShowGrid)
{
    Q_EMIT PrintStart();
    m_surface = &surface;
    m_itemFontSize = intItemFontSize;
    PrintSurface &s = surface;

    const auto fail = [&] {
        s.abortDocument();
        m_surface = nullptr;
        Q_EMIT PrintError();
        return false;
    };
    if (!m_list.model)
        return fail();

    // Any nonzero Orientation means portrait; only 0 gives landscape.
    s.setOrientation(Orientation != 0 ? PrintSurface::Orientation::Portrait : PrintSurface::Orientation::Landscape);
    ComputeColumnStops();
    s.setFontName(ReportFont); // without it the report prints in the surface's own font
    s.setFontSize(intItemFontSize);

    s.setCurrentY(s.textHeight(QStringLiteral("A")));
    s.setCurrentX(s.printableWidth() / 2 - s.textWidth(strHeader) / 2);
    s.printText(strHeader);

    PrintColumnHeadings();

    s.setFontSize(intItemFontSize);
    m_lineHeight = s.textHeight(QStringLiteral("V"));
    s.setBold(false);

    const int rowCount = m_list.model->rowCount();
    // r is the row on the current page, i the model row; row r sits at r*(line height + spacing)
    // below the table top. With line height 0.2, spacing 0.05 and table top 0.9, row 1 lands at
    // 1.15 and its grid line at 1.125, halfway into the spacing above it.
    int r = 1;
    for (int i = 1; i <= rowCount; ++i) {
        if (ShowGrid) {
            const double y = r * m_lineHeight + m_tableTop + r * sngRowSpacing - sngRowSpacing / 2;
            // Heavy rules go above the first row and above any row whose first cell is empty.
            const bool heavy = i == 1 || cellText(i, 1).isEmpty();
            s.setLineWeight(heavy ? PrintSurface::HeavyLine : PrintSurface::LightLine);
            s.drawLine(0, y, s.printableWidth(), y);
        }

        s.setCurrentX(LeftMargin);
        for (int c = 1; c <= columnCount(); ++c) {
            if (!IsColumnPrinted(c))
                continue;
            s.setCurrentY(r * m_lineHeight + m_tableTop + r * sngRowSpacing);
            s.printText(cellText(i, c));
            s.setCurrentX(m_columnStops.at(c - 1));
        }

        // Checked after a row is printed: the page takes another row while a further line plus the
        // one-inch reserve still fits above the printable height.
        if (s.currentY() + s.textHeight(QStringLiteral("W")) + BottomReserve <= s.printableHeight()) {
            ++r;
        } else if (i < rowCount) {
            // A page that would hold only headings after the last row is never started.
            if (ShowGrid)
                DrawColumnRules();
            if (!s.newPage())
                return fail();
            // Continuation pages repeat the headings but not the title.
            PrintColumnHeadings();
            s.setFontSize(intItemFontSize);
            r = 1;
        }
    }

    if (ShowGrid)
        DrawColumnRules();
    if (!s.endDocument())
        return fail();
    m_surface = nullptr;
    Q_EMIT PrintComplete();
    return true;
}

} // namespace printing
