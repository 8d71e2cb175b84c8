// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/listreportprinter.h"
#include "recordingsurface.h"

#include <QStandardItemModel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using printing::ListReportPrinter;
using printing::PrintSurface;
using Call = RecordingSurface::Call;
using namespace Qt::StringLiterals;

namespace {

// Gap in inches added below each row, passed to every print. Rows sit one line plus this gap
// apart, and row rules sit half of it above their row. At 6 pt, for example, rows are 0.1 + 0.1 =
// 0.2 inch apart.
constexpr double RowSpacing = 0.1;

// Four columns whose widths on screen go 1 : 2 : 1 : 1; "Total" is right-aligned, "Note" centred.
std::unique_ptr<QStandardItemModel> makeList(int rows, const QSet<int> &blankDescriptions = {})
{
    // Cell texts use 1-based numbers: the description of row r is "row r" and the other cells are
    // "r<r>c<c>". Row 2, column 3, for example, reads "r2c3". The tests look cells up by these
    // texts.
    auto model = std::make_unique<QStandardItemModel>(rows, 4);
    const QStringList captions{QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Total"),
                               QStringLiteral("Note")};
    // Only the headings carry an alignment; the cells get none. The printer must therefore fall
    // back on the heading's alignment to right-align "Total" and centre "Note".
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    for (int c = 0; c < 4; ++c) {
        model->setHeaderData(c, Qt::Horizontal, captions[c]);
        model->setHeaderData(c, Qt::Horizontal, QVariant::fromValue(alignments[c]), Qt::TextAlignmentRole);
    }
    for (int r = 0; r < rows; ++r) {
        // blankDescriptions holds 1-based row numbers, so makeList(4, {3}) leaves the third row's
        // description empty.
        model->setItem(r, 0, new QStandardItem(blankDescriptions.contains(r + 1) ? QString() : u"row " + QString::number(r + 1)));
        for (int c = 1; c < 4; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r + 1).arg(c + 1)));
    }
    return model;
}

// Left-pads to 18 characters as the job list pads its figures; a longer text is kept whole, not
// cut. The printer is expected to drop this padding on right-aligned columns.
QString r18(const QString &text)
{
    return text.rightJustified(18, u' ');
}

const QStringList EstimateCaptions{u"Description"_s,      u"Quantity"_s,          u"Dimensions"_s,
                                   u"Total Cubic Feet"_s, u"Total Cubic Yards"_s, u"#40 lbs"_s,
                                   u"#60 lbs"_s,          u"#80 lbs"_s,           u"#90 lbs"_s};
// Screen widths of the nine columns, handed to setList like the widths of the small list.
const QList<int> EstimateWidths{150, 60, 90, 100, 100, 80, 80, 80, 80};
// Columns 3 to 8, from "Total Cubic Feet" to "#90 lbs", are right-aligned; columns 0 to 2 are
// left-aligned.
constexpr int FirstFigureColumn = 3;

// The estimate's nine columns as the job list shows them, figures right-aligned and padded to
// 18 characters. The job rows carry their own alignment; the summary rows below them only have
// the headings'. The widest texts are "Estimated cost per bag", the captions of columns 2 to 5
// and the bag costs: 109 characters in all.
std::unique_ptr<QStandardItemModel> makeEstimateList(const QString &firstDescription = QStringLiteral("Garage slab"))
{
    const QList<QStringList> jobRows{
        {firstDescription, u"1"_s, u"24x24x4"_s, r18(u"192.0000"_s), r18(u"7.1111"_s), r18(u"480.0"_s),
         r18(u"320.0"_s), r18(u"240.0"_s), r18(u"214.0"_s)},
        {u"Footing north"_s, u"2"_s, u"40x2x1"_s, r18(u"168.0000"_s), r18(u"6.2222"_s), r18(u"420.0"_s),
         r18(u"280.0"_s), r18(u"210.0"_s), r18(u"187.0"_s)},
    };
    // The first summary row is blank but for a single space in its description. The next four rows
    // carry figures only in some columns, so their other cells are empty texts that still occupy a
    // cell.
    const QList<QStringList> summaryRows{
        {u" "_s, {}, {}, {}, {}, {}, {}, {}, {}},
        {u"Estimated Weights"_s, {}, {}, {}, {}, r18(u"35,920 #"_s), r18(u"36,000 #"_s), r18(u"36,000 #"_s),
         r18(u"44,080 #"_s)},
        {u"Quantity"_s, {}, {}, r18(u"360.0000"_s), r18(u"13.3333"_s), r18(u"898.0"_s), r18(u"600.0"_s),
         r18(u"450.0"_s), r18(u"401.0"_s)},
        {u"Estimated cost per bag"_s, {}, {}, {}, {}, r18(u"$3.50"_s), r18(u"$4.25"_s), r18(u"$5.10"_s),
         r18(u"$5.75"_s)},
        {u"Total Cost"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, r18(u"$3,143.00"_s), r18(u"$2,550.00"_s),
         r18(u"$2,295.00"_s), r18(u"$2,305.75"_s)},
    };
    auto model = std::make_unique<QStandardItemModel>(0, 9);
    // The alignment also carries AlignVCenter, so the printer has to read the horizontal part of a
    // combined flag.
    const auto alignment = [](int column) {
        return (column >= FirstFigureColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    for (int c = 0; c < 9; ++c) {
        model->setHeaderData(c, Qt::Horizontal, EstimateCaptions[c]);
        model->setHeaderData(c, Qt::Horizontal, QVariant::fromValue(alignment(c)), Qt::TextAlignmentRole);
    }
    // The two job rows come before the five summary rows, so the model has 7 rows and row 0 holds
    // firstDescription.
    const QList<QStringList> rows = jobRows + summaryRows;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QList<QStandardItem *> items;
        for (int c = 0; c < 9; ++c) {
            items << new QStandardItem(rows[r][c]);
            // Only the job rows get their own alignment; summary rows are aligned by their
            // heading's alignment alone.
            if (r < jobRows.size())
                items.last()->setData(QVariant::fromValue(alignment(c)), Qt::TextAlignmentRole);
        }
        model->appendRow(items);
    }
    return model;
}

// Everything one print leaves behind: the recorded drawing calls, print's return value and how
// often each of the three signals fired.
struct Report
{
    RecordingSurface surface;
    bool ok = false;
    int starts = 0, completes = 0, errors = 0;
};

} // namespace

