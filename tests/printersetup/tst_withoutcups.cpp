// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The print service layer where the print service's library cannot be loaded: LD_LIBRARY_PATH
// puts a libcups.so.2 without its functions first, so the real loader finds the library unusable.

#include "platform/cups/cupslibrary.h"
#include "platform/cups/ppdreader.h"
#include "platform/cups/printercodes.h"
#include "platform/cups/printserver.h"

#include <QTest>

#include <functional>

using namespace platform::cups;
using namespace Qt::StringLiterals;

// Asks one question of a print server; true when the answer is the one for an unreachable service.
using Question = std::function<bool(PrintServer &)>;
Q_DECLARE_METATYPE(Question)

class TestWithoutCups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldFindTheLibraryMissing()
    {
        QVERIFY(!cupsLibrary());
        QVERIFY(!CupsLibrary::open("libslabrook-no-such-library.so.0"));
    }

    // Each question first, on a server of its own, so that each finds the library missing itself.
    void shouldAnswerEveryQuestionAsAServiceThatIsNotRunning_data()
    {
        QTest::addColumn<Question>("question");
        QTest::newRow("printers") << Question([](PrintServer &s) { return !s.printers(); });
        QTest::newRow("default printer") << Question([](PrintServer &s) { return !s.defaultPrinterName(); });
        QTest::newRow("queue state") << Question([](PrintServer &s) { return !s.queueState(u"Office"_s); });
        QTest::newRow("capabilities") << Question([](PrintServer &s) { return !s.capabilities(u"Office"_s); });
        QTest::newRow("copies") << Question([](PrintServer &s) { return s.maxCopies(u"Office"_s) == 0; });
        QTest::newRow("saving options")
            << Question([](PrintServer &s) { return !s.saveUserOptions(u"Office"_s, {{"Duplex", "None"}}); });
        QTest::newRow("media") << Question([](PrintServer &s) { return !s.media(u"Office"_s, QSizeF(612, 792)); });
        QTest::newRow("default media") << Question([](PrintServer &s) { return !s.defaultMedia(u"Office"_s); });
        QTest::newRow("supported value, unknown counts as yes")
            << Question([](PrintServer &s) { return s.supports(u"Office"_s, "sides", "two-sided-long-edge"); });
        QTest::newRow("saved job options")
            << Question([](PrintServer &s) { return s.savedJobOptions(u"Office"_s).isEmpty(); });
        QTest::newRow("sending a job, refused with the reason") << Question([](PrintServer &s) {
            const PrintServer::Job job = s.sendPdf(u"Office"_s, u"Estimate"_s, "%PDF-1.4\n", {{"copies", "2"}});
            return job.id == 0 && !job.refusal.isEmpty() && job.refusal == s.problem().message();
        });
    }
    void shouldAnswerEveryQuestionAsAServiceThatIsNotRunning()
    {
        QFETCH(Question, question);
        PrintServer server;
        QVERIFY(question(server));
        QCOMPARE(server.problem().kind, ServiceProblem::Kind::NotRunning);
        QCOMPARE(server.problem().server, qEnvironmentVariable("CUPS_SERVER"));
    }

    void shouldReadNoPpdAndNoMediaNames()
    {
        QVERIFY(!readPpdCapabilities(QStringLiteral(SLABROOK_TEST_DATA "/plain.ppd")));
        QVERIFY(mediaForSize(QSizeF(612, 792)).isEmpty());
        QVERIFY(sizeForMedia("na_letter_8.5x11in").isEmpty());
        QVERIFY(parseOptionsText("media=na_letter_8.5x11in sides=one-sided").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWithoutCups)
#include "tst_withoutcups.moc"
