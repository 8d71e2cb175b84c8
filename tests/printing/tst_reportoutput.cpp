// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/currentprinter.h"
#include "printing/listreportprinter.h"
#include "printing/previewdocument.h"
#include "printing/printerbinding.h"
#include "printing/printpreviewdialog.h"
#include "printing/printsurface.h"
#include "printing/reportoutput.h"

#include "platform/profilefile.h"

#include "cupsfixture.h"
#include "scriptedprompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QProgressDialog>
#include <QStandardItemModel>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace printing;
using Answer = platform::Prompts::Answer;
using Icon = platform::Prompts::Icon;

namespace {

// A queue made with this driver file prints to a PDF, so jobs can be checked with pdfinfo and job
// attributes; addQueue needs the file to exist on the machine running the tests.
const QString kGenericPdf = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");
// The same section name is used both to write the ini in storeChoice and to build each
// ReportOutput, so the stored choices are found only while the two agree.
const QString kSection = QStringLiteral("Slabrook");

// A one-line report.
bool note(PrintSurface &surface)
{
    surface.printText(QStringLiteral("Pour on Monday"));
    // The report succeeds only if ending the document does, so a failure there shows as a false
    // from print or exportPdf.
    return surface.endDocument();
}

// A list long enough to report its progress several times.
std::unique_ptr<QStandardItemModel> longList()
{
    // 600 rows span many pages, so the progress dialog is updated more than once and a cancel
    // lands part way through.
    auto model = std::make_unique<QStandardItemModel>(600, 2);
    for (int r = 0; r < model->rowCount(); ++r) {
        model->setItem(r, 0, new QStandardItem(QStringLiteral("Section %1").arg(r + 1)));
        // The second column holds numbers such as 0, 1.5, 3 for rows 1, 2, 3, so the list has
        // figures as well as text.
        model->setItem(r, 1, new QStandardItem(QString::number(r * 1.5)));
    }
    return model;
}

// The model is captured by reference, so it must outlive every call of the returned report;
// aCancelledReportLeavesNothing keeps it in a local for the whole test.
RenderReport listReport(const QAbstractItemModel &model)
{
    return [&model](PrintSurface &surface) {
        // As a long report would: past the time a report may run without letting events through.
        QThread::msleep(80);
        ListReportPrinter report;
        report.setList({&model, {}, {}, 96});
        // The result of ListReportPrinter::print is returned as is, so a cancelled list shows as a
        // false from the report.
        return report.print(surface, 0.1, 8, QStringLiteral("Long"), 1, true);
    };
}

// A report of `pages` one-line pages that takes a moment for each, as a long one would: the
// preview opens long before its end. `reached` tells the last page it began.
RenderReport slowReport(int pages, int *reached)
{
    // The caller's int behind `reached` must outlive the report; the preview tests keep it on
    // their own stack for the whole preview call.
    return [pages, reached](PrintSurface &surface) {
        for (int p = 1; p <= pages; ++p) {
            // newPage is called only from page 2 on, since the document already starts on a page.
            // When advance returns false, the report aborts the document and stops; closing the
            // preview relies on this.
            if ((p > 1 && !surface.newPage()) || !surface.advance(p, pages)) {
                surface.abortDocument();
                return false;
            }
            *reached = p;
            surface.printText(QStringLiteral("Page %1").arg(p));
            // At 2 ms or more per page, 150 pages take at least 300 ms, long enough for the
            // preview's timer to see it part way through.
            QThread::msleep(2);
        }
        return surface.endDocument();
    };
}

// One field of what pdfinfo says of the file ("Pages", "Page size"); empty when it says none.
QString pdfInfoField(const QString &path, QStringView field)
{
    // pdfinfo runs synchronously for up to 30 seconds; if it is missing or fails, its output is
    // empty and the field comes back empty.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const QString label = field.toString() + u':';
    const qsizetype at = text.indexOf(label);
    // For an output line "Pages:          3", the label "Pages:" is found, the rest of that line
    // is taken and simplified to "3".
    return at < 0 ? QString() : text.mid(at + label.size()).section(u'\n', 0, 0).simplified();
}

int pdfPages(const QString &path)
{
    const QString pages = pdfInfoField(path, u"Pages");
    // -1 stands apart from any real page count, so a missing field fails a comparison with the
    // expected count.
    return pages.isEmpty() ? -1 : pages.toInt();
}

QString pdfPageSize(const QString &path)
{
    // The whole field is returned, unit and paper name included, and compared as one string.
    return pdfInfoField(path, u"Page size");
}

} // namespace

