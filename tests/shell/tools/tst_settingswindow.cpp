// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesizelimit.h"
#include "printing/letterhead.h"
#include "printing/letterheadpainter.h"
#include "scriptedprompts.h"
#include "platform/pathhelper.h"
#include "settings/settingsstore.h"
#include "shell/tools/calculator.h"
#include "shell/tools/settingswindow.h"

#include <QAction>
#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace shell;
using tools::SettingsWindow;

// Tests for the settings window, driven through its child widgets by object name, with scripted
// prompts in place of real dialogs. Each test builds a settings store on one ini file in a
// temporary folder, opens the window, changes boxes, clicks OK or the close box, and then reads
// back what was written. They cover the waste list, the metric bag sizes and their checks, the
// letterhead and its logo, the units of new jobs, the splash switch and the calculator command.
// Because init removes the ini file and cleanup resets the default locale, every test and data row
// starts with no settings and the C locale.
class SettingsWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The one settings file every test writes and checks; init removes it, so a test that finds it
    // missing knows nothing was written.
    QString iniFile() const { return m_dir.filePath(QStringLiteral("slabrook.ini")); }
    // Each call makes a new store on the same folder and file. The tests that want what the next
    // start would see build their own store instead of reusing the window's.
    settings::SettingsStore store() const { return settings::SettingsStore(m_dir.path(), iniFile()); }

    template<typename T>
    static T *child(QWidget &window, const char *name)
    {
        // Widgets are found by object name only, so a renamed control shows up here rather than as
        // a wrong value.
        auto *widget = window.findChild<T *>(QString::fromLatin1(name));
        // qFatal stops the whole run instead of returning null, so later calls never dereference a
        // missing widget.
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so each starts with no keys
    // at all.
    void init() { QFile::remove(iniFile()); }
    // Some tests set a German default locale, with decimal commas; restoring C here keeps it from
    // leaking into the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void controlsAndCaptions()
    {
        const auto s = store();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        QCOMPARE(window.objectName(), QStringLiteral("frmSTS"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Settings"));
        QVERIFY(window.isModal());
        // Neither the minimise nor the maximise hint may be set, so the dialog shows only its
        // close box.
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(child<QCheckBox>(window, "chkSplash")->text(), QStringLiteral("Show Splash Screen"));
        QCOMPARE(child<QLabel>(window, "lblWaste")->text(), QStringLiteral("Default Waste percent"));
        QVERIFY(child<QLabel>(window, "lblWaste")->font().underline());
        QCOMPARE(child<QLabel>(window, "lblCalculator")->text(), QStringLiteral("Calculator"));
        QCOMPARE(child<QPushButton>(window, "cmdBrowse")->text(), QStringLiteral("..."));
        QCOMPARE(child<QPushButton>(window, "cmdOK")->text(), QStringLiteral("&OK"));
        QVERIFY(child<QPushButton>(window, "cmdOK")->isDefault());
        QVERIFY(!child<QComboBox>(window, "cboWaste")->isEditable());
    }

    // The list holds 101 entries, 0 to 10 in steps of 0.1: entry i shows i/10. Whole numbers show
    // no fraction, so entry 0 is "0" and entry 100 is "10".
    void wasteEntriesRunFromZeroToTenInTenths()
    {
        const auto s = store();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        auto *combo = child<QComboBox>(window, "cboWaste");
        QCOMPARE(combo->count(), 101);
        QCOMPARE(combo->itemText(0), QStringLiteral("0"));
        QCOMPARE(combo->itemText(3), QStringLiteral("0.3"));
        QCOMPARE(combo->itemText(7), QStringLiteral("0.7"));
        QCOMPARE(combo->itemText(99), QStringLiteral("9.9"));
        QCOMPARE(combo->itemText(100), QStringLiteral("10"));
    }

    void storedWasteSelectsItsEntry_data()
    {
        // An empty value in this column means the test writes no Waste key at all.
        QTest::addColumn<QString>("stored"); // empty: no key
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("writtenByOk");
        QTest::addColumn<bool>("decimalComma");
        QTest::newRow("no setting: the default 5") << "" << "5" << "5" << false;
        QTest::newRow("stored 0.3") << "0.3" << "0.3" << "0.3" << false;
        QTest::newRow("stored with spaces") << "  7.5 " << "7.5" << "7.5" << false;
        // 7.25 lies between two tenths, so no entry matches; OK then writes an empty value, not a
        // missing key.
        QTest::newRow("not an entry: nothing selected, OK stores empty") << "7.25" << "" << "" << false;
        // Matching goes by text, so "5.0" does not select entry "5" even though the numbers are
        // equal.
        QTest::newRow("same number, other text: not an entry") << "5.0" << "" << "" << false;
        // Under a German locale the entries show commas, yet OK still writes a point to the file.
        QTest::newRow("decimal comma: shown with a comma, kept with a point") << "0.3" << "0,3" << "0.3" << true;
        QTest::newRow("decimal comma: a comma an older save kept") << "7,5" << "7,5" << "7.5" << true;
    }

    void storedWasteSelectsItsEntry()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        QFETCH(QString, writtenByOk);
        QFETCH(bool, decimalComma);
        // The locale must be set before the window is built, since the entries are formatted while
        // it is constructed.
        QLocale::setDefault(decimalComma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        const auto s = store();
        if (!stored.isEmpty())
            QVERIFY(s.write(settings::WastePercent, stored));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        QCOMPARE(child<QComboBox>(window, "cboWaste")->currentText(), selected);
        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The "missing" fallback tells an absent key apart from an empty value, so rows that
        // expect "" prove that OK wrote the key.
        QCOMPARE(s.readValue(QStringLiteral("Waste"), QStringLiteral("Percent"), QStringLiteral("missing")),
                 writtenByOk);
    }

    void metricBagsShowStoredSizesAndDefaults()
    {
        // A German locale makes the boxes show commas, while the file must keep points.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto s = store();
        // The bag functions count from 0, so bag 1 here is the second bag: it lands in
        // txtMetricMass2 and under the key Bag2Mass.
        QVERIFY(s.write(settings::metricBagMass(1), QStringLiteral("26")));
        // The spaces around the value are trimmed, so the third yield box shows "0,015".
        QVERIFY(s.write(settings::metricBagYield(2), QStringLiteral(" 0.015 ")));
        QVERIFY(s.write(settings::metricBagYield(3), QStringLiteral("0"))); // unusable: the default stands
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        const QStringList masses{QStringLiteral("20"), QStringLiteral("26"), QStringLiteral("30"), QStringLiteral("40")};
        const QStringList yields{QStringLiteral("0,0094"), QStringLiteral("0,0117"), QStringLiteral("0,015"),
                                 QStringLiteral("0,0188")};
        // Boxes and keys count from 1 while the bag functions count from 0, so bag index 0 is
        // txtMetricMass1.
        for (int bag = 0; bag < 4; ++bag) {
            const QByteArray number = QByteArray::number(bag + 1);
            QCOMPARE(child<QLineEdit>(window, QByteArray("txtMetricMass" + number).constData())->text(), masses[bag]);
            QCOMPARE(child<QLineEdit>(window, QByteArray("txtMetricYield" + number).constData())->text(), yields[bag]);
        }
        // The fourth yield box, whose stored 0 was refused, explains this in its tooltip and
        // quotes the stored value; a box whose stored value was usable gets no tooltip.
        QVERIFY(child<QLineEdit>(window, "txtMetricYield4")->toolTip().contains(u"\"0\""));
        QVERIFY(child<QLineEdit>(window, "txtMetricYield3")->toolTip().isEmpty());

        // OK keeps '.' numbers and puts the unusable value right.
        child<QLineEdit>(window, "txtMetricMass1")->setText(QStringLiteral("22,5"));
        // Typed with a comma in the German locale, the value is written back with a point:
        // "0,0106" becomes "0.0106".
        child<QLineEdit>(window, "txtMetricYield1")->setText(QStringLiteral("0,0106"));
        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(window.metricBagsChanged());
        // Bag2Mass keeps its stored 26, Bag3Yield the trimmed 0.015, and Bag4Yield gets the
        // default 0.0188 in place of the unusable 0.
        const QStringList keys{QStringLiteral("Bag1Mass"), QStringLiteral("Bag1Yield"), QStringLiteral("Bag2Mass"),
                               QStringLiteral("Bag3Yield"), QStringLiteral("Bag4Yield")};
        const QStringList written{QStringLiteral("22.5"), QStringLiteral("0.0106"), QStringLiteral("26"),
                                  QStringLiteral("0.015"), QStringLiteral("0.0188")};
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(s.readValue(QStringLiteral("Metric"), keys[i], QStringLiteral("missing")), written[i]);
    }

    void unchangedBagsAreNotReportedAsChanged()
    {
        const auto s = store();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        // Sizes are compared as numbers, so "25.0" counts as no change, unlike the waste list,
        // which matches by text.
        child<QLineEdit>(window, "txtMetricMass2")->setText(QStringLiteral("25.0")); // the same size
        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(!window.metricBagsChanged());
    }

    void showSettingsWindowTellsTheCallerOfNewBagSizes()
    {
        const auto s = store();
        ScriptedPrompts prompts;
        int told = 0;
        // The single shot runs once the modal dialog's own event loop is going, and it drives the
        // window that is then active.
        QTimer::singleShot(0, [] {
            auto *window = qobject_cast<SettingsWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->findChild<QLineEdit *>(QStringLiteral("txtMetricYield4"))->setText(QStringLiteral("0.02"));
            window->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        });
        // The return value of 1 matches QDialog::Accepted. The callback runs once, because a bag
        // size changed.
        QCOMPARE(tools::showSettingsWindow(nullptr, s, prompts, 1, [&told] { ++told; }), 1);
        QCOMPARE(told, 1);
        // Bag index 3 is the fourth bag, whose yield box the timer changed.
        QCOMPARE(s.read(settings::metricBagYield(3)), QStringLiteral("0.02"));
    }

    void bagSizeThatIsNoPositiveNumberIsRefused_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Messages number the bags from 1, and each names the unit the size must be in.
        const QString yield = QStringLiteral("Metric bag 3: a bag's yield must be a number of cubic metres above 0.");
        const QString mass = QStringLiteral("Metric bag 1: a bag's mass must be a number of kilograms above 0.");
        QTest::newRow("yield 0") << QByteArray("txtMetricYield3") << "0" << yield;
        QTest::newRow("yield -1") << QByteArray("txtMetricYield3") << "-1" << yield;
        QTest::newRow("yield abc") << QByteArray("txtMetricYield3") << "abc" << yield;
        QTest::newRow("yield empty") << QByteArray("txtMetricYield3") << " " << yield;
        // 1e999 overflows a double, so it is refused like a non-number; so is a value with a
        // trailing unit.
        QTest::newRow("yield beyond the double range") << QByteArray("txtMetricYield3") << "1e999" << yield;
        QTest::newRow("yield with a trailing unit") << QByteArray("txtMetricYield3") << "0.01 m3" << yield;
        QTest::newRow("mass 0") << QByteArray("txtMetricMass1") << "0" << mass;
        QTest::newRow("mass -20") << QByteArray("txtMetricMass1") << "-20" << mass;
    }

    void bagSizeThatIsNoPositiveNumberIsRefused()
    {
        QFETCH(QByteArray, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const auto s = store();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        // The window has to be shown and active, or hasFocus below could never be true.
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Waste and units are changed too, so the missing file proves that a refused bag blocks
        // every other setting as well.
        child<QComboBox>(window, "cboWaste")->setCurrentIndex(3);
        child<QComboBox>(window, "cboUnits")->setCurrentIndex(2);
        auto *edit = child<QLineEdit>(window, box.constData());
        edit->setText(typed);
        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);

        // A refusal keeps the window open and unaccepted, asks one warning, and puts focus back in
        // the bad box.
        QVERIFY(window.isVisible());
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].text, message);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Warning);
        QVERIFY(edit->hasFocus());
        QVERIFY(!QFile::exists(iniFile())); // nothing written, not even the other settings
        QVERIFY(!window.metricBagsChanged());
    }

    // The letterhead as the settings file keeps it, shown in the window and written back by
    // OK with what was typed: quotes, commas and accents kept; the preview follows the typing.
    void letterheadRoundTripsThroughTheSettingsFile()
    {
        const auto s = store();
        const QString logo = m_dir.filePath(QStringLiteral("logo.png"));
        // A real PNG in the folder, so that picking it as the logo loads a picture.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(logo));
        printing::Letterhead before;
        before.company = QStringLiteral("Ace Concrete");
        // The blank middle line must survive the round trip, so that the third line stays third.
        before.address = {QStringLiteral("12 Main St"), QString(), QStringLiteral("Springfield")};
        before.email = QStringLiteral("office@ace.example");
        QVERIFY(printing::writeLetterhead(s, before));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(child<QLineEdit>(window, "txtCompany")->text(), before.company);
        QCOMPARE(child<QLineEdit>(window, "txtAddress3")->text(), before.address[2]);
        QCOMPARE(child<QLineEdit>(window, "txtEmail")->text(), before.email);
        // The stored letterhead has no logo, so the logo box starts empty.
        QVERIFY(child<QLineEdit>(window, "txtLogo")->text().isEmpty());

        auto *preview = child<QWidget>(window, "picLetterheadPreview");
        // The preview is grabbed before typing, so that a change in the picture can be checked
        // afterwards.
        const QImage shownBefore = preview->grab().toImage();
        printing::Letterhead typed;
        typed.company = QStringLiteral("Ñandú \"Best\" Concrete, Inc.");
        typed.address = {QStringLiteral("Calle Peñasco 3, Apt \"B\""), QStringLiteral("Suite 4"), QString()};
        typed.phone = QStringLiteral("+1 (555) 010-0199");
        typed.email = QStringLiteral("josé@ñandú.example");
        typed.logo = logo;
        for (const auto &[box, text] : {std::pair{"txtCompany", typed.company}, {"txtAddress1", typed.address[0]},
                                        {"txtAddress2", typed.address[1]}, {"txtAddress3", typed.address[2]},
                                        {"txtPhone", typed.phone}, {"txtEmail", typed.email}}) {
            auto *edit = child<QLineEdit>(window, box);
            // Selecting everything and then inserting replaces the old text the way typing over it
            // would.
            edit->selectAll();
            edit->insert(text);
        }
        // Lets any queued preview update run before the next grab.
        QCoreApplication::processEvents();
        QVERIFY(preview->grab().toImage() != shownBefore);
        const QImage shownWithoutLogo = preview->grab().toImage();
        // The scripted file dialog will answer with the PNG.
        prompts.fileNames = {logo};
        child<QPushButton>(window, "cmdBrowseLogo")->click();
        QCOMPARE(prompts.fileDialogs.last().filter.count(u'*'), 4); // png, jpg, jpeg, svg
        QCOMPARE(child<QLineEdit>(window, "txtLogo")->text(), logo);
        QVERIFY(!child<QLabel>(window, "lblLogoError")->isVisible());
        QVERIFY(preview->grab().toImage() != shownWithoutLogo);

        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(prompts.asked.isEmpty());
        // Read from the file by a store of its own, as the next start reads it.
        const settings::SettingsStore fresh(m_dir.path(), iniFile());
        // The whole letterhead is compared, so every field, the empty third address line and the
        // logo path must all come back as typed.
        QCOMPARE(printing::readLetterhead(fresh), typed);
    }

    // A logo that is no picture is said under its box, as plain text; the preview leaves it
    // out and OK still keeps the whole letterhead.
    void anUnreadableLogoIsSaidAndTheRestIsSaved()
    {
        const auto s = store();
        // The name holds markup characters, so the error text would look different if the label
        // rendered it as rich text.
        const QString logo = m_dir.filePath(QStringLiteral("<b>logo&amp;.png"));
        QFile text(logo);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("This is a letter, not a picture.\n");
        text.close();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QLineEdit>(window, "txtCompany")->setText(QStringLiteral("Ace Concrete"));
        QCoreApplication::processEvents();
        auto *preview = child<QWidget>(window, "picLetterheadPreview");
        const QImage withoutLogo = preview->grab().toImage();

        auto *box = child<QLineEdit>(window, "txtLogo");
        // The box gets focus and its text is replaced, as a user would edit it.
        box->setFocus();
        box->selectAll();
        box->insert(logo);
        auto *error = child<QLabel>(window, "lblLogoError");
        // The error may appear only after the edit has been handled, so the check retries until it
        // shows or times out.
        QTRY_VERIFY(error->isVisible());
        // The label shows exactly the error the logo loader gives for this file.
        QCOMPARE(error->text(), printing::loadLetterheadLogo(logo).error);
        QVERIFY(!error->text().isEmpty());
        QCOMPARE(error->textFormat(), Qt::PlainText);
        // The unreadable logo leaves the preview as it was before the logo was typed.
        QCOMPARE(preview->grab().toImage(), withoutLogo);

        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(s.read(settings::LetterheadCompany), QStringLiteral("Ace Concrete"));
        // The logo path is still stored as typed, even though the file is no picture.
        QCOMPARE(s.read(settings::LetterheadLogo), logo);

        // Opened again, the window says it at once.
        SettingsWindow again(s, prompts, 0);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(child<QLabel>(again, "lblLogoError")->isVisible());
    }

    // A settings file that cannot be written is said, and the window stays open with what was
    // typed, for another try.
    void aFailedWriteIsSaidAndKeepsTheWindowOpen()
    {
        const auto s = store();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QLineEdit>(window, "txtCompany")->setText(QStringLiteral("Ace Concrete"));
        {
            // The limit lasts only for this block, so the first OK click fails to write and the
            // second, outside the block, succeeds.
            const FileSizeLimit limit(16);
            QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        }
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].title, QStringLiteral("Settings"));
        // The message must name the file in native separators; QVERIFY2 prints the message if the
        // check fails.
        QVERIFY2(prompts.asked[0].text.contains(QDir::toNativeSeparators(iniFile())), qPrintable(prompts.asked[0].text));
        QVERIFY(window.isVisible());
        QCOMPARE(child<QLineEdit>(window, "txtCompany")->text(), QStringLiteral("Ace Concrete"));
        // The second try writes, and a fresh store reads the company back from the file.
        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const settings::SettingsStore fresh(m_dir.path(), iniFile());
        QCOMPARE(fresh.read(settings::LetterheadCompany), QStringLiteral("Ace Concrete"));
    }

    void unitsOfNewJobsRoundTrip_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no key
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("written");
        // The first entry, by the desktop's language, writes an empty Units value rather than
        // leaving the key out.
        QTest::newRow("no key: by the desktop's language") << "" << 0 << 0 << "";
        QTest::newRow("US") << "US" << 1 << 1 << "US";
        QTest::newRow("Metric") << "Metric" << 2 << 2 << "Metric";
        // A value that is neither US nor Metric shows the first entry, and OK overwrites it with
        // an empty value.
        QTest::newRow("unknown: by the desktop's language, as new jobs read it") << "metres" << 0 << 0 << "";
        QTest::newRow("US to metric") << "US" << 1 << 2 << "Metric";
        QTest::newRow("metric back to the desktop's language") << "Metric" << 2 << 0 << "";
    }

    void unitsOfNewJobsRoundTrip()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        QFETCH(int, chosen);
        QFETCH(QString, written);
        const auto s = store();
        if (!stored.isEmpty())
            QVERIFY(s.write(settings::MeasurementUnits, stored));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        auto *combo = child<QComboBox>(window, "cboUnits");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("By the desktop's language"));
        QCOMPARE(combo->itemText(1), QStringLiteral("US (feet, cubic yards, lb bags)"));
        QCOMPARE(combo->itemText(2), QStringLiteral("Metric (metres, cubic metres, kg bags)"));
        QCOMPARE(combo->currentIndex(), shown);
        combo->setCurrentIndex(chosen);
        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(s.readValue(QStringLiteral("Measurement"), QStringLiteral("Units"), QStringLiteral("missing")),
                 written);
    }

    void splashSwitchTakesEffectWithoutOk_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no key
        QTest::addColumn<int>("currentFlag");
        QTest::addColumn<bool>("ticked");
        // A stored number wins over the flag passed in: "1" ticks the box even when the flag is 0.
        QTest::newRow("stored 1") << "1" << 0 << true;
        QTest::newRow("stored 0") << "0" << 1 << false;
        QTest::newRow("no key: the current flag") << "" << 1 << true;
        // A stored value that is not a number is ignored, and the flag passed in decides.
        QTest::newRow("not a number: the current flag") << "on" << 1 << true;
    }

    void splashSwitchTakesEffectWithoutOk()
    {
        QFETCH(QString, stored);
        QFETCH(int, currentFlag);
        QFETCH(bool, ticked);
        const auto s = store();
        if (!stored.isEmpty())
            QVERIFY(s.write(settings::SplashOnOff, stored));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, currentFlag);
        auto *box = child<QCheckBox>(window, "chkSplash");
        QCOMPARE(box->isChecked(), ticked);
        QVERIFY(box->isEnabled());

        // A single click must emit splashFlagChanged exactly once.
        QSignalSpy changed(&window, &SettingsWindow::splashFlagChanged);
        window.show();
        box->click();
        // Ticking gives flag 1 and unticking gives flag 0, right away, before any OK.
        QCOMPARE(window.splashFlag(), ticked ? 0 : 1);
        QCOMPARE(changed.size(), 1);
        window.close(); // the close box: nothing is written, the flag stays as clicked
        QCOMPARE(window.splashFlag(), ticked ? 0 : 1);
        // The stored value is untouched by the close box; a missing key stays missing.
        QCOMPARE(s.readValue(QStringLiteral("Splash"), QStringLiteral("OnOff"), QStringLiteral("missing")),
                 stored.isEmpty() ? QStringLiteral("missing") : stored);
    }

    void browsedProgramIsStoredByOk()
    {
        // The name has a space in it, so the whole path has to be kept as one program, not split
        // into a command and arguments.
        const QString program = m_dir.filePath(QStringLiteral("my calc"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // Only the owner execute bit is added, which makes the script something that can run.
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

        const auto s = store();
        QVERIFY(s.write(settings::CalculatorCommand, QStringLiteral(" /usr/bin/xcalc -rpn ")));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 1);
        auto *text = child<QLineEdit>(window, "txtCalc");
        // The stored command is shown trimmed.
        QCOMPARE(text->text(), QStringLiteral("/usr/bin/xcalc -rpn"));

        prompts.fileNames.push_back(program);
        QTest::mouseClick(child<QPushButton>(window, "cmdBrowse"), Qt::LeftButton);
        QCOMPARE(prompts.fileDialogs.size(), 1);
        QCOMPARE(prompts.fileDialogs[0].title, QStringLiteral("Calculator File"));
        QCOMPARE(prompts.fileDialogs[0].folder, platform::paths::programBrowseFolder());
        // The dialog offers just the program's file name, with no folder or arguments: "
        // /usr/bin/xcalc -rpn " becomes "xcalc".
        QCOMPARE(prompts.fileDialogs[0].fileName, QStringLiteral("xcalc"));
        QCOMPARE(text->text(), program);

        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(s.read(settings::CalculatorCommand), program);
        // OK also writes the defaults for the other settings: the splash flag the window was
        // given, 1, and a waste of 5.
        QCOMPARE(s.read(settings::SplashOnOff), QStringLiteral("1"));
        QCOMPARE(s.read(settings::WastePercent), QStringLiteral("5"));
    }

    // No calculator installed and none chosen: an empty box with a hint, never a Windows program
    // name; OK then stores nothing that could fail to start.
    void noCalculatorShowsAnEmptyBoxWithAHint()
    {
        const QByteArray path = qgetenv("PATH");
        // With PATH empty no calculator can be found, so the box starts empty. PATH is restored
        // after OK.
        qputenv("PATH", "");
        const auto s = store();
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        auto *text = child<QLineEdit>(window, "txtCalc");
        QCOMPARE(text->text(), QString());
        QCOMPARE(text->placeholderText(), SettingsWindow::calculatorHint());
        // An empty file name stands for a cancelled browse dialog.
        prompts.fileNames.push_back(QString()); // the browse dialog is cancelled
        QTest::mouseClick(child<QPushButton>(window, "cmdBrowse"), Qt::LeftButton);
        // With no command, the dialog suggests no file name.
        QCOMPARE(prompts.fileDialogs.at(0).fileName, QString());
        QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        qputenv("PATH", path);
        QCOMPARE(s.read(settings::CalculatorCommand), QString());
    }

    // Yes to "no calculator" runs the caller's way of opening the Settings window, so the main
    // window opens it the usual way.
    void noCalculatorYesOpensTheSettingsTheCallersWay()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "");
        QWidget mainWindow;
        auto *settingsAction = new QAction(&mainWindow);
        QSignalSpy triggered(settingsAction, &QAction::triggered);
        auto *child = new QWidget(&mainWindow);
        ScriptedPrompts prompts;
        prompts.answers.push_back(platform::Prompts::Answer::Yes);
        // runCalculator reports false when nothing starts. The scripted Yes then calls the given
        // callback, which here triggers the main window's action.
        QVERIFY(!tools::runCalculator(child, store(), prompts, {}, [settingsAction] { settingsAction->trigger(); }));
        qputenv("PATH", path);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(triggered.size(), 1);
    }

    void browsingToSomethingThatCannotRunKeepsTheCommand()
    {
        const QString plain = m_dir.filePath(QStringLiteral("notes.txt"));
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An empty file with no execute permission, so it cannot run.
        file.close();

        const auto s = store();
        QVERIFY(s.write(settings::CalculatorCommand, QStringLiteral("kcalc")));
        ScriptedPrompts prompts;
        SettingsWindow window(s, prompts, 0);
        prompts.fileNames.push_back(plain);
        QTest::mouseClick(child<QPushButton>(window, "cmdBrowse"), Qt::LeftButton);
        // The refused pick leaves the old command in place, after one warning.
        QCOMPARE(child<QLineEdit>(window, "txtCalc")->text(), QStringLiteral("kcalc"));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].icon, platform::Prompts::Icon::Warning);

        // Cancelling the dialog changes nothing either.
        QTest::mouseClick(child<QPushButton>(window, "cmdBrowse"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(window, "txtCalc")->text(), QStringLiteral("kcalc"));
    }
};

// Creates the application object the windows need and runs each private slot as a test; the moc
// include is required because the Q_OBJECT class is declared in this file.
QTEST_MAIN(SettingsWindowTest)
#include "tst_settingswindow.moc"
