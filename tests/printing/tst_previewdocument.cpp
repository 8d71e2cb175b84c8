// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/pdfsurface.h"
#include "printing/previewdocument.h"
#include "printing/listreportprinter.h"
#include "recordingsurface.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace printing;
using Call = RecordingSurface::Call;
using Item = PreviewDocument::Item;

namespace {

// A list of three columns, "Yards" right-aligned; every fifth row has an empty description and
// so a heavy rule above it.
std::unique_ptr<QStandardItemModel> makeList(int rows)
{
    // For example, row 5 has an empty description and quantity 5, and row 7 has "Slab 7" and
    // quantity 0.
    auto model = std::make_unique<QStandardItemModel>(0, 3);
    model->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Yards")});
    model->setHeaderData(2, Qt::Horizontal, int(Qt::AlignRight), Qt::TextAlignmentRole);
    for (int r = 1; r <= rows; ++r)
        model->appendRow({new QStandardItem(r % 5 == 0 ? QString() : u"Slab " + QString::number(r)),
                          new QStandardItem(QString::number(r % 7)), new QStandardItem(QStringLiteral("1.2346"))});
    return model;
}

// Orientation travels as an int: 1 gives portrait and 0 gives landscape, as the orientation check
// in shouldRecordWhatTheReportDrew expects. The model is captured by reference and must outlive
// the callback.
RenderReport listReport(const QAbstractItemModel &model, int fontSize, int orientation, bool grid)
{
    return [&model, fontSize, orientation, grid](PrintSurface &surface) {
        ListReportPrinter printer;
        printer.setList({&model, {200, 100, 150}, {}, 96});
        return printer.print(surface, 0.1, fontSize, QStringLiteral("Pour.cej - Concrete Estimate Report"),
                             orientation, grid);
    };
}

// Logs what a report draws, as the recording surface does, but measures text and paper as the
// PDF does, so that the report takes the same lines and pages it takes in print.
class PdfMeasuredRecording final : public PrintSurface
{
public:
    // Seeds the log with the font's starting bold state and point size, so text printed before the
    // report sets any style is logged with the measures the PDF font reports.
    explicit PdfMeasuredRecording(const PageSetup &setup) : m_setup(setup)
    {
        log.setBold(m_font.bold());
        log.setFontSize(m_font.pointSize());
    }

    // Tests read the calls and the page count from this log afterwards. Every text and rule
    // reaches it with positions taken from this surface's own cursor.
    RecordingSurface log;

