// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/currentprinter.h"
#include "printing/previewdocument.h"
#include "printing/printerbinding.h"
#include "printing/printpreviewdialog.h"
#include "printing/printsurface.h"
#include "printing/reportoutput.h"

#include "platform/profilefile.h"

#include "cupsfixture.h"
#include "scriptedprompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace printing;
using Answer = platform::Prompts::Answer;
using Icon = platform::Prompts::Icon;

namespace {

const QString kGenericPdf = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");
const QString kSection = QStringLiteral("Slabrook");

// A one-line report.
bool note(PrintSurface &surface)
{
    surface.printText(QStringLiteral("Pour on Monday"));
    return surface.endDocument();
}

QString pdfPageSize(const QString &path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const qsizetype at = text.indexOf(u"Page size:");
    return at < 0 ? QString() : text.mid(at + 10).section(u'\n', 0, 0).simplified();
}

} // namespace

// What a window's Print, Print Preview and Export PDF do on each kind of print server, as the
// user sees it: the question, the message, or the job.
class ReportOutputTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_ini;
    std::unique_ptr<cupsfixture::OwnServer> m_server;
    // The library from the program's own ../lib, as the program loads it.
    std::unique_ptr<PrinterBinding> m_binding;
    ScriptedPrompts m_prompts;
    CurrentPrinter m_printer;

    platform::Prompts::FileDialog pdfDialog() const
    {
        return {QStringLiteral("Export PDF"), m_dir.path(), QStringLiteral("Note.pdf"),
                QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("pdf")};
    }
    void admin(const QString &tool, const QStringList &arguments)
    {
        const QString error = m_server->admin(tool, arguments);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void storeChoice(const QStringList &keys)
    {
        QFile::remove(m_ini);
        for (const QString &line : keys)
            QVERIFY(platform::writeProfileString(m_ini, kSection, line.section(u'=', 0, 0), line.section(u'=', 1)));
    }
    ReportOutput output() { return ReportOutput(*m_binding, kSection, m_printer, m_prompts); }

private Q_SLOTS:
    void initTestCase()
    {
        m_ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        m_binding = std::make_unique<PrinterBinding>(m_ini, QCoreApplication::applicationDirPath());
        m_server = std::make_unique<cupsfixture::OwnServer>();
        QVERIFY2(m_server->startError().isEmpty(), qPrintable(m_server->startError()));
        QVERIFY(m_server->addQueue(QStringLiteral("Annex"), kGenericPdf).isEmpty());
        // A PostScript printer whose duplexer is an option not installed: it prints one side only.
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("Simplex"), QStringLiteral("-E"),
                                          QStringLiteral("-v"), QStringLiteral("file://") + m_server->outputPath(QStringLiteral("Simplex")),
                                          QStringLiteral("-m"), QStringLiteral("drv:///sample.drv/generic.ppd")});
    }
    void init()
    {
        m_prompts = ScriptedPrompts();
        m_printer = CurrentPrinter();
        QFile::remove(m_ini);
    }

    void noPrinterOrNoServiceOffersAPdfFile_data()
    {
        QTest::addColumn<QString>("server"); // "empty", "dead" or "silent"
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("said");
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
        const cupsfixture::ServerOfKind kind(server);
        QVERIFY2(kind.error().isEmpty(), qPrintable(kind.error()));
        const QString socket = kind.socket();
        const cupsfixture::ScopedServer use(socket);
        storeChoice({QStringLiteral("Printer_Name=Annex")});
        ReportOutput reports = output();
        m_prompts.answers = {Answer::Yes};
        m_prompts.fileNames = {m_dir.filePath(QStringLiteral("instead.pdf"))};
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.last().title, title);
        QVERIFY2(m_prompts.asked.last().text.contains(said), qPrintable(m_prompts.asked.last().text));
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("PDF file instead?")));
        QVERIFY(!m_prompts.asked.last().text.contains(QStringLiteral("Success")));
        if (server != u"empty")
            QVERIFY(!m_prompts.asked.last().text.contains(QStringLiteral("No printer")));
        QCOMPARE(m_prompts.fileDialogs.last().title, QStringLiteral("Export PDF"));
        QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("instead.pdf"))));
        QVERIFY(!reports.wasPrinterAvailable());

        m_prompts.answers = {Answer::No};
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.fileDialogs.size(), 1); // No: no file asked for
    }

    // The preview and the PDF know the stored paper and orientation without any print service;
    // a silent one holds neither back.
    void previewAndPdfNeedNoPrintService()
    {
        const cupsfixture::ServerOfKind silent(QStringLiteral("silent"));
        const cupsfixture::ScopedServer use(silent.socket());
        storeChoice({QStringLiteral("Printer_Name=Annex"), QStringLiteral("Printer_Paper=9"), QStringLiteral("Printer_Orientation=2")});
        ReportOutput reports = output();
        const QString pdf = m_dir.filePath(QStringLiteral("landscape.pdf"));
        m_prompts.fileNames = {pdf};
        QVERIFY(reports.exportPdf(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(pdfPageSize(pdf), QStringLiteral("842 x 595 pts (A4)"));

        QSizeF previewed;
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
        const PrinterBinding withoutLibrary(m_ini, QStringLiteral("/nonexistent/bin"));
        ReportOutput reports(withoutLibrary, kSection, m_printer, m_prompts);
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        // Printer Setup could not be shown here, so the user is told what to do; never silence.
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Print"));
        QVERIFY(reports.wasPrinterAvailable());

        // With a default printer, it prints there.
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Annex")});
        QVERIFY(reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_printer.queueName, QStringLiteral("Annex"));
    }

    // A stored printer that is gone: the window asks, and prints on the default only when told to.
    void aGonePrinterAsksBeforePrintingElsewhere()
    {
        const cupsfixture::ScopedServer use(m_server->socket());
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Annex")});
        storeChoice({QStringLiteral("Printer_Name=Shed"), QStringLiteral("Printer_Orientation=2")});
        ReportOutput reports = output();
        const int before = cupsfixture::lastJobId(QStringLiteral("Annex"));
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog())); // the last button: Cancel
        QCOMPARE(m_prompts.asked.size(), 1);
        QVERIFY(m_prompts.asked.last().text.startsWith(
            QStringLiteral("The printer Shed chosen in Printer Setup is no longer installed.")));
        QCOMPARE(m_prompts.asked.last().choices,
                 (QStringList{QStringLiteral("Printer &Setup..."), QStringLiteral("Use &Default Printer"),
                              QStringLiteral("Cancel")}));
        QCOMPARE(cupsfixture::lastJobId(QStringLiteral("Annex")), before);

        m_prompts.chosen = {1};
        QVERIFY(reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_printer.queueName, QStringLiteral("Annex"));
        QCOMPARE(m_printer.orientation, QPageLayout::Landscape); // the stored orientation still holds
        QVERIFY(cupsfixture::lastJobId(QStringLiteral("Annex")) > before);
    }

    // Two sides stored for a printer that prints one: the job goes out one-sided, and the user hears.
    void whatThePrinterCannotDoIsTold()
    {
        const cupsfixture::ScopedServer use(m_server->socket());
        storeChoice({QStringLiteral("Printer_Name=Simplex"), QStringLiteral("Printer_Duplex=2")});
        ReportOutput reports = output();
        QVERIFY(reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.last().icon, Icon::Information);
        QVERIFY2(m_prompts.asked.last().text.contains(QStringLiteral("printing on both sides")),
                 qPrintable(m_prompts.asked.last().text));
        const int job = cupsfixture::lastJobId(QStringLiteral("Simplex"));
        QVERIFY(job > 0);
        QCOMPARE(cupsfixture::jobAttributes(job).value("sides", {QStringLiteral("one-sided")}),
                 QStringList{QStringLiteral("one-sided")});
    }

    void aRefusedJobNamesThePrinterAndTheReason()
    {
        QVERIFY(m_server->addQueue(QStringLiteral("Refusing"), kGenericPdf).isEmpty());
        admin(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("Out of toner"), QStringLiteral("Refusing")});
        const cupsfixture::ScopedServer use(m_server->socket());
        storeChoice({QStringLiteral("Printer_Name=Refusing")});
        ReportOutput reports = output();
        QVERIFY(!reports.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.last().icon, Icon::Critical);
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("Refusing")));
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("Out of toner")));
    }
};

QTEST_MAIN(ReportOutputTest)
#include "tst_reportoutput.moc"
