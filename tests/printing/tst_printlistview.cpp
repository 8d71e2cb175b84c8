/*
 * Tests how clsPrintLV lays a list model out on paper. It runs the printer against a
 * RecordingSurface, which keeps each text, line and page call it receives, and compares that log
 * with positions worked out in inches. makeList builds the model. print sets up one printer,
 * counts its PrintStart, PrintComplete and PrintError signals into a Report, and runs
 * PrintListView with a fixed title and row spacing. Each test then reads the Report: ok holds the
 * return value, the counters show which signals fired, and the surface's texts, lines and page
 * count give the layout.
 */
#include "printing/printlistview.h"
#include "recordingsurface.h"

#include <QStandardItemModel>
#include <QTest>

#include <cmath>
#include <memory>

using printing::clsPrintLV;
using printing::PrintSurface;
using Call = RecordingSurface::Call;

namespace {

// Extra gap in inches between rows, so tests expect a row step of L + RowSpacing. At 10 points, L
// = 10 × 1.2 / 72 ≈ 0.1667, so rows sit about 0.2667 inches apart.
constexpr double RowSpacing = 0.1;

// Four columns one, two, one and one inch wide at 96 pixels per inch; "Total" is right-aligned,
// "Note" centred.
std::unique_ptr<QStandardItemModel> makeList(int rows, const QSet<int> &blankDescriptions = {})
{
    // The caller owns the model through the returned pointer; all rows × 4 cells are filled below.
    auto model = std::make_unique<QStandardItemModel>(rows, 4);
    const QStringList captions{QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Total"),
                               QStringLiteral("Note")};
    // Indexed by column number. Total's right alignment is what makes its printed heading come out
    // padded with leading spaces, while centred Note prints as is.
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    for (int c = 0; c < 4; ++c) {
        model->setHeaderData(c, Qt::Horizontal, captions[c]);
        // Stored as a Qt::Alignment variant; shouldPadRightAlignedCaptionsTo18CharactersOnly also
        // covers a plain int under the same role.
        model->setHeaderData(c, Qt::Horizontal, QVariant::fromValue(alignments[c]), Qt::TextAlignmentRole);
    }
    for (int r = 0; r < rows; ++r) {
        // blankDescriptions holds 1-based row numbers, so makeList(4, {3}) empties only the third
        // row's description while its other cells still read r3c2, r3c3 and r3c4.
        model->setItem(r, 0, new QStandardItem(blankDescriptions.contains(r + 1) ? QString() : u"row " + QString::number(r + 1)));
        for (int c = 1; c < 4; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r + 1).arg(c + 1)));
    }
    return model;
}

// Outcome of one print call, kept after the printer is gone so the test can inspect it.
struct Report
{
    // Owned by the Report, so its recorded calls outlive the local printer in print.
    RecordingSurface surface;
    bool ok = false;
    // Bumped by the signal lambdas in print; a successful job gives 1, 1 and 0.
    int starts = 0, completes = 0, errors = 0;
};

} // namespace

class TestPrintListView : public QObject
{
    Q_OBJECT

    void print(Report &report, const QAbstractItemModel &model, int fontSize, bool grid, int orientation = 1,
               const QList<bool> &printedColumns = {})
    {
        // A fresh printer for each call: the lambdas capture report by reference, and their
        // connections end when this local printer is destroyed on return.
        clsPrintLV printer;
        // Widths are pixels at 96 per inch, so 96, 192, 96 and 96 are 1, 2, 1 and 1 inches; an
        // empty printedColumns prints every column, as the column test's first data row checks.
        printer.setLvToPrint({&model, {96, 192, 96, 96}, printedColumns, 96});
        connect(&printer, &clsPrintLV::PrintStart, this, [&] { ++report.starts; });
        connect(&printer, &clsPrintLV::PrintComplete, this, [&] { ++report.completes; });
        connect(&printer, &clsPrintLV::PrintError, this, [&] { ++report.errors; });
        // Orientation 0 gives landscape, as shouldPrintLandscapeWhenOrientationIsZero checks; the
        // default 1 is what the portrait tests use.
        report.ok = printer.PrintListView(report.surface, RowSpacing, fontSize,
                                          QStringLiteral("Job - Concrete Estimate Report"), orientation, grid);
    }

private Q_SLOTS:
    // Title on page 1 only, headings on every page, row r at T + r (L + s), and a new page once
    // a row ends less than one line and one inch above the bottom; never a page of headings only.
    void shouldLayOutPages_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("rowsPerPage");
        // 10.5 inches high: 48 rows fit a page at 5 points, 32 at 10 points.
        QTest::newRow("no rows: title and headings only") << 6 << 0 << QList<int>{0};
        QTest::newRow("one row, 5 pt") << 5 << 1 << QList<int>{1};
        QTest::newRow("a full page at 5 pt ends without an empty page") << 5 << 48 << QList<int>{48};
        // The 49th row opens page 2 at the first row position, T + 1 × (L + s), not below row 48.
        QTest::newRow("one row over a page at 5 pt") << 5 << 49 << QList<int>{48, 1};
        QTest::newRow("a full page at 10 pt") << 10 << 32 << QList<int>{32};
        // 70 rows split 32 + 32 + 6.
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
        // Line height in inches is points × 1.2 / 72: 6 points give 0.1, 5 points about 0.0833.
        const double L = fontSize * 1.2 / 72.0;
        // Row zero's position; at 6 points T = 0.7, so row 1 prints at 0.7 + 1 × (0.1 + 0.1) =
        // 0.9.
        const double T = L + 0.6;
        // page is the number of pages the printer started, which must match the count of expected
        // page entries.
        QCOMPARE(s.page, rowsPerPage.size());
        // One EndDocument for the whole job, however many pages it has.
        QCOMPARE(s.ofKind(Call::EndDocument).size(), 1);

