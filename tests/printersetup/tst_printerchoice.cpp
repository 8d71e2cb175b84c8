// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeprinterservice.h"

#include "platform/profilefile.h"
#include "printersetup/currentprinter.h"
#include "printersetup/printerchoice.h"
#include "printersetup/printersettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace printersetup;
using namespace Qt::StringLiterals;

using Queue = std::optional<Capabilities>;
Q_DECLARE_METATYPE(Queue)

namespace {

const QString kSection = QStringLiteral("Slabrook");

QString entryText(const QList<ChoiceEntry> &entries, int entry)
{
    return entry >= 0 && entry < int(entries.size()) ? entries.at(entry).text : QStringLiteral("-");
}

QString texts(const QList<ChoiceEntry> &entries)
{
    QStringList all;
    for (const ChoiceEntry &entry : entries)
        all.append(entry.text);
    return all.join(u'|');
}

// What the dialog shows, on one line: printer, paper, source, quality controls, orientation,
// duplex with its preview picture, colour, copies of the maximum.
QString shown(const PrinterChoice &choice)
{
    QStringList parts{choice.selectedPrinter() ? choice.selectedPrinter()->name : QStringLiteral("no printer"),
                      u"paper " + entryText(choice.paperEntries(), choice.paperEntry()),
                      u"source " + entryText(choice.sourceEntries(), choice.sourceEntry())};
    const QualityOffer &quality = choice.qualityOffer();
    if (quality.levels)
        parts.append(u"levels " + QString::number(choice.qualityLevel()));
    if (quality.resolutionList)
        parts.append(u"list " + entryText(choice.resolutionEntries(), choice.resolutionEntry()));
    if (quality.fixedResolution)
        parts.append(u"fixed " + quality.fixedText);
    if (quality.dpiLabel)
        parts.append(QStringLiteral("dpi"));
    parts.append(choice.orientation() == 2 ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    if (choice.duplexOffered()) {
        const QStringList duplex{QStringLiteral("off"), QStringLiteral("long edge"), QStringLiteral("short edge")};
        parts.append(u"duplex " + duplex.value(choice.duplex() - 1) + u", picture "
                     + QString::number(choice.duplexPicture()));
    } else {
        parts.append(QStringLiteral("no duplex"));
    }
    parts.append((choice.grayscale() ? QStringLiteral("grayscale") : QStringLiteral("color"))
                 + (choice.colorOffered() ? QString() : QStringLiteral(" (color disabled)")));
    parts.append(u"copies " + QString::number(choice.copies()) + u" of " + QString::number(choice.maxCopies()));
    return parts.join(QStringLiteral(", "));
}

// What OK writes, in its order, without the keys' common prefix.
QString written(const PrinterChoice &choice)
{
    QStringList parts;
    for (const auto &[key, value] : choice.settingsToStore()) {
        const QString name = key.mid(QStringLiteral("Printer_").size());
        parts.append(value ? QString(name + u'=' + *value) : QString(name + QStringLiteral(" removed")));
    }
    return parts.join(u' ');
}

template<typename Change>
Queue changed(Capabilities queue, Change change)
{
    change(queue);
    return queue;
}

// A laser like the fixture's, whose own defaults are landscape, short-edge duplex and 3 copies.
Capabilities shortEdgeCapabilities()
{
    Capabilities queue = laserCapabilities();
    queue.defaults.orientation = 2;
    queue.defaults.duplex = 3;
    queue.defaults.copies = 3;
    return queue;
}

const QString kPlainDefaults = QStringLiteral(
    "Plain, paper A4, source -, fixed 300x300, dpi, portrait, no duplex, grayscale (color disabled), copies 1 of 1");
const QString kPlainWritten =
    QStringLiteral("Name=Plain Bin=0 Paper=9 Orientation=1 Copies=1 PrintQuality=0 Duplex removed ColorMode=1");

} // namespace

class TestPrinterChoice : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_ini;
    FakePrinterService m_service;

