// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeprinterservice.h"
#include "scriptedprompts.h"

#include "platform/profilefile.h"
#include "printersetup/basefolder.h"
#include "printersetup/printersetup.h"
#include "printersetup/currentprinter.h"
#include "printersetup/printersetupdialog.h"
#include "printersetup/printersettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace printersetup;

namespace {

// The section every test stores into and points the dialog at.
const QString kSection = QStringLiteral("Slabrook");

// A component whose dialog is answered by a test instead of a modal loop.
class AnsweredPrinterSetup : public PrinterSetup
{
public:
    using PrinterSetup::PrinterSetup;
    // Called by runDialog in place of a modal loop. It must be set before showPrinterSelectDialog,
    // because calling an empty std::function throws std::bad_function_call.
    std::function<void(PrinterSetupDialog &)> answer;
    // These record what the component handed the dialog, so a test can check the section and file
    // defaults.
    QString shownSection;
    QString shownFile;

protected:
    // Captures the section and file before the answer runs, since the answer may close the dialog.
    void runDialog(PrinterSetupDialog &dialog) override
    {
        shownSection = dialog.sectionName();
        shownFile = dialog.iniFile();
        answer(dialog);
    }
};

} // namespace

// Each test builds the dialog through load() and drives it by widget names, as a user would. The
// scripted prompts record every message box instead of showing it.
class TestPrinterSetupDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_ini;
    FakePrinterService m_service;
    ScriptedPrompts m_prompts;
    // Held here so that each load() replaces the previous dialog and cleanup() deletes it before
    // the next test's init.
    std::unique_ptr<PrinterSetupDialog> m_dialog;

    // Finds a named widget in the current dialog. A missing name aborts the whole run with qFatal
    // rather than dereferencing null.
    template<typename T>
    T *child(const QString &name) const
    {
        auto *widget = m_dialog->findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    // Builds indexed names of the form "optColor(1)".
    QRadioButton *option(const char *name, int index) const
    {
        return child<QRadioButton>(QString::fromLatin1(name) + u'(' + QString::number(index) + u')');
    }
    void store(const QString &key, const QString &value)
    {
        QVERIFY(platform::writeProfileString(m_ini, kSection, key, value));
    }
    // "<missing>" is the fallback, so a removed key can be told from an empty value.
    QString stored(const QString &key) const
    {
        return platform::readProfileString(m_ini, kSection, key, QStringLiteral("<missing>"));
    }
    // The section and ini file are set before load(), because load() reads the stored choice from
    // them.
    PrinterSetupDialog &load()
    {
        m_dialog = std::make_unique<PrinterSetupDialog>(m_service, m_prompts);
        m_dialog->setSectionName(kSection);
        m_dialog->setIniFile(m_ini);
        m_dialog->load();
        m_dialog->show(); // laid out, so that clicks land where the user's would
        return *m_dialog;
    }
    // setCurrentIndex alone does not emit QComboBox::activated, which Qt emits only for user
    // choices, so the signal is emitted by hand.
    void selectPrinter(const QString &name)
    {
        auto *list = child<QComboBox>(QStringLiteral("cboPrinters"));
        list->setCurrentIndex(list->findText(name));
        Q_EMIT list->activated(list->currentIndex());
    }

private Q_SLOTS:
    // Plain is added first and Laser second, and each has a device URI shown in the dialog. Laser
    // allows at most 10 copies, and Plain has no maximum entry. The prompts are reset so asked
    // starts empty.
    void init()
    {
        m_ini = m_dir.filePath(QStringLiteral("slabrook.ini"));
        QFile::remove(m_ini);
        m_service = FakePrinterService();
        m_service.add(QStringLiteral("Plain"), QStringLiteral("usb://Plain")) = plainCapabilities();
        m_service.add(QStringLiteral("Laser"), QStringLiteral("socket://10.0.0.9")) = laserCapabilities();
        m_service.copiesMaximum.insert(QStringLiteral("Laser"), 10);
        m_service.defaultName = QStringLiteral("Plain");
        m_prompts = ScriptedPrompts();
        resetLibraryCurrentPrinter();
    }
    // Deletes the dialog after each test, so no window outlives the test that built it.
    void cleanup() { m_dialog.reset(); }

    // With no printers installed, the constructor alone shows the designed starting state:
    // portrait, duplex option 2, the duplex frame disabled, quality 2, colour option 0 and one
    // copy.
    void shouldStartWithTheDesignedControls()
    {
        m_service.installed.clear();
        PrinterSetupDialog dialog(m_service, m_prompts);
        m_dialog.reset(); // look the fresh dialog over before any load
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Printer Setup"));
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("optOrien(0)"))->isChecked());
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("optDuplex(2)"))->isChecked());
        QVERIFY(!dialog.findChild<QGroupBox *>(QStringLiteral("fraPrntr(3)"))->isEnabled());
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("optQ(2)"))->isChecked());
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("optColor(0)"))->isChecked());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtCopies"))->text(), QStringLiteral("1"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblMax(0)"))->text(), QStringLiteral("Max[1]"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("cmdPrintProperties"))->text(),
                 QStringLiteral("&Properties..."));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblQ"))->toolTip(),
                 QStringLiteral("Printer Has Fixed Resolution"));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->isDefault());
        // The desktop's font, and the buttons of a standard button box, as in any dialog here.
        QCOMPARE(dialog.font(), QApplication::font(&dialog));
        QVERIFY(qobject_cast<QDialogButtonBox *>(dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->parent()));
    }

    // Both rows list no printers. The service either answers with an empty list or cannot be
    // reached, and the advice line differs between the two.
    void shouldShowTheNoPrinterStateWhenNoneIsInstalled_data()
    {
        QTest::addColumn<bool>("serviceAnswers");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("advice");
        QTest::newRow("no printer") << true << QStringLiteral("No printer is set up on this computer.")
                                    << QStringLiteral("Add Printer");
        QTest::newRow("no print service") << false
                                          << QStringLiteral("The print service at /run/cups/cups.sock is not running.")
                                          << QStringLiteral("systemctl status cups");
    }
    // Checks the no-printer state. The message has two lines and neither says "Start". The label
    // is plain text, so a name or path is never read as markup.
    void shouldShowTheNoPrinterStateWhenNoneIsInstalled()
    {
        QFETCH(bool, serviceAnswers);
        QFETCH(QString, first);
        QFETCH(QString, advice);
        m_service.installed.clear();
        m_service.listReadable = serviceAnswers;
        m_service.serviceProblem = {ServiceProblem::Kind::NotRunning, QStringLiteral("/run/cups/cups.sock"), {}};
        PrinterSetupDialog &dialog = load();
        dialog.show();
        const QStringList lines = dialog.noPrinterMessage();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), first);
        QVERIFY2(lines.at(1).contains(advice), qPrintable(lines.at(1)));
        QVERIFY(!lines.join(u' ').contains(QStringLiteral("Start")));
        auto *message = child<QLabel>(QStringLiteral("lblNoPrinter"));
        QVERIFY(message->isVisible());
        QCOMPARE(message->textFormat(), Qt::PlainText);
        // Only what it says and its buttons: no empty space where the choices would be.
        QVERIFY2(dialog.height() < 3 * (message->height() + child<QPushButton>(QStringLiteral("cmdCancel"))->height()),
                 qPrintable(QStringLiteral("%1 high").arg(dialog.height())));
        // Covers all seven frames, fraPrntr(0) to fraPrntr(6).
        for (int i = 0; i < 7; ++i) {
            auto *frame = child<QGroupBox>(QStringLiteral("fraPrntr(%1)").arg(i));
            QVERIFY(frame->isHidden());
            QVERIFY(!frame->isEnabled());
        }
        QVERIFY(child<QLabel>(QStringLiteral("imgNoP"))->isVisible());
        QVERIFY(!child<QPushButton>(QStringLiteral("cmdOK"))->isEnabled());
        // Cancel leaves selectionMade false and writes no file.
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QVERIFY(!dialog.selectionMade());
        QVERIFY(!QFile::exists(m_ini));
    }

    // Nothing is stored, so Plain, the default, is shown. The fake has no copies maximum for
    // Plain, so copies stay 1 and the label reads Max[1]. Plain offers only colour option 1, and
    // its paper is A4.
    void shouldSelectTheCurrentPrinterWithItsOwnDefaultsWhenNothingIsStored()
    {
        PrinterSetupDialog &dialog = load();
        QCOMPARE(child<QComboBox>(QStringLiteral("cboPrinters"))->currentText(), QStringLiteral("Plain"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblPdum(0)"))->text(), QStringLiteral("Default Printer; Ready"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblPdum(1)"))->text(), QStringLiteral("Plain Model 1"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblPdum(2)"))->text(), QStringLiteral("usb://Plain"));
        QCOMPARE(child<QLineEdit>(QStringLiteral("txtCopies"))->text(), QStringLiteral("1")); // max query failed
        QCOMPARE(child<QLabel>(QStringLiteral("lblMax(0)"))->text(), QStringLiteral("Max[1]"));
        QCOMPARE(dialog.maxCopies(), 1);
        QVERIFY(option("optColor", 1)->isChecked());
        QVERIFY(!option("optColor", 0)->isEnabled());
        QCOMPARE(child<QComboBox>(QStringLiteral("cboPaperNames"))->currentText(), QStringLiteral("A4"));

        // Switching to Laser rereads everything: the status loses "Default Printer", Max[10] comes
        // from the fake, colour option 0 is checked and the bin is Upper Tray.
        selectPrinter(QStringLiteral("Laser"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblPdum(0)"))->text(), QStringLiteral("Ready"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblMax(1)"))->text(), QStringLiteral("Max[10]"));
        QVERIFY(option("optColor", 0)->isChecked());
        QCOMPARE(child<QComboBox>(QStringLiteral("cboBinName"))->currentText(), QStringLiteral("Upper Tray"));
        QCOMPARE(child<QGroupBox>(QStringLiteral("fraPrntr(0)"))->title(), QStringLiteral("Printer "));
    }

    // Both lists are sorted by name. Laser comes first although it is index 1 in the service, and
    // its item data keeps that index. Papers read A4, Letter, Odd Card, while Letter, Laser's
    // default, stays selected.
    void shouldListPrintersAndPapersSorted()
    {
        load();
        auto *printers = child<QComboBox>(QStringLiteral("cboPrinters"));
        QCOMPARE(printers->itemText(0), QStringLiteral("Laser"));
        QCOMPARE(printers->itemData(0).toInt(), 1); // its place in the system's list
        selectPrinter(QStringLiteral("Laser"));
        auto *papers = child<QComboBox>(QStringLiteral("cboPaperNames"));
        QCOMPARE(papers->itemText(0), QStringLiteral("A4"));
        QCOMPARE(papers->itemText(2), QStringLiteral("Odd Card"));
        QCOMPARE(papers->currentText(), QStringLiteral("Letter"));
    }

    // The stored codes pick radio options one below them: orientation 2 checks optOrien(1), duplex
    // 3 checks optDuplex(2) and colour 1 checks optColor(1). Bin 2 and paper 256 pick their names.
    void shouldRestoreTheStoredChoice()
    {
        store(keys::PrinterName, QStringLiteral("Laser"));
        store(keys::PrinterBin, QStringLiteral("2"));
        store(keys::PrinterPaper, QStringLiteral("256"));
        store(keys::PrinterColorMode, QStringLiteral("1"));
        store(keys::PrinterCopies, QStringLiteral("4"));
        store(keys::PrinterOrientation, QStringLiteral("2"));
        store(keys::PrinterDuplex, QStringLiteral("3"));
        store(keys::PrinterPrintQuality, QStringLiteral("1200"));
        PrinterSetupDialog &dialog = load();
        QCOMPARE(libraryCurrentPrinter(m_service), QStringLiteral("Laser"));
        QCOMPARE(child<QComboBox>(QStringLiteral("cboBinName"))->currentText(), QStringLiteral("Lower Tray"));
        QCOMPARE(child<QComboBox>(QStringLiteral("cboPaperNames"))->currentText(), QStringLiteral("Odd Card"));
        QVERIFY(option("optColor", 1)->isChecked());
        QCOMPARE(child<QLineEdit>(QStringLiteral("txtCopies"))->text(), QStringLiteral("4"));
        QVERIFY(option("optOrien", 1)->isChecked());
        QVERIFY(option("optDuplex", 2)->isChecked());
        auto *resolutions = child<QComboBox>(QStringLiteral("cboResolutions"));
        QVERIFY(!resolutions->isHidden());
        QCOMPARE(resolutions->currentText(), QStringLiteral("1200x1200"));
        QCOMPARE(dialog.choice().codes().printQuality, 1200);
    }

    // With quality levels on, a stored -3 checks optQ(3) and hides the resolution list. Clicking
    // optQ(4) gives code -4. Clicking the picture imgPQ(1) checks optQ(1) and gives -1, so the
    // code is minus the option's index.
    void shouldShowQualityLevelsForAStoredLevel()
    {
        m_service.caps[QStringLiteral("Laser")].qualityLevels = true;
        store(keys::PrinterName, QStringLiteral("Laser"));
        store(keys::PrinterPrintQuality, QStringLiteral("-3"));
        PrinterSetupDialog &dialog = load();
        QVERIFY(option("optQ", 3)->isChecked());
        QVERIFY(!option("optQ", 3)->isHidden());
        QVERIFY(!child<QLabel>(QStringLiteral("imgPQ(4)"))->isHidden());
        QCOMPARE(dialog.choice().qualityLevel(), 3);
        QVERIFY(child<QComboBox>(QStringLiteral("cboResolutions"))->isHidden());
        option("optQ", 4)->click();
        QCOMPARE(dialog.choice().codes().printQuality, -4);
        QTest::mouseClick(child<QLabel>(QStringLiteral("imgPQ(1)")), Qt::LeftButton);
        QVERIFY(option("optQ", 1)->isChecked());
        QCOMPARE(dialog.choice().codes().printQuality, -1);
    }

    // Laser's own default is duplex 3, but with no stored duplex key the dialog selects off,
    // optDuplex(0), instead.
    void shouldSelectOffWhenADuplexPrintersDuplexIsNotStored()
    {
        store(keys::PrinterName, QStringLiteral("Laser"));
        m_service.caps[QStringLiteral("Laser")].defaults.duplex = 3;
        load();
        QVERIFY(option("optDuplex", 0)->isChecked());
        QVERIFY(child<QGroupBox>(QStringLiteral("fraPrntr(3)"))->isEnabled());
        QVERIFY(child<QLabel>(QStringLiteral("lblNot"))->isHidden());
    }

    // Plain has no duplex unit: the frame is disabled, lblNot shows and the preview is empty.
    // Pressing OK removes the stored duplex key instead of rewriting it.
    void shouldRemoveTheDuplexKeyForAPrinterWithoutDuplex()
    {
        store(keys::PrinterName, QStringLiteral("Plain"));
        store(keys::PrinterDuplex, QStringLiteral("2"));
        PrinterSetupDialog &dialog = load();
        QVERIFY(!child<QGroupBox>(QStringLiteral("fraPrntr(3)"))->isEnabled());
        QVERIFY(!option("optDuplex", 1)->isEnabled());
        QVERIFY(!child<QLabel>(QStringLiteral("lblNot"))->isHidden());
        QVERIFY(child<QLabel>(QStringLiteral("imgPrinterDuplex"))->pixmap().isNull());
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(dialog.selectionMade());
        QCOMPARE(stored(keys::PrinterDuplex), QStringLiteral("<missing>"));
    }

    // Plain reports 300 dpi and offers nothing to choose. The fixed text replaces the list, and
    // the quality code stays 0.
    void shouldShowTheFixedResolutionOfAPrinterWithoutLevelsOrResolutions()
    {
        PrinterSetupDialog &dialog = load(); // Plain: 300 dpi, nothing to choose
        auto *fixed = child<QLabel>(QStringLiteral("lblQ"));
        QVERIFY(!fixed->isHidden());
        QCOMPARE(fixed->text(), QStringLiteral("300x300"));
        QVERIFY(child<QComboBox>(QStringLiteral("cboResolutions"))->isHidden());
        QVERIFY(!child<QLabel>(QStringLiteral("lbldpi"))->isHidden());
        QCOMPARE(dialog.choice().codes().printQuality, 0);
        // A printer without trays has no source to choose.
        QVERIFY(!child<QComboBox>(QStringLiteral("cboBinName"))->isEnabled());
    }

    // A printer with both quality and resolution at 0 shows "Not reported" without the dpi label.
    void shouldSayWhenAPrinterReportsNoResolution()
    {
        printersetup::Capabilities &generic = m_service.add(QStringLiteral("Generic"));
        generic = plainCapabilities();
        generic.defaults.printQuality = 0;
        generic.defaults.yResolution = 0; // no resolution in its driver
        load();
        selectPrinter(QStringLiteral("Generic"));
        auto *fixed = child<QLabel>(QStringLiteral("lblQ"));
        QVERIFY(!fixed->isHidden());
        QCOMPARE(fixed->text(), QStringLiteral("Not reported"));
        QVERIFY(child<QLabel>(QStringLiteral("lbldpi"))->isHidden());

        // Switching back to Plain restores the text and the label, so both are rewritten for each
        // printer.
        selectPrinter(QStringLiteral("Plain"));
        QCOMPARE(fixed->text(), QStringLiteral("300x300"));
        QVERIFY(!child<QLabel>(QStringLiteral("lbldpi"))->isHidden());
    }

    // Laser allows 10 copies: 25 is cut to 10, and an emptied box or 0 both become 1. The text and
    // the up-down always agree.
    void shouldKeepCopiesBetweenOneAndTheMaximum_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("within range") << QStringLiteral("7") << QStringLiteral("7") << 7;
        QTest::newRow("above the maximum") << QStringLiteral("25") << QStringLiteral("10") << 10;
        QTest::newRow("cleared") << QString() << QStringLiteral("1") << 1;
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("1") << 1;
    }
    void shouldKeepCopiesBetweenOneAndTheMaximum()
    {
        QFETCH(QString, typed);
        load();
        selectPrinter(QStringLiteral("Laser"));
        child<QLineEdit>(QStringLiteral("txtCopies"))->setText(typed);
        QTEST(child<QLineEdit>(QStringLiteral("txtCopies"))->text(), "text");
        QTEST(child<QSpinBox>(QStringLiteral("updCopies"))->value(), "value");
    }

    // Only digits are typed into the box; Backspace, Delete and Ctrl+A edit it as any box.
    void shouldAcceptOnlyDigitsTypedIntoCopies()
    {
        // Raised to 99 so that a two-digit count fits.
        m_service.copiesMaximum.insert(QStringLiteral("Laser"), 99);
        load();
        selectPrinter(QStringLiteral("Laser"));
        auto *copies = child<QLineEdit>(QStringLiteral("txtCopies"));
        copies->setFocus();
        copies->setCursorPosition(0);
        // Typed at position 0 in front of the existing "1": only the digit enters, giving "31".
        QTest::keyClicks(copies, QStringLiteral("3a-"));
        QCOMPARE(copies->text(), QStringLiteral("31"));
        QCOMPARE(child<QSpinBox>(QStringLiteral("updCopies"))->value(), 31);
        QTest::keyClick(copies, Qt::Key_End);
        QTest::keyClick(copies, Qt::Key_Backspace);
        QCOMPARE(copies->text(), QStringLiteral("3"));
        QTest::keyClick(copies, Qt::Key_Backspace);
        QCOMPARE(copies->text(), QStringLiteral("1")); // an emptied box is one copy, selected
        QTest::keyClicks(copies, QStringLiteral("4"));
        QCOMPARE(copies->text(), QStringLiteral("4")); // typed over it
        // Ctrl+A selects all, so the 7 replaces the whole text.
        QTest::keyClick(copies, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(copies, QStringLiteral("7"));
        QCOMPARE(copies->text(), QStringLiteral("7"));
        QCOMPARE(child<QSpinBox>(QStringLiteral("updCopies"))->value(), 7);
    }

    // Another printer keeps the orientation and copies the user chose, and the dialog its size.
    void shouldKeepTheUsersChoicesAndItsSizeAcrossPrinters()
    {
        // Without this, Plain has no maximum and shows Max[1], as the earlier test shows, so the 4
        // copies could not stay after the switch.
        m_service.copiesMaximum.insert(QStringLiteral("Plain"), 99);
        PrinterSetupDialog &dialog = load();
        selectPrinter(QStringLiteral("Laser"));
        option("optOrien", 1)->click();
        child<QLineEdit>(QStringLiteral("txtCopies"))->setText(QStringLiteral("4"));
        QCoreApplication::processEvents(); // the layout settles
        const QSize laser = dialog.size();
        selectPrinter(QStringLiteral("Plain"));
        QCoreApplication::processEvents();
        QVERIFY(option("optOrien", 1)->isChecked());
        QCOMPARE(child<QLineEdit>(QStringLiteral("txtCopies"))->text(), QStringLiteral("4"));
        QCOMPARE(dialog.size(), laser);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // Orientation option 1 is stored as 2, one above its index.
        QCOMPARE(stored(keys::PrinterOrientation), QStringLiteral("2"));
        QCOMPARE(stored(keys::PrinterCopies), QStringLiteral("4"));
    }

    // Each orientation has three stock pictures, numbered in the rows below. For example,
    // landscape with short edge shows imgDuplex(5).
    void shouldPreviewDuplexForTheOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("duplex");
        QTest::addColumn<int>("picture");
        QTest::newRow("portrait off") << 0 << 0 << 0;
        QTest::newRow("portrait long edge") << 0 << 1 << 2;
        QTest::newRow("portrait short edge") << 0 << 2 << 1;
        QTest::newRow("landscape off") << 1 << 0 << 3;
        QTest::newRow("landscape long edge") << 1 << 1 << 4;
        QTest::newRow("landscape short edge") << 1 << 2 << 5;
    }
    void shouldPreviewDuplexForTheOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(int, duplex);
        QFETCH(int, picture);
        load();
        selectPrinter(QStringLiteral("Laser"));
        // Duplex is clicked before orientation, so the check also covers the preview following an
        // orientation change.
        option("optDuplex", duplex)->click();
        option("optOrien", orientation)->click();
        const QPixmap shown = child<QLabel>(QStringLiteral("imgPrinterDuplex"))->pixmap();
        const QPixmap stock = child<QLabel>(QStringLiteral("imgDuplex(%1)").arg(picture))->pixmap();
        // Equal cache keys mean the preview shares its pixmap data with the stock picture.
        QCOMPARE(shown.cacheKey(), stock.cacheKey());
    }

    // Every control is changed and OK is clicked, then the file is compared byte for byte. Lower
    // Tray gives Bin=2 and orientation option 1 gives 2. Long edge, option 1, is stored as 2,
    // colour option 1 as 1, and resolution index 0 as 300. Paper stays Laser's default 1. The file
    // uses CRLF line ends and keeps its key order.
    void shouldWriteTheChoiceOnOk()
    {
        PrinterSetupDialog &dialog = load();
        selectPrinter(QStringLiteral("Laser"));
        auto *bins = child<QComboBox>(QStringLiteral("cboBinName"));
        bins->setCurrentIndex(bins->findText(QStringLiteral("Lower Tray")));
        Q_EMIT bins->activated(bins->currentIndex());
        option("optOrien", 1)->click();
        option("optDuplex", 1)->click();
        option("optColor", 1)->click();
        child<QLineEdit>(QStringLiteral("txtCopies"))->setText(QStringLiteral("3"));
        auto *resolutions = child<QComboBox>(QStringLiteral("cboResolutions"));
        resolutions->setCurrentIndex(0);
        Q_EMIT resolutions->activated(0);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdOK")), Qt::LeftButton);

        QVERIFY(dialog.selectionMade());
        QCOMPARE(libraryCurrentPrinter(m_service), QStringLiteral("Laser"));
        QFile file(m_ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read as Latin-1, which holds here because every character written is ASCII.
        QCOMPARE(QString::fromLatin1(file.readAll()),
                 QStringLiteral("[Slabrook]\r\nPrinter_Name=Laser\r\nPrinter_Bin=2\r\nPrinter_Paper=1\r\n"
                                "Printer_Orientation=2\r\nPrinter_Copies=3\r\nPrinter_PrintQuality=300\r\n"
                                "Printer_Duplex=2\r\nPrinter_ColorMode=1\r\n"));
        QVERIFY(child<QComboBox>(QStringLiteral("cboPrinters"))->count() == 0); // emptied on closing
    }

    // Laser was selected before Cancel, but no file is written and the current printer stays
    // Plain.
    void shouldWriteNothingOnCancel()
    {
        PrinterSetupDialog &dialog = load();
        selectPrinter(QStringLiteral("Laser"));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QVERIFY(!dialog.selectionMade());
        QVERIFY(!QFile::exists(m_ini));
        QCOMPARE(libraryCurrentPrinter(m_service), QStringLiteral("Plain"));
    }

    void shouldSayWhenTheChoiceCannotBeSaved()
    {
        // The folder does not exist, so saving on OK fails.
        m_ini = m_dir.filePath(QStringLiteral("no-such-folder/slabrook.ini"));
        PrinterSetupDialog &dialog = load();
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // A failed save is not a selection, and exactly one prompt names the file's path.
        QVERIFY(!dialog.selectionMade());
        QCOMPARE(m_prompts.asked.size(), 1);
        QVERIFY(m_prompts.asked.at(0).text.contains(m_ini));
    }

    void shouldReportAPropertiesWindowThatCannotOpen()
    {
        load();
        // The fake now refuses to open the properties window.
        m_service.propertiesShown = false;
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdPrintProperties")), Qt::LeftButton);
        QCOMPARE(m_service.propertiesAskedFor, QStringList{QStringLiteral("Plain")});
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.at(0).title, QStringLiteral("Open Printer Properties Failed!"));
        QCOMPARE(m_prompts.asked.at(0).text, QStringLiteral("Open Printer: Plain\nFailed!"));
        QCOMPARE(m_prompts.asked.at(0).icon, platform::Prompts::Icon::Warning);
    }

    // Sets the fake's default source to 2 before the click, as if the properties window had saved
    // it. The dialog rereads Laser afterwards and shows Lower Tray, and no prompt is raised.
    void shouldRereadThePrinterAfterItsPropertiesWindow()
    {
        load();
        selectPrinter(QStringLiteral("Laser"));
        m_service.caps[QStringLiteral("Laser")].defaults.defaultSource = 2; // what the window saved
        QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdPrintProperties")), Qt::LeftButton);
        QVERIFY(m_prompts.asked.isEmpty());
        QCOMPARE(child<QComboBox>(QStringLiteral("cboBinName"))->currentText(), QStringLiteral("Lower Tray"));
    }

    void shouldShowTheLargerMaximumWhileTheUpDownHasFocus()
    {
        PrinterSetupDialog &dialog = load();
        dialog.show();
        // Focus is only given to an active window. QTRY_VERIFY polls because focus changes arrive
        // as events.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        child<QSpinBox>(QStringLiteral("updCopies"))->setFocus();
        QTRY_VERIFY(!child<QLabel>(QStringLiteral("lblMax(1)"))->isHidden());
        child<QLineEdit>(QStringLiteral("txtCopies"))->setFocus();
        QTRY_VERIFY(child<QLabel>(QStringLiteral("lblMax(1)"))->isHidden());
    }

    // With an empty section and file, the component shows the dialog on default_section and
    // baseFolder() + "/printing.ini". OK then stores the selected printer, Plain, and returns
    // true.
    void shouldShowTheDialogOnTheDefaultSectionAndFile()
    {
        AnsweredPrinterSetup setup(m_service, m_prompts);
        setup.answer = [](PrinterSetupDialog &dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        };
        QVERIFY(setup.showPrinterSelectDialog(QString(), QString()));
        const QString file = baseFolder() + QStringLiteral("/printing.ini");
        QCOMPARE(setup.shownSection, QStringLiteral("default_section"));
        QCOMPARE(setup.shownFile, file);
        QCOMPARE(platform::readProfileString(file, u"default_section", keys::PrinterName, QString()),
                 QStringLiteral("Plain"));
        QFile::remove(file);

        // Rejecting returns false and leaves the given ini file unwritten.
        setup.answer = [](PrinterSetupDialog &dialog) { dialog.reject(); };
        QVERIFY(!setup.showPrinterSelectDialog(kSection, m_ini));
        QCOMPARE(setup.shownFile, m_ini);
        QVERIFY(!QFile::exists(m_ini));
    }
};

QTEST_MAIN(TestPrinterSetupDialog)
#include "tst_printersetupdialog.moc"