// Drives ListReportPrinter against a RecordingSurface and checks the recorded text and line calls
// by position, size and order, in inches.
class TestListReportPrinter : public QObject
{
    Q_OBJECT

    void print(Report &report, const QAbstractItemModel &model, int fontSize, bool grid, int orientation = 1,
               const QList<bool> &printedColumns = {}, const QList<int> &widths = {96, 192, 96, 96})
    {
        // Each call builds a fresh printer, so the signal counts in a Report belong to a single
        // print. The connections end when the printer is destroyed at the end of the call.
        ListReportPrinter printer;
        printer.setList({&model, widths, printedColumns, 96});
        connect(&printer, &ListReportPrinter::printStarted, this, [&] { ++report.starts; });
        connect(&printer, &ListReportPrinter::printCompleted, this, [&] { ++report.completes; });
        connect(&printer, &ListReportPrinter::printFailed, this, [&] { ++report.errors; });
        // orientation 1 prints portrait and 0 landscape, as the data rows and the landscape test
        // use them. grid decides whether any rules are drawn; without it the surface records no
        // lines at all.
        report.ok = printer.print(report.surface, RowSpacing, fontSize,
                                  QStringLiteral("Job - Concrete Estimate Report"), orientation, grid);
    }

    // The x of each column rule, in the order of the columns.
    static QList<double> columnRules(const RecordingSurface &surface, int page = 1)
    {
        // Keeps the vertical lines (x equal to x2) of one page in drawing order. When column rules
        // are broken around a spanning line, the same x appears more than once.
        QList<double> rules;
        for (const Call &line : surface.lines())
            if (line.x == line.x2 && line.page == page)
                rules << line.x;
        return rules;
    }

private Q_SLOTS:
    // Title on page 1 only, headings on every page, row r at T + r (L + s), and a new page once
    // a row ends less than one line and one inch above the bottom; never a page of headings only.
    void shouldLayOutPages_data()
    {
        // A page's capacity is not given to the printer; it follows from the surface's default
        // 10.5-inch printable height, the font size and RowSpacing.
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("rowsPerPage");
        // 10.5 inches high: 48 rows fit a page at 5 points, 32 at 10 points.
        QTest::newRow("no rows: title and headings only") << 6 << 0 << QList<int>{0};
        // At 5 pt a line is 5 x 1.2 / 72 = 0.0833 inch and rows are 0.1833 apart, so 48 rows take
        // 8.8 inches below T. At 10 pt they are 0.2667 apart and 32 rows take 8.53 inches.
        QTest::newRow("one row, 5 pt") << 5 << 1 << QList<int>{1};
        QTest::newRow("a full page at 5 pt ends without an empty page") << 5 << 48 << QList<int>{48};
        QTest::newRow("one row over a page at 5 pt") << 5 << 49 << QList<int>{48, 1};
        QTest::newRow("a full page at 10 pt") << 10 << 32 << QList<int>{32};
        // 70 rows at 32 per page leave 70 - 64 = 6 rows for the third page.
        QTest::newRow("three pages at 10 pt") << 10 << 70 << QList<int>{32, 32, 6};
    }
    void shouldLayOutPages()
    {
        QFETCH(int, fontSize);
        QFETCH(int, rows);
        QFETCH(QList<int>, rowsPerPage);
        const auto model = makeList(rows);
        Report report;
        print(report, *model, fontSize, false);
        QVERIFY(report.ok);

        const RecordingSurface &s = report.surface;
        // The line height is 1.2 times the point size, with 72 points to the inch. The title sits
        // at y = L, the headings at L + 0.5, and row r at T + r(L + s). At 6 pt that puts the
        // headings at 0.6 and row 1 at 0.7 + 0.2 = 0.9.
        const double L = fontSize * 1.2 / 72.0;
        const double T = L + 0.6;
        // s.page counts the pages begun, so it must equal the number of entries in rowsPerPage,
        // including the single page of an empty list.
        QCOMPARE(s.page, rowsPerPage.size());
        QCOMPARE(s.ofKind(Call::EndDocument).size(), 1);

        const QList<Call> texts = s.texts();
        QCOMPARE(texts.first().text, QStringLiteral("Job - Concrete Estimate Report"));
        QCOMPARE(texts.first().y, L);
        // The title is centred on x = 4.0, half of the surface's default 8-inch page width.
        QCOMPARE(texts.first().x, 4.0 - s.textWidth(texts.first().text) / 2);
        QCOMPARE(texts.first().fontName, QStringLiteral("Courier New"));

        // The texts come in a strict order: the title, then on each page the four headings
        // followed by the cells row by row. The index walks that order, and the final comparison
        // shows nothing else was drawn.
        int index = 1;
        int row = 0;
        for (int page = 1; page <= rowsPerPage.size(); ++page) {
            const QStringList headings{QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Total"),
                                       QStringLiteral("Note")};
            QList<double> columnX;
            for (int c = 0; c < 4; ++c, ++index) {
                QCOMPARE(texts.at(index).page, page);
                QCOMPARE(texts.at(index).text, headings.at(c));
                QCOMPARE(texts.at(index).y, L + 0.5);
                columnX << texts.at(index).x;
            }
            // The first heading starts at the quarter-inch left margin on every page.
            QCOMPARE(columnX.first(), 0.25);
            for (int r = 1; r <= rowsPerPage.at(page - 1); ++r) {
                ++row;
                for (int c = 0; c < 4; ++c, ++index) {
                    const Call &cell = texts.at(index);
                    QCOMPARE(cell.page, page);
                    QCOMPARE(cell.text, c == 0 ? u"row " + QString::number(row) : QStringLiteral("r%1c%2").arg(row).arg(c + 1));
                    // Only the two left-aligned columns must start where their heading starts;
                    // "Total" is right-aligned and "Note" centred.
                    if (c < 2) // left-aligned
                        QCOMPARE(cell.x, columnX.at(c));
                    // y is built from sums of doubles, so it is compared within a tolerance rather
                    // than exactly.
                    QVERIFY(std::abs(cell.y - (T + r * (L + RowSpacing))) < 1e-9);
                    QCOMPARE(cell.fontSize, double(fontSize));
                    QVERIFY(!cell.bold);
                }
            }
        }
        QCOMPARE(index, texts.size());
        QCOMPARE(row, rows);
        // With grid off no lines at all are recorded, neither row rules nor column rules.
        QVERIFY(s.lines().isEmpty());
        QCOMPARE(report.starts, 1);
        QCOMPARE(report.completes, 1);
        QCOMPARE(report.errors, 0);
    }