    void store(const QStringList &keys)
    {
        for (const QString &line : keys) {
            const qsizetype equals = line.indexOf(u'=');
            QVERIFY(platform::writeProfileString(m_ini, kSection, line.left(equals), line.mid(equals + 1)));
        }
    }
    static int entryOf(const QList<ChoiceEntry> &entries, const QString &text)
    {
        const auto found = std::find_if(entries.cbegin(), entries.cend(), [&text](auto &e) { return e.text == text; });
        return found == entries.cend() ? -1 : int(found - entries.cbegin()); // -1 is chosen as nothing
    }

private Q_SLOTS:
    void init()
    {
        m_ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        QFile::remove(m_ini);
        m_service = FakePrinterService();
        m_service.add(QStringLiteral("Plain"), QStringLiteral("usb://Plain")) = plainCapabilities();
        m_service.add(QStringLiteral("Laser"), QStringLiteral("socket://10.0.0.9")) = laserCapabilities();
        m_service.add(QStringLiteral("Shortedge")) = shortEdgeCapabilities();
        m_service.copiesMaximum.insert(QStringLiteral("Laser"), 10);
        m_service.copiesMaximum.insert(QStringLiteral("Shortedge"), 10);
        m_service.defaultName = QStringLiteral("Plain");
        resetLibraryCurrentPrinter();
    }