    Orientation orientation() const override { return m_setup.orientation; }
    void setOrientation(Orientation orientation) override
    {
        m_setup.orientation = orientation;
        log.setOrientation(orientation);
    }
    // A family the font refuses changes nothing and returns false. Otherwise the log's installed
    // fonts are narrowed to the resolved family before that name is passed on, and the log's
    // answer is returned.
    bool setFontName(const QString &family) override
    {
        if (!m_font.setFamily(family))
            return false;
        log.installedFonts = {m_font.family()};
        return log.setFontName(m_font.family());
    }
    QString fontName() const override { return m_font.family(); }
    // The log receives the point size the font ends up with, not the one requested, so any
    // rounding by the font shows in the log as it would in the PDF.
    void setFontSize(double points) override
    {
        m_font.setPointSize(points);
        log.setFontSize(m_font.pointSize());
    }
    double fontSize() const override { return m_font.pointSize(); }
    void setBold(bool bold) override
    {
        m_font.setBold(bold);
        log.setBold(bold);
    }
    bool bold() const override { return m_font.bold(); }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    // Computed from the PDF's page layout in inches on every call, so an orientation change shows
    // at once in both printable sizes.
    double printableWidth() const override { return pdfPageLayout(m_setup).paintRect(QPageLayout::Inch).width(); }
    double printableHeight() const override { return pdfPageLayout(m_setup).paintRect(QPageLayout::Inch).height(); }
    double textWidth(const QString &text) const override { return m_font.textWidth(text); }
    double textHeight(const QString &) const override { return m_font.lineHeight(); }
    // The log's cursor is set from this surface's cursor before printing. This surface then moves
    // to the start of the next line by the font's line height, so line spacing follows the PDF
    // measure and ignores whatever the log would do.
    void printText(const QString &text) override
    {
        log.setCurrentX(m_x);
        log.setCurrentY(m_y);
        log.printText(text);
        m_x = 0;
        m_y += m_font.lineHeight();
    }
    void setLineWeight(int attribute) override { log.setLineWeight(attribute); }
    int lineWeight() const override { return log.lineWeight(); }
    void drawLine(double x1, double y1, double x2, double y2) override { log.drawLine(x1, y1, x2, y2); }
    // The cursor returns to the top left before the log starts its page. The log's answer is
    // returned.
    bool newPage() override
    {
        m_x = 0;
        m_y = 0;
        return log.newPage();
    }
    bool endDocument() override { return log.endDocument(); }
    void abortDocument() override { log.abortDocument(); }

private:
    // A copy of the setup, so changing the orientation here leaves the caller's setup untouched.
    PageSetup m_setup;
    ReportFont m_font;
    double m_x = 0;
    double m_y = 0;
};

// The bounding box of the image's dark pixels.
QRect darkArea(const QImage &image)
{
    // Grows an empty rectangle by each pixel whose grey value is below 128. An image without such
    // pixels gives a null rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestPreviewDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Every text and rule the report drew, in order, on the page it was drawn on, with its place,
    // font and weight.
    void shouldRecordWhatTheReportDrew_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("grid");
        // Orientation 1 is portrait and 0 is landscape. The "no rows" case still draws the title,
        // so even it yields one page.
        QTest::newRow("three pages portrait with rules") << 100 << 8 << 1 << true;
        QTest::newRow("landscape without rules") << 60 << 10 << 0 << false;
        QTest::newRow("no rows") << 0 << 6 << 1 << true;
        // Most pages wait on disk and are read back, out of order with the ones kept in memory.
        QTest::newRow("a dozen pages and more") << 500 << 8 << 1 << true;
    }
    void shouldRecordWhatTheReportDrew()
    {
        QFETCH(int, rows);
        QFETCH(int, fontSize);
        QFETCH(int, orientation);
        QFETCH(bool, grid);
        const auto model = makeList(rows);
        PageSetup setup;
        setup.pageSize = QPageSize(QPageSize::A4);
        setup.margins = QMarginsF(0.2, 0.3, 0.4, 0.5);

        // A reference run of the same report through PDF measures gives the expected drawing. Any
        // difference from the preview then lies in what the preview keeps, not in layout.
        PdfMeasuredRecording reference(setup);
        QVERIFY(listReport(*model, fontSize, orientation, grid)(reference));
        const auto preview = PreviewDocument::record(setup, listReport(*model, fontSize, orientation, grid));
        QVERIFY(preview->isComplete());

        // Calls of other kinds are dropped. The preview shows their effect only through each
        // item's style and the page it sits on.
        QList<Call> expected;
        for (const Call &call : reference.log.calls)
            if (call.kind == Call::Text || call.kind == Call::Line)
                expected << call;
        // After the run, the log's page field holds the number of pages begun.
        QCOMPARE(preview->pageCount(), reference.log.page);
        // With any rows the report must span pages, so page breaks are part of the comparison.
        QVERIFY(rows == 0 || preview->pageCount() > 1);

        // One index walks the expected calls across all pages. The preview's items must therefore
        // come in drawing order, each on the one-based page its call names.
        qsizetype next = 0;
        for (int p = 0; p < preview->pageCount(); ++p) {
            QCOMPARE(preview->page(p).orientation,
                     orientation ? PrintSurface::Orientation::Portrait : PrintSurface::Orientation::Landscape);
            for (const Item &item : preview->page(p).items) {
                QVERIFY2(next < expected.size(), "the preview holds more than the report drew");
                const Call &call = expected.at(next++);
                const QString where = QStringLiteral("item %1 on page %2").arg(next).arg(p + 1);
                QVERIFY2(call.page == p + 1, qPrintable(where));
                QVERIFY2(item.from == QPointF(call.x, call.y), qPrintable(where));
                if (call.kind == Call::Text) {
                    QCOMPARE(item.kind, Item::Text);
                    QCOMPARE(item.text, call.text);
                    // For text, style indexes the preview's font table. For lines it holds the
                    // line weight itself, as the else branch compares.
                    const QFont &font = preview->fonts().at(item.style).font;
                    QCOMPARE(font.pointSizeF(), call.fontSize);
                    QCOMPARE(font.bold(), call.bold);
                    QCOMPARE(font.families().value(0), call.fontName);
                } else {
                    QCOMPARE(item.kind, Item::Line);
                    QCOMPARE(item.to, QPointF(call.x2, call.y2));
                    QCOMPARE(item.style, call.weight);
                }
            }
        }
        // Every expected call must have been matched, so a preview that dropped trailing items
        // fails here.
        QCOMPARE(next, expected.size());
    }

