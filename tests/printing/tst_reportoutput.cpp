// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/currentprinter.h"
#include "printing/printerbinding.h"
#include "printing/printsurface.h"
#include "printing/reportoutput.h"

#include "cupsfixture.h"
#include "scriptedprompts.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace printing;
using Answer = platform::Prompts::Answer;
using Icon = platform::Prompts::Icon;

namespace {

const QString kGenericPdf = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

// A one-line report.
bool note(PrintSurface &surface)
{
    surface.printText(QStringLiteral("Pour on Monday"));
    return surface.endDocument();
}

} // namespace

// What a window's Print does on each kind of print server, as the user sees it: the question,
// the message, or the job.
class ReportOutputTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<cupsfixture::OwnServer> m_server;
    // No printer setup library is found from this folder: Printer Setup cannot be shown.
    PrinterBinding m_binding{QString(), QStringLiteral("/nonexistent/bin")};
    ScriptedPrompts m_prompts;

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

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<cupsfixture::OwnServer>();
        QVERIFY2(m_server->startError().isEmpty(), qPrintable(m_server->startError()));
    }
    void init() { m_prompts = ScriptedPrompts(); }

    void noPrinterOffersAPdfFile()
    {
        const cupsfixture::ScopedServer use(cupsfixture::deadServer());
        CurrentPrinter printer;
        ReportOutput output(m_binding, QStringLiteral("Slabrook"), printer, m_prompts);
        m_prompts.answers = {Answer::Yes};
        m_prompts.fileNames = {m_dir.filePath(QStringLiteral("instead.pdf"))};
        QVERIFY(!output.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("No printer could be found!"));
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("PDF file instead?")));
        QCOMPARE(m_prompts.fileDialogs.last().title, QStringLiteral("Export PDF"));
        QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("instead.pdf"))));
        QVERIFY(!output.wasPrinterAvailable());

        m_prompts.answers = {Answer::No};
        QVERIFY(!output.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.fileDialogs.size(), 1); // No: no file asked for
    }

    void printersWithoutADefaultNeedAChoice()
    {
        QVERIFY(m_server->addQueue(QStringLiteral("Annex"), kGenericPdf).isEmpty());
        const cupsfixture::ScopedServer use(m_server->socket());
        CurrentPrinter printer;
        ReportOutput output(m_binding, QStringLiteral("Slabrook"), printer, m_prompts);
        QVERIFY(!output.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        // Printer Setup could not be shown here, so the user is told what to do; never silence.
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Print"));
        QVERIFY(output.wasPrinterAvailable());

        // The chosen queue prints.
        printer.queueName = QStringLiteral("Annex");
        QVERIFY(output.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.size(), 1);
    }

    void aRefusedJobNamesThePrinterAndTheReason()
    {
        QVERIFY(m_server->addQueue(QStringLiteral("Refusing"), kGenericPdf).isEmpty());
        admin(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("Out of toner"), QStringLiteral("Refusing")});
        const cupsfixture::ScopedServer use(m_server->socket());
        CurrentPrinter printer;
        printer.queueName = QStringLiteral("Refusing");
        ReportOutput output(m_binding, QStringLiteral("Slabrook"), printer, m_prompts);
        QVERIFY(!output.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QCOMPARE(m_prompts.asked.last().icon, Icon::Critical);
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("Refusing")));
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("Out of toner")));

        printer.queueName = QStringLiteral("Removed");
        QVERIFY(!output.print(nullptr, QStringLiteral("Note"), note, pdfDialog()));
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("Removed")));
    }
};

QTEST_MAIN(ReportOutputTest)
#include "tst_reportoutput.moc"
