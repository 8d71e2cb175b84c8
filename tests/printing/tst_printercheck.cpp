// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/cupsprintsurface.h"
#include "printing/currentprinter.h"
#include "printing/printercheck.h"

#include "platform/cups/printserver.h"

#include "cupsfixture.h"

#include <QTest>

using namespace printing;
using Outcome = PrinterCheck::Outcome;

namespace {

// Job-state values from the IPP standard: 3 is pending and 9 is completed.
constexpr int IppJobPending = 3;
constexpr int IppJobCompleted = 9;

// Every test queue uses this generic PDF driver, so printed jobs end up as PDF files the test can
// read back.
const QString kGenericPdf = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

CurrentPrinter on(const QString &queue)
{
    // Only the queue name is set; the other fields keep their defaults.
    CurrentPrinter printer;
    printer.queueName = queue;
    return printer;
}

// The stored choice as the binding recalls it.
RecalledChoice stored(RecalledChoice::Status status, const QString &queue = QString())
{
    RecalledChoice choice;
    choice.status = status;
    choice.storedPrinter = queue;
    // Only a Found choice carries a printer. Other statuses keep just the stored name.
    if (status == RecalledChoice::Status::Found)
        choice.printer = on(queue);
    return choice;
}

PrinterCheck check(const RecalledChoice &choice, const QString &named = QString())
{
    // Each call builds its own PrintServer, so this helper carries no state from one check to the
    // next.
    platform::cups::PrintServer server;
    return checkPrinter(choice, named, server);
}

// A one-line document sent to `queue`; the surface tells what became of it.
std::unique_ptr<CupsPrintSurface> printNote(const QString &queue, bool *ended)
{
    // The result of endDocument goes to *ended. The surface is returned so the caller can read its
    // jobId, lastError and warning.
    auto surface = openPrinterSurface(on(queue), QStringLiteral("Note"));
    surface->printText(QStringLiteral("Pour on Monday"));
    *ended = surface->endDocument();
    return surface;
}

} // namespace