    // The printed columns fill the 7.5 inches between the quarter-inch margins (10 in landscape) in
    // proportion to their widths on screen; a column too narrow for its text gets the text's width
    // and the others share the rest. A column left out vanishes from headings, cells and rules.
    void shouldSpreadThePrintedColumnsOverThePage_data()
    {
        // ruleX holds the boundary between each pair of printed columns in inches, from the page's
        // left edge.
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<bool>>("printed");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QList<double>>("ruleX");
        // In portrait the widths total 480, so 7.5 inches split 1.5, 3, 1.5 and 1.5. Starting at
        // 0.25, that puts the boundaries at 1.75, 4.75 and 6.25.
        const QList<int> widths{96, 192, 96, 96};
        const QStringList all{QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Total"),
                              QStringLiteral("Note")};
        const QStringList without2{all[0], all[2], all[3]};
        QTest::newRow("no entries: every column") << widths << QList<bool>{} << 1 << all
                                                  << QList<double>{1.75, 4.75, 6.25};
        QTest::newRow("every column on") << widths << QList<bool>{true, true, true, true} << 1 << all
                                         << QList<double>{1.75, 4.75, 6.25};
        // The same proportions over 10 inches give 2, 4, 2 and 2, so the boundaries fall at 2.25,
        // 6.25 and 8.25.
        QTest::newRow("landscape") << widths << QList<bool>{} << 0 << all << QList<double>{2.25, 6.25, 8.25};
        // Three equal widths share 7.5 inches as 2.5 each, giving boundaries at 2.75 and 5.25.
        QTest::newRow("column 2 off") << widths << QList<bool>{true, false, true, true} << 1 << without2
                                      << QList<double>{2.75, 5.25};
        // Columns past the end of the printed list count as printed, so only column 2 is dropped
        // here.
        QTest::newRow("columns past a short list print") << widths << QList<bool>{true, false} << 1 << without2
                                                         << QList<double>{2.75, 5.25};
        // The remaining widths 192, 96 and 96 give 3.75, 1.875 and 1.875, so the boundaries fall
        // at 0.25 + 3.75 = 4.0 and 5.875.
        QTest::newRow("first column off: the next starts at the margin")
            << widths << QList<bool>{false, true, true, true} << 1 << QStringList{all[1], all[2], all[3]}
            << QList<double>{4.0, 5.875};
        // "Qty" and "r1c2" need 4 characters of 0.05 inch and a digit's width and half a heavy
        // rule beside each rule: 0.2 + 2 x 0.065 = 0.33 inch.
        const double share = (7.5 - 0.33) / 3;
        // Column 2, at width 1, is held at 0.33 inch. The other three columns, all of width 96,
        // split the remaining 7.17 inches equally.
        QTest::newRow("a narrow column gets its text's width")
            << QList<int>{96, 1, 96, 96} << QList<bool>{} << 1 << all
            << QList<double>{0.25 + share, 0.25 + share + 0.33, 0.25 + 2 * share + 0.33};
        // With no screen widths each of the four columns gets 7.5 / 4 = 1.875 inch.
        QTest::newRow("no widths at all: equal shares") << QList<int>{} << QList<bool>{} << 1 << all
                                                        << QList<double>{2.125, 4.0, 5.875};
    }
    void shouldSpreadThePrintedColumnsOverThePage()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<bool>, printed);
        QFETCH(int, orientation);
        QFETCH(QStringList, headings);
        QFETCH(QList<double>, ruleX);
        const auto model = makeList(2);
        Report report;
        // Font size 6 and the grid are used so that column rules are recorded and their positions
        // can be checked.
        print(report, *model, 6, true, orientation, printed, widths);

        const QStringList page1 = report.surface.textsOnPage(1);
        QCOMPARE(page1.mid(1, headings.size()), headings);
        // The count is the title plus the headings and the two rows, each as wide as the printed
        // columns.
        QCOMPARE(page1.size(), 1 + 3 * headings.size());
        // A dropped column must lose its cells as well as its heading.
        QCOMPARE(page1.contains(QStringLiteral("r1c2")), headings.contains(QStringLiteral("Qty")));
        QCOMPARE(page1.contains(QStringLiteral("row 1")), headings.contains(QStringLiteral("Description")));

        const QList<double> rules = columnRules(report.surface);
        QCOMPARE(rules.size(), ruleX.size());
        // Each recorded rule's x is compared with its boundary after adding 0.0125 inch to it.
        for (int i = 0; i < ruleX.size(); ++i)
            QVERIFY2(std::abs(rules.at(i) + 0.0125 - ruleX.at(i)) < 1e-9,
                     qPrintable(QStringLiteral("rule %1 at %2").arg(i + 1).arg(rules.at(i) + 0.0125)));
    }

    // Each text lies whole between the rules of its column, a digit's width clear of them;
    // right-aligned texts end at one x per column, the others start at one. The report is printed
    // smaller only when its columns do not fit: at p points the nine columns need 126 characters
    // of p x 0.6 / 72 inch (109 of text, a digit beside each side of the 8 rules and one after
    // the last) and 0.27 inch of rules: 9 points need 9.72 inches, while Letter paper has 7.5
    // between the margins in portrait (6.5 points fit), A4 7.27 (6.5 points) and Letter 10 in
    // landscape. No column is ever dropped: below 6 points the columns run off the page.
    void shouldKeepEveryTextWholeInsideItsColumn_data()
    {
        QTest::addColumn<QSizeF>("paper"); // printable area in portrait
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QList<bool>>("printed");
        QTest::addColumn<QString>("firstDescription");
        QTest::addColumn<double>("printedSize");
        QTest::addColumn<bool>("cutShort"); // the first description, too wide for any font, ends "..."
        // Printable areas in inches; the surface swaps them when landscape is asked for.
        const QSizeF letter(8.0, 10.5);
        const QSizeF a4(7.77, 11.19);
        const QList<bool> all;
        const QString garage = QStringLiteral("Garage slab");
        QTest::newRow("Letter, 6 pt") << letter << 1 << 6 << all << garage << 6.0 << false;
        QTest::newRow("A4, 6 pt") << a4 << 1 << 6 << all << garage << 6.0 << false;
        QTest::newRow("Letter landscape, 6 pt") << letter << 0 << 6 << all << garage << 6.0 << false;
        // At 6.5 pt a digit is 6.5 x 0.6 / 72 = 0.0542 inch, so 126 characters take 6.83 inches
        // and the rules 0.27 more: 7.10 fits in 7.5. At 7 pt the same count needs 7.62, which does
        // not fit.
        QTest::newRow("Letter, 9 pt: printed at 6.5") << letter << 1 << 9 << all << garage << 6.5 << false;
        QTest::newRow("A4, 9 pt: printed at 6.5") << a4 << 1 << 9 << all << garage << 6.5 << false;
        QTest::newRow("Letter landscape, 9 pt") << letter << 0 << 9 << all << garage << 9.0 << false;
        QTest::newRow("A4 landscape, 9 pt") << a4 << 0 << 9 << all << garage << 9.0 << false;
        QTest::newRow("Letter, 9 pt, Dimensions and Total Cubic Yards off")
            << letter << 1 << 9 << QList<bool>{true, true, false, true, false} << garage << 9.0 << false;
        QTest::newRow("A4, 6 pt, Quantity off") << a4 << 1 << 6 << QList<bool>{true, false} << garage << 6.0 << false;
        QTest::newRow("Letter, 9 pt, Description off: printed at 8.5")
            << letter << 1 << 9 << QList<bool>{false} << garage << 8.5 << false;
        QTest::newRow("Letter, 9 pt, #90 lbs off: a rule after #80 lbs, printed at 7.5")
            << letter << 1 << 9 << QList<bool>{true, true, true, true, true, true, true, true, false} << garage
            << 7.5 << false;
        // The description is 17 repetitions of "Driveway" joined by spaces: 152 characters, too
        // wide to fit whole even at 6 pt.
        const QString driveway = QStringLiteral("Driveway ").repeated(17).trimmed();
        QTest::newRow("too wide even at 6 pt: 6 pt, the description cut short, every figure on the page")
            << letter << 1 << 9 << all << driveway << 6.0 << true;
        // A request below 6 pt is printed at the size asked; the printer only ever makes the font
        // smaller.
        QTest::newRow("5 pt is never enlarged") << letter << 1 << 5 << all << driveway << 5.0 << true;
    }
    void shouldKeepEveryTextWholeInsideItsColumn()
    {
        QFETCH(QSizeF, paper);
        QFETCH(int, orientation);
        QFETCH(int, fontSize);
        QFETCH(QList<bool>, printed);
        QFETCH(QString, firstDescription);
        QFETCH(double, printedSize);
        QFETCH(bool, cutShort);
        constexpr double Tolerance = 1e-9;

        const auto model = makeEstimateList(firstDescription);
        // The surface is built with the paper of the data row instead of the 8 by 10.5 default.
        RecordingSurface surface(paper.width(), paper.height());
        ListReportPrinter printer;
        printer.setList({model.get(), EstimateWidths, printed, 96});
        QVERIFY(printer.print(surface, RowSpacing, fontSize,
                              QStringLiteral("Pour.cej - Concrete Estimate Report"), orientation, true));
        // printedFontSize reports the size actually used after any shrinking, and every text must
        // use it.
        QCOMPARE(printer.printedFontSize(), printedSize);
        QCOMPARE(surface.page, 1);
        // From a rule's centre: half a heavy rule, 0.03 inch wide, and a digit's width of paper.
        const double clearance = 0.015 + printedSize * 0.6 / 72;

        QList<int> columns;
        // printed.value(c, true) counts columns past the end of the list as printed, as the
        // printer does.
        for (int c = 0; c < 9; ++c)
            if (printed.value(c, true))
                columns << c;
        const qsizetype k = columns.size();
        const QList<Call> texts = surface.texts();
        // The count includes empty cells: every cell of the seven rows is drawn as a text, even
        // when it is blank.
        QCOMPARE(texts.size(), 1 + k * (1 + model->rowCount()));
        const QList<double> rules = columnRules(surface);
        // There is no rule after the last column when #90 lbs is printed. When #90 lbs is left
        // out, a rule follows the last printed column, so there are k rules.
        QCOMPARE(rules.size(), printed.value(8, true) ? k - 1 : k);

        QList<double> alignedX(k, -1);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const Call &t = texts.at(i);
            QCOMPARE(t.fontSize, printedSize);
            if (i == 0)
                continue; // the title
            // j is the text's position among the printed columns; row -1 stands for the headings,
            // which follow the title.
            const qsizetype j = (i - 1) % k;
            const int c = columns.at(j);
            const int row = int((i - 1) / k) - 1; // -1 for the headings
            const bool right = c >= FirstFigureColumn;
            const QString text = row < 0 ? EstimateCaptions.at(c) : model->item(row, c)->text();
            if (cutShort && row == 0 && c == 0) {
                QVERIFY2(t.text.endsWith(u"...") && t.text.size() < text.size()
                             && text.startsWith(t.text.chopped(3)), qPrintable(t.text));
            } else {
                // Right-aligned texts lose their padding; left-aligned ones, including the
                // single-space description, are printed exactly as the model holds them.
                QCOMPARE(t.text, right ? text.trimmed() : text);
            }

            const QString where = QStringLiteral("\"%1\" from %2 to %3").arg(t.text).arg(t.x).arg(t.x + t.width);
            // The first printed column is bounded by the left margin, every other one by the rule
            // before it plus the clearance.
            const double left = j == 0 ? 0.25 : rules.at(j - 1) + clearance;
            QVERIFY2(t.x >= left - Tolerance, qPrintable(where + QStringLiteral(", left bound %1").arg(left)));
            // The last printed column has a right-hand rule only when #90 lbs is off. Otherwise it
            // is bounded only by the printable width.
            if (j < rules.size()) {
                QVERIFY2(t.x + t.width <= rules.at(j) - clearance + Tolerance,
                         qPrintable(where + QStringLiteral(", rule at %1").arg(rules.at(j))));
            } else {
                QVERIFY2(t.x + t.width <= surface.printableWidth() + Tolerance, qPrintable(where));
            }

            // Headings and cells of a column share one edge: the end for right-aligned columns,
            // the start for the others. The first text seen in a column fixes that edge.
            const double edge = right ? t.x + t.width : t.x;
            if (alignedX.at(j) < 0)
                alignedX[j] = edge;
            QVERIFY2(std::abs(edge - alignedX.at(j)) < Tolerance, qPrintable(where));
        }
    }

    void shouldDrawHeavyRulesUnderHeadingsAndAboveBlankRowsAndColumnRulesToTheBottom()
    {
        // Four rows, the third with an empty description, so its rule is drawn heavy.
        const auto model = makeList(4, {3});
        Report report;
        print(report, *model, 6, true);
        const RecordingSurface &s = report.surface;
        const double L = 6 * 1.2 / 72.0;
        const double T = L + 0.6;

        const QList<Call> lines = s.lines();
        // The 7 lines are a rule above each of the four rows plus one after each column but the
        // last.
        QCOMPARE(lines.size(), 4 + 3);
        const QList<int> weights{PrintSurface::HeavyLine, PrintSurface::LightLine, PrintSurface::HeavyLine,
                                 PrintSurface::LightLine};
        // Rule r lies half a spacing above row r. At 6 pt rule 1 is at 0.7 + 0.2 - 0.05 = 0.85,
        // between the headings at 0.6 and row 1 at 0.9. Rule 1 is heavy because it lies under the
        // headings, rule 3 because its row's description is blank.
        for (int r = 1; r <= 4; ++r) {
            const Call &rule = lines.at(r - 1);
            QCOMPARE(rule.weight, weights.at(r - 1));
            QCOMPARE(rule.x, 0.0);
            // Row rules run across the whole 8-inch page, margins included.
            QCOMPARE(rule.x2, 8.0);
            QVERIFY(std::abs(rule.y - (T + r * (L + RowSpacing) - RowSpacing / 2)) < 1e-9);
            QCOMPARE(rule.y2, rule.y);
        }
        // No rule after the last column; the column rules keep the last row rule's weight and
        // start at the rule under the headings, clear of them.
        for (int i = 4; i < 7; ++i) {
            // Column rules start at the heavy rule under the headings and run to the 10.5-inch
            // bottom of the page.
            QVERIFY(std::abs(lines.at(i).y - lines.at(0).y) < 1e-9);
            QVERIFY(lines.at(i).y > T + L);
            QCOMPARE(lines.at(i).y2, 10.5);
            QCOMPARE(lines.at(i).weight, PrintSurface::LightLine);
        }
    }

    // A spanning line is printed whole from the margin in place of its row's cells, widens no
    // column, has no rule above it, and the column rules stop above it and start again below.
    void shouldPrintASpanningLineAcrossTheTableWithoutRulesThroughIt()
    {
        const auto plain = makeList(4);
        Report plainReport;
        print(plainReport, *plain, 6, true);

        // The same four rows are printed twice, plain and with a spanning line, so that columns
        // and positions can be compared between the two.
        const auto model = makeList(4);
        const QString note = u"a working line far wider than any column of the list, "_s.repeated(2);
        // Setting SpanningTextRole on row 2's first item replaces that whole row with the note.
        model->item(1, 0)->setData(note, printing::SpanningTextRole);
        Report report;
        print(report, *model, 6, true);
        QVERIFY(report.ok);
        const RecordingSurface &s = report.surface;

        const auto printed = [&s](const QString &text) {
            QList<Call> found;
            for (const Call &call : s.texts())
                if (call.text == text)
                    found << call;
            return found;
        };
        // The note is printed once, whole, from the left margin, even though it is far wider than
        // any column.
        QCOMPARE(printed(note).size(), 1);
        QCOMPARE(printed(note).first().x, 0.25);
        QVERIFY(printed(u"row 2"_s).isEmpty());
        QVERIFY(printed(u"r2c3"_s).isEmpty());
        // r3c3 lies in a right-aligned column, so its x depends on the column's right-hand
        // boundary. An unchanged x shows the note did not widen that column.
        for (const Call &call : plainReport.surface.texts())
            if (call.text == u"r3c3")
                QCOMPARE(printed(u"r3c3"_s).first().x, call.x); // the note widened no column

        QList<double> rowRules, columnTops, columnBottoms;
        QList<double> plainColumns;
        for (const Call &line : s.lines()) {
            // Row rules are horizontal; any other line here is a column rule, whose y and y2 give
            // its top and bottom.
            if (line.y == line.y2) {
                rowRules << line.y;
            } else {
                columnTops << line.y;
                columnBottoms << line.y2;
            }
        }
        // Column positions are collected without duplicates, since each column's rule is drawn in
        // two pieces around the note.
        for (const Call &line : plainReport.surface.lines())
            if (line.x == line.x2 && !plainColumns.contains(line.x))
                plainColumns << line.x;
        QList<double> columns;
        for (const Call &line : s.lines())
            if (line.x == line.x2 && !columns.contains(line.x))
                columns << line.x;
        QCOMPARE(columns, plainColumns);
        // The note's row gets no rule above it, which leaves three row rules.
        QCOMPARE(rowRules.size(), 3);    // rows 1, 3 and 4
        const double noteTop = printed(note).first().y;
        QCOMPARE(columnTops.size(), 6);  // above and below the note
        // Each piece of column rule ends at or above the note's y or starts below it, so no rule
        // crosses the note.
        for (qsizetype i = 0; i < columnTops.size(); ++i)
            QVERIFY(columnBottoms.at(i) <= noteTop || columnTops.at(i) > noteTop);
        QCOMPARE(*std::max_element(columnBottoms.cbegin(), columnBottoms.cend()), 10.5);
    }

    void shouldDrawColumnRulesOnEveryPageBeforeTurningIt()
    {
        // At 5 pt a page holds 48 rows, so 60 rows run onto a second page.
        const auto model = makeList(60);
        Report report;
        print(report, *model, 5, true);
        QCOMPARE(report.surface.page, 2);
        QCOMPARE(columnRules(report.surface, 1).size(), 3);
        // The second page must repeat all three column rules at the same x as the first.
        QCOMPARE(columnRules(report.surface, 2), columnRules(report.surface, 1));
    }

    // Right-aligned captions and cells lose their padding and end a gap left of the column's
    // rule, however long; centred ones are centred between the rules. A cell's own alignment
    // wins over its heading's.
    void shouldAlignTextsAsTheirColumnsOrCells()
    {
        QStandardItemModel model(0, 3);
        model.setHorizontalHeaderLabels({QStringLiteral("A rather long total caption"), QStringLiteral("Centred"),
                                         QStringLiteral("Cost")});
        // The three headings give their alignment in different forms: a Qt::Alignment, a bare
        // Qt::AlignmentFlag and a plain int. The printer must read all of them.
        model.setHeaderData(0, Qt::Horizontal, QVariant::fromValue(Qt::Alignment(Qt::AlignRight)),
                            Qt::TextAlignmentRole);
        model.setHeaderData(1, Qt::Horizontal, QVariant::fromValue(Qt::AlignCenter), Qt::TextAlignmentRole);
        model.setHeaderData(2, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        auto *own = new QStandardItem(QStringLiteral("own left"));
        own->setData(QVariant::fromValue(Qt::Alignment(Qt::AlignLeft)), Qt::TextAlignmentRole);
        model.appendRow({new QStandardItem(r18(QStringLiteral("1.5"))), new QStandardItem(QStringLiteral("  mid  ")),
                         own});
        model.appendRow({new QStandardItem(r18(QStringLiteral("12.25"))), new QStandardItem(QStringLiteral("m")),
                         new QStandardItem(QStringLiteral("$4.00"))});
        Report report;
        // Three columns of width 96 split 7.5 inches into three 2.5-inch columns.
        print(report, model, 6, true, 1, {}, {96, 96, 96});

        const QList<Call> texts = report.surface.texts();
        QStringList printed;
        for (const Call &t : texts)
            printed << t.text;
        // Texts 1 to 3 are the captions, 4 to 6 the first row and 7 to 9 the second. The padding
        // of right-aligned figures and the spaces around "mid" are gone.
        QCOMPARE(printed.mid(1), (QStringList{QStringLiteral("A rather long total caption"), QStringLiteral("Centred"),
                                              QStringLiteral("Cost"), QStringLiteral("1.5"), QStringLiteral("mid"),
                                              QStringLiteral("own left"), QStringLiteral("12.25"), QStringLiteral("m"),
                                              QStringLiteral("$4.00")}));
        const QList<double> rules = columnRules(report.surface);
        QCOMPARE(rules.size(), 2);
        const auto right = [&](int i) { return texts.at(i).x + texts.at(i).width; };
        const auto middle = [&](int i) { return texts.at(i).x + texts.at(i).width / 2; };
        // A digit at 6 points is 0.05 inch; half a heavy rule 0.015.
        for (int i : {1, 4, 7}) {
            // The caption and both padded figures all end 0.065 inch left of the first rule,
            // however long the caption.
            QVERIFY(std::abs(rules.at(0) - right(i) - 0.065) < 1e-9);
            QVERIFY(std::abs(right(i) - right(1)) < 1e-9);
        }
        // Caption and cells of the centred column sit midway between the two rules.
        for (int i : {2, 5, 8})
            QVERIFY(std::abs(middle(i) - (rules.at(0) + rules.at(1)) / 2) < 1e-9);
        // "$4.00" has no alignment of its own, so it follows its heading "Cost" and ends where
        // "Cost" ends.
        QVERIFY(std::abs(right(9) - right(3)) < 1e-9);
        // "own left" overrides its heading's right alignment and starts 0.065 inch right of the
        // second rule.
        QVERIFY(std::abs(texts.at(6).x - rules.at(1) - 0.065) < 1e-9);
    }

    void shouldPrintLandscapeWhenOrientationIsZero()
    {
        const auto model = makeList(1);
        Report report;
        // The surface starts in portrait so that the switch to landscape is visibly made by the
        // printer.
        report.surface.setOrientation(PrintSurface::Orientation::Portrait);
        print(report, *model, 6, true, 0);
        QCOMPARE(report.surface.orientation(), PrintSurface::Orientation::Landscape);
        const Call title = report.surface.texts().first();
        // In landscape the page is 10.5 inches wide, so the title is centred on 5.25 and the row
        // rules reach 10.5.
        QCOMPARE(title.x, 10.5 / 2 - report.surface.textWidth(title.text) / 2);
        QCOMPARE(report.surface.lines().first().x2, 10.5);
    }

    void shouldGoOnInTheSurfaceFontWhenTheReportFontIsMissing()
    {
        const auto model = makeList(1);
        Report report;
        // With no fonts installed, "Courier New" cannot be found; printing must still succeed, in
        // the surface's own "Sans" font.
        report.surface.installedFonts.clear();
        print(report, *model, 6, false);
        QVERIFY(report.ok);
        QCOMPARE(report.surface.texts().last().fontName, QStringLiteral("Sans"));
    }

    void shouldAbortAndRaisePrintErrorWhenThePrinterFails_data()
    {
        QTest::addColumn<int>("failStartingPage");
        QTest::addColumn<bool>("failEnd");
        QTest::newRow("starting page 2") << 2 << false;
        QTest::newRow("ending the document") << 0 << true;
    }
    void shouldAbortAndRaisePrintErrorWhenThePrinterFails()
    {
        QFETCH(int, failStartingPage);
        QFETCH(bool, failEnd);
        // 100 rows at 6 pt need more than one page, so a second page is actually started and can
        // fail.
        const auto model = makeList(100);
        Report report;
        report.surface.failStartingPage = failStartingPage;
        report.surface.failEnd = failEnd;
        print(report, *model, 6, true);
        QVERIFY(!report.ok);
        // printStarted fires before the failure; the failure then gives exactly one printFailed,
        // no printCompleted, and an aborted, never ended, document.
        QCOMPARE(report.starts, 1);
        QCOMPARE(report.errors, 1);
        QCOMPARE(report.completes, 0);
        QCOMPARE(report.surface.calls.last().kind, Call::AbortDocument);
    }

    // The report tells how far it has come, up to its total, and stops when told to: the
    // document is then aborted, never ended, whether the rows were being measured or drawn.
    void shouldReportProgressAndStopWhenTold_data()
    {
        QTest::addColumn<qint64>("stopAt"); // 0: never stopped
        QTest::newRow("to the end") << qint64(0);
        QTest::newRow("stopped while measuring") << qint64(100);
        QTest::newRow("stopped while drawing") << qint64(350);
    }
    void shouldReportProgressAndStopWhenTold()
    {
        QFETCH(qint64, stopAt);
        // 200 rows give a total of 400 steps: each row counts once while being measured and once
        // while being drawn.
        const auto model = makeList(200);
        Report report;
        QList<qint64> done;
        qint64 total = 0;
        // Returning false asks the printer to stop. It does so once the reported count reaches
        // stopAt; a stopAt of 0 never stops it.
        report.surface.setProgress([&](qint64 d, qint64 t) {
            done << d;
            total = t;
            return stopAt == 0 || d < stopAt;
        });
        print(report, *model, 6, true);
        QVERIFY(done.size() > 2);
        // The counts never go back, across both the measuring and the drawing passes.
        QVERIFY(std::is_sorted(done.cbegin(), done.cend()));
        QCOMPARE(total, 400); // measuring and drawing each row
        if (stopAt == 0) {
            QVERIFY(report.ok);
            QCOMPARE(done.last(), total);
            QVERIFY(!report.surface.wasCancelled());
            QCOMPARE(report.surface.calls.last().kind, Call::EndDocument);
            return;
        }
        QVERIFY(!report.ok);
        QVERIFY(report.surface.wasCancelled());
        QCOMPARE(report.errors, 1);
        QCOMPARE(report.surface.calls.last().kind, Call::AbortDocument);
        // 100 falls within the 200 measuring steps and 350 within the drawing steps.
        QVERIFY(done.last() >= stopAt && done.last() < stopAt + 100); // stopped soon after being told
        // Nothing, not even the title, is drawn until every row has been measured. A stop at step
        // 200 or earlier therefore leaves no texts at all.
        QCOMPARE(report.surface.texts().isEmpty(), stopAt <= 200);   // nothing drawn before the measures
    }
};

// Runs the tests with only a core application object.
QTEST_GUILESS_MAIN(TestListReportPrinter)
#include "tst_listreportprinter.moc"