    // The preview shows the pages the PDF prints: same measures, same page breaks.
    void shouldBreakPagesWhereThePdfDoes_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::newRow("Letter portrait 5 pt") << 400 << 5 << 1 << QPageSize::Letter;
        QTest::newRow("Letter portrait 10 pt") << 400 << 10 << 1 << QPageSize::Letter;
        QTest::newRow("A4 landscape 8 pt") << 250 << 8 << 0 << QPageSize::A4;
        QTest::newRow("Legal portrait 6 pt") << 300 << 6 << 1 << QPageSize::Legal;
    }
    void shouldBreakPagesWhereThePdfDoes()
    {
        QFETCH(int, rows);
        QFETCH(int, fontSize);
        QFETCH(int, orientation);
        QFETCH(QPageSize::PageSizeId, paper);
        const auto model = makeList(rows);
        PageSetup setup;
        setup.pageSize = QPageSize(paper);

        // The real PDF surface is rendered first, and the preview is then recorded from a fresh
        // callback of the same report. Pages, printable size and text measures must match exactly.
        PdfFileSurface pdf(m_dir.filePath(QStringLiteral("pages.pdf")), setup);
        QVERIFY(listReport(*model, fontSize, orientation, true)(pdf));
        const auto preview = PreviewDocument::record(setup, listReport(*model, fontSize, orientation, true));
        // More than two pages means several breaks are compared, not just one.
        QVERIFY(pdf.pageCount() > 2);
        QCOMPARE(preview->pageCount(), pdf.pageCount());
        QCOMPARE(preview->printableWidth(), pdf.printableWidth());
        QCOMPARE(preview->printableHeight(), pdf.printableHeight());
        QCOMPARE(preview->textWidth(QStringLiteral("Slab 123  1.2346")), pdf.textWidth(QStringLiteral("Slab 123  1.2346")));
        QCOMPARE(preview->textHeight(QStringLiteral("V")), pdf.textHeight(QStringLiteral("V")));
    }

    // Pages that cannot wait on disk stay in memory: the preview shows the same either way.
    void shouldKeepPagesWhenNoTemporaryFileCanBeHad()
    {
        const auto model = makeList(300);
        const auto onDisk = PreviewDocument::record(PageSetup{}, listReport(*model, 8, 1, true));
        const std::optional<QByteArray> tmpdir =
            qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
        qputenv("TMPDIR", "/dev/null"); // no folder to put a file in
        const auto inMemory = PreviewDocument::record(PageSetup{}, listReport(*model, 8, 1, true));
        // TMPDIR is restored right after recording and before any assertion, so a failing check
        // cannot leave it changed for later tests.
        if (tmpdir)
            qputenv("TMPDIR", *tmpdir);
        else
            qunsetenv("TMPDIR");
        QVERIFY(inMemory->isComplete());
        QVERIFY(onDisk->pageCount() > 4);
        QCOMPARE(inMemory->pageCount(), onDisk->pageCount());
        for (int p = onDisk->pageCount() - 1; p >= 0; --p) { // backwards: each page read back anew
            const auto shown = onDisk->page(p).items;
            const auto kept = inMemory->page(p).items;
            QCOMPARE(kept.size(), shown.size());
            // Requiring items on every page keeps the comparison from passing vacuously.
            QVERIFY(!kept.isEmpty());
            for (qsizetype i = 0; i < kept.size(); ++i) {
                QCOMPARE(kept[i].kind, shown[i].kind);
                QCOMPARE(kept[i].from, shown[i].from);
                QCOMPARE(kept[i].to, shown[i].to);
                QCOMPARE(kept[i].text, shown[i].text);
                QCOMPARE(kept[i].style, shown[i].style);
            }
        }
    }

    // A page paints the same at any size, within its paper and nowhere else.
    void shouldPaintAPageScaledToTheTarget()
    {
        const auto model = makeList(30);
        PageSetup setup; // Letter, 8.5 x 11 inches, quarter-inch margins
        const auto preview = PreviewDocument::record(setup, listReport(*model, 8, 1, true));
        QCOMPARE(preview->paperSize(0), QSizeF(8.5, 11));
        // The printable area is the paper less a quarter inch on each side: 8.5 − 0.5 = 8 wide and
        // 11 − 0.5 = 10.5 high, starting at (0.25, 0.25).
        QCOMPARE(preview->printableArea(0), QRectF(0.25, 0.25, 8, 10.5));

        QList<QRect> inked;
        // At 40 pixels per inch the image is 480 × 440 and the paper ends at x = 340. At 80 it is
        // 960 × 880 and the paper ends at x = 680.
        for (int pixelsPerInch : {40, 80}) {
            // The target is wider than the paper: the paper keeps its proportions, at the left.
            QImage image(pixelsPerInch * 12, pixelsPerInch * 11, QImage::Format_RGB32);
            image.fill(Qt::red);
            {
                QPainter painter(&image);
                preview->paintPage(0, painter, QRectF(image.rect()));
            }
            // Two pixels on either side of the paper's right edge, in the top margin: inside must
            // be white paper, outside must still be the red fill.
            const int paperRight = qRound(8.5 * pixelsPerInch);
            QCOMPARE(image.pixelColor(paperRight - 2, 2), QColor(Qt::white));
            QCOMPARE(image.pixelColor(paperRight + 2, 2), QColor(Qt::red));
            // Pure red has a grey value of (255 × 11) / 32 = 87, below 128, so it would count as
            // ink. The search is therefore confined to the paper.
            const QRect ink = darkArea(image.copy(0, 0, paperRight, image.height()));
            // Title and rules lie inside the printable area.
            QVERIFY2(ink.left() >= qFloor(0.25 * pixelsPerInch) && ink.top() >= qFloor(0.25 * pixelsPerInch)
                         && ink.right() <= qCeil(8.25 * pixelsPerInch) && ink.bottom() <= qCeil(10.75 * pixelsPerInch),
                     qPrintable(QStringLiteral("ink at %1,%2 to %3,%4").arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())));
            inked << ink;
        }
        // Twice the scale, twice the drawing: the rules fix its extent.
        QVERIFY(qAbs(inked[1].left() - 2 * inked[0].left()) <= 2);
        // Tolerances of a few pixels allow for rounding at each scale.
        QVERIFY(qAbs(inked[1].width() - 2 * inked[0].width()) <= 3);
        QVERIFY(qAbs(inked[1].bottom() - 2 * inked[0].bottom()) <= 3);
        // More than 280 pixels at 40 per inch means more than 7 inches of drawing, so the rules
        // span most of the 8-inch printable width.
        QVERIFY(inked[0].width() > 7 * 40);
    }

    // A preview open while the report is recorded shows finished pages only: the page being
    // drawn paints nothing until the next one begins or the document ends.
    void shouldPaintOnlyFinishedPages()
    {
        // Built directly rather than through record, so the test can call drawing methods one at a
        // time and paint in between.
        PreviewDocument growing{PageSetup{}};
        QImage image(85, 110, QImage::Format_RGB32);
        const auto painted = [&](int index) {
            image.fill(Qt::red);
            QPainter painter(&image);
            growing.paintPage(index, painter, QRectF(image.rect()));
            // The image is 85 × 110, or 10 pixels per inch on Letter, so pixel (40, 2) lies 0.2
            // inch down, in the top margin. White means the page was painted, and red means the
            // fill was left alone.
            return image.pixelColor(40, 2) == QColor(Qt::white);
        };
        growing.printText(QStringLiteral("first"));
        // pageCount includes the page being drawn, while pagesRecorded counts only finished pages.
        QCOMPARE(growing.pageCount(), 1);
        QCOMPARE(growing.pagesRecorded(), 0);
        QVERIFY(!painted(0));
        QVERIFY(growing.newPage());
        growing.printText(QStringLiteral("second"));
        QCOMPARE(growing.pagesRecorded(), 1);
        QVERIFY(painted(0));
        QVERIFY(!painted(1));
        QVERIFY(growing.endDocument());
        QCOMPARE(growing.pagesRecorded(), 2);
        QVERIFY(painted(1));
    }

    // As on the PDF: the first page starts with the first drawing, the document ends once, and an
    // aborted document keeps what was drawn but is not complete.
    void shouldKeepTheDocumentsLifecycle()
    {
        PreviewDocument empty{PageSetup{}};
        QCOMPARE(empty.pageCount(), 0);
        // Ending with nothing drawn still yields one blank, complete page. After that, both
        // newPage and a second endDocument fail.
        QVERIFY(empty.endDocument());
        QCOMPARE(empty.pageCount(), 1);
        QVERIFY(empty.isComplete());
        QVERIFY(!empty.newPage());
        QVERIFY(!empty.endDocument());

        PreviewDocument aborted{PageSetup{}};
        aborted.printText(QStringLiteral("first"));
        QVERIFY(aborted.newPage());
        aborted.printText(QStringLiteral("second"));
        aborted.abortDocument();
        // After the abort, further text and lines are dropped and newPage fails. The two pages
        // drawn before it remain, but the document is not complete.
        aborted.printText(QStringLiteral("after the end"));
        aborted.drawLine(0, 0, 1, 1);
        QVERIFY(!aborted.newPage());
        QVERIFY(!aborted.isComplete());
        QCOMPARE(aborted.pageCount(), 2);
        QCOMPARE(aborted.page(1).items.size(), 1);
        QCOMPARE(aborted.page(1).items.first().text, QStringLiteral("second"));

        // An orientation set while drawing applies from the next page on; the printable size follows at once.
        PreviewDocument turned{PageSetup{}};
        turned.printText(QStringLiteral("portrait"));
        turned.setOrientation(PrintSurface::Orientation::Landscape);
        // Landscape Letter less quarter-inch margins is 11 − 0.5 = 10.5 inches wide. This applies
        // immediately, even though page 0 keeps portrait.
        QCOMPARE(turned.printableWidth(), 10.5);
        QVERIFY(turned.newPage());
        QVERIFY(turned.endDocument());
        QCOMPARE(turned.page(0).orientation, PrintSurface::Orientation::Portrait);
        QCOMPARE(turned.page(1).orientation, PrintSurface::Orientation::Landscape);
        // The landscape page's paper size swaps to 11 × 8.5.
        QCOMPARE(turned.paperSize(1), QSizeF(11, 8.5));
    }
};

QTEST_MAIN(TestPreviewDocument)
#include "tst_previewdocument.moc"