// What a window's Print, Print Preview and Export PDF do on each kind of print server, as the
// user sees it: the question, the message, or the job.
class ReportOutputTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Lives inside the temporary directory and is removed before each test, so every test starts
    // with no stored choices.
    QString m_ini;
    // One print server serves the whole test case; queues and the default printer set on it stay
    // for the tests that follow.
    std::unique_ptr<cupsfixture::OwnServer> m_server;
    // The library from the program's own ../lib, as the program loads it.
    std::unique_ptr<PrinterBinding> m_binding;
    // Reset before each test by init(), so answers, chosen buttons, file names and the record of
    // what was asked never carry over.
    ScriptedPrompts m_prompts;
    // Reset before each test by init(); print writes into it the queue and orientation it used.
    CurrentPrinter m_printer;

    platform::Prompts::FileDialog pdfDialog() const
    {
        // The title is what noPrinterOrNoServiceOffersAPdfFile checks in the file dialog the
        // prompts record; the directory is the test's temporary one.
        return {QStringLiteral("Export PDF"), m_dir.path(), QStringLiteral("Note.pdf"),
                QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("pdf")};
    }
    void admin(const QString &tool, const QStringList &arguments)
    {
        // The fixture returns an empty string on success, else the tool's error, which becomes the
        // failure message.
        const QString error = m_server->admin(tool, arguments);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void storeChoice(const QStringList &keys)
    {
        // The file is removed first, so only the given keys are stored.
        QFile::remove(m_ini);
        for (const QString &line : keys)
            QVERIFY(platform::writeProfileString(m_ini, kSection, line.section(u'=', 0, 0), line.section(u'=', 1)));
    }
    // Built from the shared binding, section, printer and prompts; tests that store choices do so
    // before calling it.
    ReportOutput output() { return ReportOutput(*m_binding, kSection, m_printer, m_prompts); }

private Q_SLOTS:
    void initTestCase()
    {
        m_ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        // The binding needs the ini path and the program's directory; it is made once and shared
        // by every test but printersWithoutADefaultNeedAChoice.
        m_binding = std::make_unique<PrinterBinding>(m_ini, QCoreApplication::applicationDirPath());
        m_server = std::make_unique<cupsfixture::OwnServer>();
        // Without a running server no queue can be added, so a start error fails the whole case
        // here.
        QVERIFY2(m_server->startError().isEmpty(), qPrintable(m_server->startError()));
        // Annex is the queue most tests print to, through the generic PDF driver.
        QVERIFY(m_server->addQueue(QStringLiteral("Annex"), kGenericPdf).isEmpty());
        // A PostScript printer whose duplexer is an option not installed: it prints one side only.
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("Simplex"), QStringLiteral("-E"),
                                          QStringLiteral("-v"), QStringLiteral("file://") + m_server->outputPath(QStringLiteral("Simplex")),
                                          QStringLiteral("-m"), QStringLiteral("drv:///sample.drv/generic.ppd")});
    }
    void init()
    {
        // Queues and the default printer are not reset here. The default set by lpadmin -d stays
        // for the later tests, and QtTest runs slots in the order declared, so
        // printersWithoutADefaultNeedAChoice runs before any default exists.
        m_prompts = ScriptedPrompts();
        m_printer = CurrentPrinter();
        QFile::remove(m_ini);
    }

    void noPrinterOrNoServiceOffersAPdfFile_data()
    {
        // Each kind is built by ServerOfKind for the row, apart from the server made in
        // initTestCase.
        QTest::addColumn<QString>("server"); // "empty", "dead" or "silent"
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("said");
        // With no queue at all, the title itself says there is no printer.
        QTest::newRow("no printer") << QStringLiteral("empty") << QStringLiteral("No printer could be found!")
                                    << QStringLiteral("Please install a printer");
        // A print service that is not there is said to be so, never "no printer".
        QTest::newRow("no print service") << QStringLiteral("dead") << QStringLiteral("Print")
                                          << QStringLiteral("is not running.");
        QTest::newRow("a silent print service") << QStringLiteral("silent") << QStringLiteral("Print")
                                                << QStringLiteral("did not answer.");
    }
    void noPrinterOrNoServiceOffersAPdfFile()
    {
        QFETCH(QString, server);
        QFETCH(QString, title);
        QFETCH(QString, said);
        // The server of the row's kind lives until the end of the function; any start error fails
        // the row before printing.
        const cupsfixture::ServerOfKind kind(server);
        QVERIFY2(kind.error().isEmpty(), qPrintable(kind.error()));
        const QString socket = kind.socket();
        // Points the program at that socket for this scope only, so m_server is untouched.
        const cupsfixture::ScopedServer use(socket);
        // Annex exists only on m_server, not on the server of this row.
        storeChoice({QStringLiteral("Printer_Name=Annex")});
        ReportOutput reports = output();
        // Yes accepts the offer of a PDF file, and the scripted file name answers the save dialog
        // that follows.
        m_prompts.answers = {Answer::Yes};
        m_prompts.fileNames = {m_dir.filePath(QStringLiteral("instead.pdf"))};
        // Even with the PDF written, print returns false, since nothing went to a printer.
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.last().title, title);
        QVERIFY2(m_prompts.asked.last().text.contains(said), qPrintable(m_prompts.asked.last().text));
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("PDF file instead?")));
        QVERIFY(!m_prompts.asked.last().text.contains(QStringLiteral("Success")));
        // Only the dead and silent rows must keep "No printer" out of the message.
        if (server != u"empty")
            QVERIFY(!m_prompts.asked.last().text.contains(QStringLiteral("No printer")));
        QCOMPARE(m_prompts.fileDialogs.last().title, QStringLiteral("Export PDF"));
        QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("instead.pdf"))));
        // Neither the empty, dead nor silent server counts as having a printer.
        QVERIFY(!reports.wasPrinterAvailable());

        // No declines the offer; print still returns false and no second file dialog is shown.
        m_prompts.answers = {Answer::No};
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.fileDialogs.size(), 1); // No: no file asked for
    }

    // The preview and the PDF know the stored paper and orientation without any print service;
    // a silent one holds neither back.
    void previewAndPdfNeedNoPrintService()
    {
        const cupsfixture::ServerOfKind silent(QStringLiteral("silent"));
        // A silent server answers nothing, so anything that waited for it would hold back the
        // export or the preview.
        const cupsfixture::ScopedServer use(silent.socket());
        // The stored paper and orientation must come through as the page size pdfinfo reports.
        storeChoice({QStringLiteral("Printer_Name=Annex"), QStringLiteral("Printer_Paper=9"), QStringLiteral("Printer_Orientation=2")});
        ReportOutput reports = output();
        const QString pdf = m_dir.filePath(QStringLiteral("landscape.pdf"));
        m_prompts.fileNames = {pdf};
        QVERIFY(reports.exportPdf(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(pdfPageSize(pdf), QStringLiteral("842 x 595 pts (A4)"));

        QSizeF previewed;
        // preview blocks in its modal dialog, so this zero-delay timer fires inside that loop; it
        // reads page 0's paper size and rejects the dialog so preview returns. If no preview is
        // active, `previewed` stays empty and the comparison fails.
        QTimer::singleShot(0, this, [&previewed] {
            if (auto *dialog = qobject_cast<PrintPreviewDialog *>(QApplication::activeModalWidget())) {
                previewed = dialog->document().paperSize(0) * 72; // inches to points
                dialog->reject();
            }
        });
        reports.preview(nullptr, QStringLiteral("Note"), note, pdfDialog());
        QCOMPARE(previewed.toSize(), QSize(842, 595)); // A4 landscape, in points
        QVERIFY(m_prompts.asked.isEmpty());
    }

    void printersWithoutADefaultNeedAChoice()
    {
        const cupsfixture::ScopedServer use(m_server->socket());
        // A directory without the library, so Printer Setup cannot be shown.
        const PrinterBinding withoutLibrary(m_ini, QStringLiteral("/nonexistent/bin"));
        ReportOutput reports(withoutLibrary, kSection, m_printer, m_prompts);
        // init removed the ini and the server has no default yet, so there is no printer to use.
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        // Printer Setup could not be shown here, so the user is told what to do; never silence.
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Print"));
        // Queues exist on the server, so a printer counts as available even though none was
        // chosen.
        QVERIFY(reports.wasPrinterAvailable());

        // With a default printer, it prints there.
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Annex")});
        QVERIFY(reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.size(), 1);
        // print records in m_printer the queue it used.
        QCOMPARE(m_printer.queueName, QStringLiteral("Annex"));
    }

    // A stored printer that is gone: the window asks, and prints on the default only when told to.
    void aGonePrinterAsksBeforePrintingElsewhere()
    {
        const cupsfixture::ScopedServer use(m_server->socket());
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Annex")});
        storeChoice({QStringLiteral("Printer_Name=Shed"), QStringLiteral("Printer_Orientation=2")});
        ReportOutput reports = output();
        // The last job id before printing shows whether any job was sent.
        const int before = cupsfixture::lastJobId(QStringLiteral("Annex"));
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog())); // the last button: Cancel
        QCOMPARE(m_prompts.asked.size(), 1);
        QVERIFY(m_prompts.asked.last().text.startsWith(
            QStringLiteral("The printer Shed chosen in Printer Setup is no longer installed.")));
        QCOMPARE(m_prompts.asked.last().choices,
                 (QStringList{QStringLiteral("Printer &Setup..."), QStringLiteral("Use &Default Printer"),
                              QStringLiteral("Cancel")}));
        QCOMPARE(cupsfixture::lastJobId(QStringLiteral("Annex")), before);

        // Picks the second button, Use Default Printer.
        m_prompts.chosen = {1};
        QVERIFY(reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_printer.queueName, QStringLiteral("Annex"));
        // Orientation comes from the ini, while the queue comes from the server default.
        QCOMPARE(m_printer.orientation, QPageLayout::Landscape); // the stored orientation still holds
        QVERIFY(cupsfixture::lastJobId(QStringLiteral("Annex")) > before);
    }

    // Two sides stored for a printer that prints one: the job goes out one-sided, and the user hears.
    void whatThePrinterCannotDoIsTold()
    {
        const cupsfixture::ScopedServer use(m_server->socket());
        // Simplex was added in initTestCase with the sample PostScript driver.
        storeChoice({QStringLiteral("Printer_Name=Simplex"), QStringLiteral("Printer_Duplex=2")});
        ReportOutput reports = output();
        QVERIFY(reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.size(), 1);
        // Information, not a warning, since the job still goes out.
        QCOMPARE(m_prompts.asked.last().icon, Icon::Information);
        QVERIFY2(m_prompts.asked.last().text.contains(QStringLiteral("printing on both sides")),
                 qPrintable(m_prompts.asked.last().text));
        const int job = cupsfixture::lastJobId(QStringLiteral("Simplex"));
        QVERIFY(job > 0);
        // A job with no sides attribute also reads as one-sided.
        QCOMPARE(cupsfixture::jobAttributes(job).value("sides", {QStringLiteral("one-sided")}),
                 QStringList{QStringLiteral("one-sided")});
    }

    // The preview opens on its first page while the rest is still recorded: its page count grows
    // to the whole, and the last page is the last one recorded so far.
    void thePreviewOpensBeforeTheReportIsRecorded()
    {
        ReportOutput reports = output();
        // At 2 ms or more per page, the recording runs long after the preview opens.
        constexpr int Pages = 150;
        int reached = 0;
        int countWhenPainted = 0;
        int lastWhileRecording = 0;
        int countWhileRecording = 0;
        QString labelWhenPainted;
        int countAtEnd = 0;
        QString labelAtEnd;
        QTimer user;
        // A zero-interval timer fires on each pass of the preview's event loop and moves through
        // three phases in order: note the count once only page 1 is painted, then jump to the last
        // page while recording, then at the end read the count and label and close.
        connect(&user, &QTimer::timeout, this, [&] {
            auto *preview = qobject_cast<PrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            const auto *label = preview->findChild<QLabel *>(QStringLiteral("pageLabel"));
            // Only page 1 painted means the preview has just shown its first page.
            if (countWhenPainted == 0 && preview->pagesPainted() == QList<int>{1}) {
                QVERIFY(preview->isRecording() && !preview->document().isComplete());
                countWhenPainted = preview->pageCount();
                labelWhenPainted = label->text();
            } else if (countWhenPainted > 0 && lastWhileRecording == 0 && preview->isRecording()
                       && preview->pageCount() > countWhenPainted) {
                // Going to the last page while recording must land on the last page recorded so
                // far.
                preview->findChild<QAction *>(QStringLiteral("lastPage"))->trigger();
                lastWhileRecording = preview->currentPage();
                countWhileRecording = preview->pageCount();
            } else if (!preview->isRecording()) {
                countAtEnd = preview->pageCount();
                labelAtEnd = label->text();
                preview->close();
            }
        });
        user.start(0);
        reports.preview(nullptr, QStringLiteral("Slow"), slowReport(Pages, &reached), pdfDialog());
        user.stop();

        // Fewer than half the pages recorded when page 1 appeared shows that the preview opened
        // long before the report's end.
        QVERIFY2(countWhenPainted >= 1 && countWhenPainted < Pages / 2, qPrintable(QString::number(countWhenPainted)));
        // The trailing "..." marks a page count still growing; the label at the end has none.
        QCOMPARE(labelWhenPainted, QStringLiteral("Page 1 of %1...").arg(countWhenPainted));
        QVERIFY(lastWhileRecording > 1);
        QCOMPARE(lastWhileRecording, countWhileRecording);
        QCOMPARE(countAtEnd, Pages);
        // The current page stays where the user put it while the total grows to all 150 pages.
        QCOMPARE(labelAtEnd, QStringLiteral("Page %1 of %2").arg(lastWhileRecording).arg(Pages));
        QCOMPARE(reached, Pages);
        QVERIFY(m_prompts.asked.isEmpty());
    }

    // Closed while the report is recorded, the preview stops the recording at once.
    void closingThePreviewStopsTheRecording()
    {
        ReportOutput reports = output();
        constexpr int Pages = 150;
        int reached = 0;
        int countAtClose = 0;
        QTimer user;
        // The first tick after any page is painted closes the preview with its Close button.
        connect(&user, &QTimer::timeout, this, [&] {
            auto *preview = qobject_cast<PrintPreviewDialog *>(QApplication::activeModalWidget());
            if (preview && !preview->pagesPainted().isEmpty()) {
                countAtClose = preview->pageCount();
                preview->findChild<QPushButton *>(QStringLiteral("close"))->click();
            }
        });
        user.start(0);
        reports.preview(nullptr, QStringLiteral("Slow"), slowReport(Pages, &reached), pdfDialog());
        user.stop();
        // Closed before half the pages, so a close that waited for the whole report would fail
        // here.
        QVERIFY(countAtClose >= 1 && countAtClose < Pages / 2);
        // The page being drawn when the window closed is the last one begun.
        QVERIFY2(reached <= countAtClose + 1, qPrintable(QStringLiteral("%1 %2").arg(reached).arg(countAtClose)));
        QVERIFY(m_prompts.asked.isEmpty());
    }

    // Print and Export PDF in a preview still recorded draw the whole report.
    void printAndExportWhileThePreviewIsRecorded_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("export") << QStringLiteral("exportPdf");
        QTest::newRow("print") << QStringLiteral("print");
    }
    void printAndExportWhileThePreviewIsRecorded()
    {
        QFETCH(QString, button);
        // Print needs a server with Annex on it; the export row does not, but uses the same setup.
        const cupsfixture::ScopedServer use(m_server->socket());
        storeChoice({QStringLiteral("Printer_Name=Annex")});
        ReportOutput reports = output();
        constexpr int Pages = 60;
        int reached = 0;
        const QString pdf = m_dir.filePath(QStringLiteral("whilerecorded.pdf"));
        // Removed first, so the page count comes from this export only.
        QFile::remove(pdf);
        m_prompts.fileNames = {pdf};
        const int jobsBefore = cupsfixture::lastJobId(QStringLiteral("Annex"));
        bool recordingWhenClicked = false;
        bool clicked = false;
        bool openAfterwards = false;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            auto *preview = qobject_cast<PrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview || preview->pagesPainted().isEmpty())
                return;
            // Only the first tick clicks; on a later tick the preview is closed if it is still
            // open, which only the export row leaves.
            if (!clicked) {
                clicked = true;
                recordingWhenClicked = preview->isRecording();
                preview->findChild<QPushButton *>(button)->click();
                // Read right after the click: export leaves the preview open, print closes it.
                openAfterwards = preview->isVisible();
            } else {
                preview->close();
            }
        });
        user.start(0);
        reports.preview(nullptr, QStringLiteral("Slow"), slowReport(Pages, &reached), pdfDialog());
        user.stop();
        QVERIFY(clicked);
        // Recording still running at the click shows that the whole report was drawn on demand.
        QVERIFY(recordingWhenClicked);
        // On failure, the message shows the text of the last prompt asked.
        QVERIFY2(m_prompts.asked.isEmpty(), qPrintable(m_prompts.asked.isEmpty() ? QString() : m_prompts.asked.last().text));
        if (button == u"exportPdf") {
            // All 60 pages are in the file, though recording had not finished at the click.
            QCOMPARE(pdfPages(pdf), Pages);
            QVERIFY(openAfterwards);
        } else {
            const int job = cupsfixture::lastJobId(QStringLiteral("Annex"));
            QVERIFY(job > jobsBefore);
            QVERIFY(!openAfterwards); // printed, the preview closes
        }
    }

    // A report shows its progress with a Cancel button, and the windows' events go on meanwhile
    // (the timer below runs inside the report). Cancelled, it leaves nothing: no PDF file, not
    // even a part of one, an older file as it was, no print job, no preview.
    void aCancelledReportLeavesNothing_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("olderFile");
        QTest::newRow("export") << QStringLiteral("export") << false;
        QTest::newRow("export over an older file") << QStringLiteral("export") << true;
        QTest::newRow("print") << QStringLiteral("print") << false;
        QTest::newRow("preview") << QStringLiteral("preview") << false;
    }
    void aCancelledReportLeavesNothing()
    {
        QFETCH(QString, report);
        QFETCH(bool, olderFile);
        const cupsfixture::ScopedServer use(m_server->socket());
        storeChoice({QStringLiteral("Printer_Name=Annex")});
        ReportOutput reports = output();
        // Kept for the whole test, since each listReport holds it by reference.
        const auto model = longList();
        const QString pdf = m_dir.filePath(QStringLiteral("cancelled.pdf"));
        QFile::remove(pdf);
        // An older file of five bytes that a cancelled export must leave unchanged.
        if (olderFile) {
            QFile older(pdf);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        m_prompts.fileNames = {pdf};
        const int jobsBefore = cupsfixture::lastJobId(QStringLiteral("Annex"));

        int cancelled = 0;
        bool previewShown = false;
        QTimer user;
        // Each tick scans every top-level window for the progress dialog named reportProgress and
        // cancels it once; the timer can only fire while the report lets events through, as its 80
        // ms sleep requires.
        connect(&user, &QTimer::timeout, this, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *progress = qobject_cast<QProgressDialog *>(window);
                    progress && progress->objectName() == u"reportProgress" && !progress->wasCanceled()) {
                    progress->cancel();
                    ++cancelled;
                }
            }
            // A preview must never open for a cancelled report; one that did would be rejected
            // here and recorded.
            if (auto *preview = qobject_cast<PrintPreviewDialog *>(QApplication::activeModalWidget())) {
                previewShown = true;
                preview->reject();
            }
        });
        user.start(0);
        if (report == u"export")
            QVERIFY(!reports.exportPdf(nullptr, QStringLiteral("Long"), listReport(*model), pdfDialog()));
        else if (report == u"print")
            QVERIFY(!reports.print(nullptr, QStringLiteral("Long"), listReport(*model), pdfDialog()));
        else
            reports.preview(nullptr, QStringLiteral("Long"), listReport(*model), pdfDialog());
        user.stop();

        // Exactly one cancel shows that a single progress dialog appeared and accepted it.
        QCOMPARE(cancelled, 1);
        QVERIFY(!previewShown);
        QCOMPARE(cupsfixture::lastJobId(QStringLiteral("Annex")), jobsBefore);
        QCOMPARE(QFileInfo::exists(pdf), olderFile);
        if (olderFile) {
            QFile older(pdf);
            QVERIFY(older.open(QIODevice::ReadOnly));
            QCOMPARE(older.readAll(), QByteArray("older"));
        }
        // No other file with "cancelled" in its name is left beside the target, so no partial file
        // stays behind.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*cancelled*")}, QDir::Files).size(), olderFile ? 1 : 0);
        if (report == u"preview") {
            QVERIFY(m_prompts.asked.isEmpty());
        } else {
            // Export and print tell the user of the cancel once, as information; a cancelled
            // preview says nothing.
            QCOMPARE(m_prompts.asked.size(), 1);
            QCOMPARE(m_prompts.asked.last().icon, Icon::Information);
            QVERIFY2(m_prompts.asked.last().text.contains(QStringLiteral("cancelled")),
                     qPrintable(m_prompts.asked.last().text));
        }

        // Not cancelled, the same report goes all the way.
        if (report == u"export") {
            m_prompts.fileNames = {pdf};
            QVERIFY(reports.exportPdf(nullptr, QStringLiteral("Long"), listReport(*model), pdfDialog()));
            // More than 1000 bytes shows that a real PDF replaced the five-byte older file.
            QVERIFY(QFileInfo(pdf).size() > 1000);
        } else if (report == u"print") {
            QVERIFY(reports.print(nullptr, QStringLiteral("Long"), listReport(*model), pdfDialog()));
            QVERIFY(cupsfixture::lastJobId(QStringLiteral("Annex")) > jobsBefore);
        }
    }

    void aRefusedJobNamesThePrinterAndTheReason()
    {
        // Added here on the shared server; it stays for any test that follows.
        QVERIFY(m_server->addQueue(QStringLiteral("Refusing"), kGenericPdf).isEmpty());
        // cupsreject makes the queue refuse jobs, with this reason stored as the refusal message.
        admin(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("Out of toner"), QStringLiteral("Refusing")});
        const cupsfixture::ScopedServer use(m_server->socket());
        storeChoice({QStringLiteral("Printer_Name=Refusing")});
        ReportOutput reports = output();
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        // A refused job is an error, so the message uses the Critical icon.
        QCOMPARE(m_prompts.asked.last().icon, Icon::Critical);
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("Refusing")));
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("Out of toner")));
    }
};

QTEST_MAIN(ReportOutputTest)
#include "tst_reportoutput.moc"
