// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/cupsprintsurface.h"
#include "printing/currentprinter.h"
#include "printing/queueoffer.h"

#include "platform/cups/printserver.h"

#include "cupsfixture.h"

#include <QTest>

using namespace printing;
using platform::cups::Capabilities;
using platform::cups::OptionList;

namespace {

using Option = QPair<QByteArray, QByteArray>;


// A grey, one-sided queue with one tray, Letter paper and 300 dpi, as its PPD describes it.
Capabilities greyDriver()
{
    // One tray, Letter at 612 x 792 points (8.5 x 11 inches at 72 points per inch), and one 300 x
    // 300 resolution. These are the only tray, paper and resolution the offer tests can keep
    // through the driver.
    Capabilities driver;
    driver.bins = {{1, "Upper", QStringLiteral("Tray 1"), {}}};
    driver.papers = {{1, "Letter", QStringLiteral("Letter"), QSizeF(612, 792)}};
    driver.resolutions = {{300, 300, "300dpi"}};
    return driver;
}

// Its scheduler's answers for the IPP attributes.
bool greyScheduler(const QByteArray &name, const QByteArray &value)
{
    // An option counts as supported only when both its name and its value appear together in this
    // list.
    static const QList<Option> offered{{"print-color-mode", "monochrome"}, {"sides", "one-sided"},
                                       {"print-quality", "4"}, {"media", "na_letter_8.5x11in"}};
    return offered.contains(Option(name, value));
}

// The job's printed settings that tell what reached the queue: absent ones as "<none>".
QStringList printedSettings(const QMap<QByteArray, QStringList> &job)
{
    QStringList settings;
    for (const char *name : {"media", "InputSlot", "Resolution", "print-color-mode", "print-quality", "sides"})
        settings << QString::fromLatin1(name) + u'=' + job.value(name, {QStringLiteral("<none>")}).join(u',');
    return settings;
}

} // namespace

// Registers the list type for use as a data column and with QTEST.
Q_DECLARE_METATYPE(QList<printing::ChoicePart>)

// Only what a queue can carry out goes with a job to it; the rest is left out, and named.
class TestQueueOffer : public QObject
{
    Q_OBJECT

