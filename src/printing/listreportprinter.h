// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class QAbstractItemModel;

namespace printing {

class PrintSurface;

// A row whose first cell gives a text in this role is printed as that one line across the
// table, from the left margin, instead of its cells: notes under a row, blocks after the list.
// Its text is not measured for the columns, and the column rules stop above it.
inline constexpr int SpanningTextRole = Qt::UserRole + 0x5350;
// True in the first cell of such a row, for a model whose line costs work to make: the printer
// then asks for the text only when it prints it.
inline constexpr int IsSpanningRole = SpanningTextRole + 1;
// True in the first cell of a spanning row whose text wraps onto as many lines as it needs
// instead of being cut short at the right of the table.
inline constexpr int WrapsRole = SpanningTextRole + 2;

// A list as its view shows it: the model's rows, each column's width on screen and which
// columns the user chose to print (the caller reads those from the print options).
struct ListToPrint
{
    const QAbstractItemModel *model = nullptr;
    QList<int> columnWidths;    // pixels, one per model column; a missing width counts as 0
    QList<bool> printedColumns; // one per model column; a missing entry counts as printed
    // The window's scale. The report spreads the columns over the paper in proportion to their
    // widths, so only the widths' proportions count.
    double pixelsPerInch = 96;
};

// What a report prints on its pages besides the table, in place of the title. Each function
// draws from the top of the page and returns where the column headings may start (inches).
struct ReportFrame
{
    std::function<double(PrintSurface &surface)> firstPage;
    // `page` from 2; `pages` is the whole report's count, known before anything is drawn.
    std::function<double(PrintSurface &surface, int page, int pages)> laterPage;

    bool isEmpty() const { return !firstPage && !laterPage; }
};

// Prints a list as a paged report: a centred title on the first page, the column headings on
// every page, one line per row, optional rules, and a one-inch reserve at the bottom of a page.
// Only the list's printed columns appear; the printer itself reads no settings.
//
// The printed columns fill the width of the page in proportion to the list's column widths,
// each at least as wide as its widest text (heading or cell) with a gap of a digit's width to
// either rule. When
// they cannot all fit at the asked font size the whole report is printed smaller, in half
// points down to 6 points; below that the columns keep their least widths and may run off the
// right of the page, but none is ever dropped or cut. Right-aligned texts (by the cell's or
// else the heading's text alignment) are printed without their padding, ending at the column's
// right edge; centred ones are centred; others start at its left edge.
class ListReportPrinter final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const ListToPrint &list() const { return m_list; }
    void setList(const ListToPrint &list) { m_list = list; }
    // With a frame, its first page stands in for the title; a frame with later pages has the
    // report laid out twice, first only to count its pages.
    void setFrame(ReportFrame frame) { m_frame = std::move(frame); }

    // Prints every row on `surface` and ends the document; on a failure, or when whoever waits
    // for the document stops it through the surface's progress, the document is aborted and
    // printFailed raised instead of printCompleted. `portrait` non-zero prints portrait.
    // True when the document was ended normally.
    bool print(PrintSurface &surface, double rowSpacing, int itemFontSize, const QString &title,
               int portrait, bool showGrid);

    // The font size the last report was printed in: the asked one, or smaller where the columns
    // did not fit the page at that size.
    double printedFontSize() const { return m_fontSize; }

Q_SIGNALS:
    void printStarted();
    void printCompleted();
    void printFailed();

private:
    bool printRows(PrintSurface &surface, const QString &title, bool showGrid, int pages, int *pagesUsed);
    double startPage(int page, int pages); // the frame's heading; where the column headings start
    bool isColumnPrinted(int column) const; // column from 1
    bool measureColumns();
    bool tellProgress(int row, int rowCount, bool printing); // row from 1; false when stopped
    void shrinkFontToFit();
    QList<double> minimumWidths();
    double tableWidth() const;
    void computeColumnStops();
    void printColumnHeadings(double headingY);
    void drawColumnRules(double bottom);
    void printInColumn(int column, const QString &text, Qt::Alignment alignment);
    QString cutToWidth(const QString &text, double room, int column);
    double leftPadding(int column) const; // from the column's start to its text
    double rightPadding() const;          // from its text to the column's end
    void setFontSize(double points);    // the report's, on the surface
    double widthOf(const QString &text, int column); // at the report's font size
    int columnCount() const;
    QString cellText(int row, int column) const; // both from 1
    bool isSpanning(int row) const;              // from 1
    bool wraps(int row) const;                   // from 1
    QString spanningText(int row) const;         // null for a row of cells
    Qt::Alignment cellAlignment(int row, int column) const;
    QString headingText(int column) const;

    ListToPrint m_list;
    ReportFrame m_frame;

    PrintSurface *m_surface = nullptr; // only while print runs
    double m_fontSize = 6;
    double m_lineHeight = 0;
    double m_rowSpacing = 0;
    double m_cellGap = 0; // from a rule's centre line to the text beside it
    double m_tableTop = 0;
    double m_rulesTop = 0;     // where the column rules of the current run of rows begin
    bool m_rulesOpen = false;  // whether rows of cells stand since m_rulesTop
    int m_firstPrinted = 0;                  // column from 1; 0 when none prints
    QList<Qt::Alignment> m_columnAlignments; // index c - 1, from the headings
    QList<QString> m_widestTexts;           // index c - 1, as printed
    QList<double> m_columnStarts;           // index c - 1: where the column begins
    QList<double> m_columnStops;            // index c - 1: where the next printed column begins
    // Texts measured at the report's font size while printing, and the last one of each column.
    QHash<QString, double> m_widths;
    QList<std::pair<QString, double>> m_lastMeasured; // index c
};

} // namespace printing