    void shouldOfferWhatTheQueueReports_data()
    {
        QTest::addColumn<Queue>("queue");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("papers");
        QTest::addColumn<QString>("sources");
        QTest::addColumn<QString>("resolutions");
        QTest::addColumn<QString>("stored");

        const Capabilities laser = laserCapabilities();
        const Capabilities plain = plainCapabilities();
        QTest::newRow("duplex colour laser at 600 dpi")
            << Queue(laser) << 10
            << u"Queue, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex off, picture 0, color, "
               u"copies 1 of 10"_s
            << u"A4|Letter|Odd Card"_s << u"Lower Tray|Upper Tray"_s << u"300x300|600x600|1200x1200"_s
            << u"Name=Queue Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=600 Duplex=1 ColorMode=2"_s;
        QTest::newRow("simplex grey printer with one fixed resolution")
            << Queue(plain) << 0
            << u"Queue, paper A4, source -, fixed 300x300, dpi, portrait, no duplex, grayscale (color disabled), "
               u"copies 1 of 1"_s
            << u"A4"_s << QString() << QString()
            << u"Name=Queue Bin=0 Paper=9 Orientation=1 Copies=1 PrintQuality=0 Duplex removed ColorMode=1"_s;
        QTest::newRow("quality levels instead of resolutions")
            << changed(laser,
                       [](Capabilities &c) {
                           c.qualityLevels = true;
                           c.defaults.printQuality = -3;
                       })
            << 10
            << u"Queue, paper Letter, source Upper Tray, levels 3, portrait, duplex off, picture 0, color, "
               u"copies 1 of 10"_s
            << u"A4|Letter|Odd Card"_s << u"Lower Tray|Upper Tray"_s << QString()
            << u"Name=Queue Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=-3 Duplex=1 ColorMode=2"_s;
        QTest::newRow("no resolution reported")
            << changed(plain, [](Capabilities &c) { c.defaults.printQuality = c.defaults.yResolution = 0; }) << 0
            << u"Queue, paper A4, source -, fixed Not reported, portrait, no duplex, grayscale (color disabled), "
               u"copies 1 of 1"_s
            << u"A4"_s << QString() << QString()
            << u"Name=Queue Bin=0 Paper=9 Orientation=1 Copies=1 PrintQuality=0 Duplex removed ColorMode=1"_s;
        QTest::newRow("default resolution not in its list: the first shown and stored")
            << changed(laser, [](Capabilities &c) { c.defaults.printQuality = c.defaults.yResolution = 450; }) << 10
            << u"Queue, paper Letter, source Upper Tray, list 300x300, dpi, portrait, duplex off, picture 0, color, "
               u"copies 1 of 10"_s
            << u"A4|Letter|Odd Card"_s << u"Lower Tray|Upper Tray"_s << u"300x300|600x600|1200x1200"_s
            << u"Name=Queue Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=300 Duplex=1 ColorMode=2"_s;
        QTest::newRow("default paper and source not listed: the first listed shown and stored")
            << changed(laser,
                       [](Capabilities &c) {
                           c.defaults.paperSize = 70;
                           c.defaults.defaultSource = 9;
                       })
            << 10
            << u"Queue, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex off, picture 0, color, "
               u"copies 1 of 10"_s
            << u"A4|Letter|Odd Card"_s << u"Lower Tray|Upper Tray"_s << u"300x300|600x600|1200x1200"_s
            << u"Name=Queue Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=600 Duplex=1 ColorMode=2"_s;
        QTest::newRow("names sorted regardless of case, equal names in the queue's order")
            << changed(plain,
                       [](Capabilities &c) {
                           c.papers = {{3, "b", u"b"_s, {}}, {1, "A", u"A"_s, {}}, {5, "C", u"C"_s, {}}, {2, "a", u"a"_s, {}}};
                           c.bins = {{5, "t", u"tray"_s, {}}, {4, "M", u"Manual"_s, {}}};
                           c.defaults.paperSize = 2;
                           c.defaults.defaultSource = 4;
                       })
            << 0
            << u"Queue, paper a, source Manual, fixed 300x300, dpi, portrait, no duplex, grayscale (color disabled), "
               u"copies 1 of 1"_s
            << u"A|a|b|C"_s << u"Manual|tray"_s << QString()
            << u"Name=Queue Bin=4 Paper=2 Orientation=1 Copies=1 PrintQuality=0 Duplex removed ColorMode=1"_s;
        QTest::newRow("landscape long-edge duplex, more copies than the maximum")
            << changed(laser,
                       [](Capabilities &c) {
                           c.defaults.orientation = 2;
                           c.defaults.duplex = 2;
                           c.defaults.copies = 20;
                       })
            << 5
            << u"Queue, paper Letter, source Upper Tray, list 600x600, dpi, landscape, duplex long edge, picture 4, "
               u"color, copies 5 of 5"_s
            << u"A4|Letter|Odd Card"_s << u"Lower Tray|Upper Tray"_s << u"300x300|600x600|1200x1200"_s
            << u"Name=Queue Bin=1 Paper=1 Orientation=2 Copies=5 PrintQuality=600 Duplex=2 ColorMode=2"_s;
        QTest::newRow("portrait short-edge duplex, no copies counted as one")
            << changed(laser,
                       [](Capabilities &c) {
                           c.defaults.duplex = 3;
                           c.defaults.copies = 0;
                       })
            << 10
            << u"Queue, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex short edge, picture 1, "
               u"color, copies 1 of 10"_s
            << u"A4|Letter|Odd Card"_s << u"Lower Tray|Upper Tray"_s << u"300x300|600x600|1200x1200"_s
            << u"Name=Queue Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=600 Duplex=3 ColorMode=2"_s;
        QTest::newRow("a printer that cannot be asked")
            << Queue() << 0
            << u"Queue, paper -, source -, fixed Not reported, portrait, no duplex, grayscale (color disabled), "
               u"copies 1 of 1"_s
            << QString() << QString() << QString()
            << u"Name=Queue Bin=0 Paper=0 Orientation=1 Copies=1 PrintQuality=0 Duplex removed ColorMode=1"_s;
    }
    void shouldOfferWhatTheQueueReports()
    {
        QFETCH(Queue, queue);
        QFETCH(int, maximum);
        m_service = FakePrinterService();
        m_service.installed.append({QStringLiteral("Queue"), QStringLiteral("ipp://queue"), {}});
        if (queue)
            m_service.caps.insert(QStringLiteral("Queue"), *queue);
        m_service.copiesMaximum.insert(QStringLiteral("Queue"), maximum);
        m_service.defaultName = QStringLiteral("Queue");

        PrinterChoice choice(m_service);
        QVERIFY(choice.load(kSection, m_ini));
        QTEST(shown(choice), "offered");
        QTEST(texts(choice.paperEntries()), "papers");
        QTEST(texts(choice.sourceEntries()), "sources");
        QTEST(texts(choice.resolutionEntries()), "resolutions");
        QTEST(written(choice), "stored");
        QCOMPARE(choice.status(), QStringLiteral("Default Printer; Ready"));
    }

