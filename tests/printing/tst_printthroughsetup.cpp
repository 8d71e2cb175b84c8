// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/cupsprintsurface.h"
#include "printing/currentprinter.h"
#include "printing/printerbinding.h"
#include "printing/printercheck.h"
#include "printing/listreportprinter.h"

#include "platform/cups/printserver.h"

#include "cupsfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace printing;

namespace {

// The section of the settings file under which the dialog's choice is stored and recalled.
const QString kSection = QStringLiteral("Slabrook");
const QString kLaser = QStringLiteral("ColourLaser");

// Only a visible dialog with this object name counts, so the timer keeps polling until the dialog
// is actually shown.
QWidget *openPrinterSetup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"frmPrinterSetup" && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Picks an entry of one of the dialog's lists as a user would: the list reacts to activation.
bool choose(QWidget *dialog, const char *list, const QString &text)
{
    // Returns false when the list is missing or lacks the text, and the caller records that step
    // as failed.
    auto *combo = dialog->findChild<QComboBox *>(QString::fromLatin1(list));
    const int index = combo ? combo->findText(text) : -1;
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    // setCurrentIndex emits only currentIndexChanged, so activated is emitted by hand, as a user's
    // pick would emit it.
    Q_EMIT combo->activated(index);
    return true;
}

bool click(QWidget *dialog, const QString &name)
{
    auto *button = dialog->findChild<QAbstractButton *>(name);
    // A disabled button counts as a failure, so an option the dialog greys out for the chosen
    // printer is reported rather than silently skipped.
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace

// A printer choice made in the printer setup library's own dialog, recalled by the program and
// printed: every setting must arrive at the print server with the job.
class TestPrintThroughSetup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<cupsfixture::OwnServer> m_server;
    // Points clients at m_server's socket. cleanupTestCase resets this before the server, so the
    // redirection ends before the server stops.
    std::unique_ptr<cupsfixture::ScopedServer> m_use;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_server = std::make_unique<cupsfixture::OwnServer>();
        QVERIFY2(m_server->startError().isEmpty(), qPrintable(m_server->startError()));
        m_use = std::make_unique<cupsfixture::ScopedServer>(m_server->socket());
        // A colour laser with four trays and a duplexer, beside a plain default printer, so that
        // the choice has to be the dialog's.
        for (const auto &[queue, ppd] : {std::pair{QStringLiteral("Plain"),
                                                   QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd")},
                                         std::pair{kLaser, QStringLiteral("/usr/share/ppd/cupsfilters/pxlcolor.ppd")}}) {
            const QString error = m_server->addQueue(queue, ppd);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        // Marks the laser's duplexer as installed, so the dialog can offer long-edge duplex and
        // the queue can carry it.
        QString error = m_server->admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kLaser, QStringLiteral("-o"),
                                                                    QStringLiteral("OptionDuplex=True")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // With Plain as the default queue, the job can only reach the laser if the dialog's
        // printer choice was kept.
        error = m_server->admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Plain")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    void cleanupTestCase()
    {
        m_use.reset();
        m_server.reset();
    }

    void shouldCarryEveryChoiceOfPrinterSetupToTheJob()
    {
        const QString ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        // The choice is written to and read from this ini file in the temporary directory.
        const PrinterBinding binding(ini, QCoreApplication::applicationDirPath());

        // Timers run while the dialog asks the print service, before it shows: it is looked for
        // until it is there.
        QStringList failures;
        // showPrinterSetup blocks in the dialog's own event loop, so the answers come from this
        // timer. It checks every 20 ms and stops at the first sighting, so the answers are given
        // only once.
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&failures, &answer] {
            QWidget *dialog = openPrinterSetup();
            if (!dialog)
                return;
            answer.stop();
            auto check = [&failures](bool done, const char *what) {
                if (!done)
                    failures << QString::fromLatin1(what);
            };
            check(choose(dialog, "cboPrinters", kLaser), "printer");
            check(choose(dialog, "cboPaperNames", QStringLiteral("A4")), "paper");
            check(choose(dialog, "cboBinName", QStringLiteral("Tray 3")), "tray");
            check(click(dialog, QStringLiteral("optOrien(1)")), "landscape");
            // No failure is recorded if the field is missing, but the copies check on the job then
            // fails instead.
            if (auto *copies = dialog->findChild<QLineEdit *>(QStringLiteral("txtCopies")))
                copies->setText(QStringLiteral("3"));
            check(click(dialog, QStringLiteral("optColor(1)")), "grayscale");
            check(choose(dialog, "cboResolutions", QStringLiteral("300x300")), "resolution");
            check(click(dialog, QStringLiteral("optDuplex(1)")), "long-edge duplex");
            check(click(dialog, QStringLiteral("cmdOK")), "OK");
        });
        answer.start();
        // Returns only after the dialog closes; true is required, which the OK click should bring
        // about.
        QVERIFY(binding.showPrinterSetup(kSection));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u", ")));

        // replaced must be zero, meaning nothing of the stored choice had to be replaced when it
        // was recalled.
        const RecalledChoice recalled = binding.recall(kSection, true);
        QCOMPARE(recalled.replaced, 0u);
        platform::cups::PrintServer server;
        // The laser, not the default Plain, must come out ready, with the settings made in the
        // dialog.
        const PrinterCheck check = checkPrinter(recalled, QString(), server);
        QCOMPARE(check.outcome, PrinterCheck::Outcome::Ready);
        QCOMPARE(check.printerName, kLaser);
        const CurrentPrinter &printer = check.printer;

        QStandardItemModel list(0, 2);
        list.setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Yards")});
        list.appendRow({new QStandardItem(QStringLiteral("Driveway slab")), new QStandardItem(QStringLiteral("4.0"))});
        const auto surface = openPrinterSurface(printer, QStringLiteral("Drive.cej - Concrete Estimate Report"));
        ListReportPrinter report;
        report.setList({&list, {200, 100}, {}, 96});
        // Passes 1 for portrait and 0 otherwise, so the report keeps the landscape chosen in the
        // dialog; the job's orientation-requested 4 confirms it.
        const int portrait = surface->orientation() == PrintSurface::Orientation::Portrait ? 1 : 0;
        QVERIFY2(report.print(*surface, 0.1, 10, QStringLiteral("Drive.cej - Concrete Estimate Report"),
                              portrait, true),
                 qPrintable(surface->lastError()));
        QVERIFY(surface->warning().isEmpty());

        // The server keeps what the job asked for, whatever its filters made of it.
        const auto job = cupsfixture::jobAttributes(surface->jobId());
        // The last segment of the printer URI is the queue name.
        QCOMPARE(job.value("job-printer-uri").value(0).section(u'/', -1), kLaser);
        QCOMPARE(job.value("media"), QStringList{QStringLiteral("iso_a4_210x297mm")});
        // The dialog's Tray 3 reaches the server as the driver keyword Lower.
        QCOMPARE(job.value("InputSlot"), QStringList{QStringLiteral("Lower")});
        QCOMPARE(job.value("orientation-requested"), QStringList{QStringLiteral("4")});
        QCOMPARE(job.value("copies"), QStringList{QStringLiteral("3")});
        QCOMPARE(job.value("print-color-mode"), QStringList{QStringLiteral("monochrome")});
        // The 300x300 picked in the dialog arrives as the driver value 300dpi.
        QCOMPARE(job.value("Resolution"), QStringList{QStringLiteral("300dpi")});
        QCOMPARE(job.value("sides"), QStringList{QStringLiteral("two-sided-long-edge")});
        // And the printer's own driver took it to the end.
        QCOMPARE(cupsfixture::waitForJob(surface->jobId()), 9);
    }
};

QTEST_MAIN(TestPrintThroughSetup)
#include "tst_printthroughsetup.moc"
