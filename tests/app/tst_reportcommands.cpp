// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cupsfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

// The report commands of the real program, run as a user runs them in a terminal with no
// display: the PDF and CSV exports, and printing on the private print server.
class ReportCommandsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Path of the two-row Garage job written once in initTestCase; most tests hand it to the
    // program unchanged.
    QString m_job;

    // The result of one run of the program, with its exit code and the bytes it wrote on each
    // stream.
    struct Run
    {
        // Stays -1 when run() gives up on a program that did not finish, because that path returns
        // a default Run, so any exit-code comparison then fails.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // The leak checker's own tracer crashes at the exit of a print job that drew an SVG logo
    // (no leak or memory error is reported first); such a run is checked for memory errors only.
    bool m_withoutLeakCheck = false;

    // Starts the program with arguments and waits up to 60 seconds for it. Settings are read from
    // the temporary home, and CUPS_SERVER is set only when a server is given. The leak check is
    // switched off while m_withoutLeakCheck is set. Output is read only after the program ends.
    Run run(const QStringList &arguments, const QString &cupsServer = {}) const
    {
        QProcess program;
        // Starts from the test's own environment so that PATH and the sanitizer options are kept,
        // and then removes or overrides only what matters here.
        auto env = QProcessEnvironment::systemEnvironment();
        // As in a terminal without a desktop session: Qt would say so if it were let.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            env.remove(QString::fromLatin1(name));
        // HOME and XDG_DATA_HOME point into the temporary folder, so the program finds the file at
        // settingsFile() that the tests write, and never the user's own settings.
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        // An empty server leaves whatever CUPS_SERVER the test process inherited.
        if (!cupsServer.isEmpty())
            env.insert(QStringLiteral("CUPS_SERVER"), cupsServer);
        // detect_leaks=0 is appended only when ASAN_OPTIONS is already present; without that
        // variable nothing is added.
        if (m_withoutLeakCheck && env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + u":detect_leaks=0"_s);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SLABROOK_BINARY), arguments);
        // A program still running after 60 seconds yields the default Run (exit code -1, empty
        // output), so a hang fails the checks instead of stalling the suite.
        if (!program.waitForFinished(60000))
            return {};
        // The exit code and both buffered streams are taken only after the program has finished.
        return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
    }

    // Every file the tests make or read lives in the temporary home, so nothing outside it is
    // touched.
    QString path(const char *name) const { return m_home.filePath(QString::fromLatin1(name)); }
    QString settingsFile() const
    {
        // Lies under the data folder that run() passes as XDG_DATA_HOME, so this is the file the
        // program loads.
        return m_home.filePath(QStringLiteral("data/Fernhollow Software/Slabrook/slabrook.ini"));
    }
    // The settings the program starts from, with a printer choice of `printerKeys` ("Name=X" lines).
    void storeSettings(const QStringList &printerKeys = {})
    {
        // Truncate replaces the whole file, so each call starts the program from exactly these
        // settings.
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The baseline: 8 percent tax, a price for the 40 lb bag only, and the metric bag and
        // per-cubic-metre prices. The expected figures of the US and metric tests are worked from
        // these values.
        QByteArray text = "[Tax]\r\nPercent=8\r\n[Cost]\r\nBagForty=3.50\r\n"
                          "[Metric]\r\nBag1Price=2.50\r\nBag2Price=3.00\r\nBag3Price=3.50\r\nBag4Price=4.50\r\n"
                          "TruckCubicMetre=150\r\n";
        // The [Slabrook] section is written only when keys are given. Each key gets a Printer_
        // prefix, so "Name=SlabrookPDF" becomes Printer_Name=SlabrookPDF.
        if (!printerKeys.isEmpty()) {
            text += "[Slabrook]\r\n";
            for (const QString &key : printerKeys)
                text += "Printer_" + key.toUtf8() + "\r\n";
        }
        // The QFile closes when it goes out of scope, so the file is complete before the next run
        // starts.
        settings.write(text);
    }

    // The settings with a letterhead whose logo is at `logo`.
    void storeLetterhead(const QByteArray &logo)
    {
        // Replaces every setting with tax and letterhead only: no cost prices survive from an
        // earlier storeSettings call.
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The company name mixes a non-ASCII letter, an ampersand and straight quotes, so the
        // report must show it exactly as typed.
        settings.write("[Tax]\r\nPercent=8\r\n[Letterhead]\r\nCompany=Peña & Sons, \"Best\" Concrete\r\n"
                       "Address1=1 Quarry Rd, Unit 2\r\nAddress3=Springfield, IL\r\nPhone=555-0100\r\n"
                       "Email=ana@example.com\r\nLogo=" + logo + "\r\n");
    }
    // Runs an external tool, waits up to 30 seconds and returns its standard output as UTF-8. The
    // exit code is not looked at; a tool that fails or does not start gives an empty or partial
    // string.
    static QString tool(const QString &name, const QStringList &arguments)
    {
        QProcess process;
        process.start(name, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Passing the same number to -f and -l limits the text to that one page; -layout keeps the
    // column layout, and "-" sends the text to standard output.
    static QString pageText(const QString &pdf, int page)
    {
        const QString n = QString::number(page);
        return tool(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, n, u"-l"_s, n, pdf, u"-"_s});
    }
    static QString pdfInfo(const QString &pdf) { return tool(u"pdfinfo"_s, {pdf}); }
    // toInt() gives 0 when the Pages line is missing, so a PDF that could not be read fails a
    // page-count check.
    static int pageCount(const QString &pdf) { return infoField(pdfInfo(pdf), u"Pages"_s).toInt(); }
    static QString infoField(const QString &info, const QString &field)
    {
        // The field name is placed in the pattern as it is, so callers pass plain words.
        // MultilineOption anchors ^ and $ at each line, so "Pages" matches only a line that begins
        // "Pages:".
        const auto match = QRegularExpression(u'^' + field + u":\\s*(.*)$"_s, QRegularExpression::MultilineOption).match(info);
        // A field that is absent gives an empty string rather than a failure.
        return match.hasMatch() ? match.captured(1).trimmed() : QString();
    }

private Q_SLOTS:
    // Runs once before all the tests. It builds the temporary home, the baseline settings and
    // three job files shared by later tests: Garage, Damaged and Patio.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // QFile does not create folders, so the settings folder must exist before storeSettings
        // opens its file.
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
        storeSettings();
        m_job = path("Garage.cej");
        QFile job(m_job);
        QVERIFY(job.open(QIODevice::WriteOnly));
        // The US job. The Garage PDF and CSV tests expect this job's figures, such as the 201.6000
        // and 299.0 of the first row.
        job.write("\"1\",\"Garage floor\",1,\"24x24x4\",201.6,7.4667,672,448,336,299,5,,,,,,,,,,,,,,,,,,,,0\r\n"
                  "\"2\",\"Back wall\",1,\"24x4\",32.256,1.1947,108,72,54,48,5,,,,,,,,,,,,,,,,,,,,0\r\n");
        job.close();
        // A NUL byte in its second record: it opens in part, with a message.
        QByteArray bytes = "\"1\",\"Garage floor\",1,\"24x24x4\",201.6,7.4667,672,448,336,299,5,,,,,,,,,,,,,,,,,,,,0\r\n"
                           "\"2\",\"Back wall\",1,\"24x4\",32.256,1.1947,108,72,54,48,5,,,,,,,,,,,,,,,,,,,,0\r\n";
        // indexOf finds the first "Back", which is in the second record. Adding 4 puts the NUL
        // byte right after that word, so the first record is read whole and the second is cut.
        bytes.insert(bytes.indexOf("Back") + 4, '\0');
        QFile damaged(path("Damaged.cej"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes);
        damaged.close();
        // The worked example: a slab 5 m x 4 m x 10 cm with 5 percent waste.
        QFile metric(path("Patio.cej"));
        QVERIFY(metric.open(QIODevice::WriteOnly));
        // The row's "5x4x10" is the slab of the comment above; the metric CSV shows it back as "5
        // m x 4 m x 10 cm".
        metric.write("\"J\",\"\",\"\",\"\",\"\",\"\",\"\",,,,,\"M\",,,,,,,,,,,,,,,,,,,\r\n"
                     "\"1\",\"Patio\",1,\"5x4x10\",2.1,,224,180,149,112,5,\"M\",,,,,,,,,,,,,,,,,,,0\r\n");
    }
    // Runs after every test function. Tests that rewrite the settings (prices, letterhead, printer
    // keys) would otherwise pass them on to the next test.
    void cleanup() { storeSettings(); }

    // The Garage totals priced at the baseline settings. "$2,948.40" is the same total the CSV
    // test finds as 2948.40.
    void exportsAPdfWithEveryColumn()
    {
        const Run result = run({QStringLiteral("--export-pdf"), path("Garage.pdf"), m_job});
        QCOMPARE(result.err, QByteArray()); // nothing of Qt's own on the user's terminal
        QCOMPARE(result.exitCode, 0);
        // The export is read back as text through the fixture's PDF helper, so the checks are on
        // the words and not on the layout.
        const QString text = cupsfixture::pdfText(path("Garage.pdf"));
        for (const char *expected : {"Garage.cej - Concrete Estimate Report", "Garage floor", "Back wall", "#40 lbs",
                                     "#90 lbs", "201.6000", "299.0", "Total Cost", "$2,948.40"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    // Checks the CSV: its header, a data row and the total, each line ending in CRLF.
    void exportsCsv()
    {
        const Run result = run({QStringLiteral("--export-csv"), path("Garage.csv"), m_job});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QByteArray());
        QFile csv(path("Garage.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        // Unlike the PDF, CSV numbers carry no currency sign or thousands separator: 2948.40 here
        // against $2,948.40 in the PDF.
        QVERIFY(bytes.startsWith("Description,Quantity,Dimensions,"));
        QVERIFY(bytes.contains("Garage floor,1,24x24x4,201.6000,7.4667,672.0,448.0,336.0,299.0\r\n"));
        QVERIFY(bytes.contains("Total Cost,,,,,2948.40,0.00,0.00,0.00\r\n"));
    }

    // A metric job file's outputs are in its units, priced with the stored metric prices: bag
    // prices, price per cubic metre and the default truck limits of 2 and 7 cubic metres.
    void metricJobOutputsAreMetric()
    {
        // --summary prints one tab-separated name and value per line on standard output, and
        // nothing on standard error.
        const Run summary = run({QStringLiteral("--summary"), path("Patio.cej")});
        QCOMPARE(summary.exitCode, 0);
        QCOMPARE(summary.err, QByteArray());
        // Worked with 8 percent tax: 224 bags × 2.50 = 560.00 × 1.08 = $604.80; 2.1 m³ × 150 = 315
        // × 1.08 = $340.20. The tooltip weights are bags × bag mass, for example 149 × 30 kg =
        // 4,470 kg.
        QCOMPARE(summary.out, QByteArray("txtTJCM\t2.1000\n"
                                         "txtTrucks\t0    -    .3\n"
                                         "txtYC\t$340.20\n"
                                         "txtB1\t224.0\ntxtB2\t180.0\ntxtB3\t149.0\ntxtB4\t112.0\n"
                                         "txtTP1\t$604.80\ntxtTP2\t$583.20\ntxtTP3\t$563.22\ntxtTP4\t$544.32\n"
                                         "txtB1.ToolTipText\t4,480 kg\ntxtB2.ToolTipText\t4,500 kg\n"
                                         "txtB3.ToolTipText\t4,470 kg\ntxtB4.ToolTipText\t4,480 kg\n"));

        // The whole CSV is compared byte for byte. Ready-mix rounds 2.1 up to 2.25 m³, and 2.25 ×
        // 150 × 1.08 = 364.50, which is less than the cheapest bag total of 544.32, so ready-mix
        // is cheapest.
        QCOMPARE(run({QStringLiteral("--export-csv"), path("Patio.csv"), path("Patio.cej")}).exitCode, 0);
        QFile csv(path("Patio.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll(), QByteArray("Description,Quantity,Dimensions,Total Cubic Metres,20 kg,25 kg,30 kg,40 kg\r\n"
                                           "Patio,1,5 m x 4 m x 10 cm,2.1000,224.0,180.0,149.0,112.0\r\n"
                                           "Quantity,,,2.1000,224.0,180.0,149.0,112.0\r\n"
                                           "Estimated Weights,,,,4480,4500,4470,4480\r\n"
                                           "Estimated cost per bag,,,,2.50,3.00,3.50,4.50\r\n"
                                           "Total Cost,,,,604.80,583.20,563.22,544.32\r\n"
                                           "bags,40 kg,112.0,544.32\r\n"
                                           "readymix,2.25,1,364.50\r\n"
                                           "mixyourown,-,-,-,-,-\r\n"
                                           "cheapest,readymix\r\n"));

        QCOMPARE(run({QStringLiteral("--export-pdf"), path("Patio.pdf"), path("Patio.cej")}).exitCode, 0);
        // Returns an empty array when the text is a metric report. Otherwise it returns a message
        // naming the first missing or US text, which QCOMPARE then prints.
        const auto isMetricReport = [](const QString &text) -> QByteArray {
            for (const char *expected : {"Total Cubic Metres", "20 kg", "40 kg", "2.1000", "4,480 kg", "4,470 kg",
                                         "$604.80", "$544.32", "Ready-mix truck loads", "$340.20"}) {
                if (!text.contains(QString::fromUtf8(expected)))
                    return QByteArray("missing ") + expected;
            }
            // US bag labels begin with "#" (for example "#40 lbs"), so any " #" marks US wording
            // in the text.
            for (const char *us : {"Total Cubic Yards", "Total Cubic Feet", "#40 lbs", " #"}) {
                if (text.contains(QString::fromUtf8(us)))
                    return QByteArray("US text ") + us;
            }
            return QByteArray();
        };
        QCOMPARE(isMetricReport(cupsfixture::pdfText(path("Patio.pdf"))), QByteArray());

        // The skip comes after the PDF and CSV checks, so those are still checked when no print
        // server is running.
        if (!cupsfixture::available())
            QSKIP("the private print server is not running");
        const QString queue = QStringLiteral("SlabrookPDF");
        // The queue's output is emptied first, so the text read afterwards comes from this print
        // job.
        cupsfixture::clearOutput(queue);
        const Run printed = run({QStringLiteral("--print"), path("Patio.cej")});
        QVERIFY2(printed.exitCode == 0, printed.err.constData());
        // A job id above zero shows the print reached the queue. The printed output must pass the
        // same metric check as the export.
        const int job = cupsfixture::lastJobId(queue);
        QVERIFY(job > 0);
        QCOMPARE(cupsfixture::waitForJob(job), 9);
        QCOMPARE(isMetricReport(cupsfixture::pdfText(cupsfixture::outputPath(queue))), QByteArray());
    }

    // --costs: the three options with the stored prices and the built-in mixture, without a
    // display; a metric job has no mix-your-own cost; a job read in part prints what was read.
    void costsThroughTheCommandLine()
    {
        // Tax 0 and a 9 yd³ truck limit, so each cost is just price × quantity. The only metric
        // bag price is the 25 kg one.
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write("[Tax]\r\nPercent=0\r\n[Truck]\r\nMax=9\r\n[Cost]\r\nTruckYard=120\r\nBagEighty=5.10\r\n"
                       "CementBag=14.25\r\nSandYard=38\r\nStoneYard=42\r\n"
                       "[Metric]\r\nBag2Price=4.90\r\nTruckCubicMetre=150\r\n");
        settings.close();
        QFile slab(path("Slab.cej"));
        QVERIFY(slab.open(QIODevice::WriteOnly));
        // Its 35 ft³ is 1.2963 yd³.
        slab.write("\"1\",\"Garage floor\",1,\"10x10x4\",35,1.2963,117,78,59,52,5,,,,,,,,,,,,,,,,,,,,0\r\n");
        slab.close();

        const Run costs = run({QStringLiteral("--costs"), path("Slab.cej")});
        QCOMPARE(costs.err, QByteArray());
        QCOMPARE(costs.exitCode, 0);
        // Worked: 59 × 5.10 = 300.90; 1.2963 yd³ rounds up to 1.50, and 1.50 × 120 = 180.00; 10 ×
        // 14.25 + 0.64 × 38 + 0.87 × 42 = 142.50 + 24.32 + 36.54 = 203.36, so ready-mix is
        // cheapest.
        QCOMPARE(costs.out, QByteArray("bags\t#80 lbs\t59.0\t$300.90\n"
                                       "readymix\t1.50\t1\t$180.00\n"
                                       "mixyourown\t1 - 2 - 3\t10\t0.64\t0.87\t$203.36\n"
                                       "cheapest\treadymix\n"));

        // Only the 25 kg bag has a price: 180 × 4.90 = 882.00. Ready-mix is 2.25 × 150 = 337.50
        // with no tax.
        const Run metric = run({QStringLiteral("--costs"), path("Patio.cej")});
        QCOMPARE(metric.exitCode, 0);
        QCOMPARE(metric.out, QByteArray("bags\t25 kg\t180.0\t$882.00\n"
                                        "readymix\t2.25\t1\t$337.50\n"
                                        "mixyourown\t-\t-\t-\t-\t-\n"
                                        "cheapest\treadymix\n"));

        const Run damaged = run({QStringLiteral("--costs"), path("Damaged.cej")});
        // A job read in part still prints its costs but exits with 1, with the reason on standard
        // error.
        QCOMPARE(damaged.exitCode, 1);
        // 8.6614 cubic yards read: 35 quarter yards, 61 bags of cement.
        QCOMPARE(damaged.out, QByteArray("bags\t#80 lbs\t390.0\t$1,989.00\n"
                                         "readymix\t8.75\t1\t$1,050.00\n"
                                         "mixyourown\t1 - 2 - 3\t61\t4.24\t5.80\t$1,273.97\n"
                                         "cheapest\treadymix\n"));
        QVERIFY(!damaged.err.isEmpty());
    }

    // The report ends with the costs and the inputs they come from; with Print/Working=1 each row
    // is followed by how its figures were found. Without a price an option says which it lacks.
    void reportShowsCostsInputsAndWorking()
    {
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The same prices as the costs test, plus a zero delivery fee and the [Print] Working
        // switch that adds the working lines.
        settings.write("[Tax]\r\nPercent=0\r\n[Truck]\r\nMax=9\r\n[Cost]\r\nTruckYard=120\r\nBagEighty=5.10\r\n"
                       "CementBag=14.25\r\nSandYard=38\r\nStoneYard=42\r\nDeliveryFee=0\r\n[Print]\r\nWorking=1\r\n");
        settings.close();
        QFile slab(path("Slab.cej"));
        QVERIFY(slab.open(QIODevice::WriteOnly));
        slab.write("\"1\",\"Garage floor\",1,\"10x10x4\",35,1.2963,117,78,59,52,5,,,,,,,,,,,,,,,,,,,,0\r\n");
        slab.close();

        const Run result = run({QStringLiteral("--export-pdf"), path("Slab.pdf"), path("Slab.cej")});
        QCOMPARE(result.exitCode, 0);
        const QString text = cupsfixture::pdfText(path("Slab.pdf"));
        // The list covers a working line, the three cost rows, the inputs section with each price,
        // unit and limit, and the per-row waste line.
        for (const char *expected :
             {"10' × 10' × 4\" = 33.3333 ft³; + 5% = 35.0000 ft³; 35.0000 / 0.60 = 58.3 → 59 bags of 80 lb",
              "Premixed bags: #80 lbs, 59 bags, cost with tax $300.90",
              "Ready-mix: 1.50 yd³ ordered, 1 load, delivery fees $0.00, cost with tax $180.00",
              "Mix your own: 1 - 2 - 3, 10 cement bags, 0.64 yd³ sand, 0.87 yd³ stone, cost with tax $203.36",
              "Units: US", "Bag prices: #40 lbs $0.00, #60 lbs $0.00, #80 lbs $5.10, #90 lbs $0.00",
              "Ready-mix: $120.00 per yd³; delivery fee $0.00 per load", "cement $14.25 per 94 lb bag",
              "sand $38.00 per yd³; stone $42.00 per yd³; mixture 1 - 2 - 3", "Tax: 0%", "maximum 9 yd³",
              "Order increment: 0.25 yd³", "0.60 ft³ per 80 lb bag, 0.675 ft³ per 90 lb bag",
              "Row 1, Garage floor: waste 5%"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Only ready-mix is marked, on its own line.
        QCOMPARE(text.count(u"Cheapest"_s), 1);
        // " +" allows any run of spaces between the cost and the marker, since the layout pads
        // that gap.
        QVERIFY(QRegularExpression(u"cost with tax \\$180\\.00 +— Cheapest"_s).match(text).hasMatch());

        // Without the working switch no working line; the metric job says why it cannot mix its own.
        storeSettings();
        QCOMPARE(run({QStringLiteral("--export-pdf"), path("Slab.pdf"), path("Slab.cej")}).exitCode, 0);
        const QString plain = cupsfixture::pdfText(path("Slab.pdf"));
        // "58.3 →" appears only in the working line shown above, so its absence means no working
        // was printed.
        QVERIFY(!plain.contains(u"58.3 →"_s));
        for (const char *expected : {"Ready-mix: No ready-mix price", "Mix your own: No cement price",
                                     "Premixed bags: #40 lbs, 117 bags, cost with tax $442.26"})
            QVERIFY2(plain.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(QRegularExpression(u"\\$442\\.26 +— Cheapest"_s).match(plain).hasMatch());
        // Patio is exported again under the baseline settings; its report must give the reason
        // mixing is not offered.
        QCOMPARE(run({QStringLiteral("--export-pdf"), path("Patio.pdf"), path("Patio.cej")}).exitCode, 0);
        QVERIFY(cupsfixture::pdfText(path("Patio.pdf")).contains(u"Mix your own: Mixing your own is offered in US jobs only"_s));
    }

    // The estimate a contractor hands over: the letterhead of the settings and the job's details
    // on the first page, a heading with the page count on the next, the notes last, the PDF named
    // after the customer; every text as typed, `"` as the file keeps it (”), markup as characters.
    void letterheadAndDetailsReachTheReport()
    {
        // A plain navy rectangle is enough to make the letterhead draw an SVG logo.
        QFile logo(path("logo.svg"));
        QVERIFY(logo.open(QIODevice::WriteOnly));
        logo.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 300 100'><rect width='300' height='100' "
                   "fill='navy'/></svg>");
        logo.close();
        storeLetterhead(path("logo.svg").toUtf8());
        // The job's header record: a customer with a non-ASCII letter, ” marks and markup; a site
        // address with a CRLF inside its quotes; and notes with a line break and one long line
        // that must wrap.
        QByteArray job = "\"J\",\"Ana Peña, ”Jr” <b>Bo</b>\",\"12 Calle Mayor, Apt 3\r\nSpringfield\",\"Lot 7\","
                         "\"2026-03-14\",\"2026-014\",\"Pay half up front, rest on pour.\r\nPrices hold 30 days; "
                         "this last line is long on purpose so that it has to wrap at the right of the table, since "
                         "terms are never short, and ends here.\",,,,,,,,,,,,,,,,,,,,,,,,\r\n";
        // Twenty rows push the report onto a second page; the test expects exactly two pages.
        for (int r = 1; r <= 20; ++r)
            job += "\"1\",\"Pad " + QByteArray::number(r) + "\",1,\"10x10x4\",35,1.2963,117,78,59,52,5,,,,,,,,,,,,,,,,,,,,0\r\n";
        QFile file(path("Pena.cej"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(job);
        file.close();

        const Run result = run({QStringLiteral("--export-pdf"), path("Pena.pdf"), path("Pena.cej")});
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.exitCode, 0);
        // Page 1 carries the letterhead, the job details and the first row, but no page heading
        // and not the default report title.
        const QString first = pageText(path("Pena.pdf"), 1);
        for (const char *expected : {"Peña & Sons, \"Best\" Concrete", "1 Quarry Rd, Unit 2", "Springfield, IL",
                                     "Phone: 555-0100", "E-mail: ana@example.com", "Customer:", "Ana Peña, ”Jr” <b>Bo</b>",
                                     "12 Calle Mayor, Apt 3", "Job site:", "Lot 7", "Date:", "Estimate number:",
                                     "2026-014", "Pad 1"})
            QVERIFY2(first.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(!first.contains(u"Page 1"_s));
        QVERIFY(!first.contains(u"Garage.cej"_s) && !first.contains(u"Concrete Estimate Report"_s));
        // The address keeps its line break: Springfield stands on a line of its own under it.
        QVERIFY(QRegularExpression(u"12 Calle Mayor, Apt 3\\s*\\n\\s*Springfield\\s*\\n"_s).match(first).hasMatch());

        QCOMPARE(pageCount(path("Pena.pdf")), 2);
        const QString second = pageText(path("Pena.pdf"), 2);
        // The page-2 heading joins the company, the customer and the estimate, then spaces and the
        // page count. On failure the first 400 characters of the page are shown.
        QVERIFY2(QRegularExpression(u"Peña & Sons, \"Best\" Concrete - Ana Peña, ”Jr” <b>Bo</b> - Estimate 2026-014 +Page 2 of 2"_s)
                     .match(second).hasMatch(), qPrintable(second.left(400)));
        // The notes come last, after the inputs, each line as written, the long one wrapped.
        const QString whole = cupsfixture::pdfText(path("Pena.pdf"));
        // indexOf gives -1 for text that is not found, so inputs > 0 checks presence as well as
        // order.
        const qsizetype inputs = whole.indexOf(u"Row 20, Pad 20: waste 5%"_s);
        const qsizetype notes = whole.indexOf(u"Notes and terms"_s);
        QVERIFY(inputs > 0 && notes > inputs);
        QVERIFY(whole.indexOf(u"Pay half up front, rest on pour."_s) > notes);
        QVERIFY(second.contains(u"Notes and terms"_s));
        QVERIFY(second.contains(u"and ends here."_s));
        // No "..." means the long notes line was wrapped, not cut short.
        QVERIFY(!second.contains(u"..."_s));

        const QString info = pdfInfo(path("Pena.pdf"));
        // pdfinfo shows the title and subject made from the estimate number and the customer, with
        // the text unchanged.
        QCOMPARE(infoField(info, u"Title"_s), u"Estimate 2026-014 for Ana Peña, ”Jr” <b>Bo</b>"_s);
        QCOMPARE(infoField(info, u"Subject"_s), u"Concrete estimate for Ana Peña, ”Jr” <b>Bo</b>"_s);

        // Kept for a look at the layout, beside the test's other output.
        const QString folder = qEnvironmentVariable("HOME");
        QVERIFY(QDir().mkpath(folder));
        const QString shot = QDir(folder).filePath(u"estimate-first-page"_s);
        // Page 1 only, rendered as PNG at 60 dpi. -singlefile writes shot + ".png" without a page
        // suffix, which the next check relies on.
        QCOMPARE(QProcess::execute(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"60"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                                                   u"-singlefile"_s, path("Pena.pdf"), shot}),
                 0);
        QVERIFY(QFileInfo(shot + u".png"_s).size() > 0);
        qInfo("First page: %s.png", qPrintable(shot));

        if (!cupsfixture::available())
            QSKIP("the private print server is not running");
        const QString queue = QStringLiteral("SlabrookPDF");
        cupsfixture::clearOutput(queue);
        // Leak checking is off for this run only, because of the SVG logo (see the field). It is
        // reset before the checks, because a failing check would return with it still set and
        // leave it off for later runs.
        m_withoutLeakCheck = true;
        const Run printed = run({QStringLiteral("--print"), path("Pena.cej")});
        m_withoutLeakCheck = false;
        QVERIFY2(printed.exitCode == 0, printed.err.constData());
        const int id = cupsfixture::lastJobId(queue);
        QVERIFY(id > 0);
        QCOMPARE(cupsfixture::waitForJob(id), 9);
        const QString paper = cupsfixture::pdfText(cupsfixture::outputPath(queue));
        for (const char *expected : {"Peña & Sons, \"Best\" Concrete", "Ana Peña, ”Jr” <b>Bo</b>", "Page 2 of 2",
                                     "Pay half up front"})
            QVERIFY2(paper.contains(QString::fromUtf8(expected)), expected);
    }

    // A logo that cannot be read is left out and said; the report is made all the same.
    void anUnreadableLogoIsLeftOut_data()
    {
        QTest::addColumn<QByteArray>("contents"); // null: no file at all
        QTest::addColumn<QByteArray>("reason");
        // The reason texts are what the program must print next to the logo path.
        QTest::newRow("text named logo.png") << QByteArray("not a picture\n") << QByteArray("is not a PNG, JPEG or SVG image");
        QTest::newRow("missing") << QByteArray() << QByteArray("cannot be read");
        QTest::newRow("huge") << QByteArray("huge") << QByteArray("is too large");
    }

    void anUnreadableLogoIsLeftOut()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, reason);
        const QString logoPath = path("logo.png");
        // The file is removed first, so the "missing" row finds no file left over from an earlier
        // row.
        QFile::remove(logoPath);
        if (!contents.isNull()) {
            QFile logo(logoPath);
            QVERIFY(logo.open(QIODevice::WriteOnly));
            logo.write(contents);
            if (contents == "huge")
                QVERIFY(logo.resize(64 * 1024 * 1024)); // sparse: nothing of it is read
        }
        // The letterhead names logo.png whatever the file holds, so the program has to judge its
        // content, not its name.
        storeLetterhead(logoPath.toUtf8());
        // The old PDF is removed so that the text read below can only come from this run.
        QFile::remove(path("Logo.pdf"));
        const Run result = run({QStringLiteral("--export-pdf"), path("Logo.pdf"), m_job});
        QCOMPARE(result.exitCode, 0);
        // The run still exits 0. Standard error must name both the logo's path and the row's
        // reason.
        QVERIFY2(result.err.contains(logoPath.toUtf8()) && result.err.contains(reason), result.err.constData());
        QVERIFY(cupsfixture::pdfText(path("Logo.pdf")).contains(u"Peña & Sons"_s));
        QFile::remove(logoPath);
    }

    // A job argument missing from the command line exits with 2; every other failure here exits
    // with 1, and standard error must name the file, the option or the printer at fault.
    void failuresSayWhyAndExitNonZero_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<int>("exitCode");
        const QString missing = path("no such job.cej");
        QTest::newRow("PDF of a job that is not there")
            << QStringList{QStringLiteral("--export-pdf"), path("x.pdf"), missing} << QByteArray("no such job.cej") << 1;
        QTest::newRow("PDF into a folder that is not there")
            << QStringList{QStringLiteral("--export-pdf"), path("nowhere/x.pdf"), m_job} << QByteArray("x.pdf") << 1;
        QTest::newRow("CSV into a folder that is not there")
            << QStringList{QStringLiteral("--export-csv"), path("nowhere/x.csv"), m_job} << QByteArray("x.csv") << 1;
        QTest::newRow("export without its job file")
            << QStringList{QStringLiteral("--export-csv"), path("x.csv")} << QByteArray("--export-csv") << 2;
        QTest::newRow("print of a job that is not there")
            << QStringList{QStringLiteral("--print"), missing} << QByteArray("no such job.cej") << 1;
        QTest::newRow("a printer that does not exist")
            << QStringList{QStringLiteral("--print"), QStringLiteral("--printer"), QStringLiteral("NoSuchQueue"), m_job}
            << QByteArray("There is no printer named NoSuchQueue.") << 1;
    }

    void failuresSayWhyAndExitNonZero()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        QFETCH(int, exitCode);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(said), result.err.constData());
    }

    // Past the file-size limit a write fails with EFBIG and the usual message; the program is
    // not ended by the signal.
    void aFileSizeLimitIsAFailedWriteNotACrash()
    {
        // Built by hand rather than with run(), because the child needs a resource limit. The
        // display variables are left as they are here.
        QProcess program;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        program.setProcessEnvironment(env);
        // The modifier runs in the child after fork and before exec, so only the program gets the
        // limit. The soft limit becomes 100 bytes, which the Garage CSV exceeds, and the hard
        // limit read by getrlimit is kept.
        program.setChildProcessModifier([] {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        program.start(QStringLiteral(SLABROOK_BINARY), {QStringLiteral("--export-csv"), path("limited.csv"), m_job});
        QVERIFY(program.waitForFinished(60000));
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends a process by default. NormalExit
        // with code 1 shows the program treated it as a failed write.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("limited.csv"));
        // No partial CSV may be left behind after the failed write.
        QVERIFY(!QFileInfo::exists(path("limited.csv")));
    }

    void printsOnANamedQueueAndOnTheDefault()
    {
        if (!cupsfixture::available())
            QSKIP("the private print server is not running");
        // The same Garage job goes to each queue, and each queue's output is checked in turn.
        for (const QString &queue : {QStringLiteral("SlabrookA4"), QStringLiteral("SlabrookPDF")}) {
            cupsfixture::clearOutput(queue);
            QStringList arguments{QStringLiteral("--print")};
            if (queue != u"SlabrookPDF") // the fixture's default queue
                arguments << QStringLiteral("--printer") << queue;
            // << appends m_job to arguments itself, and the call passes the list with it.
            const Run result = run(arguments << m_job);
            QVERIFY2(result.exitCode == 0, result.err.constData());
            QCOMPARE(result.err, QByteArray());
            const int job = cupsfixture::lastJobId(queue);
            QVERIFY(job > 0);
            QCOMPARE(cupsfixture::waitForJob(job), 9);
            QVERIFY(cupsfixture::pdfText(cupsfixture::outputPath(queue)).contains(QStringLiteral("Garage floor")));
        }
    }

    void printWithoutAPrinterSaysSo()
    {
        // The fixture's dead server stands for a print service that is not running; the program
        // must say so and exit with 1.
        const Run result = run({QStringLiteral("--print"), m_job}, cupsfixture::deadServer());
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("print service at") && result.err.contains("is not running"),
                 result.err.constData());
    }

    // A print server that takes the connection and never answers: each command ends, and says
    // which; the PDF needs no print server at all and keeps the stored A4 landscape.
    void aSilentPrintServiceHoldsNothingBack()
    {
        QTemporaryDir folder;
        // The silent server is set up in a folder of its own; the test's runs reach it through its
        // socket path.
        cupsfixture::SilentServer silent(folder.path());
        QVERIFY(silent.listening());
        // A stored printer with paper and orientation keys. The PDF export below is expected to
        // come out A4 landscape from these keys.
        storeSettings({QStringLiteral("Name=SlabrookPDF"), QStringLiteral("Paper=9"), QStringLiteral("Orientation=2")});
        Run result = run({QStringLiteral("--print"), m_job}, silent.socket());
        QCOMPARE(result.exitCode, 1);
        // The whole of standard error is compared, so the message must be exactly this single
        // line.
        QCOMPARE(result.err, "slabrook: The print service at " + silent.socket().toUtf8() + " did not answer.\n");

        // The export runs with the same unanswering server, and it must still finish with no
        // error.
        result = run({QStringLiteral("--export-pdf"), path("Silent.pdf"), m_job}, silent.socket());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QByteArray());
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path("Silent.pdf")});
        QVERIFY(info.waitForFinished(30000));
        // 842 × 595 pts is A4 with its width greater than its height, which is landscape.
        QVERIFY2(info.readAllStandardOutput().contains("842 x 595 pts (A4)"), "not A4 landscape");
    }

    // A job read only in part is not printed: a script that sees exit code 1 prints it again.
    void aDamagedJobIsNotPrinted()
    {
        if (!cupsfixture::available())
            QSKIP("the private print server is not running");
        // The last job id before the attempt; an unchanged id afterwards shows nothing was queued.
        const int before = cupsfixture::lastJobId(QStringLiteral("SlabrookPDF"));
        const Run result = run({QStringLiteral("--print"), path("Damaged.cej")});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("Damaged.cej") && result.err.contains("Nothing was printed"), result.err.constData());
        QCOMPARE(cupsfixture::lastJobId(QStringLiteral("SlabrookPDF")), before);
    }

    // The stored printer is gone: nothing prints on another without being named.
    void aGonePrinterFailsUnlessAnotherIsNamed()
    {
        if (!cupsfixture::available())
            QSKIP("the private print server is not running");
        // SlabrookShed is stored as the printer, and the expected message says it is no longer
        // installed.
        storeSettings({QStringLiteral("Name=SlabrookShed")});
        const int before = cupsfixture::lastJobId(QStringLiteral("SlabrookPDF"));
        Run result = run({QStringLiteral("--print"), m_job});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("The printer SlabrookShed chosen in Printer Setup is no longer installed."),
                 result.err.constData());
        QVERIFY(result.err.contains("--printer"));
        QCOMPARE(cupsfixture::lastJobId(QStringLiteral("SlabrookPDF")), before);

        // Naming a printer with --printer gets past the gone stored one, and a new job appears on
        // that queue.
        result = run({QStringLiteral("--print"), QStringLiteral("--printer"), QStringLiteral("SlabrookPDF"), m_job});
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QVERIFY(cupsfixture::lastJobId(QStringLiteral("SlabrookPDF")) > before);
    }

    // On a server of its own: no default printer, and a printer whose duplexer is not installed.
    void namesWhatItCouldNotDo()
    {
        cupsfixture::OwnServer server;
        QVERIFY2(server.startError().isEmpty(), qPrintable(server.startError()));
        // Adds one enabled printer, Simplex, that writes to a file and uses a generic PPD. No
        // default printer is set, so the first print has none.
        const QString error = server.admin(QStringLiteral("lpadmin"),
                                           {QStringLiteral("-p"), QStringLiteral("Simplex"), QStringLiteral("-E"),
                                            QStringLiteral("-v"), QStringLiteral("file://") + server.outputPath(QStringLiteral("Simplex")),
                                            QStringLiteral("-m"), QStringLiteral("drv:///sample.drv/generic.ppd")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        Run result = run({QStringLiteral("--print"), m_job}, server.socket());
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("No default printer") && result.err.contains("--printer NAME"),
                 result.err.constData());

        // Duplex=2 asks for two-sided printing, which Simplex cannot do. The job still prints
        // (exit 0), and standard error says what could not be done.
        storeSettings({QStringLiteral("Name=Simplex"), QStringLiteral("Duplex=2")});
        result = run({QStringLiteral("--print"), m_job}, server.socket());
        QVERIFY2(result.exitCode == 0, result.err.constData());
        QVERIFY2(result.err.startsWith("slabrook: The printer Simplex cannot do all that was chosen in Printer Setup.")
                     && result.err.contains("printing on both sides"),
                 result.err.constData());
    }
};

// The tests run the program as a child process, so the test itself needs no GUI application.
QTEST_GUILESS_MAIN(ReportCommandsTest)
#include "tst_reportcommands.moc"
