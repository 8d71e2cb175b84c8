// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/estimatereport.h"
#include "estimator/jobsectionmodel.h"
#include "printing/pdfsurface.h"
#include "printing/printoptions.h"
#include "recordingsurface.h"
#include "settings/settingsstore.h"

#include <QAbstractItemModelTester>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace estimator;
using namespace printing;
using namespace Qt::StringLiterals;

namespace {

QString r18(const char *text)
{
    // Pads a text on the left to 18 characters, the width the summary figures carry, so expected
    // cells match them character for character.
    return QString::fromLatin1(text).rightJustified(18, u' ');
}

// Three sections, one of each shape, with the figures the window shows for a slab.
QList<JobSectionRow> exampleJob()
{
    // All rows share the same texts and figures and differ only in description and shape, so any
    // difference a test sees between rows comes from those two.
    auto row = [](const char *description, int shape) {
        JobSectionRow r;
        r.setShape(*shapeByCode(shape));
        r.setTexts(QString::fromLatin1(description), u"1", u"10 x 10 x 4", u"5");
        const std::int64_t counts[] = {350000, 12963, 1170, 780, 590, 520};
        for (int i = 0; i < FigureCount; ++i)
            r.setFigure(i, RowFigure::number(counts[i]));
        return r;
    };
    return {row("Slab", FootSlab), row("Block fill", BlockFill), row("Pillars", ColumnPillar)};
}

EstimateSummary exampleSummary()
{
    // Figures as the window hands them over: strings already formatted, one per bag size in the
    // order 40, 60, 80 and 90 lbs. The price "5.1" is left unformatted so the summary test can see
    // it printed as "$5.10".
    EstimateSummary s;
    s.totalCubicFeet = QStringLiteral("175.5067");
    s.totalCubicYards = QStringLiteral("6.5003");
    s.bags = {QStringLiteral("586.0"), QStringLiteral("391.0"), QStringLiteral("294.0"), QStringLiteral("261.0")};
    s.bagWeights = {QStringLiteral("23,440 #"), QStringLiteral("23,460 #"), QStringLiteral("23,520 #"),
                    QStringLiteral("23,490 #")};
    s.bagPrices = {QStringLiteral("3.50"), QStringLiteral("4.25"), QStringLiteral("5.1"), QStringLiteral("5.75")};
    s.bagCosts = {QStringLiteral("$2,215.08"), QStringLiteral("$1,794.69"), QStringLiteral("$1,619.35"),
                  QStringLiteral("$1,620.81")};
    return s;
}

// The texts of a printed line of the report, in order, as pdftotext lays them out: whole and
// apart, with nothing else on the line.
QRegularExpression printedLine(const QStringList &texts)
{
    QStringList escaped;
    for (const QString &text : texts)
        escaped << QRegularExpression::escape(text);
    // MultilineOption makes ^ and $ match per line: leading spaces or a form feed (pdftotext
    // starts each page after the first with one), the escaped texts separated by one or more
    // spaces, then only trailing spaces. {"Total Cost", "*"} matches "  Total Cost    *" but not
    // "Total Cost *x".
    return QRegularExpression(QStringLiteral("^[ \\f]*") + escaped.join(QStringLiteral(" +")) + QStringLiteral(" *$"),
                              QRegularExpression::MultilineOption);
}

QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot start, takes longer than 30 seconds or exits nonzero yields an empty
    // string, which callers treat as failure.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &path, int page = 0)
{
    // -layout keeps each printed row on one text line, which printedLine relies on. Page 0 reads
    // the whole file; a positive page restricts -f and -l to that page. "-" sends the text to
    // standard output.
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return runTool(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

int pdfPages(const QString &path)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(runTool(QStringLiteral("pdfinfo"), {path}));
    // 0 when pdfinfo fails or has no "Pages:" line, a count that no check in this file accepts.
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The column headings in column order. The PDF tests expect them on one printed line.
const QStringList Headings{QStringLiteral("Description"),      QStringLiteral("Quantity"),
                           QStringLiteral("Dimensions"),       QStringLiteral("Total Cubic Feet"),
                           QStringLiteral("Total Cubic Yards"), QStringLiteral("#40 lbs"),
                           QStringLiteral("#60 lbs"),          QStringLiteral("#80 lbs"),
                           QStringLiteral("#90 lbs")};

} // namespace

class TestEstimateReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Everything one render needs, built fresh in each test so that nothing carries over between
    // tests. The recording surface is 10 by 13 in portrait.
    struct Run
    {
        JobSectionModel model;
        PrintOptions options;
        EstimateReportSetup setup;
        RecordingSurface surface{10.0, 13.0};
    };

    void prepare(Run &run, const QString &iniFile)
    {
        // Example job and summary at 6 points with the grid on. iniFile chooses which column
        // switches apply, so a test that writes switches passes a file of its own.
        run.model.setRows(exampleJob());
        run.options.size = 6;
        run.options.grid = 1;
        run.setup.summary = exampleSummary();
        run.setup.jobFileName = QStringLiteral("/home/ann/Jobs/Pour.cej");
        run.setup.programIniFile = iniFile;
        run.setup.columnWidths = {150, 60, 90, 100, 100, 80, 80, 80, 80};
    }

    // A cell's text as the report prints it: figures, right-aligned, without their padding.
    static QString printedCell(const QString &text, int column)
    {
        // Columns from TotalCubicFeetColumn on hold right-aligned figures padded with spaces, and
        // the report prints them trimmed. Earlier columns print as they are.
        return column >= TotalCubicFeetColumn ? text.trimmed() : text;
    }

    // Every cell text of the job's rows and then of the summary lines, as the report prints them
    // with all columns on.
    static QStringList cellTexts(const QList<JobSectionRow> &rows, const QList<SummaryLine> &summary)
    {
        // Row by row, all JobColumnCount cells of one row before the next, then the summary lines
        // in the same way. Tests compare this list with the recorded texts that follow the title
        // and headings.
        QStringList texts;
        for (const JobSectionRow &row : rows)
            for (int c = 0; c < JobColumnCount; ++c)
                texts << printedCell(JobSectionModel::cellText(row, c), c);
        for (const SummaryLine &line : summary)
            for (int c = 0; c < JobColumnCount; ++c)
                texts << printedCell(line[c], c);
        return texts;
    }

    // The example job with `rows` sections, each named after its number.
    static QList<JobSectionRow> numberedJob(int rows)
    {
        QList<JobSectionRow> job;
        // Shapes cycle by i % 3 through the example's order, so section 1 is the block fill, 2 the
        // pillars and 3 the slab. The names "Section 1" … "Section N" let pdftotext rows be
        // counted.
        for (int i = 1; i <= rows; ++i) {
            JobSectionRow row = exampleJob().at(i % 3);
            row.setDescription(QString(u"Section " + QString::number(i)));
            job << row;
        }
        return job;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // US English as the default locale, so numbers and money format with the commas and dollar
        // signs the expectations are written in.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // A metric job never prints the column it has no heading for, whatever switch 5 says; the
    // other switches mean the same columns in both units.
    void shouldPrintOnlyTheColumnsTheJobsUnitsShow_data()
    {
        // Switch 5 is written as on in every row. The metric rows show that the job's units still
        // drop TotalCubicYardsColumn. Switch numbers are one-based columns, so switch 6 is
        // Bags40Column.
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("switchedOff"); // column number, or empty; switch 5 is on
        QTest::addColumn<QList<bool>>("printed");
        const QList<bool> all(JobColumnCount, true);
        QList<bool> noSecondVolume = all;
        noSecondVolume[TotalCubicYardsColumn] = false;
        QList<bool> noFirstBag = noSecondVolume;
        noFirstBag[Bags40Column] = false;
        QTest::newRow("US") << false << QString() << all;
        QTest::newRow("metric") << true << QString() << noSecondVolume;
        QTest::newRow("metric, switch 6 off") << true << u"6"_s << noFirstBag;
    }

    void shouldPrintOnlyTheColumnsTheJobsUnitsShow()
    {
        QFETCH(bool, metric);
        QFETCH(QString, switchedOff);
        QFETCH(QList<bool>, printed);
        // One settings file per data row, named after its tag, so switches from one row never
        // reach another.
        const QString ini = m_dir.filePath(u"columns-"_s + QString::fromLatin1(QTest::currentDataTag()) + u".ini"_s);
        const settings::SettingsStore store(m_dir.path(), ini);
        QVERIFY(store.writeValue(u"Print"_s, u"lsvJS_Column5"_s, u"5"_s));
        if (!switchedOff.isEmpty())
            QVERIFY(store.writeValue(u"Print"_s, u"lsvJS_Column"_s + switchedOff, u"0"_s));
        // The list has no rows; only its units reach printedJobColumns here.
        JobSectionModel list;
        JobUnits units;
        units.system = metric ? UnitSystem::Metric : UnitSystem::US;
        list.setUnits(units);
        QCOMPARE(printedJobColumns(list, ini), printed);
    }

    void shouldBuildTheSummaryRowsFromTheWindowsFigures()
    {
        // Seven lines: blank, weights, blank, quantities, spacer, prices, totals. Blank lines hold
        // one space in the description. Prices are reformatted as money ("5.1" becomes "$5.10"),
        // while weights, volumes, bags and costs pass through as given. Every figure is padded to
        // 18.
        const QList<SummaryLine> rows = estimateSummaryRows(exampleSummary());
        QCOMPARE(rows.size(), 7);
        const QString e;
        const QString sp = QStringLiteral(" ");
        const QString star = QStringLiteral("*");
        const QList<std::array<QString, JobColumnCount>> expected{
            {sp, e, e, e, e, e, e, e, e},
            {QStringLiteral("Estimated Weights"), e, e, e, e, r18("23,440 #"), r18("23,460 #"), r18("23,520 #"),
             r18("23,490 #")},
            {sp, e, e, e, e, e, e, e, e},
            {QStringLiteral("Quantity"), e, e, r18("175.5067"), r18("6.5003"), r18("586.0"), r18("391.0"),
             r18("294.0"), r18("261.0")},
            {sp, e, sp, sp, e, e, e, e, e},
            {QStringLiteral("Estimated cost per bag"), e, e, e, e, r18("$3.50"), r18("$4.25"), r18("$5.10"),
             r18("$5.75")},
            {QStringLiteral("Total Cost"), star, star, star, star, r18("$2,215.08"), r18("$1,794.69"),
             r18("$1,619.35"), r18("$1,620.81")},
        };
        for (int i = 0; i < 7; ++i)
            QCOMPARE(rows.at(i), expected.at(i));
    }

    void shouldKeepAPriceNoCurrencyTextCanShowAsTyped()
    {
        EstimateSummary s = exampleSummary();
        // A price too large for any currency text ("1e300") is kept as typed. 999999999999999
        // still formats, with grouping and two decimals.
        s.bagPrices[0] = QStringLiteral("1e300");
        s.bagPrices[1] = QStringLiteral("999999999999999");
        const QList<SummaryLine> rows = estimateSummaryRows(s);
        QCOMPARE(rows.at(5)[Bags40Column], r18("1e300"));
        QCOMPARE(rows.at(5)[Bags60Column], r18("$999,999,999,999,999.00"));
    }

    void shouldShowTheJobRowsThenTheSummaryRows()
    {
        JobSectionModel list;
        list.setRows(exampleJob());
        // The three job rows come first, then the seven summary lines, 10 rows in all. The tester
        // checks the item-model contract while the test queries it.
        JobListWithSummary rows(list, estimateSummaryRows(exampleSummary()));
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows.rowCount(), 10);
        QCOMPARE(rows.columnCount(), JobColumnCount);
        QCOMPARE(rows.data(rows.index(2, DescriptionColumn)).toString(), QStringLiteral("Pillars"));
        // Row 2 is still a job row, so the shape role answers. Row 9, the last summary line, has
        // no decoration, and the headers pass through from the job model.
        QCOMPARE(rows.data(rows.index(2, 0), JobSectionModel::ShapeTagRole).toString(), QStringLiteral("3"));
        QCOMPARE(rows.data(rows.index(9, Bags90Column)).toString(), r18("$1,620.81"));
        QVERIFY(!rows.data(rows.index(9, 0), Qt::DecorationRole).isValid());
        QCOMPARE(rows.headerData(3, Qt::Horizontal).toString(), JobSectionModel::headerText(3));
        QCOMPARE(rows.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole),
                 list.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole));
    }

    void shouldNameTheReportAfterTheJobFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // A job never saved gives an empty name, so the title starts with " - ". Backslash paths
        // are split on the backslash as well.
        QTest::newRow("never saved") << QString() << QStringLiteral(" - Concrete Estimate Report");
        QTest::newRow("our path") << QStringLiteral("/home/ann/Jobs/Pour.cej")
                                  << QStringLiteral("Pour.cej - Concrete Estimate Report");
        QTest::newRow("path from an older install") << QStringLiteral("C:\\Jobs\\Old pour.cej")
                                                    << QStringLiteral("Old pour.cej - Concrete Estimate Report");
    }
    void shouldNameTheReportAfterTheJobFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(estimateReportTitle(path), title);
    }

    void shouldPrintTheJobAndSummaryAndLeaveTheListAsItWas()
    {
        Run run;
        prepare(run, m_dir.filePath(QStringLiteral("a.ini")));
        const QList<JobSectionRow> before = run.model.rows();
        // The window recomputes its totals on any change of rows; printing must cause none.
        QSignalSpy inserted(&run.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&run.model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&run.model, &QAbstractItemModel::dataChanged);

        // estimateRenderer returns a callable that does the printing when run on a surface and
        // reports success.
        QVERIFY(estimateRenderer(run.model, run.setup, run.options)(run.surface));

        const QStringList printed = run.surface.textsOnPage(1);
        QCOMPARE(printed.first(), QStringLiteral("Pour.cej - Concrete Estimate Report"));
        // Skips the title and the JobColumnCount headings; every cell of the job and summary must
        // follow on page 1 in order.
        QCOMPARE(printed.mid(1 + JobColumnCount), cellTexts(before, estimateSummaryRows(exampleSummary())));
        QCOMPARE(run.surface.ofKind(RecordingSurface::Call::EndDocument).size(), 1);
        QCOMPARE(run.model.rows(), before);
        QCOMPARE(inserted.size() + removed.size() + changed.size(), 0);
    }

    // The switches in the program's settings file choose the columns; a missing one prints.
    void shouldPrintOnlyTheColumnsSwitchedOnInTheSettingsFile()
    {
        Run run;
        const QString ini = m_dir.filePath(QStringLiteral("switches.ini"));
        prepare(run, ini);
        const settings::SettingsStore store(m_dir.path(), ini);
        // printColumn takes the list's key and a one-based column. Dimensions is switched off by
        // "0" and Bags40 by "x", which also counts as off. The "lvwMx" switch belongs to another
        // list, so Quantity still prints.
        QVERIFY(store.write(settings::printColumn(QStringLiteral("lsvJS"), DimensionsColumn + 1), QStringLiteral("0")));
        QVERIFY(store.write(settings::printColumn(QStringLiteral("lsvJS"), Bags40Column + 1), QStringLiteral("x")));
        QVERIFY(store.write(settings::printColumn(QStringLiteral("lvwMx"), QuantityColumn + 1), QStringLiteral("0")));

        QVERIFY(renderEstimate(run.model, run.setup, run.options, run.surface));

        QStringList expected;
        const QStringList all = cellTexts(exampleJob(), estimateSummaryRows(exampleSummary()));
        // Keeps every cell whose index modulo JobColumnCount is neither switched-off column, in
        // summary lines as in job rows.
        for (qsizetype i = 0; i < all.size(); ++i)
            if (i % JobColumnCount != DimensionsColumn && i % JobColumnCount != Bags40Column)
                expected << all.at(i);
        // Skips the title and the JobColumnCount - 2 headings that remain.
        QCOMPARE(run.surface.textsOnPage(1).mid(1 + JobColumnCount - 2), expected);
    }

    void shouldPrintInTheSurfacesOrientationWithTheOptionsSizeAndGrid_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("grid");
        QTest::newRow("portrait, 6 pt, grid") << QPageLayout::Portrait << 6 << 1;
        QTest::newRow("landscape, 9 pt, no grid") << QPageLayout::Landscape << 9 << 0;
    }
    void shouldPrintInTheSurfacesOrientationWithTheOptionsSizeAndGrid()
    {
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(int, size);
        QFETCH(int, grid);
        Run run;
        prepare(run, m_dir.filePath(QStringLiteral("b.ini")));
        const auto surfaceOrientation = orientation == QPageLayout::Portrait ? PrintSurface::Orientation::Portrait
                                                                             : PrintSurface::Orientation::Landscape;
        run.surface.setOrientation(surfaceOrientation);
        run.options.size = size;
        run.options.grid = grid;
        QVERIFY(renderEstimate(run.model, run.setup, run.options, run.surface));
        QCOMPARE(run.surface.orientation(), surfaceOrientation);
        const auto texts = run.surface.texts();
        // The last text is the last summary cell, the total under #90 lbs, so its size shows the
        // option held to the end. Grid 0 must draw no line at all; grid 1 draws at least one.
        QCOMPARE(texts.last().fontSize, double(size));
        QCOMPARE(texts.last().text, QStringLiteral("$1,620.81"));
        QCOMPARE(run.surface.lines().isEmpty(), grid == 0);
    }

    // What reaches paper: every column and figure whole, at any paper, orientation and size the
    // print options offer; at 9 points in portrait the report comes out smaller to fit.
    void shouldExportEveryColumnAndFigureToPdf_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<int>("size");
        // Eight rows: two papers, two orientations, two sizes.
        for (const auto &[paper, paperName] : {std::pair{QPageSize::Letter, "Letter"}, std::pair{QPageSize::A4, "A4"}})
            for (const auto &[orientation, orientationName] :
                 {std::pair{QPageLayout::Portrait, "portrait"}, std::pair{QPageLayout::Landscape, "landscape"}})
                for (int size : {6, 9})
                    QTest::addRow("%s %s, %d pt", paperName, orientationName, size) << paper << orientation << size;
    }
    void shouldExportEveryColumnAndFigureToPdf()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(int, size);
        Run run;
        prepare(run, m_dir.filePath(QStringLiteral("pdf.ini")));
        run.options.size = size;
        const QString path = m_dir.filePath(QStringLiteral("estimate.pdf"));
        printing::PageSetup page;
        page.pageSize = QPageSize(paper);
        page.orientation = orientation == QPageLayout::Portrait ? printing::PrintSurface::Orientation::Portrait
                                                                 : printing::PrintSurface::Orientation::Landscape;
        {
            // The surface lives only inside this block, so it is gone before pdftotext reads the
            // file.
            printing::PdfFileSurface pdf(path, page);
            QVERIFY(renderEstimate(run.model, run.setup, run.options, pdf));
        }

        const QString text = pdfText(path);
        QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) read nothing");
        QCOMPARE(pdfPages(path), 1);
        QVERIFY2(text.contains(QStringLiteral("Pour.cej - Concrete Estimate Report")), qPrintable(text));
        QList<QStringList> lines{Headings};
        // An empty summary gives only the job rows, each split into one expected line. The summary
        // lines are listed by hand with only the cells that print text, because empty cells leave
        // nothing between the others.
        const QStringList rowTexts = cellTexts(exampleJob(), {});
        for (qsizetype i = 0; i < rowTexts.size(); i += JobColumnCount)
            lines << rowTexts.mid(i, JobColumnCount);
        lines << QStringList{u"Estimated Weights"_s, u"23,440 #"_s, u"23,460 #"_s, u"23,520 #"_s, u"23,490 #"_s}
              << QStringList{u"Quantity"_s, u"175.5067"_s, u"6.5003"_s, u"586.0"_s, u"391.0"_s, u"294.0"_s, u"261.0"_s}
              << QStringList{u"Estimated cost per bag"_s, u"$3.50"_s, u"$4.25"_s, u"$5.10"_s, u"$5.75"_s}
              << QStringList{u"Total Cost"_s, u"*"_s, u"*"_s, u"*"_s, u"*"_s, u"$2,215.08"_s, u"$1,794.69"_s,
                             u"$1,619.35"_s, u"$1,620.81"_s};
        for (const QStringList &line : lines)
            QVERIFY2(printedLine(line).match(text).hasMatch(),
                     qPrintable(u"no line \"" + line.join(u' ') + u"\" in\n" + text));
    }

    // Headings on every page of a long job, and no last page of headings only when the rows end
    // exactly at the foot of a page.
    void shouldPageALongJobInPdf()
    {
        // Each print builds its own Run and a PDF with the default page setup. An empty path means
        // the render failed.
        const auto print = [this](int jobRows, const QString &name) {
            Run run;
            prepare(run, m_dir.filePath(QStringLiteral("long.ini")));
            run.model.setRows(numberedJob(jobRows));
            const QString path = m_dir.filePath(name);
            printing::PdfFileSurface pdf(path, printing::PageSetup{});
            return renderEstimate(run.model, run.setup, run.options, pdf) ? path : QString();
        };
        const QString sixty = print(60, QStringLiteral("sixty.pdf"));
        QVERIFY(!sixty.isEmpty());
        QCOMPARE(pdfPages(sixty), 2);
        const QRegularExpression headings = printedLine(Headings);
        const QString page1 = pdfText(sixty, 1);
        const QString page2 = pdfText(sixty, 2);
        QVERIFY2(headings.match(page1).hasMatch(), qPrintable(page1));
        QVERIFY2(headings.match(page2).hasMatch(), qPrintable(page2));
        QVERIFY(page1.contains(QStringLiteral("Section 1 ")));
        QVERIFY(page2.contains(QStringLiteral("Section 60 ")));
        QVERIFY(page2.contains(QStringLiteral("Total Cost")));

        // As many rows as the first page holds, seven of them the summary's.
        const qsizetype rowsOnAPage = page1.count(QRegularExpression(QStringLiteral("(?m)^ *Section \\d+ ")));
        QVERIFY(rowsOnAPage > 7);
        const QString full = print(int(rowsOnAPage) - 7, QStringLiteral("full.pdf"));
        QVERIFY(!full.isEmpty());
        QCOMPARE(pdfPages(full), 1);
        QVERIFY(pdfText(full).contains(QStringLiteral("Total Cost")));
    }

    // Texts from outside, however long, stay inside the page: one-line details and headings are
    // cut with "...", the address keeps a few of its lines, the notes wrap; later pages count
    // the pages the report ends up with.
    void shouldKeepEveryHeadingTextOnThePageAndCountThePages()
    {
        Run run;
        prepare(run, m_dir.filePath(QStringLiteral("heading.ini")));
        // 120 sections with the long heading below run to three pages or more.
        run.model.setRows(numberedJob(120));
        // Arial is added to the families setFontName accepts, so the report can switch to it.
        run.surface.installedFonts << QStringLiteral("Arial");
        // Over 3000 characters with markup that must print literally: page 1 needs a text starting
        // "<b>Bo</b>xx" and ending "...".
        const QString endless = QString(u"<b>Bo</b>" + QString(3000, u'x'));
        run.setup.heading.letterhead.company = endless;
        run.setup.heading.letterhead.address[0] = QStringLiteral("1 Quarry Rd");
        run.setup.heading.details.customerName = endless;
        // Six address lines; page 1 must hold "d ..." and no "e", so four lines are kept and the
        // last kept one shows the cut.
        run.setup.heading.details.customerAddress = QStringLiteral("a\nb\nc\nd\ne\nf");
        run.setup.heading.details.estimateNumber = QStringLiteral("2026-014");
        run.setup.heading.details.notes = QString(u"First, \"quoted\" — éñ.\n\n" + QString(400, u'w')
                                                  + u' ' + QStringList(200, QStringLiteral("word")).join(u' '));
        QVERIFY(renderEstimate(run.model, run.setup, run.options, run.surface));

        const int pages = run.surface.page;
        QVERIFY(pages >= 3);
        // Every text on every page must start at x ≥ 0 and end within the printable width; 1e-9
        // allows for rounding.
        for (const RecordingSurface::Call &text : run.surface.texts())
            QVERIFY2(text.x >= 0 && text.x + text.width <= run.surface.printableWidth() + 1e-9,
                     qPrintable(text.text.left(60)));
        const QStringList first = run.surface.textsOnPage(1);
        QVERIFY(first.contains(QStringLiteral("1 Quarry Rd")));
        QVERIFY(std::any_of(first.cbegin(), first.cend(),
                            [](const QString &t) { return t.startsWith(u"<b>Bo</b>xx") && t.endsWith(u"..."); }));
        QVERIFY(first.contains(QStringLiteral("d ...")) && !first.contains(QStringLiteral("e")));
        // Page 1 has no page number. Each later page has "Page n of N", with N the final page
        // count.
        QVERIFY(!first.join(u'\n').contains(u"Page "));
        for (int page = 2; page <= pages; ++page) {
            const QStringList texts = run.surface.textsOnPage(page);
            QVERIFY2(texts.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(texts.join(u'|')));
        }
        const QStringList last = run.surface.textsOnPage(pages);
        const qsizetype notes = last.indexOf(QStringLiteral("Notes and terms"));
        QVERIFY(notes > 0);
        // The first paragraph prints whole; the blank line stays as an empty text. The
        // 400-character word is cut with "...". The 200 words wrap over as many texts as needed
        // and, joined by spaces, read the same.
        QCOMPARE(last.at(notes + 1), QStringLiteral("First, \"quoted\" — éñ."));
        QCOMPARE(last.at(notes + 2), QString()); // the blank line stays
        QVERIFY(last.at(notes + 3).startsWith(u"www") && last.at(notes + 3).endsWith(u"..."));
        QCOMPARE(last.mid(notes + 4).join(u' '), QStringList(200, QStringLiteral("word")).join(u' '));
    }

    void shouldAbortAFailedPrintAndLeaveTheListAsItWas()
    {
        Run run;
        prepare(run, m_dir.filePath(QStringLiteral("e.ini")));
        // endDocument reports failure; renderEstimate must return false and leave the rows as they
        // were.
        run.surface.failEnd = true;
        QVERIFY(!renderEstimate(run.model, run.setup, run.options, run.surface));
        QCOMPARE(run.model.rows(), exampleJob());
    }
};

QTEST_MAIN(TestEstimateReport)
#include "tst_estimatereport.moc"
