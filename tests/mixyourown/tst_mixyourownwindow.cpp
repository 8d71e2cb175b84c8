// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourown/bandslider.h"
#include "mixyourown/ratioeditor.h"
#include "mixyourown/ratioeditordialog.h"
#include "mixyourown/mixyourownwindow.h"
#include "platformwidgets/inputalert.h"
#include "mixyourown/mixturefile.h"
#include "mixyourown/mixturereport.h"
#include "printing/printsurface.h"
#include "recordingsurface.h"
#include "scriptedprompts.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace mixyourown;
using namespace Qt::StringLiterals;

namespace {

// Qt Test cases that drive the Mix Your Own window through its named menus, slider, table and
// buttons, and check what it shows, writes to files and settings, and hands to printing. Each test
// builds a Fixture, which gives the window a settings store in a temporary folder, scripted
// prompts that record what was asked, and a MixYourOwnPrinting whose callbacks only count calls.
// The window is built from those three and then found again by object name through child(), so a
// renamed widget shows up as a "no child" warning in the log. Editor runs are replaced with
// setEditorRunner(), so tests can inspect or drive the RatioEditor without a modal loop. The last
// tests call the report printer and the print-option parsers directly, without a window.
struct Fixture
{
    // Removed with everything in it when the fixture is destroyed; it is declared before settings
    // because settings is initialised from its path.
    QTemporaryDir dir;
    settings::SettingsStore settings{dir.path(), dir.filePath(u"slabrook.ini"_s)};
    // Records each prompt asked, each beep and the busy-indicator depth and count, so tests read
    // them back instead of seeing dialogs.
    ScriptedPrompts prompts;
    // Titles passed to openPrintSurface, in call order.
    QStringList surfacesOpened;
    int setupShown = 0;
    int recalls = 0;

    // Creates the Mixes folder that the saving tests write into. The range is written before any
    // window exists, so the window reads it at construction; with the default empty string nothing
    // is written and the window starts on range item 0.
    Fixture(const QString &storedRange = QString())
    {
        QDir(dir.path()).mkdir(u"Mixes"_s);
        if (!storedRange.isEmpty())
            settings.write(settings::MixRangeValue, storedRange);
    }