        const QList<Call> texts = s.texts();
        QCOMPARE(texts.first().text, QStringLiteral("Job - Concrete Estimate Report"));
        QCOMPARE(texts.first().y, L);
        // The title is centred on x = 4.0, half the 8-inch width that full rules span in portrait:
        // its x is 4.0 minus half its measured width.
        QCOMPARE(texts.first().x, 4.0 - s.textWidth(texts.first().text) / 2);
        QCOMPARE(texts.first().fontName, QStringLiteral("Courier New"));

        // index walks the recorded texts in order, starting at 1 because entry 0 is the title,
        // which appears on page 1 only.
        int index = 1;
        int row = 0;
        for (int page = 1; page <= rowsPerPage.size(); ++page) {
            // Right-aligned Total is padded on the left to 18 characters (13 spaces plus 5
            // letters); the other captions print unpadded.
            const QStringList headings{QStringLiteral("Description"), QStringLiteral("Qty"),
                                       QStringLiteral("             Total"), QStringLiteral("Note")};
            // A 0.25-inch margin plus running widths of 1, 2 and 1 inches give 0.25, 1.25, 3.25
            // and 4.25; cells use these same left edges whatever their alignment.
            const QList<double> columnX{0.25, 1.25, 3.25, 4.25};
            for (int c = 0; c < 4; ++c, ++index) {
                QCOMPARE(texts.at(index).page, page);
                QCOMPARE(texts.at(index).text, headings.at(c));
                QCOMPARE(texts.at(index).x, columnX.at(c));
                // Headings sit at L + 0.5 on each page, half an inch below the title line.
                QCOMPARE(texts.at(index).y, L + 0.5);
            }
            // r restarts at 1 on each page, while row counts on across pages so cell texts keep
            // the model's numbering.
            for (int r = 1; r <= rowsPerPage.at(page - 1); ++r) {
                ++row;
                for (int c = 0; c < 4; ++c, ++index) {
                    const Call &cell = texts.at(index);
                    QCOMPARE(cell.page, page);
                    QCOMPARE(cell.text, c == 0 ? u"row " + QString::number(row) : QStringLiteral("r%1c%2").arg(row).arg(c + 1));
                    QCOMPARE(cell.x, columnX.at(c));
                    // Compared with a tolerance because T + r (L + s) is a floating sum: at 10
                    // points row 32 lands near 0.7667 + 32 × 0.2667 ≈ 9.3.
                    QVERIFY(std::abs(cell.y - (T + r * (L + RowSpacing))) < 1e-9);
                    QCOMPARE(cell.fontSize, double(fontSize));
                    QVERIFY(!cell.bold);
                }
            }
        }
        // Every recorded text was matched, so nothing extra printed, such as headings on a page
        // with no rows.
        QCOMPARE(index, texts.size());
        QCOMPARE(row, rows);
        // grid is false here, so no line may be drawn.
        QVERIFY(s.lines().isEmpty());
        // One PrintStart and one PrintComplete per job, not per page.
        QCOMPARE(report.starts, 1);
        QCOMPARE(report.completes, 1);
        QCOMPARE(report.errors, 0);
    }

    // A column left out vanishes from headings, cells and rules; the next printed column takes
    // its place. A column with no entry in the list is printed.
    void shouldPrintOnlyThePrintedColumns_data()
    {
        QTest::addColumn<QList<bool>>("printed");
        QTest::addColumn<QStringList>("headings");
        // ruleX holds the edge of each printed column after the first, in inches; the first column
        // gets no rule on its left.
        QTest::addColumn<QList<double>>("ruleX");
        const QStringList all{QStringLiteral("Description"), QStringLiteral("Qty"),
                              QStringLiteral("             Total"), QStringLiteral("Note")};
        const QStringList without2{all[0], all[2], all[3]};
        QTest::newRow("no entries: every column") << QList<bool>{} << all << QList<double>{1.25, 3.25, 4.25};
        QTest::newRow("every column on") << QList<bool>{true, true, true, true} << all
                                         << QList<double>{1.25, 3.25, 4.25};
        // Without Qty, Description, Total and Note (1 inch each) start at 0.25, 1.25 and 2.25, so
        // rules fall at 1.25 and 2.25.
        QTest::newRow("column 2 off") << QList<bool>{true, false, true, true} << without2 << QList<double>{1.25, 2.25};
        // The list has two entries for four columns; columns 3 and 4 have none, so they print.
        QTest::newRow("columns past a short list print") << QList<bool>{true, false} << without2
                                                         << QList<double>{1.25, 2.25};
        // Qty, two inches wide, moves to 0.25 and ends at 2.25; Total then ends at 3.25.
        QTest::newRow("first column off: the next starts at the margin")
            << QList<bool>{false, true, true, true} << QStringList{all[1], all[2], all[3]} << QList<double>{2.25, 3.25};
    }
    void shouldPrintOnlyThePrintedColumns()
    {
        QFETCH(QList<bool>, printed);
        QFETCH(QStringList, headings);
        QFETCH(QList<double>, ruleX);
        const auto model = makeList(2);
        Report report;
        // Grid on at 6 points with two rows.
        print(report, *model, 6, true, 1, printed);

        const QStringList page1 = report.surface.textsOnPage(1);
        QCOMPARE(page1.mid(1, headings.size()), headings);
        // One title plus, per printed column, one heading and two row cells: 1 + 3n, so 13 texts
        // with four columns.
        QCOMPARE(page1.size(), 1 + 3 * headings.size());
        // r1c2 is row 1's Qty cell, so it appears exactly when Qty is printed.
        QCOMPARE(page1.contains(QStringLiteral("r1c2")), headings.contains(QStringLiteral("Qty")));
        QCOMPARE(page1.contains(QStringLiteral("row 1")), headings.contains(QStringLiteral("Description")));

        QList<double> vertical;
        // Vertical rules are the lines whose x equals x2. Their recorded x sits 0.0125 inches left
        // of the column edge, so that amount is added back before comparing.
        for (const Call &line : report.surface.lines())
            if (line.x == line.x2)
                vertical << line.x + 0.0125;
        QCOMPARE(vertical.size(), ruleX.size());
        for (int i = 0; i < ruleX.size(); ++i)
            QVERIFY(std::abs(vertical.at(i) - ruleX.at(i)) < 1e-9);
    }

    void shouldDrawHeavyRulesUnderHeadingsAndAboveBlankRowsAndColumnRulesToTheBottom()
    {
        // Row 3 of four has an empty description.
        const auto model = makeList(4, {3});
        Report report;
        print(report, *model, 6, true);
        const RecordingSurface &s = report.surface;
        // At 6 points L = 0.1 and T = 0.7.
        const double L = 6 * 1.2 / 72.0;
        const double T = L + 0.6;

        const QList<Call> lines = s.lines();
        // One horizontal rule per row, then three vertical rules between the four columns.
        QCOMPARE(lines.size(), 4 + 3);
        // Rule 1 is heavy under the headings and rule 3 heavy above the blank third row; the
        // others are light.
        const QList<int> weights{PrintSurface::HeavyLine, PrintSurface::LightLine, PrintSurface::HeavyLine,
                                 PrintSurface::LightLine};
        for (int r = 1; r <= 4; ++r) {
            const Call &rule = lines.at(r - 1);
            QCOMPARE(rule.weight, weights.at(r - 1));
            QCOMPARE(rule.x, 0.0);
            // Row rules span the full portrait width, from 0 to 8 inches.
            QCOMPARE(rule.x2, 8.0);
            // Rule r sits half a spacing above row r: at 6 points rule 1 is at 0.7 + 0.2 − 0.05 =
            // 0.85 and row 1 at 0.9.
            QVERIFY(std::abs(rule.y - (T + r * (L + RowSpacing) - RowSpacing / 2)) < 1e-9);
            QCOMPARE(rule.y2, rule.y);
        }
        // No rule after the last column; the column rules keep the last row rule's weight.
        for (int i = 4; i < 7; ++i) {
            QVERIFY(std::abs(lines.at(i).y - T) < 1e-9);
            // Column rules run from T down to 10.5 inches.
            QCOMPARE(lines.at(i).y2, 10.5);
            QCOMPARE(lines.at(i).weight, PrintSurface::LightLine);
        }
    }

    void shouldDrawColumnRulesOnEveryPageBeforeTurningIt()
    {
        // 60 rows at 5 points: 48 on page 1 and 12 on page 2.
        const auto model = makeList(60);
        Report report;
        print(report, *model, 5, true);
        QCOMPARE(report.surface.page, 2);
        // Indexed by page number; slot 0 stays unused.
        int verticalOnPage[3] = {0, 0, 0};
        for (const Call &line : report.surface.lines())
            if (line.x == line.x2)
                ++verticalOnPage[line.page];
        // Each page gets its own three column rules before the next page starts.
        QCOMPARE(verticalOnPage[1], 3);
        QCOMPARE(verticalOnPage[2], 3);
    }

    void shouldPadRightAlignedCaptionsTo18CharactersOnly()
    {
        // No rows, so only the title and three headings print.
        QStandardItemModel model(0, 3);
        model.setHorizontalHeaderLabels({QStringLiteral("A rather long total caption"), QStringLiteral("Cost"),
                                         QStringLiteral("Centred")});
        // Right-aligned, but already longer than 18 characters, so it prints unchanged.
        model.setHeaderData(0, Qt::Horizontal, QVariant::fromValue(Qt::Alignment(Qt::AlignRight)),
                            Qt::TextAlignmentRole);
        // A plain int with AlignVCenter mixed in still counts as right-aligned: "Cost" gets 14
        // spaces to reach 18.
        model.setHeaderData(1, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        // AlignCenter carries horizontal centring and is not padded.
        model.setHeaderData(2, Qt::Horizontal, QVariant::fromValue(Qt::AlignCenter), Qt::TextAlignmentRole);
        Report report;
        print(report, model, 6, false);
        QCOMPARE(report.surface.textsOnPage(1),
                 (QStringList{QStringLiteral("Job - Concrete Estimate Report"),
                              QStringLiteral("A rather long total caption"), QStringLiteral("              Cost"),
                              QStringLiteral("Centred")}));
    }

    void shouldPrintLandscapeWhenOrientationIsZero()
    {
        const auto model = makeList(1);
        Report report;
        // The surface starts in portrait, so a landscape result can only come from the printer.
        report.surface.setOrientation(PrintSurface::Orientation::Portrait);
        print(report, *model, 6, true, 0);
        QCOMPARE(report.surface.orientation(), PrintSurface::Orientation::Landscape);
        const Call title = report.surface.texts().first();
        // Centred on half of 10.5, the landscape print width; row rules also end at 10.5.
        QCOMPARE(title.x, 10.5 / 2 - report.surface.textWidth(title.text) / 2);
        QCOMPARE(report.surface.lines().first().x2, 10.5);
    }

    void shouldGoOnInTheSurfaceFontWhenTheReportFontIsMissing()
    {
        const auto model = makeList(1);
        Report report;
        // With no installed fonts, Courier New cannot be used.
        report.surface.installedFonts.clear();
        print(report, *model, 6, false);
        QVERIFY(report.ok);
        // Printing still succeeds, and text falls back to the surface's own font, Sans.
        QCOMPARE(report.surface.texts().last().fontName, QStringLiteral("Sans"));
    }

    void shouldAbortAndRaisePrintErrorWhenThePrinterFails_data()
    {
        // failStartingPage names the page whose start the surface refuses; 0 lets every page
        // start.
        QTest::addColumn<int>("failStartingPage");
        QTest::addColumn<bool>("failEnd");
        // 100 rows at 0.2 inches each need 20 inches, more than a page, so page 2 is reached.
        QTest::newRow("starting page 2") << 2 << false;
        QTest::newRow("ending the document") << 0 << true;
    }
    void shouldAbortAndRaisePrintErrorWhenThePrinterFails()
    {
        QFETCH(int, failStartingPage);
        QFETCH(bool, failEnd);
        const auto model = makeList(100);
        Report report;
        report.surface.failStartingPage = failStartingPage;
        report.surface.failEnd = failEnd;
        print(report, *model, 6, true);
        // On failure PrintListView returns false, raises PrintStart and PrintError once each and
        // never PrintComplete, and the last recorded call is AbortDocument.
        QVERIFY(!report.ok);
        QCOMPARE(report.starts, 1);
        QCOMPARE(report.errors, 1);
        QCOMPARE(report.completes, 0);
        QCOMPARE(report.surface.calls.last().kind, Call::AbortDocument);
    }
};

// No widgets are used; everything draws on the recording surface.
QTEST_GUILESS_MAIN(TestPrintListView)
#include "tst_printlistview.moc"