    void shouldRecallTheStoredChoice_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("stored");

        QTest::newRow("nothing stored: the current printer with its own defaults")
            << QStringList() << kPlainDefaults << kPlainWritten;
        QTest::newRow("every key")
            << QStringList{u"Printer_Name=Laser"_s,        u"Printer_Bin=2"_s,          u"Printer_Paper=256"_s,
                           u"Printer_ColorMode=1"_s,       u"Printer_Copies=4"_s,       u"Printer_Orientation=2"_s,
                           u"Printer_Duplex=3"_s,          u"Printer_PrintQuality=1200"_s}
            << u"Laser, paper Odd Card, source Lower Tray, list 1200x1200, dpi, landscape, duplex short edge, "
               u"picture 5, grayscale, copies 4 of 10"_s
            << u"Name=Laser Bin=2 Paper=256 Orientation=2 Copies=4 PrintQuality=1200 Duplex=3 ColorMode=1"_s;
        QTest::newRow("a printer no longer installed: nothing stored applies")
            << QStringList{u"Printer_Name=Gone"_s, u"Printer_Bin=2"_s, u"Printer_Copies=4"_s,
                           u"Printer_ColorMode=2"_s}
            << kPlainDefaults << kPlainWritten;
        QTest::newRow("a name differing only in case is another printer")
            << QStringList{u"Printer_Name=laser"_s, u"Printer_Copies=4"_s} << kPlainDefaults << kPlainWritten;
        // Every value shown is one the printer offers, and OK stores what is shown.
        QTest::newRow("a printer stored without source and paper: its own shown and stored")
            << QStringList{u"Printer_Name=Laser"_s, u"Printer_PrintQuality=600"_s, u"Printer_ColorMode=2"_s}
            << u"Laser, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex off, picture 0, color, "
               u"copies 1 of 10"_s
            << u"Name=Laser Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=600 Duplex=1 ColorMode=2"_s;
        QTest::newRow("a source and a paper the queue no longer offers: its own shown and stored")
            << QStringList{u"Printer_Name=Laser"_s, u"Printer_Bin=7"_s, u"Printer_Paper=70"_s,
                           u"Printer_PrintQuality=600"_s, u"Printer_ColorMode=2"_s}
            << u"Laser, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex off, picture 0, color, "
               u"copies 1 of 10"_s
            << u"Name=Laser Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=600 Duplex=1 ColorMode=2"_s;
        QTest::newRow("a resolution the queue no longer offers: its own shown and stored")
            << QStringList{u"Printer_Name=Laser"_s, u"Printer_PrintQuality=450"_s, u"Printer_ColorMode=2"_s}
            << u"Laser, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex off, picture 0, color, "
               u"copies 1 of 10"_s
            << u"Name=Laser Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=600 Duplex=1 ColorMode=2"_s;
        QTest::newRow("a quality level on a printer with resolutions only: its own resolution")
            << QStringList{u"Printer_Name=Laser"_s, u"Printer_PrintQuality=-3"_s, u"Printer_ColorMode=2"_s}
            << u"Laser, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex off, "
               u"picture 0, color, copies 1 of 10"_s
            << u"Name=Laser Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=600 Duplex=1 ColorMode=2"_s;
        QTest::newRow("no stored quality: the printer's own")
            << QStringList{u"Printer_Name=Laser"_s, u"Printer_ColorMode=2"_s}
            << u"Laser, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex off, "
               u"picture 0, color, copies 1 of 10"_s
            << u"Name=Laser Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=600 Duplex=1 ColorMode=2"_s;
        QTest::newRow("texts that are not numbers keep the printer's values")
            << QStringList{u"Printer_Name=Shortedge"_s, u"Printer_Bin=tray"_s,        u"Printer_Paper=big"_s,
                           u"Printer_Copies=some"_s,    u"Printer_Orientation=wide"_s, u"Printer_Duplex=both"_s,
                           u"Printer_PrintQuality=fine"_s, u"Printer_ColorMode=2"_s}
            << u"Shortedge, paper Letter, source Upper Tray, list 600x600, dpi, landscape, duplex short edge, "
               u"picture 5, color, copies 3 of 10"_s
            << u"Name=Shortedge Bin=1 Paper=1 Orientation=2 Copies=3 PrintQuality=600 Duplex=3 ColorMode=2"_s;
        QTest::newRow("orientation and duplex codes out of range keep the printer's")
            << QStringList{u"Printer_Name=Shortedge"_s, u"Printer_Orientation=3"_s, u"Printer_Duplex=7"_s,
                           u"Printer_PrintQuality=600"_s, u"Printer_ColorMode=2"_s}
            << u"Shortedge, paper Letter, source Upper Tray, list 600x600, dpi, landscape, duplex short edge, "
               u"picture 5, color, copies 1 of 10"_s
            << u"Name=Shortedge Bin=1 Paper=1 Orientation=2 Copies=1 PrintQuality=600 Duplex=3 ColorMode=2"_s;
        QTest::newRow("missing orientation and duplex on a duplex printer: portrait, off")
            << QStringList{u"Printer_Name=Shortedge"_s, u"Printer_PrintQuality=600"_s, u"Printer_ColorMode=2"_s}
            << u"Shortedge, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex off, picture 0, "
               u"color, copies 1 of 10"_s
            << u"Name=Shortedge Bin=1 Paper=1 Orientation=1 Copies=1 PrintQuality=600 Duplex=1 ColorMode=2"_s;
        QTest::newRow("more copies than the printer makes cut to its maximum, colour mode 0 is colour")
            << QStringList{u"Printer_Name=Laser"_s, u"Printer_Copies=50"_s, u"Printer_PrintQuality=600"_s,
                           u"Printer_ColorMode=0"_s}
            << u"Laser, paper Letter, source Upper Tray, list 600x600, dpi, portrait, duplex off, picture 0, color, "
               u"copies 10 of 10"_s
            << u"Name=Laser Bin=1 Paper=1 Orientation=1 Copies=10 PrintQuality=600 Duplex=1 ColorMode=2"_s;
        QTest::newRow("duplex stored for a printer without a duplex unit is removed")
            << QStringList{u"Printer_Name=Plain"_s, u"Printer_Duplex=2"_s} << kPlainDefaults
            << u"Name=Plain Bin=0 Paper=9 Orientation=1 Copies=1 PrintQuality=0 Duplex removed ColorMode=1"_s;
        QTest::newRow("colour stored for a grey printer gives grey")
            << QStringList{u"Printer_Name=Plain"_s, u"Printer_ColorMode=2"_s} << kPlainDefaults
            << u"Name=Plain Bin=0 Paper=9 Orientation=1 Copies=1 PrintQuality=0 Duplex removed ColorMode=1"_s;
    }
    void shouldRecallTheStoredChoice()
    {
        QFETCH(QStringList, keys);
        store(keys);
        PrinterChoice choice(m_service);
        QVERIFY(choice.load(kSection, m_ini));
        QTEST(shown(choice), "offered");
        QTEST(written(choice), "stored");
        // A recalled printer becomes the library's current one; otherwise the default stays.
        QCOMPARE(libraryCurrentPrinter(m_service), choice.selectedPrinter()->name);
    }

    void shouldSelectTheLibrarysCurrentPrinterWhenNoneIsStored_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("status");
        QTest::newRow("the system's default") << QString() << u"Plain"_s << u"Default Printer; Ready"_s;
        QTest::newRow("one recalled before") << u"Laser"_s << u"Laser"_s << u"Ready"_s;
        QTest::newRow("one no longer installed: the first listed") << u"Gone"_s << u"Laser"_s << u"Ready"_s;
    }
    void shouldSelectTheLibrarysCurrentPrinterWhenNoneIsStored()
    {
        QFETCH(QString, current);
        if (!current.isEmpty())
            setLibraryCurrentPrinter(current);
        PrinterChoice choice(m_service);
        QVERIFY(choice.load(kSection, m_ini));
        QTEST(choice.selectedPrinter()->name, "selected");
        QTEST(choice.status(), "status");
        QCOMPARE(texts(choice.printerEntries()), QStringLiteral("Laser|Plain|Shortedge"));
        QCOMPARE(choice.printerEntries().at(0).number, 1); // its place in the system's list
    }

    void shouldTakeTheFirstOfTwoPrintersWithTheStoredName()
    {
        m_service.add(QStringLiteral("Twin"), QStringLiteral("usb://first")) = laserCapabilities();
        m_service.installed.append({QStringLiteral("Twin"), QStringLiteral("usb://second"), {}});
        store({u"Printer_Name=Twin"_s});
        PrinterChoice choice(m_service);
        QVERIFY(choice.load(kSection, m_ini));
        QCOMPARE(choice.selectedPrinter()->port, QStringLiteral("usb://first"));
        QCOMPARE(choice.printerEntries().at(choice.printerEntry()).number, 3);
    }

    void shouldOfferNothingWithoutPrinters_data()
    {
        QTest::addColumn<bool>("listReadable");
        QTest::newRow("none installed") << true;
        QTest::newRow("the list cannot be read") << false;
    }
    void shouldOfferNothingWithoutPrinters()
    {
        QFETCH(bool, listReadable);
        if (listReadable)
            m_service.installed.clear();
        m_service.listReadable = listReadable;
        store({u"Printer_Name=Laser"_s});
        PrinterChoice choice(m_service);
        QVERIFY(!choice.load(kSection, m_ini));
        QVERIFY(choice.printerEntries().isEmpty());
        QVERIFY(!choice.selectedPrinter());
        QCOMPARE(libraryCurrentPrinter(m_service), QStringLiteral("Plain"));
    }

    void shouldStoreTheUsersChanges()
    {
        PrinterChoice choice(m_service);
        QVERIFY(choice.load(kSection, m_ini));
        choice.selectPrinter(entryOf(choice.printerEntries(), QStringLiteral("Laser")));
        QCOMPARE(choice.status(), QStringLiteral("Ready"));
        choice.chooseSource(entryOf(choice.sourceEntries(), QStringLiteral("Lower Tray")));
        choice.choosePaper(entryOf(choice.paperEntries(), QStringLiteral("A4")));
        choice.chooseResolution(entryOf(choice.resolutionEntries(), QStringLiteral("300x300")));
        choice.setOrientation(2);
        choice.setDuplex(2);
        choice.setGrayscale(true);
        choice.setCopies(3);
        QCOMPARE(shown(choice), QStringLiteral("Laser, paper A4, source Lower Tray, list 300x300, dpi, landscape, "
                                               "duplex long edge, picture 4, grayscale, copies 3 of 10"));
        QCOMPARE(written(choice),
                 QStringLiteral("Name=Laser Bin=2 Paper=9 Orientation=2 Copies=3 PrintQuality=300 Duplex=2 ColorMode=1"));

        choice.chooseQualityLevel(4); // a level the laser does not offer
        QCOMPARE(choice.codes().printQuality, 300);
        choice.setGrayscale(false);
        choice.setCopies(25);
        QCOMPARE(choice.copies(), 10);
        choice.setCopies(5);

        // Another printer offers its own lists and defaults; the orientation and copies chosen
        // go with the user where it allows them (the grey printer makes one copy at a time).
        choice.selectPrinter(entryOf(choice.printerEntries(), QStringLiteral("Plain")));
        QCOMPARE(shown(choice), QString(kPlainDefaults).replace(u"portrait"_s, u"landscape"_s));
        QCOMPARE(written(choice), QString(kPlainWritten).replace(u"Orientation=1"_s, u"Orientation=2"_s));
        choice.selectPrinter(entryOf(choice.printerEntries(), QStringLiteral("Laser")));
        QCOMPARE(choice.orientation(), 2);
        QCOMPARE(choice.copies(), 1);
        QCOMPARE(choice.paperEntry(), entryOf(choice.paperEntries(), QStringLiteral("Letter")));
    }

    void shouldKeepTypedCopiesBetweenOneAndTheMaximum_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected"); // empty: the text stands
        QTest::addColumn<int>("copies");
        QTest::newRow("within range") << u"7"_s << QString() << 7;
        QTest::newRow("above the maximum") << u"25"_s << u"10"_s << 10;
        QTest::newRow("just above the maximum") << u"10.4"_s << u"10"_s << 10;
        QTest::newRow("cleared") << QString() << u"1"_s << 1;
        QTest::newRow("zero") << u"0"_s << u"1"_s << 1;
        QTest::newRow("a fraction rounds to the nearest") << u"2.6"_s << QString() << 3;
        QTest::newRow("only the leading number counts") << u" 4 copies"_s << QString() << 4;
    }
    void shouldKeepTypedCopiesBetweenOneAndTheMaximum()
    {
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        store({u"Printer_Name=Laser"_s});
        PrinterChoice choice(m_service);
        QVERIFY(choice.load(kSection, m_ini));
        const auto correction = choice.correctedCopiesText(typed);
        QCOMPARE(correction.value_or(QString()), corrected);
        QTEST(PrinterChoice::copiesInText(correction.value_or(typed)), "copies");
    }

    void shouldShowThePrintersNewDefaultsAfterItsPropertiesWindow()
    {
        store({u"Printer_Name=Laser"_s, u"Printer_Bin=2"_s, u"Printer_Copies=4"_s});
        PrinterChoice choice(m_service);
        QVERIFY(choice.load(kSection, m_ini));
        QCOMPARE(entryText(choice.sourceEntries(), choice.sourceEntry()), QStringLiteral("Lower Tray"));
        m_service.caps[QStringLiteral("Laser")].defaults.copies = 6; // what the window saved
        choice.reselectPrinter();
        QCOMPARE(entryText(choice.sourceEntries(), choice.sourceEntry()), QStringLiteral("Upper Tray"));
        QCOMPARE(choice.copies(), 6);
    }

    void shouldWriteTheChoiceIntoTheCallersSection()
    {
        store({u"Printer_Name=Plain"_s, u"Printer_Duplex=2"_s});
        PrinterChoice choice(m_service);
        QVERIFY(choice.load(kSection, m_ini));
        resetLibraryCurrentPrinter();
        m_service.defaultName = QStringLiteral("Laser");
        QVERIFY(choice.store());
        QCOMPARE(libraryCurrentPrinter(m_service), QStringLiteral("Plain"));
        QFile file(m_ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(file.readAll()),
                 QStringLiteral("[Slabrook]\r\nPrinter_Name=Plain\r\nPrinter_Bin=0\r\nPrinter_Paper=9\r\n"
                                "Printer_Orientation=1\r\nPrinter_Copies=1\r\nPrinter_PrintQuality=0\r\n"
                                "Printer_ColorMode=1\r\n"));
    }

    // Hand-edited or stale choices: each value the queue cannot do gives way to its own, and says so.
    void shouldBringAStoredChoiceToWhatTheQueueOffers_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("codes"); // bin paper colour copies orientation duplex quality
        QTest::addColumn<unsigned>("replaced");
        QTest::newRow("everything offered")
            << u"Laser"_s
            << QStringList{u"Printer_Bin=2"_s, u"Printer_Paper=9"_s, u"Printer_ColorMode=1"_s, u"Printer_Copies=3"_s,
                           u"Printer_Orientation=2"_s, u"Printer_Duplex=3"_s, u"Printer_PrintQuality=1200"_s}
            << u"2 9 1 3 2 3 1200"_s << 0u;
        QTest::newRow("tray 999, a paper it lacks, 2400 dpi")
            << u"Laser"_s << QStringList{u"Printer_Bin=999"_s, u"Printer_Paper=70"_s, u"Printer_PrintQuality=2400"_s}
            << u"1 1 2 1 1 1 600"_s << (replaced::Bin | replaced::Paper | replaced::PrintQuality);
        QTest::newRow("colour and two sides on a grey one-sided printer")
            << u"Plain"_s << QStringList{u"Printer_ColorMode=2"_s, u"Printer_Duplex=2"_s} << u"0 9 1 2 1 0 0"_s
            << (replaced::ColorMode | replaced::Duplex);
        QTest::newRow("one side on a one-sided printer is no change")
            << u"Plain"_s << QStringList{u"Printer_Duplex=1"_s} << u"0 9 1 2 1 0 0"_s << 0u;
        QTest::newRow("more copies than it makes: its most")
            << u"Laser"_s << QStringList{u"Printer_Copies=50"_s} << u"1 1 2 10 1 1 600"_s << replaced::Copies;
        QTest::newRow("a quality level on a printer without levels")
            << u"Laser"_s << QStringList{u"Printer_PrintQuality=-2"_s} << u"1 1 2 1 1 1 600"_s
            << replaced::PrintQuality;
        QTest::newRow("a quality level on a printer with levels")
            << u"Levels"_s << QStringList{u"Printer_PrintQuality=-2"_s} << u"1 1 2 1 1 1 -2"_s << 0u;
        QTest::newRow("a resolution on a printer with levels: its own level")
            << u"Levels"_s << QStringList{u"Printer_PrintQuality=600"_s} << u"1 1 2 1 1 1 -3"_s
            << replaced::PrintQuality;
        QTest::newRow("codes of nothing: the printer's own")
            << u"Shortedge"_s
            << QStringList{u"Printer_Orientation=3"_s, u"Printer_Duplex=7"_s, u"Printer_ColorMode=0"_s}
            << u"1 1 2 3 2 3 600"_s << (replaced::Orientation | replaced::Duplex | replaced::ColorMode);
        QTest::newRow("texts that are not numbers: the printer's own, no change told")
            << u"Laser"_s << QStringList{u"Printer_Bin=tray"_s, u"Printer_Duplex=both"_s} << u"1 1 2 1 1 1 600"_s
            << 0u;
    }
    void shouldBringAStoredChoiceToWhatTheQueueOffers()
    {
        QFETCH(QString, queue);
        QFETCH(QStringList, keys);
        Capabilities levels = laserCapabilities();
        levels.qualityLevels = true;
        levels.defaults.printQuality = -3;
        m_service.add(QStringLiteral("Levels")) = levels;
        store(keys);
        const FittedChoice fitted = fitToQueue(readStoredChoice(kSection, m_ini), *m_service.capabilities(queue),
                                               m_service.maxCopies(queue));
        const ChoiceCodes &c = fitted.codes;
        const QList<int> values{c.paperBin, c.paperSize, c.colorMode, c.copies, c.orientation, c.duplex, c.printQuality};
        QStringList texts;
        for (const int value : values)
            texts.append(QString::number(value));
        QTEST(texts.join(u' '), "codes");
        QTEST(fitted.replaced, "replaced");
    }

    void shouldSayWhenThePrintServiceDoesNotAnswer()
    {
        m_service.listReadable = false;
        m_service.serviceProblem = {ServiceProblem::Kind::Silent, u"/run/cups/cups.sock"_s, {}};
        PrinterChoice choice(m_service);
        QVERIFY(!choice.load(kSection, m_ini));
        QCOMPARE(choice.problem().message(), u"The print service at /run/cups/cups.sock did not answer."_s);
    }

    void shouldReportAChoiceThatCannotBeWritten()
    {
        PrinterChoice choice(m_service);
        const QString unwritable = m_dir.filePath(QStringLiteral("no-such-folder/slabrook.ini"));
        QVERIFY(choice.load(kSection, unwritable));
        choice.selectPrinter(entryOf(choice.printerEntries(), QStringLiteral("Laser")));
        QVERIFY(!choice.store());
        QCOMPARE(libraryCurrentPrinter(m_service), QStringLiteral("Plain"));
        QVERIFY(!QFile::exists(unwritable));
    }
};

QTEST_GUILESS_MAIN(TestPrinterChoice)
#include "tst_printerchoice.moc"
