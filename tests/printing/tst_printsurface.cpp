// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/cupsprintsurface.h"
#include "printing/pdfsurface.h"
#include "printing/listreportprinter.h"

#include "platform/cups/printserver.h"

#include "cupsfixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace printing;

namespace {

// Runs a poppler command-line tool on the file and returns whatever it printed to standard output,
// waiting at most 30 seconds. If the tool cannot start or runs too long, the text is empty or cut
// short, and the caller's pattern check then fails with that text as its message.
QString popplerTool(const QString &tool, const QString &path)
{
    QProcess process;
    process.start(tool, {path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A four-row list of three columns.
std::unique_ptr<QStandardItemModel> smallList()
{
    // Starts with no rows and three columns, so each appended row must supply exactly three items.
    auto model = std::make_unique<QStandardItemModel>(0, 3);
    model->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Yards")});
    // Marks only the Yards header as right-aligned through TextAlignmentRole, so the report has
    // one right-aligned numeric column beside two with no alignment set.
    model->setHeaderData(2, Qt::Horizontal, int(Qt::AlignRight), Qt::TextAlignmentRole);
    // Every row has the same quantity and yards, so only the descriptions tell rows apart; the
    // tests look for the first and last of them in the output.
    for (const char *name : {"Footing north", "Slab", "Column A", "Wall fill"})
        model->appendRow({new QStandardItem(QString::fromLatin1(name)), new QStandardItem(QStringLiteral("2")),
                          new QStandardItem(QStringLiteral("1.2346"))});
    return model;
}

// Orientation 1 is portrait and 0 is landscape: the A4 test passes 0 and expects 842 x 595 points,
// and the queue test passes 0 and expects IPP orientation-requested 4. The result is print's own,
// so false means the whole job failed.
bool printList(PrintSurface &surface, const QAbstractItemModel &model, int orientation = 1)
{
    ListReportPrinter printer;
    // The three widths go to the three columns in order: Description, Quantity, Yards.
    printer.setList({&model, {200, 100, 150}, {}, 96});
    return printer.print(surface, 0.1, 8, QStringLiteral("Pour.cej - Concrete Estimate Report"), orientation,
                         true);
}

// How many pixel rows of the image's middle column are dark between rows `from` and `to`.
int darkRows(const QImage &image, int from, int to)
{
    // Samples only the middle column of the image, so a horizontal rule drawn across the printable
    // width is crossed once per pixel row of its thickness. The count is therefore roughly the
    // rule's height in pixels.
    int dark = 0;
    for (int y = from; y < to; ++y)
        if (qGray(image.pixel(image.width() / 2, y)) < 128)
            ++dark;
    return dark;
}

// Renders the first page at 150 dpi in grey to stem.pgm and loads it. If pdftoppm exits non-zero,
// the image is null, and callers check for that before comparing.
QImage renderedPage(const QString &pdf, const QString &stem)
{
    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                                                       QStringLiteral("-singlefile"), pdf, stem})
        != 0)
        return {};
    return QImage(stem + QStringLiteral(".pgm"));
}

} // namespace

