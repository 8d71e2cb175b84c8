// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupsfixture.h"

#include "platform/cups/printserver.h"
#include "printersetup/printerpropertiesdialog.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cups/cups.h>

using namespace platform::cups;

namespace {

QList<int> codes(const QList<CodedChoice> &choices)
{
    QList<int> result;
    for (const auto &choice : choices)
        result.append(choice.code);
    return result;
}

} // namespace

// Runs against the private scheduler of tests/fixtures/cups; the user's saved options go to
// the test's own HOME.
class TestCupsPrinters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(cupsfixture::available(), "the private print server is not running");
        QDir(QDir::homePath() + QStringLiteral("/.cups")).removeRecursively();
        QVERIFY(QDir().mkpath(QDir::homePath()));
    }

    void shouldListTheQueuesInAStableOrderWithTheirPorts()
    {
        PrintServer server;
        const auto printers = server.printers();
        QVERIFY(printers);
        QStringList names;
        for (const auto &printer : *printers)
            names.append(printer.name);
        QCOMPARE(names, (QStringList{QStringLiteral("SlabrookA4"), QStringLiteral("SlabrookLabel"),
                                     QStringLiteral("SlabrookLaser"), QStringLiteral("SlabrookPDF"),
                                     QStringLiteral("SlabrookPS")}));
        QCOMPARE(printers->at(1).port, QStringLiteral("file://") + cupsfixture::outputPath(QStringLiteral("SlabrookLabel")));
        QCOMPARE(printers->at(1).makeAndModel, QStringLiteral("DYMO Label Printer"));
        QCOMPARE(server.defaultPrinterName(), QStringLiteral("SlabrookPDF"));
        QVERIFY(!server.problem());
    }

    void shouldReadAQueuesPapersSourcesAndDefaults()
    {
        PrintServer server;
        const auto ps = server.capabilities(QStringLiteral("SlabrookPS"));
        QVERIFY(ps);
        QCOMPARE(codes(ps->bins), (QList<int>{256, 1, 4})); // "Default", "Upper", "Manual"
        QCOMPARE(ps->papers.first().code, 1);
        QCOMPARE(ps->papers.first().name, QStringLiteral("US Letter"));
        QCOMPARE(ps->defaults.paperSize, 1);
        QCOMPARE(ps->defaults.defaultSource, 256);
        QVERIFY(ps->defaults.fields & kDuplexField);

        const auto a4 = server.capabilities(QStringLiteral("SlabrookA4"));
        QVERIFY(a4);
        QCOMPARE(a4->defaults.paperSize, 9);
        QCOMPARE(a4->defaults.color, 2);
        QCOMPARE(a4->resolutions.size(), 3);

        const auto label = server.capabilities(QStringLiteral("SlabrookLabel"));
        QVERIFY(label);
        QCOMPARE(label->defaults.fields & kDuplexField, 0u);
        QCOMPARE(label->defaults.color, 1);
        QCOMPARE(label->papers.first().code, 256); // label sizes have no standard codes
    }

    void shouldAnswerTheSameQueryTheSameWay()
    {
        const auto first = PrintServer().capabilities(QStringLiteral("SlabrookLaser"));
        const auto second = PrintServer().capabilities(QStringLiteral("SlabrookLaser"));
        QVERIFY(first && second);
        QCOMPARE(codes(first->papers), codes(second->papers));
        QCOMPARE(codes(first->bins), codes(second->bins));
    }

    void shouldReportQueuesItCannotAsk()
    {
        PrintServer server;
        QVERIFY(!server.capabilities(QStringLiteral("NoSuchQueue")));
        QVERIFY(!server.capabilities(QString()));
        QCOMPARE(server.maxCopies(QStringLiteral("NoSuchQueue")), 0);
        QVERIFY(server.maxCopies(QStringLiteral("SlabrookPDF")) > 1);
        QVERIFY(!server.queueState(QStringLiteral("NoSuchQueue")));
        QVERIFY(!server.problem()); // a queue it does not know is an answer
    }

    void shouldSaveAndApplyTheUsersOwnOptions()
    {
        PrintServer server;
        const auto before = server.capabilities(QStringLiteral("SlabrookPS"));
        QVERIFY(before);
        printersetup::PrinterPropertiesDialog dialog(QStringLiteral("SlabrookPS"), before->options);
        auto *slot = dialog.findChild<QComboBox *>(QStringLiteral("InputSlot"));
        QVERIFY(slot);
        slot->setCurrentIndex(slot->findData(QByteArray("Manual")));
        auto *duplex = dialog.findChild<QComboBox *>(QStringLiteral("Duplex"));
        QVERIFY(duplex);
        duplex->setCurrentIndex(duplex->findData(QByteArray("DuplexTumble")));
        const OptionList chosen = dialog.chosenOptions();
        QCOMPARE(chosen, (OptionList{{"Duplex", "DuplexTumble"}, {"InputSlot", "Manual"}}));

        QVERIFY(server.saveUserOptions(QStringLiteral("SlabrookPS"), chosen));
        QVERIFY(userOptions(QStringLiteral("SlabrookPS")).contains(QPair<QByteArray, QByteArray>("InputSlot", "Manual")));
        QVERIFY(userOptions(QStringLiteral("SlabrookLaser")).isEmpty());
        const auto after = server.capabilities(QStringLiteral("SlabrookPS"));
        QVERIFY(after);
        QCOMPARE(after->defaults.defaultSource, 4);
        QCOMPARE(after->defaults.duplex, 3);
        QVERIFY(!server.saveUserOptions(QStringLiteral("NoSuchQueue"), chosen));
        QDir(QDir::homePath() + QStringLiteral("/.cups")).removeRecursively();
    }

    void shouldKeepPasswordsOutOfThePort()
    {
        QCOMPARE(addressWithoutSecrets(QStringLiteral("ipp://user:secret@printer.example/ipp/print")),
                 QStringLiteral("ipp://printer.example/ipp/print"));
        QCOMPARE(addressWithoutSecrets(QStringLiteral("usb://HP/LaserJet?serial=1")),
                 QStringLiteral("usb://HP/LaserJet?serial=1"));
    }

    void shouldSaySoWhenTheServiceCannotBeReached()
    {
        const QByteArray saved = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", qgetenv("SLABROOK_CUPS_DIR") + "/no-such.sock");
        cupsSetServer(nullptr); // forget the server and its connection; the next call reads CUPS_SERVER
        std::optional<QList<Printer>> listed;
        std::optional<QString> defaultName;
        ServiceProblem problem;
        {
            PrintServer server;
            listed = server.printers();
            defaultName = server.defaultPrinterName();
            problem = server.problem();
        }
        qputenv("CUPS_SERVER", saved);
        cupsSetServer(nullptr);
        QVERIFY(!listed);
        QVERIFY(!defaultName);
        QCOMPARE(problem.kind, ServiceProblem::Kind::NotRunning);
        QCOMPARE(problem.message(), QStringLiteral("The print service at %1/no-such.sock is not running.")
                                        .arg(qEnvironmentVariable("SLABROOK_CUPS_DIR")));
    }

    // One question goes unanswered for the deadline; every later one fails at once, and the
    // thread's event loop runs all the while (a timer started before the question fires during it).
    void shouldGiveUpOnASilentServiceAndKeepEventsFlowing()
    {
        QTemporaryDir folder;
        cupsfixture::SilentServer silent(folder.path());
        QVERIFY(silent.listening());
        cupsfixture::ScopedServer use(silent.socket());
        PrintServer server;
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(100);
        QVERIFY(!server.printers());
        QCOMPARE(server.problem().kind, ServiceProblem::Kind::Silent);
        QCOMPARE(server.problem().message(),
                 QStringLiteral("The print service at %1 did not answer.").arg(silent.socket()));
        QVERIFY(ticks > 0); // the timer fired while the question waited
        ticks = 0;
        QVERIFY(!server.defaultPrinterName());
        QVERIFY(!server.capabilities(QStringLiteral("SlabrookPDF")));
        QCOMPARE(server.sendPdf(QStringLiteral("SlabrookPDF"), QStringLiteral("Note"), "%PDF-1.4", {}).refusal,
                 server.problem().message());
        QCOMPARE(ticks, 0); // no second wait
    }
};

QTEST_MAIN(TestCupsPrinters)
#include "tst_cupsprinters.moc"
