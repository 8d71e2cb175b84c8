// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/cupsprintsurface.h"
#include "printing/currentprinter.h"
#include "printing/printercheck.h"

#include "cupsfixture.h"

#include <QTest>

using namespace printing;
using Outcome = PrinterCheck::Outcome;

namespace {

constexpr int IppJobPending = 3;
constexpr int IppJobCompleted = 9;

const QString kGenericPdf = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

CurrentPrinter on(const QString &queue)
{
    CurrentPrinter printer;
    printer.queueName = queue;
    return printer;
}

// A one-line document sent to `queue`; the surface tells what became of it.
std::unique_ptr<CupsPrintSurface> printNote(const QString &queue, bool *ended)
{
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
    std::unique_ptr<cupsfixture::ScopedServer> m_use;

    void addQueue(const QString &name)
    {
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
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no queues, none chosen") << true << QString();
        QTest::newRow("no queues, the chosen one gone too") << true << QStringLiteral("Annex");
        QTest::newRow("server not answering") << false << QStringLiteral("Annex");
    }
    void shouldFindNoPrinterOnAnEmptyOrSilentServer()
    {
        QFETCH(bool, reachable);
        QFETCH(QString, chosen);
        std::unique_ptr<cupsfixture::OwnServer> empty;
        if (reachable) {
            empty = std::make_unique<cupsfixture::OwnServer>();
            QVERIFY2(empty->startError().isEmpty(), qPrintable(empty->startError()));
        }
        cupsfixture::ScopedServer use(reachable ? empty->socket() : cupsfixture::deadServer());
        const PrinterCheck check = checkPrinter(on(chosen));
        QCOMPARE(check.outcome, Outcome::NoPrinter);
        // Only a server that did not answer has a reason to give.
        QCOMPARE(check.reason.isEmpty(), reachable);
        QVERIFY2(check.message().startsWith(u"No printer could be found!"), qPrintable(check.message()));
    }

    void shouldGoToTheDefaultPrinterOnlyWhenOneIsSet()
    {
        PrinterCheck check = checkPrinter(CurrentPrinter{});
        QCOMPARE(check.outcome, Outcome::NoDefaultPrinter);
        QVERIFY(!check.message().isEmpty());
        bool ended = true;
        const auto lost = printNote(QString(), &ended);
        QVERIFY(!ended);
        QVERIFY2(lost->lastError().startsWith(u"The system's default printer could not take the job: "),
                 qPrintable(lost->lastError()));

        admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Office")});
        check = checkPrinter(CurrentPrinter{});
        QCOMPARE(check.outcome, Outcome::Ready);
        QCOMPARE(check.printer, QStringLiteral("Office"));
        QVERIFY(check.message().isEmpty());
        // A chosen queue wins over the default.
        check = checkPrinter(on(QStringLiteral("Annex")));
        QCOMPARE(check.outcome, Outcome::Ready);
        QCOMPARE(check.printer, QStringLiteral("Annex"));
    }

    void shouldNameAQueueRemovedAfterItWasChosen()
    {
        addQueue(QStringLiteral("Shed"));
        QCOMPARE(checkPrinter(on(QStringLiteral("Shed"))).outcome, Outcome::Ready);
        admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("Shed")});

        const PrinterCheck check = checkPrinter(on(QStringLiteral("Shed")));
        QCOMPARE(check.outcome, Outcome::PrinterGone);
        QCOMPARE(check.printer, QStringLiteral("Shed"));
        QCOMPARE(check.message(), QStringLiteral("The printer Shed is no longer installed. Choose another printer in "
                                                 "Printer Setup."));

        // The window checked before the queue went: the job itself then says what happened.
        bool ended = true;
        const auto surface = printNote(QStringLiteral("Shed"), &ended);
        QVERIFY(!ended);
        QCOMPARE(surface->jobId(), 0);
        QCOMPARE(surface->lastError(),
                 QStringLiteral("The printer Shed could not take the job: The printer or class does not exist."));
    }

    void shouldNameThePrinterAndItsReasonWhenTheQueueRefusesJobs()
    {
        addQueue(QStringLiteral("Refusing"));
        admin(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("Out of toner"),
                                              QStringLiteral("Refusing")});
        // The check is about where the job goes; the refusal is the server's to tell.
        QCOMPARE(checkPrinter(on(QStringLiteral("Refusing"))).outcome, Outcome::Ready);

        bool ended = true;
        const auto surface = printNote(QStringLiteral("Refusing"), &ended);
        QVERIFY(!ended);
        QCOMPARE(surface->jobId(), 0);
        QCOMPARE(surface->lastError(), QStringLiteral("The printer Refusing could not take the job: Destination "
                                                      "\"Refusing\" is not accepting jobs. (Out of toner)"));
        QVERIFY(surface->warning().isEmpty());
        QCOMPARE(cupsfixture::lastJobId(QStringLiteral("Refusing")), 0);
    }

    void shouldKeepAJobForAStoppedQueueAndSayItWaits()
    {
        addQueue(QStringLiteral("Jammed"));
        admin(QStringLiteral("cupsdisable"), {QStringLiteral("-r"), QStringLiteral("Paper jam in tray 3"),
                                               QStringLiteral("Jammed")});
        bool ended = false;
        const auto surface = printNote(QStringLiteral("Jammed"), &ended);
        QVERIFY2(ended, qPrintable(surface->lastError()));
        QVERIFY(surface->jobId() > 0);
        QVERIFY(surface->lastError().isEmpty());
        QCOMPARE(surface->warning(),
                 QStringLiteral("The printer Jammed is stopped; the job waits in its queue: Paper jam in tray 3"));
        QCOMPARE(cupsfixture::jobAttributes(surface->jobId()).value("job-state"),
                 QStringList{QString::number(IppJobPending)});

        // Started again, the queue prints the job it kept.
        admin(QStringLiteral("cupsenable"), {QStringLiteral("Jammed")});
        QCOMPARE(cupsfixture::waitForJob(surface->jobId()), IppJobCompleted);
        QVERIFY(cupsfixture::pdfText(m_server->outputPath(QStringLiteral("Jammed"))).contains(u"Pour on Monday"));
    }
};

QTEST_MAIN(TestPrinterCheck)
#include "tst_printercheck.moc"