    std::unique_ptr<cupsfixture::OwnServer> m_server;
    // Points clients at this test's own server; cleanupTestCase resets it before the server.
    std::unique_ptr<cupsfixture::ScopedServer> m_use;

private Q_SLOTS:
    void shouldKeepOnlyTheChoicesTheQueueLists_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("withDriver");
        QTest::addColumn<bool>("kept");
        // Trays and resolutions are judged only against the driver, so without one a tray is
        // dropped even though the same tray is kept with a driver.
        QTest::newRow("a listed tray") << QByteArray("InputSlot") << QByteArray("Upper") << true << true;
        QTest::newRow("a tray it lacks") << QByteArray("InputSlot") << QByteArray("Lower") << true << false;
        QTest::newRow("a tray on a queue without a PPD") << QByteArray("InputSlot") << QByteArray("Upper") << false << false;
        QTest::newRow("a listed resolution") << QByteArray("Resolution") << QByteArray("300dpi") << true << true;
        QTest::newRow("a resolution it lacks") << QByteArray("Resolution") << QByteArray("1200dpi") << true << false;
        QTest::newRow("a listed paper keyword") << QByteArray("PageSize") << QByteArray("Letter") << true << true;
        QTest::newRow("a listed paper by size") << QByteArray("media") << QByteArray("na_letter_8.5x11in") << true << true;
        QTest::newRow("a paper it lacks") << QByteArray("media") << QByteArray("iso_a4_210x297mm") << true << false;
        // With no driver, paper is judged by the scheduler's list, which has this Letter media.
        QTest::newRow("a paper the scheduler lists, no PPD") << QByteArray("media") << QByteArray("na_letter_8.5x11in")
                                                             << false << true;
        QTest::newRow("colour on a grey queue") << QByteArray("print-color-mode") << QByteArray("color") << true << false;
        QTest::newRow("grey on a grey queue") << QByteArray("print-color-mode") << QByteArray("monochrome") << true << true;
        // The scheduler offers only one-sided, so duplex is dropped even though a driver is
        // present.
        QTest::newRow("duplex without a unit") << QByteArray("sides") << QByteArray("two-sided-long-edge") << true << false;
        QTest::newRow("one-sided") << QByteArray("sides") << QByteArray("one-sided") << false << true;
        QTest::newRow("a quality it lacks") << QByteArray("print-quality") << QByteArray("5") << true << false;
        QTest::newRow("a quality it has") << QByteArray("print-quality") << QByteArray("4") << true << true;
        // An option that neither the driver nor the scheduler judges is kept.
        QTest::newRow("an option nobody judges") << QByteArray("job-sheets") << QByteArray("none") << false << true;
    }
    void shouldKeepOnlyTheChoicesTheQueueLists()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(bool, withDriver);
        QFETCH(bool, kept);
        // copies and fit-to-page surround the option under test and must survive in order, so only
        // that one option may leave the list.
        const OptionList options{{"copies", "2"}, {name, value}, {"fit-to-page", "true"}};
        // The driver is passed as an optional, so the same rows cover queues with and without a
        // PPD.
        const QueueOffer offer = offeredChoices(options, withDriver ? std::optional(greyDriver()) : std::nullopt,
                                                greyScheduler);
        const OptionList expected = kept ? options : OptionList{{"copies", "2"}, {"fit-to-page", "true"}};
        QCOMPARE(offer.offered, expected);
        // A dropped option is listed by its own name and value, in dropped.
        const OptionList dropped = kept ? OptionList() : OptionList{{name, value}};
        QCOMPARE(offer.dropped, dropped);
    }

    // A mono label printer and a colour laser with trays and its duplexer fitted, on a server of the
    // test's own.
    void initTestCase()
    {
        m_server = std::make_unique<cupsfixture::OwnServer>();
        QVERIFY2(m_server->startError().isEmpty(), qPrintable(m_server->startError()));
        m_use = std::make_unique<cupsfixture::ScopedServer>(m_server->socket());
        // The label queue uses the sample Dymo driver and writes its output to a file on the
        // server.
        QString error = m_server->admin(QStringLiteral("lpadmin"),
                                        {QStringLiteral("-p"), QStringLiteral("Label"), QStringLiteral("-E"),
                                         QStringLiteral("-v"), QStringLiteral("file://") + m_server->outputPath(QStringLiteral("Label")),
                                         QStringLiteral("-m"), QStringLiteral("drv:///sample.drv/dymo.ppd")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        error = m_server->addQueue(QStringLiteral("ColourLaser"), QStringLiteral("/usr/share/ppd/cupsfilters/pxlcolor.ppd"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        error = m_server->admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("ColourLaser"),
                                                            QStringLiteral("-o"), QStringLiteral("OptionDuplex=True")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void cleanupTestCase()
    {
        m_use.reset();
        m_server.reset();
    }

    // The same choice, everything asked for, printed on each queue; the server keeps what the job carried.
    void shouldSendEachQueueOnlyWhatItSupports_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QStringList>("carried");
        QTest::addColumn<QList<ChoicePart>>("notApplied");
        // The label queue carries only the driver's 203 dpi and monochrome. The notApplied list
        // names paper, colour, quality, duplex and source.
        QTest::newRow("mono label printer")
            << QStringLiteral("Label")
            << QStringList{QStringLiteral("media=<none>"), QStringLiteral("InputSlot=<none>"),
                           QStringLiteral("Resolution=203dpi"), QStringLiteral("print-color-mode=monochrome"),
                           QStringLiteral("print-quality=<none>"), QStringLiteral("sides=<none>")}
            << QList<ChoicePart>{ChoicePart::Paper, ChoicePart::Color, ChoicePart::Quality, ChoicePart::Duplex,
                                 ChoicePart::Source};
        // The laser keeps A4, the lower tray, colour and long-edge duplex.
        QTest::newRow("colour laser")
            << QStringLiteral("ColourLaser")
            << QStringList{QStringLiteral("media=iso_a4_210x297mm"), QStringLiteral("InputSlot=Lower"),
                           QStringLiteral("Resolution=<none>"), QStringLiteral("print-color-mode=color"),
                           QStringLiteral("print-quality=<none>"), QStringLiteral("sides=two-sided-long-edge")}
            << QList<ChoicePart>{ChoicePart::Quality, ChoicePart::Quality};
    }
    void shouldSendEachQueueOnlyWhatItSupports()
    {
        QFETCH(QString, queue);
        QFETCH(QStringList, carried);
        CurrentPrinter printer;
        printer.queueName = queue;
        printer.pageSize = QPageSize(QPageSize::A4);
        // Both queues get the same request: colour, quality 5, long-edge duplex, the lower tray
        // and 203 dpi.
        printer.options = {{"print-color-mode", "color"}, {"print-quality", "5"}, {"sides", "two-sided-long-edge"},
                           {"InputSlot", "Lower"}, {"Resolution", "203dpi"}};
        const auto surface = openPrinterSurface(printer, QStringLiteral("Drive.cej - Concrete Estimate Report"));
        // One line of text is enough to make a job; endDocument sends it.
        surface->printText(QStringLiteral("Driveway slab 4.0"));
        QVERIFY2(surface->endDocument(), qPrintable(surface->lastError()));
        QVERIFY(surface->jobId() > 0);
        QCOMPARE(printedSettings(cupsfixture::jobAttributes(surface->jobId())), carried);
        QTEST(surface->notApplied(), "notApplied");
        // Nothing the job asked for kept it from printing.
        QCOMPARE(cupsfixture::waitForJob(surface->jobId()), 9);
    }

    void shouldLayOutOnTheQueuesPaperWhenItLacksTheChosenOne()
    {
        CurrentPrinter printer;
        printer.queueName = QStringLiteral("Label");
        printer.pageSize = QPageSize(QPageSize::A4);
        platform::cups::PrintServer server;
        // The label queue lacks A4, so the layout takes that queue's own paper, less than 3 inches
        // wide.
        const PageSetup label = pageSetupFor(printer, server);
        QVERIFY2(label.pageSize.size(QPageSize::Inch).width() < 3, qPrintable(label.pageSize.name()));
        printer.queueName = QStringLiteral("ColourLaser");
        // The laser has A4, so the chosen paper stands.
        const PageSetup a4 = pageSetupFor(printer, server);
        QCOMPARE(a4.pageSize.id(), QPageSize::A4);
        // The preview's quarter inch, or the queue's own where it reaches less far.
        QVERIFY(a4.margins.left() >= PageSetup::DefaultMargin && a4.margins.top() >= PageSetup::DefaultMargin);
    }
};

QTEST_MAIN(TestQueueOffer)
#include "tst_queueoffer.moc"