// What the program is told when the user prints: where the job would go, and what the print
// server did with it. Each test changes queues on a server of its own, never the shared one.
class TestPrinterCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<cupsfixture::OwnServer> m_server;
    // Points the process at the private server for the whole run. Cleanup resets it before the
    // server so the redirection ends first.
    std::unique_ptr<cupsfixture::ScopedServer> m_use;

    void addQueue(const QString &name)
    {
        // QVERIFY2 inside a helper returns only from the helper. The calling test is marked failed
        // but carries on.
        const QString error = m_server->addQueue(name, kGenericPdf);
        QVERIFY2(error.isEmpty(), qPrintable(error));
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
        m_use = std::make_unique<cupsfixture::ScopedServer>(m_server->socket());
        // Annex and Office exist for the whole run, and tests add their own queues beside them.
        addQueue(QStringLiteral("Annex"));
        addQueue(QStringLiteral("Office"));
    }
    void cleanupTestCase()
    {
        m_use.reset();
        m_server.reset();
    }

    void shouldFindNoPrinterOnAnEmptyOrSilentServer_data()
    {
        QTest::addColumn<QString>("server"); // "empty", "dead" or "silent"
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message"); // %1: the server's socket
        QTest::newRow("no queues") << QStringLiteral("empty") << int(Outcome::NoPrinter)
                                   << QStringLiteral("No printer could be found!");
        QTest::newRow("nothing listening") << QStringLiteral("dead") << int(Outcome::NoService)
                                           << QStringLiteral("The print service at %1 is not running.");
        QTest::newRow("listening, never answering") << QStringLiteral("silent") << int(Outcome::NoService)
                                                    << QStringLiteral("The print service at %1 did not answer.");
    }
    void shouldFindNoPrinterOnAnEmptyOrSilentServer()
    {
        QFETCH(QString, server);
        QFETCH(QString, message);
        // Starts a server of the requested kind. Its socket fills the %1 in the expected message.
        const cupsfixture::ServerOfKind kind(server);
        QVERIFY2(kind.error().isEmpty(), qPrintable(kind.error()));
        const QString socket = kind.socket();
        cupsfixture::ScopedServer use(socket);
        // Even a stored choice marked Found cannot get past an empty or unreachable server.
        const PrinterCheck result = check(stored(RecalledChoice::Status::Found, QStringLiteral("Annex")));
        QTEST(int(result.outcome), "outcome");
        QCOMPARE(result.message(), message.contains(u"%1") ? message.arg(socket) : message);
    }

    void shouldGoToTheDefaultPrinterOnlyWhenOneIsSet()
    {
        // The private server has no default yet, so nothing stored gives NoDefaultPrinter, and a
        // job sent to an empty queue name fails at endDocument.
        PrinterCheck result = check(stored(RecalledChoice::Status::None));
        QCOMPARE(result.outcome, Outcome::NoDefaultPrinter);
        QVERIFY(!result.message().isEmpty());
        bool ended = true;
        const auto lost = printNote(QString(), &ended);
        QVERIFY(!ended);
        QCOMPARE(lost->lastError(), QStringLiteral("The report could not be printed: no printer is set as the default."));

        // lpadmin -d makes Office the server's default.
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Office")});
        // Nothing stored, or a choice not asked about (the command line's PDF): the default.
        for (const auto status : {RecalledChoice::Status::None, RecalledChoice::Status::Unchecked}) {
            result = check(stored(status));
            QCOMPARE(result.outcome, Outcome::Ready);
            QCOMPARE(result.printer.queueName, QStringLiteral("Office"));
            QVERIFY(result.message().isEmpty());
        }
        // A stored queue wins over the default, and a named one over both.
        result = check(stored(RecalledChoice::Status::Found, QStringLiteral("Annex")));
        QCOMPARE(result.outcome, Outcome::Ready);
        QCOMPARE(result.printer.queueName, QStringLiteral("Annex"));
        result = check(stored(RecalledChoice::Status::Found, QStringLiteral("Annex")), QStringLiteral("Office"));
        QCOMPARE(result.printer.queueName, QStringLiteral("Office"));
    }

    void shouldNameAQueueRemovedAfterItWasChosen()
    {
        addQueue(QStringLiteral("Shed"));
        QCOMPARE(check(stored(RecalledChoice::Status::Found, QStringLiteral("Shed"))).outcome, Outcome::Ready);
        // lpadmin -x removes Shed. Afterwards both a Found choice and one already marked
        // PrinterGone give PrinterGone, naming the queue.
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("Shed")});

        for (const auto status : {RecalledChoice::Status::Found, RecalledChoice::Status::PrinterGone}) {
            const PrinterCheck result = check(stored(status, QStringLiteral("Shed")));
            QCOMPARE(result.outcome, Outcome::PrinterGone);
            QCOMPARE(result.printerName, QStringLiteral("Shed"));
            QCOMPARE(result.message(),
                     QStringLiteral("The printer Shed chosen in Printer Setup is no longer installed."));
        }

        // The window checked before the queue went: the job itself then says what happened.
        bool ended = true;
        const auto surface = printNote(QStringLiteral("Shed"), &ended);
        QVERIFY(!ended);
        // A job id of 0 means no job was created.
        QCOMPARE(surface->jobId(), 0);
        QCOMPARE(surface->lastError(),
                 QStringLiteral("The printer Shed could not take the job: The printer or class does not exist."));
    }

    // A name that was never installed is not "no longer installed".
    void shouldNameAnUnknownPrinterAndTheInstalledOnes()
    {
        const PrinterCheck result = check(stored(RecalledChoice::Status::None), QStringLiteral("Nowhere"));
        QCOMPARE(result.outcome, Outcome::UnknownPrinter);
        // Only the start of the list is checked, because the rest depends on which queues earlier
        // tests added.
        QVERIFY2(result.message().startsWith(u"There is no printer named Nowhere. The printers installed are: Annex, "),
                 qPrintable(result.message()));
    }

    void shouldNameThePrinterAndItsReasonWhenTheQueueRefusesJobs()
    {
        addQueue(QStringLiteral("Refusing"));
        // cupsreject -r stops the queue accepting jobs and records the reason, which the error
        // must repeat in parentheses.
        admin(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("Out of toner"),
                                              QStringLiteral("Refusing")});
        // The check is about where the job goes; the refusal is the server's to tell.
        QCOMPARE(check(stored(RecalledChoice::Status::Found, QStringLiteral("Refusing"))).outcome, Outcome::Ready);

        bool ended = true;
        const auto surface = printNote(QStringLiteral("Refusing"), &ended);
        QVERIFY(!ended);
        QCOMPARE(surface->jobId(), 0);
        QCOMPARE(surface->lastError(), QStringLiteral("The printer Refusing could not take the job: Destination "
                                                      "\"Refusing\" is not accepting jobs. (Out of toner)"));
        // A refused job gives an error and no warning.
        QVERIFY(surface->warning().isEmpty());
        // The queue records no job at all.
        QCOMPARE(cupsfixture::lastJobId(QStringLiteral("Refusing")), 0);
    }

    void shouldKeepAJobForAStoppedQueueAndSayItWaits()
    {
        addQueue(QStringLiteral("Jammed"));
        // cupsdisable -r stops the queue while it still accepts jobs, so the note is queued and
        // held, with a warning instead of an error.
        admin(QStringLiteral("cupsdisable"), {QStringLiteral("-r"), QStringLiteral("Paper jam in tray 3"),
                                               QStringLiteral("Jammed")});
        bool ended = false;
        const auto surface = printNote(QStringLiteral("Jammed"), &ended);
        QVERIFY2(ended, qPrintable(surface->lastError()));
        QVERIFY(surface->jobId() > 0);
        QVERIFY(surface->lastError().isEmpty());
        QCOMPARE(surface->warning(),
                 QStringLiteral("The printer Jammed is stopped; the job waits in its queue: Paper jam in tray 3"));
        // The held job's state is pending.
        QCOMPARE(cupsfixture::jobAttributes(surface->jobId()).value("job-state"),
                 QStringList{QString::number(IppJobPending)});

        // Started again, the queue prints the job it kept.
        admin(QStringLiteral("cupsenable"), {QStringLiteral("Jammed")});
        // waitForJob returns the job's final state. Once it completes, the queue's PDF output must
        // hold the note's text.
        QCOMPARE(cupsfixture::waitForJob(surface->jobId()), IppJobCompleted);
        QVERIFY(cupsfixture::pdfText(m_server->outputPath(QStringLiteral("Jammed"))).contains(u"Pour on Monday"));
    }
};

QTEST_MAIN(TestPrinterCheck)
#include "tst_printercheck.moc"