// The PDFs and rendered images of every slot share m_dir, which lasts for the whole run.
class TestPrintSurface : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check here stops every slot from running, since most of them need a writable
        // directory or the print server.
        QVERIFY(m_dir.isValid());
        QVERIFY2(cupsfixture::available(), "the private print server is not running");
    }

    void shouldTakeThePaperFromThePrinterOrItsQueue_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QPageSize::PageSizeId>("chosen");
        QTest::addColumn<QPageSize::PageSizeId>("expected");
        // Custom stands for no paper chosen, because the slot only sets pageSize for other ids.
        // With no paper chosen, the queue's default paper is expected.
        QTest::newRow("queue default Letter") << QStringLiteral("SlabrookPDF") << QPageSize::Custom << QPageSize::Letter;
        QTest::newRow("queue default A4") << QStringLiteral("SlabrookA4") << QPageSize::Custom << QPageSize::A4;
        // An empty queue name asks for the system default queue.
        QTest::newRow("system default queue") << QString() << QPageSize::Custom << QPageSize::Letter;
        QTest::newRow("chosen paper wins") << QStringLiteral("SlabrookA4") << QPageSize::Legal << QPageSize::Legal;
        // A queue the server does not know cannot supply a paper, so the paper the user chose
        // stands.
        QTest::newRow("unknown queue keeps the chosen paper") << QStringLiteral("NoSuchQueue") << QPageSize::A5
                                                              << QPageSize::A5;
    }
    void shouldTakeThePaperFromThePrinterOrItsQueue()
    {
        QFETCH(QString, queue);
        QFETCH(QPageSize::PageSizeId, chosen);
        QFETCH(QPageSize::PageSizeId, expected);
        CurrentPrinter printer;
        printer.queueName = queue;
        if (chosen != QPageSize::Custom)
            printer.pageSize = QPageSize(chosen);
        platform::cups::PrintServer server;
        const PageSetup setup = pageSetupFor(printer, server);
        QCOMPARE(setup.pageSize.id(), expected);
        // Margins are in inches: the left one must be at least the default margin and under one
        // inch.
        QVERIFY(setup.margins.left() >= PageSetup::DefaultMargin && setup.margins.left() < 1);
    }

    void shouldFallBackToLetterWhenThePrintServiceIsGone()
    {
        // The client is pointed at a server that does not answer for as long as dead exists. So
        // even a named queue yields Letter with a quarter inch on every side.
        cupsfixture::ScopedServer dead(cupsfixture::deadServer());
        platform::cups::PrintServer server;
        CurrentPrinter printer;
        printer.queueName = QStringLiteral("SlabrookA4");
        const PageSetup setup = pageSetupFor(printer, server);
        QCOMPARE(setup.pageSize.id(), QPageSize::Letter);
        QCOMPARE(setup.margins, QMarginsF(0.25, 0.25, 0.25, 0.25));
    }

    void shouldRenderTheReportToAPdfFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        PageSetup setup;
        setup.pageSize = QPageSize(QPageSize::A4);
        // The paper is portrait A4, and the orientation 0 passed below turns it landscape; hence
        // pdfinfo must report 842 x 595.
        PdfFileSurface surface(path, setup);
        QVERIFY(surface.setFontName(QStringLiteral("Courier New")));
        const auto model = smallList();
        QVERIFY(printList(surface, *model, 0));

        // The title, the first and last rows and a column header must all be in the extracted
        // text.
        const QString text = cupsfixture::pdfText(path);
        QVERIFY2(text.contains(u"Pour.cej - Concrete Estimate Report"), qPrintable(text));
        QVERIFY(text.contains(u"Footing north"));
        QVERIFY(text.contains(u"Wall fill"));
        QVERIFY(text.contains(u"Yards"));
        const QString info = popplerTool(QStringLiteral("pdfinfo"), path);
        // Four rows fit on one page, so exactly one page is expected.
        QVERIFY2(QRegularExpression(QStringLiteral("Pages: +1\\n")).match(info).hasMatch(), qPrintable(info));
        QVERIFY2(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts \\(A4\\)")).match(info).hasMatch(),
                 qPrintable(info));
        const QString fonts = popplerTool(QStringLiteral("pdffonts"), path);
        // Either name is accepted because the font file used for Courier New depends on what the
        // system resolves that family to.
        QVERIFY2(fonts.contains(u"LiberationMono") || fonts.contains(u"CourierNew"), qPrintable(fonts));
    }

    // Texts are shaped once and drawn from then on as glyphs: the page must look as if each had
    // been drawn as text, where it goes, in its font.
    void shouldDrawTextsAsThePainterDrawsThem()
    {
        // x is in inches from the left of the printable area and is scaled by
        // ReportFont::Resolution in the reference; points is the font size.
        struct Line
        {
            QString text;
            double x;
            double points;
            bool bold;
        };
        // Covers accented Latin, a superscript, a ligature character with a tab, right-to-left
        // Hebrew, and leading and trailing spaces. The last entry repeats an earlier one so that
        // drawing from the shaped copy is compared with a fresh drawText.
        const QList<Line> lines = {
            {QStringLiteral("ESTIMATE SUMMARY"), 0.5, 14, true},
            {QStringLiteral("Café crème, Ñandú & Øster"), 0.5, 10, false},
            {QStringLiteral("1,234.57"), 5.2, 10, false},
            {QStringLiteral("  padded  "), 2, 10, false},
            {QStringLiteral("Slab 12' x 20' x 4\" = 2.96 yd³"), 0.5, 8, false},
            {QStringLiteral("ﬁne ligature and \t tab"), 0.5, 10, false},
            {QStringLiteral("שלום mixed"), 0.5, 10, false},
            {QStringLiteral("1,234.57"), 5.2, 10, false}, // drawn again, from the shaped copy
        };
        const QString drawnPath = m_dir.filePath(QStringLiteral("glyphs.pdf"));
        {
            // No y is ever given. For the pages to match, the surface must place each text one
            // line below the last, as the reference loop does with lineHeight.
            PdfFileSurface surface(drawnPath, PageSetup{});
            QVERIFY(surface.setFontName(QStringLiteral("Courier New")));
            for (const Line &line : lines) {
                surface.setFontSize(line.points);
                surface.setBold(line.bold);
                surface.setCurrentX(line.x);
                surface.printText(line.text);
            }
            // The inner block ends here, so the surface is gone and the file is complete before it
            // is read.
            QVERIFY(surface.endDocument());
        }

        const QString expectedPath = m_dir.filePath(QStringLiteral("texts.pdf"));
        {
            // The reference uses the same resolution and the same page layout as the surface, so
            // inch coordinates times Resolution land in the same place on both pages.
            QPdfWriter writer(expectedPath);
            writer.setResolution(ReportFont::Resolution);
            writer.setPageLayout(pdfPageLayout(PageSetup{}));
            QPainter painter(&writer);
            painter.setPen(Qt::black);
            ReportFont font;
            QVERIFY(font.setFamily(QStringLiteral("Courier New")));
            double y = 0;
            for (const Line &line : lines) {
                font.setPointSize(line.points);
                font.setBold(line.bold);
                painter.setFont(font.font());
                // drawText positions text by its baseline, so adding the ascent puts the top of
                // the line at y. For example, the first line at y = 0 has its baseline one ascent
                // down.
                painter.drawText(QPointF(line.x * ReportFont::Resolution,
                                         y * ReportFont::Resolution + font.metrics().ascent()),
                                 line.text);
                y += font.lineHeight();
            }
        }

        // The extracted texts must match exactly before the images are compared at all.
        QCOMPARE(cupsfixture::pdfText(drawnPath), cupsfixture::pdfText(expectedPath));
        const QImage drawn = renderedPage(drawnPath, m_dir.filePath(QStringLiteral("glyphs")));
        const QImage expected = renderedPage(expectedPath, m_dir.filePath(QStringLiteral("texts")));
        QVERIFY(!drawn.isNull() && drawn.size() == expected.size());
        int differing = 0;
        int inked = 0;
        // A pixel differs only when its grey values are more than 64 of 255 apart, which tolerates
        // anti-aliasing but not a shifted or missing glyph.
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                inked += qGray(expected.pixel(x, y)) < 128;
                differing += std::abs(qGray(drawn.pixel(x, y)) - qGray(expected.pixel(x, y))) > 64;
            }
        }
        // With more than 1000 inked pixels required, two blank pages cannot pass by matching each
        // other.
        QVERIFY(inked > 1000);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    void shouldLeaveAnExistingFileWholeWhenAborted()
    {
        const QString path = m_dir.filePath(QStringLiteral("kept.pdf"));
        // A file already at the target path holds known content.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old report");
        old.close();
        {
            PdfFileSurface surface(path, PageSetup{});
            surface.printText(QStringLiteral("never delivered"));
            // Abandons the job after drawing. The surface is then destroyed at the end of the
            // block, and the file must still hold only the old bytes.
            surface.abortDocument();
        }
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old report"));
    }

    void shouldDrawHeavyRulesVisiblyHeavierThanLightOnes()
    {
        const QString path = m_dir.filePath(QStringLiteral("rules.pdf"));
        {
            PdfFileSurface surface(path, PageSetup{});
            surface.setLineWeight(PrintSurface::HeavyLine);
            // The heavy rule is 1 inch below the top of the printable area and the light rule is 3
            // inches below it, both across the full printable width.
            surface.drawLine(0, 1, surface.printableWidth(), 1);
            surface.setLineWeight(PrintSurface::LightLine);
            surface.drawLine(0, 3, surface.printableWidth(), 3);
            QVERIFY(surface.endDocument());
        }
        QVERIFY(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"),
                                                               QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                                               path, m_dir.filePath(QStringLiteral("rules"))})
                == 0);
        const QImage image(m_dir.filePath(QStringLiteral("rules.pgm")));
        QVERIFY(!image.isNull());
        // The printable area starts a quarter inch down; at 300 dpi the heavy rule is near row 375.
        const int heavy = darkRows(image, 300, 450);
        // The light rule at 3 inches falls near row (0.25 + 3) × 300 = 975, inside this window.
        const int light = darkRows(image, 900, 1050);
        // The light rule must show at least one dark row, and the heavy rule must be at least
        // three times as thick.
        QVERIFY2(light >= 1 && heavy >= 3 * light, qPrintable(QStringLiteral("heavy %1, light %2").arg(heavy).arg(light)));
    }

    void shouldSendTheReportToTheQueueWithThePrintersOptions()
    {
        // The queue's output file is emptied first, so the text read at the end comes from this
        // job only.
        cupsfixture::clearOutput(QStringLiteral("SlabrookPDF"));
        CurrentPrinter printer;
        printer.queueName = QStringLiteral("SlabrookPDF");
        printer.copies = 2;
        printer.pageSize = QPageSize(QPageSize::Letter);
        // These options go to the queue as given, and each must come back among the job's
        // attributes.
        printer.options = {{"print-color-mode", "monochrome"}, {"sides", "two-sided-long-edge"}};
        const auto surface = openPrinterSurface(printer, QStringLiteral("Pour.cej - Concrete Estimate Report"));
        const auto model = smallList();
        QVERIFY(printList(*surface, *model, 0));
        // A job id above zero means the server accepted the job; otherwise lastError is shown.
        QVERIFY2(surface->jobId() > 0, qPrintable(surface->lastError()));
        QVERIFY(surface->warning().isEmpty());

        // 9 is IPP's completed job state, so the job went through the queue's filters to the end.
        QCOMPARE(cupsfixture::waitForJob(surface->jobId()), 9);
        const auto attributes = cupsfixture::jobAttributes(surface->jobId());
        QCOMPARE(attributes.value("copies"), QStringList{QStringLiteral("2")});
        // The orientation 0 passed to printList arrives as IPP orientation-requested 4, landscape.
        QCOMPARE(attributes.value("orientation-requested"), QStringList{QStringLiteral("4")});
        QCOMPARE(attributes.value("print-color-mode"), QStringList{QStringLiteral("monochrome")});
        QCOMPARE(attributes.value("sides"), QStringList{QStringLiteral("two-sided-long-edge")});
        QCOMPARE(attributes.value("media"), QStringList{QStringLiteral("na_letter_8.5x11in")});
        QCOMPARE(attributes.value("job-name"), QStringList{QStringLiteral("Pour.cej - Concrete Estimate Report")});

        const QString printed = cupsfixture::pdfText(cupsfixture::outputPath(QStringLiteral("SlabrookPDF")));
        QVERIFY2(printed.contains(u"Concrete Estimate Report"), qPrintable(printed));
        QVERIFY(printed.contains(u"Column A"));
    }

    void shouldReportAFailedSendAndCreateNoJob()
    {
        CurrentPrinter printer;
        printer.queueName = QStringLiteral("NoSuchQueue");
        const auto surface = openPrinterSurface(printer, QStringLiteral("lost"));
        const auto model = smallList();
        // The newest job id on any queue is taken before printing, so a job created despite the
        // failure would show up.
        const int jobsBefore = cupsfixture::lastJobId(QString());
        QVERIFY(!printList(*surface, *model));
        QCOMPARE(surface->jobId(), 0);
        // The message names the queue and then gives the server's reason verbatim.
        QCOMPARE(surface->lastError(),
                 QStringLiteral("The printer NoSuchQueue could not take the job: The printer or class does not exist."));
        QCOMPARE(cupsfixture::lastJobId(QString()), jobsBefore);
    }
};

QTEST_MAIN(TestPrintSurface)
#include "tst_printsurface.moc"