    // Builds printing callbacks that report the given printer state and count recalls and setup
    // dialogs; the print, preview and PDF callbacks are left as constructed unless a test sets
    // them.
    MixYourOwnPrinting printing(bool printerInstalled)
    {
        MixYourOwnPrinting p;
        p.printerIsInstalled = [printerInstalled] { return printerInstalled; };
        // Counted each time the window recalls the printer; the first test shows one recall from
        // construction alone.
        p.recallPrinter = [this] { ++recalls; };
        // Always reports the setup as confirmed, which the print test counts as one more recall.
        p.showPrinterSetup = [this](QWidget *) { ++setupShown; return true; };
        p.openPrintSurface = [this](const QString &title) -> std::unique_ptr<printing::PrintSurface> {
            surfacesOpened << title;
            // No surface is returned; the title list is the only trace of the call.
            return nullptr;
        };
        return p;
    }
};

// Looks a child up by object name across the whole object tree; on a miss it logs the name and
// returns null, which callers then use directly.
template <typename T> T *child(QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

QAction *action(QWidget &window, const QString &name)
{
    return child<QAction>(window, name);
}

// Reads the display text of one cell through the model, so the result is the formatted text the
// table shows, such as "42" or "Least strong".
QString cell(QTreeView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}

// Emits aboutToShow without popping the menu up, so the enable and disable updates that run before
// a menu appears can be checked.
void openMenu(QWidget &window, const QString &name)
{
    Q_EMIT child<QMenu>(window, name)->aboutToShow();
}

// Setting the current index on column 0 selects that row; the tests then see exactly one selected
// row.
void selectRow(QTreeView *view, int row)
{
    view->setCurrentIndex(view->model()->index(row, 0));
}

} // namespace

class MixYourOwnWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fresh window with no stored range: range item 0 gives a slider of 1 to 10 yards with ticks
    // of 1, and the table holds the four built-in mixtures in seven columns.
    void startsWithBuiltInsAtOneYard()
    {
        Fixture f;
        MixYourOwnWindow window(f.settings, f.prompts, nullptr, f.printing(true));
        QCOMPARE(window.windowTitle(), u"Mix Your Own[*]"_s); // the place of the changed mark
        QVERIFY(!window.isWindowModified());
        QCOMPARE(child<QLabel>(window, u"lblRatio"_s)->text(), u"Number of Yards (1)"_s);
        auto *slider = child<QSlider>(window, u"Slider1"_s);
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 10);
        QCOMPARE(slider->tickInterval(), 1);
        auto *table = child<QTreeView>(window, u"lvwMx"_s);
        QCOMPARE(table->model()->rowCount(), 4);
        QCOMPARE(table->model()->columnCount(), 7);
        QCOMPARE(table->columnWidth(2), 167); // 1.736 inches
        QCOMPARE(child<QPushButton>(window, u"cmdOK"_s)->text(), u"&OK"_s);
        QVERIFY(action(window, u"mnuRanges(0)"_s)->isChecked());
        QVERIFY(window.printerAvailable());
        // printing(true) was passed, and construction alone recalls the printer once.
        QCOMPARE(f.recalls, 1);
        QVERIFY(window.fileName().isEmpty());
        QVERIFY(!window.ratioAdded());
    }

    // The table stays in yards and 94 lb bags: a metric job is told so, a US job sees no change.
    void metricJobIsToldTheTableIsInUSUnits()
    {
        // The title suffix and the note follow each setJobUnits call both ways, from US to metric
        // and back.
        Fixture f;
        MixYourOwnWindow window(f.settings, f.prompts, nullptr, f.printing(true));
        auto *note = child<QLabel>(window, u"lblUnitsNote"_s);
        window.setJobUnits(estimator::UnitSystem::US);
        // isVisible() is false for any widget whose window is hidden, so the window is shown
        // before the note's visibility is checked.
        window.show();
        QCOMPARE(window.windowTitle(), u"Mix Your Own[*]"_s);
        QVERIFY(!note->isVisible());

        window.setJobUnits(estimator::UnitSystem::Metric);
        QCOMPARE(window.windowTitle(), u"Mix Your Own (US units)[*]"_s);
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(),
                 u"Mix Your Own works in US units (cubic yards, 94 lb cement bags) for now; this job is metric."_s);

        window.setJobUnits(estimator::UnitSystem::US);
        QCOMPARE(window.windowTitle(), u"Mix Your Own[*]"_s);
        QVERIFY(!note->isVisible());
        window.close();
    }

    // An empty QString stands for "no shortcut", since an empty key sequence converts to an empty
    // string. Indices 4 of mnuFiles and 0 of mnuEdits are separators, so the numbered items skip
    // them.
    void menuCaptionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("New") << u"mnuFiles(0)"_s << u"&New"_s << u"Ctrl+N"_s;
        QTest::newRow("Open") << u"mnuFiles(1)"_s << u"&Open"_s << u"Ctrl+O"_s;
        QTest::newRow("Save") << u"mnuFiles(2)"_s << u"&Save"_s << u"Ctrl+S"_s;
        QTest::newRow("Save As") << u"mnuFiles(3)"_s << u"Save &As..."_s << QString();
        QTest::newRow("Print") << u"mnuFiles(5)"_s << u"&Print"_s << u"Ctrl+P"_s;
        QTest::newRow("Print Options") << u"mnuFiles(6)"_s << u"Print Options"_s << QString();
        QTest::newRow("Printer Setup") << u"mnuFiles(7)"_s << u"Printer &Setup"_s << QString();
        QTest::newRow("Add New") << u"mnuEdits(1)"_s << u"&Add New Mixture"_s << u"Ctrl+A"_s;
        QTest::newRow("Add Similar") << u"mnuEdits(2)"_s << u"Add Si&milar Mixture"_s << u"Ctrl+M"_s;
        QTest::newRow("Edit") << u"mnuEdits(3)"_s << u"&Edit Ratio Mixture"_s << u"Ctrl+E"_s;
        QTest::newRow("Delete") << u"mnuEdits(5)"_s << u"&Delete Item"_s << QString();
        QTest::newRow("last range") << u"mnuRanges(8)"_s << u"1-10000"_s << QString();
    }

    void menuCaptionsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        Fixture f;
        // No printing argument is passed; these checks only need the menu items.
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        QAction *item = action(window, name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut().toString(), shortcut);
        QVERIFY(action(window, u"mnuFiles(4)"_s)->isSeparator());
        QVERIFY(action(window, u"mnuEdits(0)"_s)->isSeparator());
    }

    // Range index 8 is stored before construction: the slider reaches 10000 with ticks of 100 and
    // menu item 8 starts checked.
    void storedRangeSetsTheSliderAndTheTableFollowsIt()
    {
        Fixture f(u"8"_s);
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        auto *slider = child<QSlider>(window, u"Slider1"_s);
        QCOMPARE(slider->maximum(), 10000);
        QCOMPARE(slider->tickInterval(), 100);
        QVERIFY(action(window, u"mnuRanges(8)"_s)->isChecked());
        slider->setValue(10000);
        QCOMPARE(child<QLabel>(window, u"lblRatio"_s)->text(), u"Number of Yards (10000)"_s);
        auto *table = child<QTreeView>(window, u"lvwMx"_s);
        // Row 0 scaled to 10000 yards: at one yard its column 5 is 42, so 42 × 10000 = 420000, and
        // column 2 is 7 × 10000 = 70000.
        QCOMPARE(QStringList({cell(table, 0, 1), cell(table, 0, 2), cell(table, 0, 3), cell(table, 0, 4),
                              cell(table, 0, 5)}),
                 QStringList({u"10000"_s, u"70000"_s, u"4900"_s, u"6700"_s, u"420000"_s}));
    }

    // Range 1 has ticks of 2 and lets the slider reach 40; going back to range 0 clamps the slider
    // to its maximum of 10 and rescales the table to match.
    void narrowerRangeBringsTheSliderDown()
    {
        Fixture f;
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        action(window, u"mnuRanges(1)"_s)->trigger();
        auto *slider = child<QSlider>(window, u"Slider1"_s);
        QCOMPARE(slider->tickInterval(), 2);
        slider->setValue(40);
        action(window, u"mnuRanges(0)"_s)->trigger();
        QCOMPARE(slider->value(), 10);
        QCOMPARE(slider->maximum(), 10);
        QCOMPARE(child<QLabel>(window, u"lblRatio"_s)->text(), u"Number of Yards (10)"_s);
        // Row 3 holds 4.5 bags per yard (see the edit test), so 10 yards gives 45.
        QCOMPARE(cell(child<QTreeView>(window, u"lvwMx"_s), 3, 2), u"45"_s);
        QVERIFY(action(window, u"mnuRanges(0)"_s)->isChecked());
        QVERIFY(!action(window, u"mnuRanges(1)"_s)->isChecked());
        // The chosen range is written to settings as its menu index.
        QCOMPARE(f.settings.read(settings::MixRangeValue), u"0"_s);
    }

    // Save with a file name set writes the table and brings the slider back to 1, so column 5 of
    // row 0 reads the one-yard value of 42 again.
    void savingBringsTheWindowToOneYard()
    {
        Fixture f;
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        auto *slider = child<QSlider>(window, u"Slider1"_s);
        slider->setValue(6);
        window.setFileName(f.dir.filePath(u"Mixes/Mix1.txt"_s));
        action(window, u"mnuFiles(2)"_s)->trigger();
        QCOMPARE(slider->value(), 1);
        QCOMPARE(child<QLabel>(window, u"lblRatio"_s)->text(), u"Number of Yards (1)"_s);
        QCOMPARE(cell(child<QTreeView>(window, u"lvwMx"_s), 0, 5), u"42"_s);
        QCOMPARE(mixturefile::read(window.fileName()).rows.size(), 4);
    }

    // Enable states are only checked after openMenu, because they are set when a menu is about to
    // show.
    void menusEnableOnOpening()
    {
        Fixture f;
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        auto *table = child<QTreeView>(window, u"lvwMx"_s);
        const QStringList editItems = {u"mnuEdits(1)"_s, u"mnuEdits(2)"_s, u"mnuEdits(3)"_s, u"mnuEdits(5)"_s};
        auto enabled = [&](const QStringList &names) {
            QList<bool> states;
            for (const QString &name : names)
                states << action(window, name)->isEnabled();
            return states;
        };

        openMenu(window, u"mnuEdit"_s);
        // No row selected: every editing item is off.
        QCOMPARE(enabled(editItems), QList<bool>({false, false, false, false}));
        openMenu(window, u"mnuFile"_s);
        QCOMPARE(enabled({u"mnuFiles(0)"_s, u"mnuFiles(1)"_s, u"mnuFiles(2)"_s, u"mnuFiles(3)"_s, u"mnuFiles(5)"_s}),
                 QList<bool>({false, true, false, true, true}));

        selectRow(table, 1);
        openMenu(window, u"mnuEdit"_s);
        QCOMPARE(enabled(editItems), QList<bool>({true, true, true, true}));
        window.setFileName(f.dir.filePath(u"Mixes/Mix1.txt"_s));
        openMenu(window, u"mnuFile"_s);
        // With a row selected and a file name set, the editing items and New, Save and Save As all
        // come on.
        QCOMPARE(enabled({u"mnuFiles(0)"_s, u"mnuFiles(2)"_s, u"mnuFiles(3)"_s}), QList<bool>({true, true, true}));

        // The context menu of the table is the Edit menu.
        Q_EMIT table->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(child<QMenu>(window, u"mnuEdit"_s)->isVisible());
        // Hidden again so the popup does not stay open for the rest of the test.
        child<QMenu>(window, u"mnuEdit"_s)->hide();

        // A delete leaves no selection (see the delete test), so row 0 is selected again before
        // each of the four deletes.
        for (int i = 0; i < 4; ++i) {
            selectRow(table, 0);
            action(window, u"mnuEdits(5)"_s)->trigger();
        }
        QCOMPARE(table->model()->rowCount(), 0);
        action(window, u"mnuEdits(5)"_s)->trigger(); // nothing left: nothing happens
        openMenu(window, u"mnuEdit"_s);
        QCOMPARE(enabled(editItems), QList<bool>({false, false, false, false}));
        openMenu(window, u"mnuFile"_s);
        // With the table empty, New and Save As are off even though a file name is set.
        QCOMPARE(enabled({u"mnuFiles(0)"_s, u"mnuFiles(3)"_s}), QList<bool>({false, false}));
    }

    // The Edit menu's shortcuts act from every control of the window, the table included.
    void editShortcutsWorkWhereverTheFocusIs()
    {
        Fixture f;
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        window.show();
        // Shortcuts only reach an active window, so the test waits for activation before sending
        // keys.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *table = child<QTreeView>(window, u"lvwMx"_s);
        selectRow(table, 1);
        QList<int> modes;
        // Stands in for running the editor: each shortcut appends the mode it would have opened
        // in, and no dialog appears.
        window.setEditorRunner([&](RatioEditor &controller) { modes << controller.mode(); });

        const QList<QWidget *> controls = {table, child<QSlider>(window, u"Slider1"_s),
                                           child<QPushButton>(window, u"cmdOK"_s)};
        for (QWidget *control : controls) {
            modes.clear();
            control->setFocus();
            QVERIFY(control->hasFocus());
            for (Qt::Key key : {Qt::Key_A, Qt::Key_M, Qt::Key_E})
                QTest::keyClick(control, key, Qt::ControlModifier);
            // Ctrl+A, Ctrl+M and Ctrl+E give AddNew, AddSimilar and Edit, in that order, from the
            // table, the slider and the OK button alike.
            QCOMPARE(modes, QList<int>({RatioEditor::AddNew, RatioEditor::AddSimilar, RatioEditor::Edit}));
        }
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);

        // A menu opened while no row was selected does not leave the keys dead once one is.
        table->clearSelection();
        openMenu(window, u"mnuEdit"_s);
        // The menu was opened with no selection, which turns the editing items off; selecting a
        // row afterwards must let Ctrl+E reach the editor again.
        selectRow(table, 2);
        modes.clear();
        table->setFocus();
        QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(modes, QList<int>({RatioEditor::Edit}));
    }

    void deleteWritesAtCloseAndAnUnchangedTableWritesNothing()
    {
        // Both windows share one settings store; MYOR.txt in the temporary folder is where OK
        // writes the table when no file name is set.
        Fixture f;
        const QString defaultFile = f.dir.filePath(u"MYOR.txt"_s);
        {
            // The inner scope destroys this window before the second one is built.
            MixYourOwnWindow window(f.settings, f.prompts, nullptr);
            child<QPushButton>(window, u"cmdOK"_s)->click();
            // OK with nothing changed rejects the dialog and writes no file.
            QCOMPARE(window.result(), int(QDialog::Rejected));
            QVERIFY(!QFile::exists(defaultFile));
        }
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        auto *table = child<QTreeView>(window, u"lvwMx"_s);
        // An editor opening that adds nothing leaves the flag as it was, cleared or set.
        window.setEditorRunner([](RatioEditor &) {});
        selectRow(table, 0);
        action(window, u"mnuEdits(1)"_s)->trigger();
        QVERIFY(!window.ratioAdded());
        selectRow(table, 2);
        // Deleting row 2 clears the selection and sets the flag.
        action(window, u"mnuEdits(5)"_s)->trigger();
        QVERIFY(table->selectionModel()->selectedRows().isEmpty());
        QVERIFY(window.ratioAdded());
        selectRow(table, 0);
        action(window, u"mnuEdits(1)"_s)->trigger();
        // The no-op add after the delete leaves the flag set.
        QVERIFY(window.ratioAdded());
        child<QPushButton>(window, u"cmdOK"_s)->click();
        const QList<MixtureRow> written = mixturefile::read(defaultFile).rows;
        // Of the four built-in rows, row 2 was deleted, so the former row 3 is now third in the
        // file.
        QCOMPARE(written.size(), 3);
        QCOMPARE(written[2].ratioLabel, u"1 - 3 - 5"_s);
    }

    // The title marks a table its file does not hold yet; saving it, or opening another, clears the mark.
    void titleShowsUnsavedMixtures()
    {
        Fixture f;
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        auto *table = child<QTreeView>(window, u"lvwMx"_s);
        selectRow(table, 2);
        action(window, u"mnuEdits(5)"_s)->trigger();
        // A delete alone marks the title as changed, before any file name exists.
        QVERIFY(window.isWindowModified());
        window.setFileName(f.dir.filePath(u"Mixes/Mix1.txt"_s));
        action(window, u"mnuFiles(2)"_s)->trigger();
        QVERIFY(!window.isWindowModified());
        // Saving cleared the mark and wrote the three remaining rows.
        QCOMPARE(mixturefile::read(window.fileName()).rows.size(), 3);
    }

    void addNewMixtureThroughTheEditor()
    {
        Fixture f;
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        // The slider is at 2, so the added row is rescaled to two yards when the editor closes.
        child<QSlider>(window, u"Slider1"_s)->setValue(2);
        bool duplicateShown = false;
        window.setEditorRunner([&](RatioEditor &controller) {
            QCOMPARE(controller.mode(), quint8(RatioEditor::AddNew));
            // The runner builds the dialog itself from the controller and drives its sliders and
            // Add button; the dialog is destroyed when the lambda returns.
            const std::unique_ptr<RatioEditorDialog> editor = controller.createEditor(&window);
            QPushButton *add = editor->findChild<QPushButton *>(u"cmdAdd"_s);
            add->click(); // the start state is the built-in 1 - 2¾ - 4
            // The first Add is a duplicate, so the alert must be visible inside the editor.
            duplicateShown = editor->alert()->isVisibleTo(editor.get());
            editor->findChild<QSlider *>(u"sldrCSA(1)"_s)->setValue(70);
            editor->findChild<QSlider *>(u"sldrCSA(2)"_s)->setValue(49);
            editor->findChild<QSlider *>(u"sldrCSA(3)"_s)->setValue(67);
            add->click(); // still a duplicate: the built-in 1 - 2 - 3
            // A duplicate adds nothing, so the controller reports no addition yet.
            QCOMPARE(controller.ratioAdded(), false);
            editor->findChild<QSlider *>(u"sldrCSA(0)"_s)->setValue(50);
            // Changing the first slider makes the ratio new, and this Add is the one that
            // succeeds.
            add->click();
        });
        window.addNewMixture();
        QVERIFY(duplicateShown);
        QVERIFY(window.ratioAdded());
        auto *table = child<QTreeView>(window, u"lvwMx"_s);
        // The new mixture is appended after the four built-ins, as row 4.
        QCOMPARE(table->model()->rowCount(), 5);
        // The new row is brought to the slider's yards when the editor closes.
        QCOMPARE(QStringList({cell(table, 4, 0), cell(table, 4, 1), cell(table, 4, 2), cell(table, 4, 3),
                              cell(table, 4, 4), cell(table, 4, 5), cell(table, 4, 6)}),
                 QStringList({u"1 - 1.89 - 2.58"_s, u"2"_s, u"14"_s, u"0.98"_s, u"1.34"_s, u"70"_s,
                              u"Moderately strong"_s}));
    }

    void editRewritesTheSelectedRow()
    {
        Fixture f;
        MixYourOwnWindow window(f.settings, f.prompts, nullptr);
        auto *table = child<QTreeView>(window, u"lvwMx"_s);
        // At 3 yards, the checks below expect three times each per-yard figure.
        child<QSlider>(window, u"Slider1"_s)->setValue(3);
        selectRow(table, 3);
        window.setEditorRunner([&](RatioEditor &controller) {
            // The controller is filled from the selected row: its index, bags per yard and
            // description.
            QCOMPARE(controller.row(), 3);
            QCOMPARE(controller.bagsPerYard(), u"4.5"_s);
            QCOMPARE(controller.description(), u"Least strong"_s);
            const std::unique_ptr<RatioEditorDialog> editor = controller.createEditor(&window);
            QCOMPARE(editor->windowTitle(), u"Edit Mix Your Own Ratio"_s);
            // The numbers of row 0: Apply makes no duplicate test.
            editor->findChild<QSlider *>(u"sldrCSA(1)"_s)->setValue(70);
            editor->findChild<QSlider *>(u"sldrCSA(2)"_s)->setValue(49);
            editor->findChild<QSlider *>(u"sldrCSA(3)"_s)->setValue(67);
            editor->findChild<QPushButton *>(u"cmdAdd"_s)->click();
            QVERIFY(!editor->alert()->isVisibleTo(editor.get()));
        });
        action(window, u"mnuEdits(3)"_s)->trigger();
        QCOMPARE(table->model()->rowCount(), 4);
        // Row 3 gets the new ratio and yard-scaled values, 7 × 3 = 21 and 42 × 3 = 126, while its
        // description "Least strong" stays.
        QCOMPARE(QStringList({cell(table, 3, 0), cell(table, 3, 1), cell(table, 3, 2), cell(table, 3, 5),
                              cell(table, 3, 6)}),
                 QStringList({u"1 - 1.89 - 2.58"_s, u"3"_s, u"21"_s, u"126"_s, u"Least strong"_s}));
        QVERIFY(window.ratioAdded());

        // Without a selection the editing commands do nothing.
        table->clearSelection();
        // Any editor run here fails the test, so the trigger below must do nothing while no row is
        // selected.
        window.setEditorRunner([](RatioEditor &) { QFAIL("no editor without a selected row"); });
        action(window, u"mnuEdits(2)"_s)->trigger();
    }

    void printRefusesAnEmptyTableAndAMissingPrinter()
    {
        Fixture f;
        {
            // No printer installed: printing a non-empty table asks one warning prompt and opens
            // no surface.
            MixYourOwnWindow window(f.settings, f.prompts, nullptr, f.printing(false));
            action(window, u"mnuFiles(5)"_s)->trigger();
            QCOMPARE(f.prompts.asked.size(), 1);
            QCOMPARE(f.prompts.asked[0].title, u"No printer could be found!"_s);
            QCOMPARE(f.prompts.asked[0].text, u"No printer could be found!\nPlease install a printer to continue."_s);
            QCOMPARE(f.prompts.asked[0].icon, platform::Prompts::Icon::Warning);
            window.session().model().clear();
            // With an empty table, print only beeps and asks nothing more.
            action(window, u"mnuFiles(5)"_s)->trigger();
            QCOMPARE(f.prompts.beeps, 1);
            QCOMPARE(f.prompts.asked.size(), 1);
        }
        MixYourOwnWindow window(f.settings, f.prompts, nullptr, f.printing(true));
        auto *table = child<QTreeView>(window, u"lvwMx"_s);
        selectRow(table, 1);
        action(window, u"mnuFiles(5)"_s)->trigger();
        // The title given to openPrintSurface is the report title.
        QCOMPARE(f.surfacesOpened, QStringList{u"Mix Your Own - Concrete Estimate Report"_s});
        QVERIFY(table->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(f.prompts.busyDepth, 0);
        // The busy indicator was entered once and left again, so the depth is back to 0.
        QCOMPARE(f.prompts.busyCount, 1);

        action(window, u"mnuFiles(7)"_s)->trigger();
        // The setup callback always confirms, which triggers one more recall.
        QCOMPARE(f.setupShown, 1);
        QCOMPARE(f.recalls, 2 + 1); // at each start, and after a confirmed setup
    }

    // Print, the preview and the PDF file all draw the report with the one render they are given.
    void printPreviewAndPdfShareTheRender()
    {
        Fixture f;
        QStringList used;
        QList<int> linesDrawn;
        // Builds a callback for one print command; it logs the command and title, runs the given
        // render on a fresh RecordingSurface and records how many texts it drew. name is captured
        // by value because it is a string literal that outlives the call.
        const auto command = [&](const char *name) {
            return [&used, &linesDrawn, name](QWidget *, const QString &title, const printing::RenderReport &render) {
                used << QString::fromLatin1(name) + u": " + title;
                RecordingSurface surface;
                render(surface);
                linesDrawn << int(surface.texts().size());
                return true;
            };
        };
        MixYourOwnPrinting printing = f.printing(true);
        printing.print = command("print");
        printing.preview = command("preview");
        printing.exportPdf = command("pdf");
        // Printing is taken by value, so the three replacements must be set before the window is
        // built.
        MixYourOwnWindow window(f.settings, f.prompts, nullptr, printing);
        action(window, u"mnuFiles(5)"_s)->trigger();
        action(window, u"mnuPrintPreview"_s)->trigger();
        action(window, u"mnuExportPdf"_s)->trigger();
        const QString title = u"Mix Your Own - Concrete Estimate Report"_s;
        QCOMPARE(used, (QStringList{u"print: "_s + title, u"preview: "_s + title, u"pdf: "_s + title}));
        QVERIFY(f.surfacesOpened.isEmpty()); // the program's print replaces the window's own
        // Each command drew the same number of texts, which shows the same report was rendered
        // each time.
        QVERIFY(linesDrawn.at(0) > 10);
        QCOMPARE(linesDrawn.at(1), linesDrawn.at(0));
        QCOMPARE(linesDrawn.at(2), linesDrawn.at(0));
    }

    void reportPrintsTheSwitchedOnColumnsInThePrintersOrientation_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }

    void reportPrintsTheSwitchedOnColumnsInThePrintersOrientation()
    {
        QFETCH(bool, landscape);
        Fixture f;
        // Print columns 2 and 6 of the table are switched off in settings; the report reads them
        // back through the program ini file.
        f.settings.write(settings::printColumn(u"lvwMx"_s, 2), u"0"_s);
        f.settings.write(settings::printColumn(u"lvwMx"_s, 6), u"0"_s);
        MixtureModel model;
        model.loadDefaultMixtures();
        // Rescaled to 3 yards, as the window would do with the slider at 3.
        model.rescaleMixtures(3);
        MixtureReport report;
        report.model = &model;
        report.iniFile = f.settings.programIniFile();
        // One width per column, in the same units as the table's column widths (167 for column 2,
        // as in the first test).
        report.columnWidths = {100, 67, 167, 100, 100, 100, 140};
        RecordingSurface surface;
        surface.setOrientation(landscape ? printing::PrintSurface::Orientation::Landscape
                                         : printing::PrintSurface::Orientation::Portrait);
        QVERIFY(printMixtureReport(report, surface));
        // The report prints in whatever orientation the surface already has and does not change
        // it.
        QCOMPARE(surface.orientation(), landscape ? printing::PrintSurface::Orientation::Landscape
                                                  : printing::PrintSurface::Orientation::Portrait);
        const QStringList texts = surface.textsOnPage(1);
        QVERIFY(texts.contains(u"Mix Your Own - Concrete Estimate Report"_s));
        QVERIFY(texts.contains(u"Cement Type 1 (94 lb bags)"_s));
        QVERIFY(texts.contains(u"1 - 2\u00BE - 4"_s));
        QVERIFY(texts.contains(u"13.5"_s));
        QVERIFY(texts.contains(u"Least strong"_s));
        // The header and values of the switched-off columns are absent from page 1.
        QVERIFY(!texts.contains(u"Yards"_s));
        QVERIFY(!texts.contains(u"Est. Water (gal)"_s));
        QVERIFY(!texts.contains(u"126"_s));
    }

    // At the default size on portrait Letter the seven columns all fit: every text whole on the
    // page and apart from its neighbours, with room for the rule between them.
    void reportFitsEveryColumnOnLetterPaperAtTheDefaultSize()
    {
        Fixture f;
        MixtureModel model;
        model.loadDefaultMixtures();
        model.rescaleMixtures(3);
        MixtureReport report;
        report.model = &model;
        report.iniFile = f.settings.programIniFile();
        report.columnWidths = {100, 67, 167, 100, 100, 100, 140};
        // Built with 8.0 by 10.5 as the printable size; the margin checks below use
        // printableWidth().
        RecordingSurface surface(8.0, 10.5);
        QVERIFY(printMixtureReport(report, surface));

        const QList<RecordingSurface::Call> texts = surface.texts();
        const int columns = MixtureModel::ColumnCount;
        QCOMPARE(texts.first().text, mixtureReportTitle());
        // After the title, every line is one text per column, so the count less one divides by
        // seven.
        QCOMPARE((texts.size() - 1) % columns, 0);
        // The header row is drawn once per page, plus one line per mixture; on one page that is 1
        // + 7 × (1 + 4) = 36.
        QCOMPARE(texts.size(), 1 + columns * (surface.page + model.rowCount()));
        for (int c = 0; c < columns; ++c)
            QCOMPARE(texts.at(1 + c).text, MixtureModel::headerText(c));
        for (qsizetype i = 1; i < texts.size(); ++i) {
            const RecordingSurface::Call &t = texts.at(i);
            const QString where = u'"' + t.text + u"\" from "_s + QString::number(t.x) + u" to "_s
                + QString::number(t.x + t.width);
            QCOMPARE(t.fontSize, 6.0);
            QVERIFY2(t.x >= 0.25 && t.x + t.width <= surface.printableWidth(), qPrintable(where));
            // The first text of each line starts a new row, so only texts after it are checked
            // against their left neighbour for the 0.04 gap.
            if ((i - 1) % columns != 0) {
                const RecordingSurface::Call &before = texts.at(i - 1);
                QVERIFY2(t.x - (before.x + before.width) >= 0.04, qPrintable(where + u" after \""_s + before.text));
            }
        }
    }

    void storedPrintOptions_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("points");
        // 9 is kept as given; too small, too large or non-numeric text falls back to 6 points.
        QTest::newRow("in range") << u"9"_s << 9;
        QTest::newRow("too small") << u"4"_s << 6;
        QTest::newRow("too large") << u"11"_s << 6;
        QTest::newRow("not a number") << u"big"_s << 6;
    }

    void storedPrintOptions()
    {
        QFETCH(QString, size);
        QFETCH(int, points);
        QCOMPARE(printFontSizeFromText(size), points);
        // "2" turns the grid on and "0" turns it off.
        QVERIFY(printGridFromText(u"2"_s));
        QVERIFY(!printGridFromText(u"0"_s));
    }
};

// Creates the application object and runs every private slot above as a test; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MixYourOwnWindowTest)
#include "tst_mixyourownwindow.moc"
