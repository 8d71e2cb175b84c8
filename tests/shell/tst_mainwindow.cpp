// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobwidgets/jobsectionlist.h"
#include "jobwidgets/sectionentrypanel.h"
#include "estimator/jobsectionedits.h"
#include "jobdocument/jobdocument.h"
#include "estimator/jobsectionmodel.h"
#include "filesizelimit.h"
#include "localwebserver.h"
#include "scriptedprompts.h"
#include "jobfiles/jobfile.h"
#include "printing/printpreviewdialog.h"
#include "platformwidgets/notanumbermark.h"
#include "estimator/shapes.h"
#include "shell/help/helpondemand.h"
#include "shell/mainwindow.h"
#include "shell/programmodule.h"
#include "shell/tools/updatelook.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QHeaderView>
#include <QTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include <dlfcn.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

using shell::MainWindow;
using namespace Qt::StringLiterals;
using Answer = platform::Prompts::Answer;

// Each test gets a new temporary folder, a settings store inside it, fresh scripted prompts and a
// main window built over both in init(). cleanup() destroys the window and puts back the US
// locale. Widgets are found by object name, so the names used here must match the ones the window
// gives its widgets. Queued answers, file names and inputs in m_prompts play the user's part in
// every dialog.
class MainWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Settings and their ini file live in the temporary folder, so nothing read or written leaves
    // it. The window is built over *m_settings by reference, so a test resets m_window before it
    // replaces or damages the store.
    std::unique_ptr<settings::SettingsStore> m_settings;
    // The window keeps a reference to this one object. Assigning a fresh ScriptedPrompts to it
    // clears recorded questions, beeps and the clipboard without building a new window.
    ScriptedPrompts m_prompts;
    std::unique_ptr<MainWindow> m_window;

    // Looks up a descendant of the window by object name and type. If none is found, qFatal ends
    // the whole run, so callers use the pointer without a null check. The default type is
    // QLineEdit, which is why text() and type() work only on line edits.
    template<typename T = QLineEdit>
    T *child(const char *name) const
    {
        auto *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QString text(const char *name) const { return child(name)->text(); }
    // setText emits textChanged but not editingFinished or textEdited. Figures follow it at once,
    // but a step that ends when focus leaves a box needs real focus changes, as the undo tests do.
    void type(const char *name, const QString &value) const { child(name)->setText(value); }
    QAction *action(const char *name) const { return child<QAction>(name); }
    estimator::JobSectionModel &model() const { return m_window->jobModel(); }
    // A cell's text as the job list shows it.
    QString cell(int row, int column) const { return model().data(model().index(row, column)).toString(); }
    // The job list view; its model is the same one model() returns.
    QTreeView *list() const { return child<QTreeView>("lsvJS"); }

    void openWindow()
    {
        // make_unique builds the new window before the assignment destroys the old one. For a
        // moment both windows share the same settings and prompts.
        m_window = std::make_unique<MainWindow>(*m_settings, m_prompts);
    }
    void enterSlab(const char *description = "Garage")
    {
        // Tab 0 with the default option gives 10 × 10 × 4/12 = 33.3333 cubic feet. With 5% waste
        // that is 35.0000 cubic feet, or 35/27 = 1.2963 cubic yards. In a metric job the same
        // texts mean 10 m × 10 m × 4 cm.
        child<QTabBar>("tbsType")->setCurrentIndex(0);
        type("txtDesp", QString::fromLatin1(description));
        type("txtLength", QStringLiteral("10"));
        type("txtWidth", QStringLiteral("10"));
        type("txtHeight", QStringLiteral("4"));
        type("txtWaste", QStringLiteral("5"));
    }
    void selectRow(int row) const
    {
        // Selects a row through the selection model, without a mouse or a shown window. Edit
        // Quantity and loading a row into the panel work with this, while clickRow goes through
        // the view as a user does.
        list()->selectionModel()->setCurrentIndex(model().index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // A click on a row selects it and enables the row commands, as a user's click does.
    void clickRow(int row) const
    {
        // A click needs a mapped viewport and a laid-out row, so the window is shown once and the
        // test waits until it is exposed. The row's visual rectangle is only right after that.
        if (!m_window->isVisible()) {
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        }
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(model().index(row, 0)).center());
    }
    // Only builds a path inside the test's temporary folder; it does not create the file.
    QString jobPath(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    // Each row as the list shows it (figures without their padding), with its units.
    QStringList shownRows() const
    {
        QStringList rows;
        for (int row = 0; row < model().rowCount(); ++row) {
            // Each row starts with its own units word, so a US row and a metric row with the same
            // texts do not compare equal.
            QStringList cells{model().row(row).units() == estimator::UnitSystem::Metric ? u"metric"_s : u"US"_s};
            for (int column = 0; column < model().columnCount(); ++column)
                cells << cell(row, column).trimmed();
            rows << cells.join(u'|');
        }
        return rows;
    }
    void switchToMetric() const
    {
        // The units switch only on a job without sections, as unitsMenuSwitchesOnlyAnEmptyJob
        // shows. Tests therefore call this before adding any row.
        action("mnuUnitsMetric")->trigger();
        QVERIFY(m_window->document().units().isMetric());
    }
    // The tab index of a shape code, found by its offset in shapes(). The tests use it as the tab
    // bar's index for that shape.
    int tabOf(int shapeCode) const { return int(estimator::shapeByCode(shapeCode) - estimator::shapes().data()); }
    // Where the tests' pictures are kept for people to look at.
    // Every control in sight inside the window and at least as large as it needs to be, the tab
    // bars showing each tab whole, not behind scroll arrows.
    bool looksWhole()
    {
        // The window's own rectangle starts at 0,0, and each control is mapped into those
        // coordinates before the comparison.
        const QRect window = m_window->rect();
        for (QWidget *control : m_window->findChildren<QWidget *>()) {
            // Only line edits, labels, push buttons, radio buttons, combo boxes, tab bars and the
            // job list are judged; other widgets may be clipped.
            const bool named = qobject_cast<QLineEdit *>(control) || qobject_cast<QLabel *>(control)
                               || qobject_cast<QPushButton *>(control) || qobject_cast<QRadioButton *>(control)
                               || qobject_cast<QComboBox *>(control) || qobject_cast<QTabBar *>(control)
                               || control == list();
            // Hidden controls, such as boxes of another shape, are skipped.
            if (!named || !control->isVisible())
                continue;
            const QRect at(control->mapTo(m_window.get(), QPoint()), control->size());
            // For a tab bar, sizeHint is the width with every tab whole. Other controls need at
            // least their minimumSizeHint.
            QSize needed = qobject_cast<QTabBar *>(control) ? control->sizeHint() : control->minimumSizeHint();
            // A text that wraps needs the lines it wraps into, within its width.
            if (auto *label = qobject_cast<QLabel *>(control); label && label->wordWrap())
                needed = QSize(0, label->heightForWidth(at.width()));
            // The first control that sticks out of the window or is squeezed is logged with its
            // place and the size it needs, and the check stops there.
            if (!window.contains(at) || at.height() < needed.height() || at.width() < needed.width()) {
                qWarning() << control->objectName() << at << "needs" << needed;
                return false;
            }
        }
        return true;
    }

    static QString outputFolder()
    {
        // SLABROOK_TEST_OUTPUT chooses the folder; without it the screenshots go to test-output
        // under the current directory. mkpath runs on every call, and a folder it cannot make
        // shows up as a failed save, which the callers QVERIFY.
        QString folder = qEnvironmentVariable("SLABROOK_TEST_OUTPUT");
        if (folder.isEmpty())
            folder = QDir::current().filePath(QStringLiteral("test-output"));
        QDir().mkpath(folder);
        return folder;
    }
    // The title as the desktop shows it, with the changed mark where the job has unsaved changes.
    QString shownTitle() const
    {
        // winId() forces a native window, so windowHandle() is not null. Its title is the text the
        // platform gets, with Qt's "[*]" placeholder already turned into "*" or removed.
        m_window->winId();
        return m_window->windowHandle()->title();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Expected texts use US decimal points and dollar amounts, so the default locale is fixed
        // here. cleanup() restores it after tests that change it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // No print server: the window must start and refuse to print, and never reach the system's.
        qputenv("CUPS_SERVER", QByteArray(QDir::tempPath().toUtf8() + "/no-such-scheduler.sock"));
    }

    void init()
    {
        // A new folder for every test, so settings, jobs, recovery copies and screenshots of one
        // test never reach the next.
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<settings::SettingsStore>(m_dir->path(), m_dir->filePath(QStringLiteral("slabrook.ini")));
        m_prompts = ScriptedPrompts();
        openWindow();
    }

    void cleanup()
    {
        // The window goes first, while the settings it refers to still exist; init() replaces the
        // folder and store afterwards.
        m_window.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void startsWithDefaults()
    {
        // A new, unsaved job's title is the program's name alone, with no file name and no changed
        // mark.
        QCOMPARE(shownTitle(), QStringLiteral("Slabrook"));
        QCOMPARE(text("txtTax"), QStringLiteral("0"));
        QCOMPARE(text("txtWaste"), QStringLiteral("5"));
        QCOMPARE(text("txtMin"), QStringLiteral("3"));
        QCOMPARE(text("txtMax"), QStringLiteral("9"));
        QVERIFY(child<QRadioButton>("optIOF(0)")->isChecked());
        // Save, row commands and the other listed items start disabled because the job has no file
        // and no rows yet.
        for (const char *disabled : {"mnuFiles(2)", "mnuFiles(5)", "mnuEdits(0)", "mnuEdits(1)", "mnuEdits(2)",
                                     "mnuEdits(4)", "mnuEdits(5)"})
            QVERIFY2(!action(disabled)->isEnabled(), disabled);
        QVERIFY(!child<QPushButton>("cmdMU")->isEnabled());
        // The jobs folder is made at start inside the temporary settings folder.
        QVERIFY(QFileInfo(m_settings->jobsFolder()).isDir());
        // The floor 699 × 489 is the same size looksFinishedAtItsMinimumSize works at.
        QVERIFY(m_window->minimumWidth() >= 699 && m_window->minimumHeight() >= 489);
    }

    void startsFromStoredSettingsAndWritesThemBack()
    {
        // The window is destroyed before the store is written, so the next window reads these
        // values at construction.
        m_window.reset();
        m_settings->write(settings::TaxPercent, QStringLiteral("  7.5  "));
        m_settings->write(settings::MeasurementInchesFeet, QStringLiteral("x"));
        m_settings->write(settings::CostBagForty, QStringLiteral("3.50"));
        m_settings->write(settings::CostSandYard, QStringLiteral("38"));
        m_settings->write(settings::CostMixtureLabel, QStringLiteral("1 - 3 - 3"));
        openWindow();
        // The stored tax "  7.5  " is shown trimmed. The value "x" for inches/feet selects the
        // second option. The order increment, never stored, shows its default of 0.25.
        QCOMPARE(text("txtTax"), QStringLiteral("7.5"));
        QVERIFY(child<QRadioButton>("optIOF(1)")->isChecked());
        QCOMPARE(text("txtP40"), QStringLiteral("3.50"));
        QCOMPARE(text("txtSandYard"), QStringLiteral("38"));
        QCOMPARE(text("txtOrderIncrement"), QStringLiteral("0.25"));
        QCOMPARE(child<QComboBox>("cboCostMixture")->currentText(), QStringLiteral("1 - 3 - 3"));

        type("txtTax", QStringLiteral("8"));
        type("txtWaste", QStringLiteral("9"));
        type("txtDeliveryFee", QStringLiteral("125"));
        type("txtOrderIncrement", QStringLiteral("0.5"));
        child<QRadioButton>("optIOF(0)")->click();
        // View > Costs is turned off here, so ShowCosts is written as "0" at close. The next
        // window then shows a single figures tab.
        action("mnuViewCosts")->trigger();
        QVERIFY(m_window->close());
        QCOMPARE(m_settings->read(settings::TaxPercent), QStringLiteral("8"));
        QCOMPARE(m_settings->read(settings::MeasurementInchesFeet), QStringLiteral("0"));
        // Waste was typed as 9, but this window does not store it; the stored 5 stays.
        QCOMPARE(m_settings->read(settings::WastePercent), QStringLiteral("5")); // only the Settings window writes it
        QCOMPARE(m_settings->read(settings::CostDeliveryFee), QStringLiteral("125"));
        QCOMPARE(m_settings->read(settings::CostOrderIncrement), QStringLiteral("0.5"));
        QCOMPARE(m_settings->read(settings::ShowCosts), QStringLiteral("0"));
        openWindow();
        QVERIFY(!action("mnuViewCosts")->isChecked());
        QCOMPARE(child<QTabWidget>("tabFigures")->count(), 1);
        QCOMPARE(text("txtDeliveryFee"), QStringLiteral("125"));
    }

    void quantityIsAlwaysAWholeNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("zero becomes one") << "0" << "1" << 0;
        QTest::newRow("decimal is truncated") << "2.5" << "2" << 0;
        QTest::newRow("below one becomes one") << "0.5" << "1" << 0;
        QTest::newRow("letter beeps") << "a" << "1" << 1;
        QTest::newRow("cleared box beeps") << "" << "1" << 1;
        QTest::newRow("lone minus beeps") << "-" << "1" << 1;
        QTest::newRow("negative stays") << "-2" << "-2" << 0;
    }

    void quantityIsAlwaysAWholeNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        enterSlab();
        type("txtQuantity", typed);
        QCOMPARE(text("txtQuantity"), shown);
        QCOMPARE(m_prompts.beeps, beeps);
        // The length box keeps its text, so the quantity's correction touched no other box.
        QCOMPARE(text("txtLength"), QStringLiteral("10"));
    }

    void sectionFiguresAndShapeLayout()
    {
        enterSlab();
        // Per section: 10 × 10 × 4/12 = 33.3333 cubic feet. Total with 5% waste: 35.0/27 = 1.2963
        // cubic yards. The bag count is right-aligned in a padded field, hence the leading spaces.
        QCOMPARE(text("txtPCF"), QStringLiteral("33.3333"));
        QCOMPARE(text("txtTCY"), QStringLiteral("1.2963"));
        QCOMPARE(text("txt40"), QStringLiteral("             117.0"));
        QVERIFY(action("mnuEdits(0)")->isEnabled());

        // The second shape disables the width box but keeps its text "10". The captions and the
        // two options change to that shape's words.
        child<QTabBar>("tbsType")->setCurrentIndex(1);
        QVERIFY(!child("txtWidth")->isEnabled());
        QCOMPARE(child<QLabel>("lblDum(2)")->text(), QStringLiteral("Height in feet'"));
        QCOMPARE(child<QRadioButton>("optIOF(0)")->text(), QStringLiteral("8\" block"));
        QCOMPARE(child<QRadioButton>("optIOF(1)")->text(), QStringLiteral("12\" block"));
        QCOMPARE(text("txtWidth"), QStringLiteral("10"));
        QCOMPARE(text("txtPCF"), QStringLiteral("12.8000"));

        // A word in the length gives zero figures and turns Add off. Unlike the quantity box there
        // is no beep and the text is left as typed.
        type("txtLength", QStringLiteral("ten"));
        QCOMPARE(text("txtPCY"), QStringLiteral("0.0000"));
        QVERIFY(!action("mnuEdits(0)")->isEnabled());
        QCOMPARE(m_prompts.beeps, 0);
        QCOMPARE(text("txtLength"), QStringLiteral("ten"));
    }

    void ctrlTabSelectsTheNextShape()
    {
        m_window->show();
        // The window must be active for the Ctrl+Tab key event to reach the window's handling.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto *tabs = child<QTabBar>("tbsType");
        tabs->setCurrentIndex(tabs->count() - 1);
        child("txtQuantity")->setFocus();
        // From the last tab, Ctrl+Tab wraps around to tab 0, then moves on to tab 1.
        QTest::keyClick(child("txtQuantity"), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        QTest::keyClick(child("txtQuantity"), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 1);
    }

    // The Edit menu's shortcuts act from every box of the window; the boxes keep their editing keys.
    void shortcutsWorkWhereverTheFocusIs()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        enterSlab();
        // processEvents lets the box finish selecting its text on focus-in before the key arrives,
        // as it would for a user. Later typing therefore replaces the whole text.
        const auto press = [](QWidget *box, Qt::Key key) {
            box->setFocus();
            QVERIFY(box->hasFocus());
            QCoreApplication::processEvents(); // the box selects its text on getting the focus
            QTest::keyClick(box, key, Qt::ControlModifier);
        };

        QList<QWidget *> boxes;
        for (QLineEdit *box : m_window->findChildren<QLineEdit *>()) {
            if (box->isVisible() && box->isEnabled())
                boxes << box;
        }
        // At least 30 enabled, visible line edits are expected. The job list is added last, so the
        // shortcut is also tried with the list focused.
        QVERIFY(boxes.size() >= 30);
        boxes << list();
        int rows = 0;
        // Each Ctrl+A adds one more row from the same panel, so the row count must grow by exactly
        // one per box. Editable boxes must keep their text, so the box's own select-all does not
        // eat the key.
        for (QWidget *box : std::as_const(boxes)) {
            auto *input = qobject_cast<QLineEdit *>(box);
            const QString before = input ? input->text() : QString();
            press(box, Qt::Key_A);
            QVERIFY2(model().rowCount() == ++rows, qPrintable(box->objectName()));
            if (input && !input->isReadOnly())
                QCOMPARE(input->text(), before);
        }

        // Row 2 is clicked. Ctrl+U moves it to 1, Ctrl+D moves it back to 2, Ctrl+R removes it,
        // and Ctrl+M asks to remove all, which the queued No refuses. Each is pressed from a
        // different box, whose text must stay as it was.
        clickRow(2);
        press(child("txtLength"), Qt::Key_U);
        QCOMPARE(list()->selectionModel()->selectedRows().first().row(), 1);
        QCOMPARE(text("txtLength"), QStringLiteral("10"));
        press(child("txtWaste"), Qt::Key_D);
        QCOMPARE(list()->selectionModel()->selectedRows().first().row(), 2);
        QCOMPARE(text("txtWaste"), QStringLiteral("5"));
        press(child("txtDesp"), Qt::Key_R);
        QCOMPARE(model().rowCount(), rows - 1);
        QCOMPARE(text("txtDesp"), QStringLiteral("Garage"));
        m_prompts.answers = {Answer::No};
        press(child("txtHeight"), Qt::Key_M);
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Remove all?"));

        // Copy stays with the box: the job's rows are not copied. Undo and Redo act on the job's
        // history, not on the box's typing, so the panel and the rows never drift apart.
        auto *length = child("txtLength");
        // Ctrl+C copies the focused box's text, not the job's rows, so the scripted clipboard
        // stays empty.
        press(length, Qt::Key_C);
        QVERIFY(m_prompts.clipboard.isEmpty());
        // The text was selected on focus, so "12" replaces "10". Ctrl+Z then undoes the last job
        // step, the Remove, and leaves the typed "12" in place.
        QTest::keyClicks(length, QStringLiteral("12"));
        QCOMPARE(length->text(), QStringLiteral("12"));
        QTest::keyClick(length, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(length->text(), QStringLiteral("12"));
        QCOMPARE(model().rowCount(), rows); // the Remove taken back
        // Both redo chords are tried. Each redo is followed by an undo, so the count is back at
        // rows before the next chord.
        for (const QKeyCombination redo : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
            QTest::keyClick(length, redo.key(), redo.keyboardModifiers());
            QCOMPARE(model().rowCount(), rows - 1);
            QTest::keyClick(length, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(model().rowCount(), rows);
        }
        QCOMPARE(length->text(), QStringLiteral("12"));
    }

    // Alt and a letter reach one item of a menu, never two.
    void menuAcceleratorsAreUnique()
    {
        // findChildren on the menu bar also finds submenus. The check runs per menu, so the same
        // letter in two different menus is allowed.
        for (QMenu *menu : m_window->menuBar()->findChildren<QMenu *>()) {
            QHash<QKeySequence, QString> taken;
            for (QAction *item : menu->actions()) {
                const QKeySequence key = QKeySequence::mnemonic(item->text());
                // QKeySequence::mnemonic reads the letter after "&". Items without one, and hidden
                // items, take no letter.
                if (key.isEmpty() || !item->isVisible())
                    continue;
                QVERIFY2(!taken.contains(key), qPrintable(item->text() + u" and " + taken.value(key) + u" in "
                                                          + menu->title()));
                taken.insert(key, item->text());
            }
        }
    }

    // At its smallest size the window still shows every control whole: each box at its full
    // height, each caption at its full width, and at least three rows of the job list.
    void looksFinishedAtItsMinimumSize_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::newRow("US") << false;
        QTest::newRow("metric") << true;
    }
    void looksFinishedAtItsMinimumSize()
    {
        QFETCH(bool, metric);
        if (metric)
            switchToMetric();
        // The minimum size must be exactly 699 × 489, so the screenshots and checks below are
        // taken at the size users get.
        QCOMPARE(m_window->minimumSize(), QSize(699, 489));
        // Every way priced, so the costs show their longest lines.
        const std::pair<const char *, const char *> prices[] = {
            {"txtTCPY", "1120"},          {"txtP40", "3.50"},           {"txtP80", "15.10"},  {"txtDeliveryFee", "125"},
            {"txtShortLoadBelow", "50"}, {"txtShortLoadFee", "75.50"}, {"txtCementBag", "14.25"},
            {"txtSandYard", "38"},       {"txtStoneYard", "42"},
        };
        for (const auto &[box, price] : prices)
            type(box, QString::fromLatin1(price));
        // Four rows, so the job list has more than the three rows whose room is checked below.
        for (const char *name : {"first", "second", "third", "fourth"}) {
            enterSlab(name);
            action("mnuEdits(0)")->trigger();
        }
        // The window is resized to its minimum before it is shown. The size check after exposure
        // confirms it was not enlarged on showing.
        m_window->resize(m_window->minimumSize());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->size(), QSize(699, 489));

        QStringList shapes;
        for (const estimator::Shape &shape : estimator::shapes())
            shapes << QLatin1StringView(shape.word);
        auto *figures = child<QTabWidget>("tabFigures");
        // Every shape is tried with every figures tab. A screenshot named by units, shape word and
        // "-costs" for the second tab is saved before each check.
        for (int shape = 0; shape < shapes.size(); ++shape) {
            child<QTabBar>("tbsType")->setCurrentIndex(shape); // the captions change with the shape
            for (int tab = 0; tab < figures->count(); ++tab) {
                figures->setCurrentIndex(tab);
                // Posted layout events are delivered and processed, so the grab and the geometry
                // checks see the layout after the tab switch.
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
                const QString png = QDir(outputFolder()).filePath(u"main-window-minimum-" + (metric ? u"metric-"_s : QString())
                                                                  + shapes[shape] + (tab ? u"-costs"_s : QString()) + u".png");
                QVERIFY(m_window->grab().save(png));
                const QByteArray where = shapes[shape].toUtf8() + ", tab " + QByteArray::number(tab);
                QVERIFY2(looksWhole(), where.constData());
            }
            // For each shape, the third row's rectangle must lie wholly inside the list's
            // viewport.
            const QRect thirdRow = list()->visualRect(model().index(2, 0));
            QVERIFY(thirdRow.isValid());
            QVERIFY2(list()->viewport()->rect().contains(thirdRow), qPrintable(shapes[shape]));
        }
    }

    void addingAndRemovingSections()
    {
        enterSlab();
        action("mnuEdits(0)")->trigger();
        QCOMPARE(model().rowCount(), 1);
        // One slab row: 35.0000 cubic feet with waste, shown padded in the list and unpadded in
        // the total box.
        QCOMPARE(cell(0, estimator::DimensionsColumn), QStringLiteral("10x10x4"));
        QCOMPARE(cell(0, estimator::TotalCubicFeetColumn), QStringLiteral("           35.0000"));
        QVERIFY(m_window->isJobChanged());
        QVERIFY(action("mnuEdits(2)")->isEnabled());
        QVERIFY(action("mnuFiles(5)")->isEnabled());
        // Remove stays off because no row is selected, though the list has one.
        QVERIFY(!action("mnuEdits(1)")->isEnabled());
        QCOMPARE(text("txtTJCF"), QStringLiteral("35.0000"));
        // The tool tip gives the bags' weight: 117 bags of 40 pounds = 4,680 pounds.
        QCOMPARE(child("txtB40")->toolTip(), QStringLiteral("4,680 #"));

        // The same section can be added again at once.
        action("mnuEdits(0)")->trigger();
        QCOMPARE(text("txtTJCF"), QStringLiteral("70.0000"));

        // Remove all asks first with No as its default, and the queued No leaves both rows.
        m_prompts.answers = {Answer::No};
        action("mnuEdits(2)")->trigger();
        QCOMPARE(model().rowCount(), 2);
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Remove all?"));
        QCOMPARE(m_prompts.asked.last().text, QStringLiteral("Please confirm you want to remove all from list?"));
        QCOMPARE(m_prompts.asked.last().defaultAnswer, Answer::No);

        // A click on row 1 selects it and turns on Remove and the move-down button. After the
        // removal nothing is selected, so Remove is off again.
        clickRow(1);
        QVERIFY(action("mnuEdits(1)")->isEnabled());
        QVERIFY(child<QPushButton>("cmdMD")->isEnabled());
        action("mnuEdits(1)")->trigger();
        QCOMPARE(model().rowCount(), 1);
        QVERIFY(!action("mnuEdits(1)")->isEnabled());
        QVERIFY(action("mnuEdits(2)")->isEnabled());

        // Yes empties the list. Remove all and mnuFiles(5) turn off with the last row, and the job
        // total reads 0.0000.
        m_prompts.answers = {Answer::Yes};
        action("mnuEdits(2)")->trigger();
        QCOMPARE(model().rowCount(), 0);
        QVERIFY(!action("mnuEdits(2)")->isEnabled());
        QVERIFY(!action("mnuFiles(5)")->isEnabled());
        QCOMPARE(text("txtTJCF"), QStringLiteral("0.0000"));

        const int asked = int(m_prompts.asked.size());
        // An empty list makes Remove all do nothing, so no question is recorded.
        action("mnuEdits(2)")->trigger(); // empty list: no question
        QCOMPARE(int(m_prompts.asked.size()), asked);
    }

    void movingRowsDoesNotChangeTheJob()
    {
        enterSlab("first");
        action("mnuEdits(0)")->trigger();
        enterSlab("second");
        action("mnuEdits(0)")->trigger();
        m_prompts.fileNames = {jobPath("moves.cej")};
        // Saving first makes the changed state false, so the moves below are judged against a
        // saved job.
        QVERIFY(m_window->saveJobFileAs());
        QVERIFY(!m_window->isJobChanged());

        clickRow(1);
        // The up button moves the clicked row 1 to 0, and the selection follows it.
        child<QPushButton>("cmdMU")->click();
        QCOMPARE(model().row(0).description(), QStringLiteral("second"));
        QCOMPARE(list()->selectionModel()->selectedRows().first().row(), 0);
        // mnuEdits(5) moves the row down again. Row order is not a change of the job, so the job
        // stays unchanged after both moves.
        action("mnuEdits(4)")->trigger(); // first row up: nothing
        QCOMPARE(model().row(0).description(), QStringLiteral("second"));
        action("mnuEdits(5)")->trigger();
        QCOMPARE(model().row(1).description(), QStringLiteral("second"));
        QVERIFY(!m_window->isJobChanged());
    }

    // Remove and the moves take every selected row, as one step that Ctrl+Z takes back from any
    // box; Edit Quantity waits for a single row.
    void rowCommandsTakeTheSelection()
    {
        // Four rows, "a" to "d", added in that order.
        for (const char *name : {"a", "b", "c", "d"}) {
            enterSlab(name);
            action("mnuEdits(0)")->trigger();
        }
        // Ctrl+Z from the entry box just used for the Add takes the Add back, not the box's typing.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto *length = child("txtLength");
        length->setFocus();
        // The first Ctrl+Z takes back the Add of "d". The panel keeps the inputs it was added
        // from, so the description still reads "d". Ctrl+Y adds it again.
        QTest::keyClick(length, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model().rowCount(), 3);
        QCOMPARE(text("txtLength"), QStringLiteral("10"));
        QCOMPARE(text("txtDesp"), QStringLiteral("d"));
        QTest::keyClick(length, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(model().rowCount(), 4);

        // Ctrl-clicks build a selection of rows 0, 1 and 3. Edit Quantity needs a single row, so
        // it is off. Remove takes all three rows, leaves "c", and names the step in the plural.
        clickRow(0);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list()->visualRect(model().index(1, 0)).center());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list()->visualRect(model().index(3, 0)).center());
        QCOMPARE(list()->selectionModel()->selectedRows().size(), 3);
        QVERIFY(!action("mnuQuantitys")->isEnabled());
        action("mnuEdits(1)")->trigger();
        QCOMPARE(model().rowCount(), 1);
        QCOMPARE(model().row(0).description(), QStringLiteral("c"));
        QCOMPARE(action("mnuUndo")->text(), QStringLiteral("U&ndo Remove Rows"));

        // A single Ctrl+Z puts all three rows back in their old places, so the order reads a b c d
        // again.
        length->setFocus();
        QTest::keyClick(length, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model().rowCount(), 4);
        QStringList order;
        for (int row = 0; row < model().rowCount(); ++row)
            order << model().row(row).description();
        QCOMPARE(order.join(u' '), QStringLiteral("a b c d"));

        // A block moves together and stays selected.
        clickRow(1);
        // A Shift-click selects rows 1 to 2 ("b", "c"). Up moves them together above "a", giving b
        // c a d, and both stay selected. A single click on row 3 turns Edit Quantity back on.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          list()->visualRect(model().index(2, 0)).center());
        QVERIFY(!action("mnuQuantitys")->isEnabled());
        action("mnuEdits(4)")->trigger();
        QCOMPARE(model().row(0).description(), QStringLiteral("b"));
        QCOMPARE(model().row(1).description(), QStringLiteral("c"));
        QCOMPARE(model().row(2).description(), QStringLiteral("a"));
        QCOMPARE(list()->selectionModel()->selectedRows().size(), 2);
        clickRow(3);
        QVERIFY(action("mnuQuantitys")->isEnabled());
    }

    void editingAQuantity()
    {
        enterSlab();
        action("mnuEdits(0)")->trigger();
        selectRow(0);
        // The scripted input answers the quantity dialog. inputPrompts records title, label and
        // default value joined by "|". The label carries the description and dimensions, and the
        // default is the current quantity 1.
        m_prompts.inputs = {QStringLiteral("3")};
        action("mnuQuantitys")->trigger();
        QCOMPARE(m_prompts.inputPrompts.last(), QStringLiteral("Edit Quantity|Edit Quantity of:\nGarage\n10x10x4|1"));
        // Quantity 3 gives 3 × 35.0000 = 105.0000 in the row and in the job total.
        QCOMPARE(cell(0, estimator::TotalCubicFeetColumn), QStringLiteral("105.0000"));
        QCOMPARE(text("txtTJCF"), QStringLiteral("105.0000"));

        // A null input stands for Cancel: one beep, and the quantity stays 3.
        m_prompts.inputs = {std::nullopt}; // Cancel
        action("mnuQuantitys")->trigger();
        QCOMPARE(m_prompts.beeps, 1);
        QCOMPARE(cell(0, estimator::QuantityColumn), QStringLiteral("3"));
    }

    void loadingARowIntoThePanel()
    {
        // A wall row, 40 by 8, with the second option (12" block), is added first.
        child<QTabBar>("tbsType")->setCurrentIndex(1);
        type("txtLength", QStringLiteral("40"));
        type("txtHeight", QStringLiteral("8"));
        child<QRadioButton>("optIOF(1)")->click();
        action("mnuEdits(0)")->trigger();
        QCOMPARE(cell(0, estimator::DimensionsColumn), QStringLiteral("40x8"));

        // The panel is then moved to another tab, width and option before the row is loaded back.
        child<QTabBar>("tbsType")->setCurrentIndex(0);
        type("txtWidth", QStringLiteral("7"));
        child<QRadioButton>("optIOF(0)")->click();
        selectRow(0);
        // Loading the row brings back its tab and option, puts 0 in the width box, and recomputes
        // 163.2000 cubic feet.
        child<jobwidgets::JobSectionList>("JobSectionList")->loadSectionIntoPanel();
        QCOMPARE(child<QTabBar>("tbsType")->currentIndex(), 1);
        QCOMPARE(text("txtWidth"), QStringLiteral("0"));
        QVERIFY(child<QRadioButton>("optIOF(1)")->isChecked());
        QCOMPARE(text("txtPCF"), QStringLiteral("163.2000"));
    }

    // Switching tabs moves no box: each keeps its place (a box the shape does not read stays
    // there, disabled or hidden), and description, quantity and waste are there on every tab.
    void entryBoxesHoldStillAcrossTheTabs_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::newRow("US") << false;
        QTest::newRow("metric") << true;
    }
    void entryBoxesHoldStillAcrossTheTabs()
    {
        QFETCH(bool, metric);
        if (metric)
            switchToMetric();
        // Both sizes are tried, a roomy one and the minimum, each shown and exposed before the
        // places are measured.
        for (const QSize size : {QSize(940, 700), QSize(699, 489)}) {
            m_window->resize(size);
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
            auto *tabs = child<QTabBar>("tbsType");
            auto *panel = m_window->findChild<jobwidgets::SectionEntryPanel *>();
            QVERIFY(panel);
            // Records every line edit and radio button in the panel by name, with its place in
            // window coordinates. Hidden ones are included, so a box that disappears still counts.
            const auto places = [&] {
                QMap<QString, QRect> at;
                for (QWidget *control : panel->findChildren<QWidget *>()) {
                    if (qobject_cast<QLineEdit *>(control) || qobject_cast<QRadioButton *>(control))
                        at.insert(control->objectName(), QRect(control->mapTo(m_window.get(), QPoint()), control->size()));
                }
                return at;
            };
            tabs->setCurrentIndex(0);
            QCoreApplication::processEvents();
            const QMap<QString, QRect> first = places();
            // Stairs and post-hole boxes already have places on tab 0. This shows other shapes'
            // boxes are kept in the layout, not added when their tab is chosen.
            QVERIFY(first.contains(u"txtStairsSteps"_s) && first.contains(u"txtPostholeGravel"_s));
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                QCoreApplication::processEvents();
                const QString png = QDir(outputFolder()).filePath(u"entry-panel-%1%2x%3-%4.png"_s.arg(metric ? u"metric-"_s : QString())
                                                                 .arg(size.width()).arg(size.height())
                                                                 .arg(QLatin1StringView(estimator::shapes()[tab].word)));
                QVERIFY(panel->grab().save(png));
                const QMap<QString, QRect> now = places();
                // The same names on every tab, then the same rectangle for each. Every moved box
                // is listed in the failure message.
                QCOMPARE(now.keys(), first.keys());
                QByteArray moved;
                for (auto at = first.cbegin(); at != first.cend(); ++at) {
                    const QRect place = now.value(at.key());
                    if (place != at.value())
                        moved += at.key().toUtf8() + " to " + QByteArray::number(place.x()) + ','
                                 + QByteArray::number(place.y()) + ' ' + QByteArray::number(place.width()) + 'x'
                                 + QByteArray::number(place.height()) + "; ";
                }
                QVERIFY2(moved.isEmpty(), QByteArray("on tab " + QByteArray::number(tab) + ": " + moved).constData());
                for (const char *always : {"txtDesp", "txtQuantity", "txtWaste"})
                    QVERIFY2(child(always)->isVisible() && child(always)->isEnabled(), always);
                // Every box the shape reads must be shown, enabled, and wide enough in its own
                // font for a long length text.
                for (const estimator::ShapeInput &input : estimator::shapes()[tab].inputs) {
                    QLineEdit *box = child(input.box);
                    QVERIFY2(box->isVisible() && box->isEnabled(), input.box);
                    // Wide enough for a long length: feet and inches, or metres with centimetres.
                    const QString longLength = metric ? u"100.25"_s : u"10' 6 1/2\""_s;
                    QVERIFY2(box->width() >= box->fontMetrics().horizontalAdvance(longLength), input.box);
                }
            }
        }
    }

    // A stairs section from its own boxes: live figures, its boxes keep their texts when another
    // tab is used, and its row reads as words and loads back into its tab.
    void aStairsSectionThroughTheWindow()
    {
        auto *tabs = child<QTabBar>("tbsType");
        const int stairsTab = int(estimator::shapeByCode(estimator::Stairs) - estimator::shapes().data());
        // Stairs: 4 steps, 7" rise, 11" tread, 3' 8" wide, 21" landing, with waste 0. That gives
        // 38.3218 cubic feet, or 38.3218/27 = 1.4193 cubic yards.
        tabs->setCurrentIndex(stairsTab);
        type("txtDesp", u"Front steps"_s);
        type("txtStairsSteps", u"4"_s);
        type("txtStairsRise", u"7"_s);
        type("txtStairsTread", u"11"_s);
        type("txtStairsWidth", u"3' 8\""_s);
        type("txtStairsLanding", u"21"_s);
        type("txtWaste", u"0"_s);
        QCOMPARE(text("txtPCF"), u"38.3218"_s);
        QCOMPARE(text("txtPCY"), u"1.4193"_s);
        QVERIFY(action("mnuEdits(0)")->isEnabled());

        // Typing into the first tab's length leaves the stairs boxes and their figures as they
        // were.
        tabs->setCurrentIndex(0);
        type("txtLength", u"12"_s);
        tabs->setCurrentIndex(stairsTab);
        QCOMPARE(text("txtStairsWidth"), u"3' 8\""_s);
        QCOMPARE(text("txtPCF"), u"38.3218"_s);

        action("mnuEdits(0)")->trigger();
        // The row's dimensions read as words, with the width kept in feet and inches as typed.
        QCOMPARE(cell(0, estimator::DimensionsColumn), u"4 steps, 7\" rise, 11\" tread, 3' 8\" wide, 21\" landing"_s);
        QCOMPARE(cell(0, estimator::TotalCubicFeetColumn).trimmed(), u"38.3218"_s);

        selectRow(0);
        // Quantity 2 gives 2 × 38.32175 = 76.6435 cubic feet.
        m_prompts.inputs = {u"2"_s};
        action("mnuQuantitys")->trigger();
        QCOMPARE(m_prompts.inputPrompts.last(),
                 u"Edit Quantity|Edit Quantity of:\nFront steps\n4 steps, 7\" rise, 11\" tread, 3' 8\" wide, 21\" landing|1"_s);
        QCOMPARE(cell(0, estimator::TotalCubicFeetColumn).trimmed(), u"76.6435"_s);

        // Before the row is loaded, the view is on tab 0 and a stray 9 is put in the steps box.
        // Loading goes back to the stairs tab and restores the row's 4 steps, while the first
        // tab's length keeps 12.
        tabs->setCurrentIndex(0);
        type("txtStairsSteps", u"9"_s);
        child<jobwidgets::JobSectionList>("JobSectionList")->loadSectionIntoPanel();
        QCOMPARE(tabs->currentIndex(), stairsTab);
        QCOMPARE(text("txtStairsSteps"), u"4"_s);
        QCOMPARE(text("txtStairsWidth"), u"3' 8\""_s);
        QCOMPARE(text("txtLength"), u"12"_s); // another tab's box keeps what was typed in it
        QCOMPARE(text("txtPCF"), u"76.6435"_s);
    }

    // Inputs that make no section give zero figures, a note saying why and no Add; mended, the
    // note goes.
    void inputsThatMakeNoSectionSayWhy_data()
    {
        // Each row holds a shape code, "box=text" assignments, the note those inputs must give,
        // and one assignment that mends them.
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("mended");

        QTest::newRow("less than a step") << int(estimator::Stairs)
                                          << QStringList{u"txtStairsSteps=0.5"_s, u"txtStairsRise=7"_s, u"txtStairsTread=11"_s,
                                                         u"txtStairsWidth=3"_s}
                                          << u"Stairs need at least 1 step."_s << u"txtStairsSteps=1"_s;
        QTest::newRow("post larger than the hole") << int(estimator::PostHole)
                                                   << QStringList{u"txtPostholeDiameter=4"_s, u"txtPostholeDepth=36"_s,
                                                                  u"txtPostholePostWidth=4"_s, u"txtPostholePostThickness=4"_s}
                                                   << u"The post is larger than the hole."_s << u"txtPostholePostWidth=1"_s;
        QTest::newRow("gravel deeper than the hole") << int(estimator::PostHole)
                                                     << QStringList{u"txtPostholeDiameter=10"_s, u"txtPostholeDepth=3'"_s,
                                                                    u"txtPostholeGravel=40"_s}
                                                     << u"The gravel is deeper than the hole."_s << u"txtPostholeGravel=6\""_s;
    }

    void inputsThatMakeNoSectionSayWhy()
    {
        QFETCH(int, shape);
        QFETCH(QStringList, typed);
        QFETCH(QString, note);
        QFETCH(QString, mended);

        // Tried at the minimum size, where the note must still fit on the panel.
        m_window->resize(m_window->minimumSize());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto *panel = m_window->findChild<jobwidgets::SectionEntryPanel *>();
        child<QTabBar>("tbsType")->setCurrentIndex(int(estimator::shapeByCode(shape) - estimator::shapes().data()));
        // The box name is the text before the first "="; section(u'=', 1) keeps everything after
        // it, including any further "=".
        const auto typeAll = [this](const QStringList &assignments) {
            for (const QString &assignment : assignments)
                type(assignment.section(u'=', 0, 0).toLatin1().constData(), assignment.section(u'=', 1));
        };
        // The note shows both through the panel and in lblSectionNote. The figures are zero and
        // Add is off.
        typeAll(typed);
        QCOMPARE(panel->note(), note);
        QCOMPARE(child<QLabel>("lblSectionNote")->text(), note);
        QCOMPARE(text("txtPCY"), u"0.0000"_s);
        QVERIFY(!action("mnuEdits(0)")->isEnabled());

        // One mended box clears the note, gives figures and turns Add on.
        typeAll({mended});
        QCOMPARE(panel->note(), QString());
        QVERIFY(text("txtPCY") != u"0.0000"_s);
        QVERIFY(action("mnuEdits(0)")->isEnabled());

        child<QTabBar>("tbsType")->setCurrentIndex(0); // another shape has nothing to say about them
        typeAll(typed);
        // The other shape does not read these boxes, so the same texts give no note there.
        QCOMPARE(panel->note(), QString());
    }

    // A box of the panel or the totals holding text that is no number is marked, and says how a
    // number is written on this desktop; the figures still take it as 0.
    void textThatIsNoNumberIsMarked_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // An empty hint means the text must not be marked. Otherwise the tool tip starts with the
        // hint, which uses the desktop's decimal sign; length boxes add feet and inches. Spaces
        // alone count as an empty box.
        QTest::addColumn<QString>("hint"); // empty: not marked

        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("a word for the waste") << us << u"txtWaste"_s << u"ten"_s << u"Use 2.5"_s;
        QTest::newRow("a decimal point") << us << u"txtWaste"_s << u"2.5"_s << QString();
        QTest::newRow("a decimal point on a comma desktop") << german << u"txtWaste"_s << u"2.5"_s << u"Use 2,5"_s;
        QTest::newRow("a decimal comma on a comma desktop") << german << u"txtWaste"_s << u"2,5"_s << QString();
        QTest::newRow("a price with a point on a comma desktop") << german << u"txtP40"_s << u"3.50"_s << u"Use 2,5"_s;
        QTest::newRow("the tax with a point on a comma desktop") << german << u"txtTax"_s << u"8.5"_s << u"Use 2,5"_s;
        QTest::newRow("a truck limit with a point on a comma desktop") << german << u"txtMax"_s << u"9.5"_s << u"Use 2,5"_s;
        QTest::newRow("a truck price") << us << u"txtTCPY"_s << u"$120"_s << u"Use 2.5"_s;
        QTest::newRow("feet and inches in a length") << us << u"txtLength"_s << u"10' 6\""_s << QString();
        QTest::newRow("a word in a length") << us << u"txtLength"_s << u"ten"_s << u"Use 2.5 or 10' 6\""_s;
        QTest::newRow("feet in a count of steps") << us << u"txtStairsSteps"_s << u"3'"_s << u"Use 2.5"_s;
        QTest::newRow("spaces only") << us << u"txtHeight"_s << u"  "_s << QString();
    }

    void textThatIsNoNumberIsMarked()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, hint);

        // The default locale is set before a new window is built, so the new window uses that
        // locale. cleanup() restores the US locale.
        QLocale::setDefault(locale);
        openWindow();
        QLineEdit *edit = child(box.toLatin1().constData());
        // The box's own tool tip and base colour are saved first. Emptying the box must bring both
        // back exactly.
        const QString ownToolTip = edit->toolTip();
        const QColor ownBase = edit->palette().color(QPalette::Base);
        edit->setText(typed);
        QCOMPARE(platform::isMarkedAsNoNumber(edit), !hint.isEmpty());
        if (!hint.isEmpty()) {
            QVERIFY2(edit->toolTip().startsWith(hint), qPrintable(edit->toolTip()));
            QVERIFY(edit->palette().color(QPalette::Base) != ownBase);
        }
        edit->setText(QString());
        QVERIFY(!platform::isMarkedAsNoNumber(edit));
        QCOMPARE(edit->toolTip(), ownToolTip);
        QCOMPARE(edit->palette().color(QPalette::Base), ownBase);
    }

    void aMarkedWasteCountsAsNone()
    {
        // A German desktop with units forced to US. "2.5" is not a number there.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_settings->write(settings::MeasurementUnits, u"US"_s);
        openWindow();
        enterSlab();
        type("txtWaste", u"2.5"_s);
        QVERIFY(platform::isMarkedAsNoNumber(child("txtWaste")));
        // The marked waste counts as 0, so the total equals the per-section figure, written with a
        // comma: 33,3333.
        QCOMPARE(text("txtTCF"), text("txtPCF"));
        QCOMPARE(text("txtPCF"), u"33,3333"_s);
    }

    void saveAsOpenAndRecentFiles()
    {
        enterSlab();
        action("mnuEdits(0)")->trigger();
        QVERIFY(!action("mnuFiles(2)")->isEnabled());
        const QString garage = jobPath("Garage.cej");
        m_prompts.fileNames = {garage};
        // Toolbar keys are matched case-sensitively. The lowercase key opens no dialog, while
        // "SAVEAS" runs Save As with the name queued in fileNames.
        m_window->dispatchToolbarKey(QStringLiteral("saveas")); // wrong case: no command
        QVERIFY(m_prompts.fileDialogs.isEmpty());
        m_window->dispatchToolbarKey(QStringLiteral("SAVEAS"));
        QCOMPARE(m_prompts.fileDialogs.last().title, QStringLiteral("Save As"));
        QCOMPARE(m_prompts.fileDialogs.last().fileName, QStringLiteral("JobTitle"));
        QCOMPARE(m_prompts.fileDialogs.last().folder, m_settings->jobsFolder());
        QCOMPARE(shownTitle(), QStringLiteral("Garage.cej - Slabrook"));
        QVERIFY(action("mnuFiles(2)")->isEnabled());
        QVERIFY(!m_window->isJobChanged());
        // The saved file becomes recent item 1, with "&1" as its accelerator.
        QCOMPARE(action("mnuMRUL(0)")->text(), QStringLiteral("&1  Garage.cej"));
        QVERIFY(action("mnuMRUL(0)")->isVisible());

        // A change, then Open: the question comes first, and Cancel shows no dialog.
        action("mnuEdits(0)")->trigger();
        m_prompts.answers = {Answer::Cancel};
        const int dialogs = int(m_prompts.fileDialogs.size());
        action("mnuFiles(1)")->trigger();
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Save current project changes?"));
        QCOMPARE(int(m_prompts.fileDialogs.size()), dialogs);
        QCOMPARE(model().rowCount(), 2);

        // No: the job is opened from the file, unchanged.
        m_prompts.answers = {Answer::No};
        m_prompts.fileNames = {garage};
        action("mnuFiles(1)")->trigger();
        QCOMPARE(model().rowCount(), 1);
        QVERIFY(!m_window->isJobChanged());
        QCOMPARE(model().row(0).waste(), QStringLiteral("5"));

        // Combine appends, keeps the file's name and marks the job changed, without a question.
        const int asked = int(m_prompts.asked.size());
        m_prompts.fileNames = {garage};
        // mnuFiles(9) adds the file's rows to the open job. The file name stays in the title, now
        // with the changed mark.
        action("mnuFiles(9)")->trigger();
        QCOMPARE(int(m_prompts.asked.size()), asked);
        QCOMPARE(model().rowCount(), 2);
        QVERIFY(m_window->isJobChanged());
        QCOMPARE(shownTitle(), QStringLiteral("Garage.cej* - Slabrook"));

        // Ctrl+S saves to the same file now.
        action("mnuFiles(2)")->trigger();
        QVERIFY(!m_window->isJobChanged());
        QCOMPARE(jobfiles::readJobFile(garage).rows.size(), 2);
    }

    void aFailedSaveKeepsTheJobChanged()
    {
        enterSlab();
        action("mnuEdits(0)")->trigger();
        // The folder is a file: nothing can be written there.
        QFile blocker(jobPath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_prompts.fileNames = {jobPath("blocker/job.cej")};
        // The failed Save As keeps the job changed and takes no file name; the message names the
        // file that was tried.
        QVERIFY(!m_window->saveJobFileAs());
        QVERIFY(m_window->isJobChanged());
        QCOMPARE(shownTitle(), QStringLiteral("Slabrook*"));
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("job.cej")));

        // Closing: Yes to saving, but the save fails: the window stays open with the job.
        m_prompts.answers = {Answer::Yes};
        // A job with no file name makes Yes go to Save As, which is queued the same blocked path.
        // The save fails, so the close is refused and the row stays.
        m_prompts.fileNames = {jobPath("blocker/job.cej")};
        QVERIFY(!m_window->close());
        QCOMPARE(model().rowCount(), 1);

        // Cancel also refuses the close, and only No lets the window close with the job unsaved.
        m_prompts.answers = {Answer::Cancel};
        QVERIFY(!m_window->close());
        m_prompts.answers = {Answer::No};
        QVERIFY(m_window->close());
    }

    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened yields an empty array, so a missing file compares equal to
        // an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void savingAJobReadInPartAsksFirst()
    {
        enterSlab();
        action("mnuEdits(0)")->trigger();
        const QString damaged = jobPath("Damaged.cej");
        QVERIFY(jobfiles::writeJobFile(damaged, model().rows()));
        QByteArray bytes = fileBytes(damaged);
        // A NUL is inserted at byte 2, so the reader gets only part of the file.
        bytes.insert(2, '\0');
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // openJobFile returns false for the partial read, yet the window goes on with the part
        // that was read and the file's name.
        QVERIFY(!m_window->openJobFile(damaged, false));
        QCOMPARE(model().rowCount(), 1);

        // No, then no name in Save As: the file is left as it was.
        m_prompts.answers = {Answer::No};
        const int dialogs = int(m_prompts.fileDialogs.size());
        // Save asks before it writes over a partly read file. No falls back to Save As, which gets
        // no name here, so nothing is written.
        QVERIFY(!m_window->saveJobFile());
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Save"));
        QCOMPARE(m_prompts.asked.last().text,
                 QStringLiteral("The job was read only in part from %1; saving would replace the file with what was "
                                "read. Save over it?").arg(QDir::toNativeSeparators(damaged)));
        QCOMPARE(m_prompts.asked.last().buttons, platform::Prompts::Buttons::YesNo);
        QCOMPARE(m_prompts.asked.last().defaultAnswer, Answer::No);
        QCOMPARE(int(m_prompts.fileDialogs.size()), dialogs + 1);
        QCOMPARE(m_prompts.fileDialogs.last().title, QStringLiteral("Save As"));
        QCOMPARE(fileBytes(damaged), bytes);
        QVERIFY(m_window->isJobChanged());

        // Yes writes over it, and the next Save asks nothing.
        m_prompts.answers = {Answer::Yes};
        // Yes writes the job over the damaged file and the NUL is gone. The partial-read state is
        // cleared, so the next Save asks nothing.
        QVERIFY(m_window->saveJobFile());
        QVERIFY(!fileBytes(damaged).contains('\0'));
        QVERIFY(!m_window->isJobChanged());
        const int asked = int(m_prompts.asked.size());
        action("mnuEdits(0)")->trigger();
        QVERIFY(m_window->saveJobFile());
        QCOMPARE(int(m_prompts.asked.size()), asked);
        QCOMPARE(jobfiles::readJobFile(damaged).rows.size(), 2);
    }

    void savingOverAFileChangedOnDisk_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("rowsInFile");  // in the job's file after the save
        // rowsInFile is the row count of the job's file after the save. rowsInOther is the count
        // in the Save As file, or -1 when none was written.
        QTest::addColumn<int>("rowsInOther"); // in the file Save As was given, -1 when none was written
        QTest::newRow("Yes overwrites it") << Answer::Yes << false << 2 << -1;
        QTest::newRow("No saves under another name") << Answer::No << false << 0 << 2;
        QTest::newRow("Cancel saves nothing") << Answer::Cancel << false << 0 << -1;
        QTest::newRow("a deleted file is simply written") << Answer::Cancel << true << 2 << -1;
    }

    void savingOverAFileChangedOnDisk()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, deleted);
        QFETCH(int, rowsInFile);
        QFETCH(int, rowsInOther);
        enterSlab();
        action("mnuEdits(0)")->trigger();
        const QString job = jobPath("Shared.cej");
        const QString other = jobPath("Mine.cej");
        m_prompts.fileNames = {job};
        // After the first save, the job's file is changed behind the window's back: it is emptied
        // to no rows, or deleted. Then a row is added, so the window's job holds two rows.
        QVERIFY(m_window->saveJobFileAs());
        // Another program empties it (or deletes it) while the job gains a row.
        if (deleted)
            QVERIFY(QFile::remove(job));
        else
            QVERIFY(jobfiles::writeJobFile(job, {}));
        action("mnuEdits(0)")->trigger();

        const int asked = int(m_prompts.asked.size());
        m_prompts.answers = {answer};
        m_prompts.fileNames = {other};
        // The save succeeds when either file ends up with both rows. For "No", Shared.cej keeps 0
        // rows, Mine.cej gets 2, and the call returns true.
        QCOMPARE(m_window->saveJobFile(), rowsInFile == 2 || rowsInOther == 2);
        // A deleted file is written without the File Changed on Disk question; only a file that
        // still exists and has changed is asked about.
        if (deleted) {
            QCOMPARE(int(m_prompts.asked.size()), asked);
        } else {
            QCOMPARE(int(m_prompts.asked.size()), asked + 1);
            QCOMPARE(m_prompts.asked.last().title, QStringLiteral("File Changed on Disk"));
            QVERIFY(m_prompts.asked.last().text.contains(QDir::toNativeSeparators(job)));
            QCOMPARE(m_prompts.asked.last().buttons, platform::Prompts::Buttons::YesNoCancel);
            QCOMPARE(m_prompts.asked.last().defaultAnswer, Answer::Cancel);
        }
        QCOMPARE(jobfiles::readJobFile(job).rows.size(), rowsInFile);
        QCOMPARE(QFile::exists(other), rowsInOther >= 0);
        if (rowsInOther >= 0)
            QCOMPARE(jobfiles::readJobFile(other).rows.size(), rowsInOther);
        // The job stays changed only when neither file received its two rows.
        QCOMPARE(m_window->isJobChanged(), rowsInFile != 2 && rowsInOther != 2);
    }

    void aRecentFileThatIsGone()
    {
        const QString gone = jobPath("Gone.cej");
        QVERIFY(jobfiles::writeJobFile(gone, {}));
        m_prompts.fileNames = {gone};
        // Opening the file through Open puts it on the recent list.
        action("mnuFiles(1)")->trigger();
        QVERIFY(action("mnuMRUL(0)")->isVisible());
        QFile::remove(gone);
        m_prompts.answers = {Answer::Cancel};
        // The removed file triggers the not-found message. Cancel copies its path, and the entry
        // is hidden.
        action("mnuMRUL(0)")->trigger();
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("File Not Found ?"));
        QCOMPARE(m_prompts.clipboard, gone);
        QVERIFY(!action("mnuMRUL(0)")->isVisible());
        // After close, the first recent slot is read back empty from the settings.
        QVERIFY(m_window->close());
        QCOMPARE(m_settings->readValue(QStringLiteral("Recents"), QStringLiteral("0000"), QStringLiteral("x")),
                 QString());
    }

    void aTypedDoubleQuoteIsShownAsTheFileKeepsIt()
    {
        auto *description = child("txtDesp");
        description->setFocus();
        // The straight double quote is turned into U+201D as it is typed, the form the job's file
        // keeps.
        QTest::keyClicks(description, QStringLiteral("12\" slab"));
        QCOMPARE(description->text(), QStringLiteral("12\u201D slab"));
    }

    // File > Job Details...: OK stores what was typed as one step that marks the job changed,
    // save and reopen bring back the same texts (a straight double quote as the file keeps
    // it), undo restores the details before, and Cancel changes nothing.
    void jobDetailsThroughTheWindow()
    {
        using Details = jobdocument::JobDocument::JobDetails;
        const QString name = u"Renée \"Ace\" O'Brien, Jr."_s;
        const QString address = u"12 Calle Peñasco\nApt 3, Unit \"B\"\nSpringfield, IL"_s;
        const QString notes = u"Net 30.\n\nPrices hold 30 days; \"as is\", ±5%."_s;
        const Details typed{name, address, u"Lot 7, Çedar Rd"_s, u"2026-12-24"_s, u"E-0042"_s, notes};
        // Name, address and notes store each straight double quote as U+201D. Site, date and
        // estimate number, typed[2] to typed[4], are kept as typed. Details are indexed by
        // position: 0 name, 1 address, 2 site, 3 date, 4 estimate number, 5 notes.
        const auto stored = [](QString text) { return text.replace(u'"', u'\u201D'); };
        const Details expected{stored(name), stored(address), typed[2], typed[3], typed[4], stored(notes)};
        QAction *jobDetails = action("mnuJobDetails");
        QCOMPARE(jobDetails->text(), u"Job &Details..."_s);
        QVERIFY(m_window->actions().fileMenu->actions().contains(jobDetails));

        // Runs `edit` on the dialog once it shows, then clicks `button`; opened from the menu, or
        // by its shortcut typed in a box of the window.
        const auto inDialog = [this, jobDetails](const std::function<void(QDialog &)> &edit, const char *button,
                                                 bool byShortcut = false) {
            if (byShortcut) {
                m_window->activateWindow(); // no window manager gives it back after a dialog
                QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
            }
            bool seen = false;
            // The zero timer fires inside the modal dialog's event loop, which trigger() or the
            // key press enters. seen proves the dialog really opened; without a modal dialog the
            // lambda's QVERIFY fails.
            QTimer::singleShot(0, this, [&] {
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QCOMPARE(dialog->objectName(), u"frmJobDetails"_s);
                seen = true;
                edit(*dialog);
                dialog->findChild<QPushButton *>(QLatin1StringView(button))->click();
            });
            if (byShortcut) {
                QLineEdit *box = child("txtLength");
                box->setFocus();
                // Ctrl+Shift+J opens the dialog even with a line edit of the window focused.
                QTest::keyClick(box, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
            } else {
                jobDetails->trigger();
            }
            QVERIFY(seen);
        };
        // Select-all and then insert replace whatever each box held. The date box is checked and
        // set.
        const auto typeInto = [](QDialog &dialog, const Details &details) {
            for (const auto &[box, detail] : {std::pair{"txtCustomerName", 0}, {"txtSite", 2}, {"txtEstimateNumber", 4}}) {
                auto *line = dialog.findChild<QLineEdit *>(QLatin1StringView(box));
                line->selectAll();
                line->insert(details[std::size_t(detail)]);
            }
            for (const auto &[box, detail] : {std::pair{"txtCustomerAddress", 1}, {"txtNotes", 5}}) {
                auto *lines = dialog.findChild<QPlainTextEdit *>(QLatin1StringView(box));
                lines->selectAll();
                lines->insertPlainText(details[std::size_t(detail)]);
            }
            dialog.findChild<QCheckBox *>(u"chkEstimateDate"_s)->setChecked(true);
            dialog.findChild<QDateEdit *>(u"dteEstimateDate"_s)->setDate(QDate(2026, 12, 24));
        };

        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // OK adds exactly one undo step, named Job Details.
        const int steps = m_window->document().undoStack().count();
        inDialog([&](QDialog &dialog) {
            typeInto(dialog, typed);
            QVERIFY(dialog.grab().save(QDir(outputFolder()).filePath(u"job-details.png"_s)));
        }, "cmdOK");
        QCOMPARE(m_window->document().details(), expected);
        QCOMPARE(m_window->document().undoStack().count(), steps + 1);
        QCOMPARE(action("mnuUndo")->text(), u"U&ndo Job Details"_s);
        QVERIFY(m_window->isJobChanged());

        // The dialog shows what the job holds; OK without a change adds no step.
        inDialog([&](QDialog &dialog) {
            QCOMPARE(dialog.findChild<QLineEdit *>(u"txtCustomerName"_s)->text(), expected[0]);
            QCOMPARE(dialog.findChild<QPlainTextEdit *>(u"txtNotes"_s)->toPlainText(), expected[5]);
            QVERIFY(dialog.findChild<QCheckBox *>(u"chkEstimateDate"_s)->isChecked());
            QCOMPARE(dialog.findChild<QDateEdit *>(u"dteEstimateDate"_s)->date(), QDate(2026, 12, 24));
        }, "cmdOK");
        QCOMPARE(m_window->document().undoStack().count(), steps + 1);

        // Save As (mnuFiles(3)), New (mnuFiles(0)) and Open (mnuFiles(1)) each take the queued
        // name once, so it is queued for each dialog that needs it. New asks nothing because the
        // job was just saved.
        const QString path = jobPath("Details.cej");
        m_prompts.fileNames = {path};
        action("mnuFiles(3)")->trigger();
        QVERIFY(!m_window->isJobChanged());
        m_prompts.fileNames = {path};
        action("mnuFiles(0)")->trigger();
        // New empties the details; Open brings back exactly what was saved.
        QCOMPARE(m_window->document().details(), Details{});
        action("mnuFiles(1)")->trigger();
        QCOMPARE(m_window->document().details(), expected);
        QVERIFY(!m_window->isJobChanged());

        // Cancel leaves the job as it was, whatever was typed.
        inDialog([&](QDialog &dialog) { typeInto(dialog, Details{u"Someone else"_s}); }, "cmdCancel", true);
        QCOMPARE(m_window->document().details(), expected);
        QVERIFY(!m_window->isJobChanged());

        // Unchecking the date leaves it to the day of printing; undo brings it back.
        inDialog([](QDialog &dialog) { dialog.findChild<QCheckBox *>(u"chkEstimateDate"_s)->setChecked(false); },
                 "cmdOK");
        // Unchecking the date empties only the date and keeps the other details. Undo returns to
        // the saved details, so the job counts as unchanged again.
        QCOMPARE(m_window->document().details()[jobfiles::JobRecord::Date], QString());
        QCOMPARE(m_window->document().details()[jobfiles::JobRecord::CustomerName], expected[0]);
        action("mnuUndo")->trigger();
        QCOMPARE(m_window->document().details(), expected);
        QVERIFY(!m_window->isJobChanged());

        // The window's own estimate carries them, under the letterhead of the settings.
        m_settings->write(settings::LetterheadCompany, u"Ace Concrete & Paving"_s);
        enterSlab();
        action("mnuEdits(0)")->trigger();
        m_prompts.fileNames = {jobPath("Details.pdf")};
        QVERIFY(m_window->exportPdf());
        QProcess pdftotext;
        // pdftotext turns the exported PDF into text on standard output, given up to 30 seconds.
        // The letterhead and the job's details, with curly quotes, must appear in it.
        pdftotext.start(u"pdftotext"_s, {jobPath("Details.pdf"), u"-"_s});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString pdf = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString &shown : {u"Ace Concrete & Paving"_s, expected[0], u"Lot 7, Çedar Rd"_s, u"E-0042"_s,
                                     u"Prices hold 30 days; ”as is”, ±5%."_s})
            QVERIFY2(pdf.contains(shown), qPrintable(shown + u" is not in:\n"_s + pdf));
    }

    void printingWithoutAPrinter()
    {
        QVERIFY(!m_window->printerAvailable());
        // With an empty list nothing is printed and the window beeps instead of asking.
        QVERIFY(!m_window->printEstimate()); // empty list: a beep
        QCOMPARE(m_prompts.beeps, 1);

        enterSlab();
        action("mnuEdits(0)")->trigger();
        m_prompts.fileNames = {jobPath("print.cej")};
        QVERIFY(m_window->saveJobFileAs());
        const QList<estimator::JobSectionRow> before = model().rows();
        // The PRINT toolbar key reaches the print server set in initTestCase. The message names
        // the service that is not running, and the job's rows and saved state are untouched.
        m_window->dispatchToolbarKey(QStringLiteral("PRINT"));
        // The tests' print server is a socket nobody listens on.
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Print"));
        QVERIFY(m_prompts.asked.last().text.startsWith(QStringLiteral("The print service at ")));
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("is not running.")));
        QCOMPARE(model().rows(), before);
        QVERIFY(!m_window->isJobChanged());
    }

    // It stays in US units, and says so over a metric job.
    void mixYourOwnOpensModalOverTheWindow_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("title");
        QTest::newRow("US") << false << u"Mix Your Own"_s;
        QTest::newRow("metric") << true << u"Mix Your Own (US units)"_s;
    }
    void mixYourOwnOpensModalOverTheWindow()
    {
        QFETCH(bool, metric);
        QFETCH(QString, title);
        if (metric)
            switchToMetric();
        QString seen;
        QString seenTitle;
        // The timer records the modal dialog's name and its title without "[*]", then closes it so
        // trigger() returns.
        QTimer::singleShot(0, this, [&seen, &seenTitle] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                seen = modal->objectName();
                seenTitle = modal->windowTitle().remove(u"[*]"_s);
                modal->close();
            }
        });
        m_window->show();
        action("mnuMixYourOwn")->trigger();
        QCOMPARE(seen, QStringLiteral("frmMYO"));
        QCOMPARE(seenTitle, title);
        // Opening Mix Your Own makes the mixes folder.
        QVERIFY(QFileInfo::exists(m_settings->mixesFolder()));
    }

    // Help is a module of its own, opened the first time it is asked for: the windows closed in
    // the tests before this one have not opened it, and the help window comes from it.
    void helpContentsOpensTheHelpWindow()
    {
        QVERIFY2(!shell::help::programHelp().isOpen(), "closing a window opened the help module");
        m_window->dispatchToolbarKey(QStringLiteral("Contents"));
        QWidget *help = nullptr;
        // The help window is found by object name among visible top-level windows. If it is
        // missing, the last message shown becomes the failure text.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == u"TVOMain" && top->isVisible())
                help = top;
        }
        const QByteArray said = m_prompts.asked.isEmpty() ? QByteArray() : m_prompts.asked.last().text.toUtf8();
        QVERIFY2(help, said.constData());
        // dladdr finds the shared object holding the help window's meta-object. Its canonical path
        // must equal the help module's, so the window's class came from the module loaded on
        // demand.
        Dl_info from{};
        QVERIFY(dladdr(help->metaObject(), &from) && from.dli_fname);
        QCOMPARE(QFileInfo(QString::fromLocal8Bit(from.dli_fname)).canonicalFilePath(),
                 QFileInfo(shell::help::HelpOnDemand::helpModulePath()).canonicalFilePath());
        help->close();
    }

    void aMissingHelpModuleIsReported()
    {
        const QString missing = m_dir->filePath(QStringLiteral("libslabrook-help.so"));
        // Help pointed at a module file that does not exist in the temporary folder.
        shell::help::HelpOnDemand help(missing);
        // show() fails and gives exactly one warning that names the missing path.
        QVERIFY(!help.show(m_window.get(), m_prompts));
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked[0].icon, platform::Prompts::Icon::Warning);
        QVERIFY2(m_prompts.asked[0].text.contains(missing), qPrintable(m_prompts.asked[0].text));
        help.closeAll(); // nothing to close, and nothing opened to close it
        QVERIFY(!help.isOpen());
    }

    // The network is a module of its own too: the first check of a new window opens it, asks the
    // server and says what came of it.
    void checkForUpdateAsksTheServer()
    {
        LocalWebServer web;
        QVERIFY(web.listen());
        // The local server answers the update file with the build's own version, and the update
        // server setting points at it.
        web.pages["/programs/tvo/tvo.pui"] = {200, "Version=" + QByteArray(SLABROOK_VERSION) + "\r\n"};
        QVERIFY(m_settings->write(settings::UpdateServer, web.address()));
        action("mnuCheckForUpdate")->trigger();
        // Exactly one request, for that path. The network module is opened by it, and a single
        // message says this version is the latest.
        QCOMPARE(web.requested, QList<QByteArray>{"/programs/tvo/tvo.pui"});
        QVERIFY(shell::tools::networkModule().isOpen());
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked[0].text, u"Slabrook " SLABROOK_VERSION " is the latest version."_s);
    }

    // The costs panel follows the job like the totals: the three ways of the worked example, the
    // cheapest marked, each box or choice one undo step, a missing price named, the metric
    // job's ready-mix in its units, and View > Costs putting it away and back.
    void costsPanelFollowsTheJob()
    {
        // The window is shown and active, so focus moves between boxes close their undo steps as
        // they do for a user.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto *figures = child<QTabWidget>("tabFigures");
        const int costsTab = figures->indexOf(child<QWidget>("JobCostsPanel"));
        QVERIFY(action("mnuViewCosts")->isChecked());
        QCOMPARE(costsTab, 1);
        const auto label = [this](const char *name) { return child<QLabel>(name)->text(); };
        QCOMPARE(label("lblBagsDetails"), u"No bag price"_s);

        // Worked example for the slab below. Ready-mix: 1.2963 cubic yards ordered in 0.25 steps
        // is 1.50, and 1.50 × $120 = $180.00. Bags: 59 × $5.10 = $300.90. Own mix: 10 × 14.25 +
        // 0.64 × 38 + 0.87 × 42 = 142.50 + 24.32 + 36.54 = $203.36. Ready-mix is cheapest, so it
        // gets the check mark.
        const std::pair<const char *, const char *> prices[] = {
            {"txtTax", "0"},       {"txtMax", "9"},         {"txtTCPY", "120"},      {"txtP80", "5.10"},
            {"txtCementBag", "14.25"}, {"txtSandYard", "38"}, {"txtStoneYard", "42"},
        };
        for (const auto &[box, price] : prices)
            type(box, QString::fromLatin1(price));
        enterSlab();
        action("mnuEdits(0)")->trigger();
        QCOMPARE(label("lblBagsCost"), u"$300.90"_s);
        QCOMPARE(label("lblBagsDetails"), u"59.0 bags of #80 lbs"_s);
        QCOMPARE(label("lblReadyMixCost"), u"$180.00"_s);
        QCOMPARE(label("lblReadyMixDetails"), u"1.50 yd³ in 1 load\nDelivery $0.00, short load $0.00"_s);
        QCOMPARE(label("lblMixCost"), u"$203.36"_s);
        QCOMPARE(label("lblMixDetails"), u"1 - 2 - 3: 10 bags of cement\n0.64 yd³ sand, 0.87 yd³ stone"_s);
        QCOMPARE(label("lblReadyMixHeading"), u"✓ Ready-Mix"_s);
        QCOMPARE(label("lblBagsHeading"), u"Premixed Bags"_s);
        QCOMPARE(figures->tabToolTip(costsTab), u"Cheapest: Ready-Mix, $180.00"_s);

        // A delivery fee makes mixing your own the cheapest; its box is one step.
        figures->setCurrentIndex(costsTab);
        auto *fee = child("txtDeliveryFee");
        fee->setFocus();
        fee->selectAll();
        QTest::keyClicks(fee, u"30"_s);
        // Leaving the fee box closes its one undo step. $180.00 + $30 delivery = $210.00, so
        // mixing your own at $203.36 becomes the cheapest.
        child("txtShortLoadFee")->setFocus();
        QCOMPARE(action("mnuUndo")->text(), u"U&ndo Change Delivery Fee"_s);
        QCOMPARE(label("lblReadyMixCost"), u"$210.00"_s);
        QCOMPARE(label("lblMixHeading"), u"✓ Mix Your Own"_s);
        QCOMPARE(label("lblReadyMixHeading"), u"Ready-Mix"_s);

        // Another mixture from the list is one step too; without a cement price the option says so.
        auto *mixture = child<QComboBox>("cboCostMixture");
        QVERIFY(mixture->count() > 1);
        mixture->setFocus();
        // The Down key picks the next mixture as one step. Emptying the cement price is a third
        // step, so three undos restore the fee, the mixture and the price.
        QTest::keyClick(mixture, Qt::Key_Down);
        QCOMPARE(action("mnuUndo")->text(), u"U&ndo Change Mixture"_s);
        QVERIFY(label("lblMixDetails").startsWith(mixture->currentText() + u": "));
        type("txtCementBag", QString());
        QCOMPARE(label("lblMixCost"), QString());
        QCOMPARE(label("lblMixDetails"), u"No cement price"_s);
        QCOMPARE(label("lblMixHeading"), u"Mix Your Own"_s);
        QCOMPARE(label("lblReadyMixHeading"), u"✓ Ready-Mix"_s); // the cheapest of those priced
        for (int step = 0; step < 3; ++step)
            action("mnuUndo")->trigger();
        QCOMPARE(mixture->currentText(), u"1 - 2 - 3"_s);
        QCOMPARE(text("txtCementBag"), u"14.25"_s);
        QCOMPARE(text("txtDeliveryFee"), u"0"_s);
        QCOMPARE(label("lblReadyMixHeading"), u"✓ Ready-Mix"_s);
        QCOMPARE(label("lblMixCost"), u"$203.36"_s);

        // Put away, the totals stand alone; asked for again, the costs come to the front.
        action("mnuViewCosts")->trigger();
        QCOMPARE(figures->count(), 1);
        QVERIFY(!figures->tabBar()->isVisible());
        action("mnuViewCosts")->trigger();
        QCOMPARE(figures->currentIndex(), costsTab);
        QVERIFY(figures->tabBar()->isVisible());
        QCOMPARE(figures->tabToolTip(costsTab), u"Cheapest: Ready-Mix, $180.00"_s);

        // A metric job orders ready-mix in cubic metres and mixes nothing.
        m_prompts.answers = {Answer::Yes};
        // The rows are removed first (Yes to Remove all), because the units switch only on an
        // empty job.
        action("mnuEdits(2)")->trigger();
        switchToMetric();
        type("txtTCPY", u"150"_s);
        enterSlab();
        action("mnuEdits(0)")->trigger();
        // The metric slab is 10 m × 10 m × 4 cm = 4.0 m³, or 4.2 with 5% waste. Ordered as 4.25 m³
        // at $150, that is $637.50.
        QCOMPARE(label("lblReadyMixDetails"), u"4.25 m³ in 1 load\nDelivery $0.00, short load $0.00"_s);
        QCOMPARE(label("lblReadyMixCost"), u"$637.50"_s);
        QCOMPARE(label("lblMixDetails"), u"Mixing your own is offered in US jobs only"_s);
        QVERIFY(!mixture->isEnabled());
        QVERIFY(!child("txtCementBag")->isEnabled());
    }

    void undoAndRedoTakeBackEveryStep()
    {
        QVERIFY(!action("mnuUndo")->isEnabled());
        // The UNDO toolbar key has an action before any step exists.
        QVERIFY(m_window->actions().actionForToolbarKey(QStringLiteral("UNDO")));
        enterSlab();
        action("mnuEdits(0)")->trigger();
        action("mnuEdits(0)")->trigger();
        m_prompts.fileNames = {jobPath("undo.cej")};
        // Two rows are saved, so undo can later be checked against the saved state.
        QVERIFY(m_window->saveJobFileAs());

        clickRow(0);
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        action("mnuEdits(1)")->trigger();
        QCOMPARE(action("mnuUndo")->text(), QStringLiteral("U&ndo Remove Row"));
        QVERIFY(m_window->isJobChanged());

        // Ctrl+Z takes the step back; the job is the saved one again.
        list()->setFocus();
        // The undo returns the job to exactly the saved state, so the job counts as unchanged
        // again.
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model().rowCount(), 2);
        QCOMPARE(text("txtTJCF"), QStringLiteral("70.0000"));
        QVERIFY(!m_window->isJobChanged());
        QCOMPARE(action("mnuRedo")->text(), QStringLiteral("R&edo Remove Row"));
        QVERIFY(action("mnuEdits(2)")->isEnabled());

        // Redo with Ctrl+Y and Ctrl+Shift+Z, undo from the toolbar.
        QTest::keyClick(list(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(model().rowCount(), 1);
        m_window->dispatchToolbarKey(QStringLiteral("UNDO"));
        QCOMPARE(model().rowCount(), 2);
        // Ctrl+Shift+Z is the second redo chord; it does the Remove again.
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(model().rowCount(), 1);

        // A price box is one step, closed when the box is left.
        auto *price = child("txtP40");
        price->setFocus();
        price->selectAll();
        // $3.5 × 117 bags = $409.50. Moving focus to the next box closes the price edit as one
        // step named after the bag.
        QTest::keyClicks(price, QStringLiteral("3.5"));
        QCOMPARE(text("txtTP40"), QStringLiteral("$409.50"));
        child("txtP60")->setFocus();
        QCOMPARE(action("mnuUndo")->text(), QStringLiteral("U&ndo Change #40 lbs Price"));
        action("mnuUndo")->trigger();
        // Undo puts back the price 0 and $0.00. The step before it, the redone Remove Row, is on
        // top again.
        QCOMPARE(text("txtP40"), QStringLiteral("0"));
        QCOMPARE(text("txtTP40"), QStringLiteral("$0.00"));
        QCOMPARE(action("mnuUndo")->text(), QStringLiteral("U&ndo Remove Row"));

        // Opening a job starts an empty history.
        m_prompts.answers = {Answer::No};
        m_prompts.fileNames = {jobPath("undo.cej")};
        action("mnuFiles(1)")->trigger();
        // Opening a file clears the history, so Undo and Redo both turn off.
        QVERIFY(!action("mnuUndo")->isEnabled());
        QVERIFY(!action("mnuRedo")->isEnabled());
    }

    void copyAndExportCsv()
    {
        QVERIFY(!action("mnuCopy")->isEnabled());
        QVERIFY(!action("mnuExportCsv")->isEnabled());
        for (const char *name : {"first", "second", "third"}) {
            enterSlab(name);
            action("mnuEdits(0)")->trigger();
        }
        QVERIFY(action("mnuCopy")->isEnabled());

        // Two rows selected: those two, under the headings.
        list()->selectionModel()->select(model().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Rows 0 and 2 are selected. The copy holds a heading line and those two rows,
        // tab-separated in the list's column order, with figures unpadded.
        list()->selectionModel()->select(model().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        action("mnuCopy")->trigger();
        QStringList lines = m_prompts.clipboard.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Description\tQuantity\tDimensions\t")));
        QCOMPARE(lines.at(1), QStringLiteral("first\t1\t10x10x4\t35.0000\t1.2963\t117.0\t78.0\t59.0\t52.0"));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("third\t")));
        // None selected: every row.
        list()->clearSelection();
        // With no selection every row is copied: 3 rows plus the heading = 4 lines.
        action("mnuCopy")->trigger();
        QCOMPARE(m_prompts.clipboard.split(u'\n', Qt::SkipEmptyParts).size(), 4);

        m_prompts.fileNames = {jobPath("Garage.csv")};
        QVERIFY(m_window->exportCsv());
        QCOMPARE(m_prompts.fileDialogs.last().title, QStringLiteral("Export CSV"));
        QCOMPARE(m_prompts.fileDialogs.last().fileName, QStringLiteral("JobTitle.csv"));
        QCOMPARE(m_prompts.fileDialogs.last().folder, m_settings->jobsFolder());
        QFile csv(jobPath("Garage.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The export uses CRLF line ends: 1 heading, 3 rows, 4 summary and 4 cost lines = 12.
        QCOMPARE(csv.readAll().count("\r\n"), 1 + 3 + 4 + 4); // headings, rows, summary, costs
        QVERIFY(m_window->isJobChanged()); // an export is no save

        m_prompts.fileNames = {jobPath("no such folder/Garage.csv")};
        // A path in a folder that does not exist fails, and the message names the file.
        QVERIFY(!m_window->exportCsv());
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("Garage.csv")));
    }

    void previewAndPdfOfTheEstimate()
    {
        for (int i = 0; i < 3; ++i) {
            enterSlab();
            action("mnuEdits(0)")->trigger();
        }
        QString previewTitle;
        int pages = 0;
        // The window may take events while the report is drawn: wait for the preview itself.
        QTimer user;
        // A repeating zero timer, not a single shot, keeps checking until the preview dialog
        // itself is the active modal. The window may take events while the report is drawn, and a
        // single shot could fire too early.
        connect(&user, &QTimer::timeout, this, [&] {
            if (auto *preview = qobject_cast<printing::PrintPreviewDialog *>(QApplication::activeModalWidget())) {
                previewTitle = preview->windowTitle();
                pages = preview->pageCount();
                preview->close();
            }
        });
        user.start(0);
        m_window->show();
        action("mnuPrintPreview")->trigger();
        user.stop();
        // No job file yet, so the preview title has no file name. Three slab rows fit on one page.
        QCOMPARE(previewTitle, QStringLiteral("Print Preview - Concrete Estimate Report")); // no file name yet
        QCOMPARE(pages, 1);

        m_prompts.fileNames = {jobPath("estimate.pdf")};
        QVERIFY(m_window->exportPdf());
        QCOMPARE(m_prompts.fileDialogs.last().title, QStringLiteral("Export PDF"));
        QCOMPARE(m_prompts.fileDialogs.last().fileName, QStringLiteral("JobTitle.pdf"));
        QFile pdf(jobPath("estimate.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with "%PDF-".
        QVERIFY(pdf.read(5) == "%PDF-");

        // No printer at all: the question offers the PDF file instead.
        m_prompts.answers = {Answer::Yes};
        m_prompts.fileNames = {jobPath("instead.pdf")};
        // Without a printer, Yes offers the PDF instead. The file is written, yet printEstimate
        // still returns false, and the rows stay.
        QVERIFY(!m_window->printEstimate());
        QVERIFY(m_prompts.asked.last().text.contains(QStringLiteral("PDF")));
        QVERIFY(QFileInfo::exists(jobPath("instead.pdf")));
        QCOMPARE(model().rowCount(), 3);
    }

    // New sets the stored waste: only a changed waste recomputes the section, so Add is offered
    // exactly when the panel shows the figures its inputs give.
    void newJobNeverLeavesAnEmptySectionToAdd_data()
    {
        QTest::addColumn<QString>("waste");
        QTest::addColumn<bool>("addEnabled");
        QTest::addColumn<QString>("totalCubicFeet");
        QTest::newRow("waste as stored: figures emptied, Add off") << "5" << false << "";
        // For the second row, the waste typed was 10 and New sets it back to 5. The section is
        // recomputed with 5, giving 35.0000 and leaving Add on.
        QTest::newRow("other waste: recomputed with the stored one") << "10" << true << "35.0000";
    }

    void newJobNeverLeavesAnEmptySectionToAdd()
    {
        QFETCH(QString, waste);
        QFETCH(bool, addEnabled);
        QFETCH(QString, totalCubicFeet);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        enterSlab();
        type("txtWaste", waste);
        action("mnuEdits(0)")->trigger();
        m_prompts.answers = {Answer::No};
        // Ctrl+N with No drops the unsaved row and starts a new job.
        QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(model().rowCount(), 0);
        QCOMPARE(text("txtWaste"), QStringLiteral("5"));
        QCOMPARE(action("mnuEdits(0)")->isEnabled(), addEnabled);
        QCOMPARE(text("txtTCF"), totalCubicFeet);

        child("txtHeight")->setFocus();
        // Ctrl+A from the height box adds a row only when Add is enabled.
        QTest::keyClick(child("txtHeight"), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(model().rowCount(), addEnabled ? 1 : 0);
        if (addEnabled)
            QCOMPARE(cell(0, estimator::TotalCubicFeetColumn).trimmed(), totalCubicFeet);

        // Add itself refuses a panel without figures.
        child<jobwidgets::SectionEntryPanel>("SectionEntryPanel")->clearFigures();
        // Add is forced on after the figures are cleared; it still adds no row.
        action("mnuEdits(0)")->setEnabled(true);
        action("mnuEdits(0)")->trigger();
        QCOMPARE(model().rowCount(), addEnabled ? 1 : 0);
    }

    void aSettingsFileTooLargeToReadIsSaidOnce()
    {
        m_window.reset();
        QFile ini(m_settings->programIniFile());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // A settings file of more than 2 MiB. The text around the 2 MiB value is "[Tax]\r\n" (7) +
        // "Percent=7\r\n" (11) + "[Junk]\r\n" (8) + "Value=" (6) + "\r\n" (2) = 34 bytes.
        ini.write("[Tax]\r\nPercent=7\r\n[Junk]\r\nValue=" + QByteArray(2 * 1024 * 1024, 'x') + "\r\n");
        ini.close();
        m_prompts = ScriptedPrompts();
        openWindow();
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.first().title, QStringLiteral("Settings"));
        QVERIFY(m_prompts.asked.first().text.contains(QStringLiteral("slabrook.ini")));
        // One message naming the file, then the defaults: tax 0 rather than the stored 7.
        QCOMPARE(text("txtTax"), QStringLiteral("0")); // the defaults
        QVERIFY(m_window->close());
        // After close the file still has its exact first size, so it was not written over.
        QCOMPARE(QFileInfo(m_settings->programIniFile()).size(), qint64(2 * 1024 * 1024 + 34));
    }

    void aSettingsFileThatIsAFolderIsSaidOnce()
    {
        m_window.reset();
        // The settings file's path is made a folder.
        QVERIFY(QDir().mkpath(m_settings->programIniFile()));
        m_prompts = ScriptedPrompts();
        openWindow();
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.first().title, QStringLiteral("Settings"));
        QVERIFY(m_prompts.asked.first().text.contains(QStringLiteral("slabrook.ini")));
        // One message naming the file, defaults used, and the window still closes.
        QCOMPARE(text("txtMin"), QStringLiteral("3")); // the defaults
        QVERIFY(m_window->close());
    }

    // A value cut at a NUL character is said, not read in silence as if whole.
    void aNulInASettingsValueIsSaid()
    {
        m_window.reset();
        QFile ini(m_settings->programIniFile());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The value "3.50" is followed by a NUL and "9".
        ini.write(QByteArray("[Cost]\r\nBagForty=3.50") + '\0' + "9\r\n");
        ini.close();
        m_prompts = ScriptedPrompts();
        openWindow();
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.first().title, QStringLiteral("Settings"));
        QVERIFY2(m_prompts.asked.first().text.contains(QStringLiteral("[Cost] BagForty")),
                 qPrintable(m_prompts.asked.first().text));
        // The message names section and key, and the part before the NUL, "3.50", is used.
        QCOMPARE(text("txtP40"), QStringLiteral("3.50"));
    }

    // A data folder that cannot be made (a file stands where it should be) takes no settings.
    void settingsThatCannotBeKeptAreSaidOnce()
    {
        m_window.reset();
        QFile blocker(jobPath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The settings folder would sit under a regular file, so it cannot be made.
        const QString folder = jobPath("blocker") + u"/Slabrook";
        m_prompts = ScriptedPrompts();
        m_settings = std::make_unique<settings::SettingsStore>(folder, folder + u"/slabrook.ini");
        openWindow();
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked.first().title, QStringLiteral("Settings"));
        // One message at start says the settings cannot be written.
        QVERIFY2(m_prompts.asked.first().text.contains(QStringLiteral("cannot be written")),
                 qPrintable(m_prompts.asked.first().text));
        QVERIFY(m_window->close());
        QCOMPARE(m_prompts.asked.size(), 1); // not again at the end
    }

    // Whatever the settings file says, the window starts whole on a screen.
    void anAbsurdStoredPlacementIsBroughtOntoTheScreen_data()
    {
        QTest::addColumn<QStringList>("placement"); // left, top, width, height
        QTest::newRow("width at the int limit") << QStringList{u"1000"_s, u"20"_s, u"2147483647"_s, u"600"_s};
        QTest::newRow("far beyond any screen") << QStringList{u"2147483000"_s, u"0"_s, u"800"_s, u"600"_s};
        QTest::newRow("larger than the screen") << QStringList{u"10"_s, u"20"_s, u"5000"_s, u"4000"_s};
        QTest::newRow("negative size") << QStringList{u"10"_s, u"20"_s, u"-800"_s, u"600"_s};
        QTest::newRow("not a number") << QStringList{u"ten"_s, u"20"_s, u"800"_s, u"600"_s};
    }

    void anAbsurdStoredPlacementIsBroughtOntoTheScreen()
    {
        QFETCH(QStringList, placement);
        m_window.reset();
        // The four placement values are written as texts, including one that is no number.
        // Wherever they point, the window must lie within the screen's available area and keep its
        // minimum size. In the first row, 1000 + 2147483647 is past the int limit.
        const settings::Key *keys[] = {&settings::WindowLeft, &settings::WindowTop, &settings::WindowWidth,
                                       &settings::WindowHeight};
        for (int i = 0; i < 4; ++i)
            m_settings->write(*keys[i], placement.at(i));
        openWindow();
        const QRect screen = m_window->screen()->availableGeometry();
        QVERIFY2(screen.contains(m_window->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(m_window->x()).arg(m_window->y())
                                .arg(m_window->width()).arg(m_window->height())));
        QVERIFY(m_window->width() >= 699 && m_window->height() >= 489);
    }

    void noCalculatorOffersTheSettingsWindow()
    {
        const QByteArray path = qgetenv("PATH");
        // An empty PATH means no calculator program can be found.
        qputenv("PATH", "");
        QString seen;
        QTimer::singleShot(0, this, [&seen] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                seen = modal->objectName();
                modal->close();
            }
        });
        m_window->show();
        m_prompts.answers = {Answer::Yes};
        action("mnuT1")->trigger();
        // PATH is put back before the checks, so a failing QCOMPARE does not leave it empty for
        // later tests.
        qputenv("PATH", path);
        // Yes to the Calculator question opens the Settings window (frmSTS), which the timer
        // records and closes.
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Calculator"));
        QCOMPARE(seen, QStringLiteral("frmSTS"));
    }

    // An export is made from the open job: written over the job's own file it would replace the
    // job. Both exports refuse it, say so and leave the file as it was.
    void exportsNeverReplaceTheJobTheyAreMadeFrom()
    {
        enterSlab();
        action("mnuEdits(0)")->trigger();
        const QString garage = jobPath("Garage.cej");
        m_prompts.fileNames = {garage};
        QVERIFY(m_window->saveJobFileAs());
        const QByteArray job = fileBytes(garage);

        m_prompts.fileNames = {garage};
        QVERIFY(!m_window->exportCsv());
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Export CSV"));
        QVERIFY2(m_prompts.asked.last().text.contains(QDir::toNativeSeparators(garage)), qPrintable(m_prompts.asked.last().text));
        QVERIFY(m_prompts.asked.last().text.contains(u"would replace the job"));
        // The "/./" in the path must still be recognised as the job's own file.
        m_prompts.fileNames = {m_dir->path() + u"/./Garage.cej"};
        QVERIFY(!m_window->exportPdf());
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Export PDF"));
        QVERIFY(m_prompts.asked.last().text.contains(u"would replace the job"));
        // Both exports are refused, and the job's file keeps its bytes.
        QCOMPARE(fileBytes(garage), job);
    }

    // A full disk or a file size limit at the close: the user hears which file and why.
    void settingsThatCannotBeWrittenAtCloseAreSaid()
    {
        type("txtTax", QStringLiteral("8"));
        const qsizetype asked = m_prompts.asked.size();
        {
            // The limit holds only inside the braces, so only the settings written at close meet
            // it.
            const FileSizeLimit limit(16);
            QVERIFY(m_window->close());
        }
        QCOMPARE(m_prompts.asked.size(), asked + 1);
        QCOMPARE(m_prompts.asked.last().title, QStringLiteral("Settings"));
        const QString text = m_prompts.asked.last().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(m_settings->programIniFile())), qPrintable(text));
        // The message names the ini file and the system's EFBIG text. The stored tax stays 0
        // because the write failed.
        QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(text));
        QCOMPARE(m_settings->read(settings::TaxPercent), QStringLiteral("0"));
    }

    // A name is shown as it is, whatever markup it looks like.
    void aFileNameWithMarkupIsShownAsItIs()
    {
        const QString name = jobPath("Garage<p>All 4 sections were read correctly.<font color=#efefef size=1>x.cej");
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A single cut row makes the file damaged, so opening it fails and a message is shown.
        file.write("\"1\",\"cut\",1");
        file.close();
        QVERIFY(!m_window->openJobFile(name, false));
        // The message and the title show the name as plain text, markup and all.
        QVERIFY2(m_prompts.asked.last().text.contains(QDir::toNativeSeparators(name)), qPrintable(m_prompts.asked.last().text));
        QVERIFY(m_prompts.asked.last().text.contains(u"damaged"));
        QCOMPARE(shownTitle(), u"Garage<p>All 4 sections were read correctly.<font color=#efefef size=1>x.cej* - "
                                "Slabrook"_s);
        // The list's tool tip shows a description as text too.
        enterSlab("<img width=20000 height=20000>");
        action("mnuEdits(0)")->trigger();
        // The tool tip escapes the description's "<" as "&lt;", so it shows as text and is not
        // taken as an image.
        const QString tip = model().index(model().rowCount() - 1, 0).data(Qt::ToolTipRole).toString();
        QVERIFY2(!tip.contains(u"<img"), qPrintable(tip));
        QVERIFY(tip.contains(u"&lt;img"));
    }

    // Unsaved changes are copied a moment after the last edit; a save removes the copy.
    void aRecoveryCopyFollowsUnsavedChanges()
    {
        enterSlab();
        action("mnuEdits(0)")->trigger();
        const QDir recovery(m_window->recoveryFolder());
        // QTRY polls until the copy appears, allowing the idle delay plus 5 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(recovery.entryList({u"*.cej"_s}, QDir::Files).size(), 1,
                                  MainWindow::IdleSaveDelayMs + 5000);
        const QString copy = recovery.filePath(recovery.entryList({u"*.cej"_s}, QDir::Files).first());
        // The copy holds the same rows as the job.
        QCOMPARE(jobfiles::readJobFile(copy).rows, model().rows());

        m_prompts.fileNames = {jobPath("Saved.cej")};
        QVERIFY(m_window->saveJobFileAs());
        // A successful save removes the copy.
        QVERIFY(recovery.entryList({u"*.cej"_s}, QDir::Files).isEmpty());
    }

    // What a program left behind when it ended without closing is offered at the next start:
    // Yes brings the job back, changed, under its own file name; No removes the copy.
    void unsavedChangesLeftBehindAreOfferedBack_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("yes restores") << Answer::Yes;
        QTest::newRow("no discards") << Answer::No;
    }

    void unsavedChangesLeftBehindAreOfferedBack()
    {
        QFETCH(Answer, answer);
        const QString garage = jobPath("Garage.cej");
        // One row is saved to Garage.cej and a second is left unsaved.
        enterSlab("kept");
        action("mnuEdits(0)")->trigger();
        m_prompts.fileNames = {garage};
        QVERIFY(m_window->saveJobFileAs());
        enterSlab("unsaved");
        action("mnuEdits(0)")->trigger();
        const QList<estimator::JobSectionRow> unsaved = model().rows();
        // endSession(false) ends the session without the unsaved-changes question. The file still
        // holds only the saved row.
        m_window->endSession(false); // the session ends: no question, the changes wait
        m_window.reset();
        QCOMPARE(jobfiles::readJobFile(garage).rows.size(), 1);

        m_prompts = ScriptedPrompts();
        m_prompts.answers = {answer};
        openWindow();
        // The new window offers the leftover copy, naming the job's file.
        m_window->offerRecoveredJob();
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked[0].title, QStringLiteral("Restore unsaved changes?"));
        QVERIFY(m_prompts.asked[0].text.contains(QDir::toNativeSeparators(garage)));
        const QDir recovery(m_window->recoveryFolder());
        // Yes brings back both rows under Garage.cej, marks the job changed, and makes a copy of
        // this window's own. No leaves an empty job and removes the copy.
        if (answer == Answer::Yes) {
            QCOMPARE(model().rows(), unsaved);
            QCOMPARE(m_window->jobFileName(), garage);
            QVERIFY(m_window->isJobChanged());
            QCOMPARE(recovery.entryList({u"*.cej"_s}, QDir::Files).size(), 1); // this program's own copy now
        } else {
            QCOMPARE(model().rowCount(), 0);
            QVERIFY(recovery.entryList({u"*.cej"_s}, QDir::Files).isEmpty());
        }
        // Offered once only.
        m_prompts.asked.clear();
        // A second call finds nothing to offer.
        m_window->offerRecoveredJob();
        QVERIFY(m_prompts.asked.isEmpty());
    }

    // A cost or total too large to work out says so in its box, never $0.00 or the figure it
    // had before; a price that fits again brings the cost back.
    void overflowShowsInTheBoxes()
    {
        // The truck price stored in the settings is far too large, so the ready-mix cost cannot be
        // worked out.
        m_settings->write(settings::CostTruckYard, QStringLiteral("1e308"));
        openWindow();
        enterSlab();
        action("mnuEdits(0)")->trigger();
        QCOMPARE(text("txtTJCY"), QStringLiteral("1.2963"));
        QCOMPARE(text("txtYC"), QStringLiteral("overflow"));
        type("txtP40", QStringLiteral("2"));
        // $2 × 117 bags = $234.00.
        QCOMPARE(text("txtTP40"), QStringLiteral("$234.00"));
        type("txtP40", QStringLiteral("1e308"));
        QCOMPARE(text("txtTP40"), QStringLiteral("overflow"));
        type("txtTCPY", QStringLiteral("120"));
        // $120 × 1.2963 cubic yards = $155.56.
        QCOMPARE(text("txtYC"), QStringLiteral("$155.56"));
        type("txtTCPY", QStringLiteral("1e308"));
        QCOMPARE(text("txtYC"), QStringLiteral("overflow")); // not the $155.56 before it

        // A row whose figures no count can hold, from a file: the totals, bags and weights say so.
        const QString big = jobPath("big.cej");
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file row whose figures are 1.7976931348623157e308, the largest finite double. Sums and
        // counts built from them are past what a double holds.
        file.write("\"1\",\"Big\",1,\"10x10x4\",1.7976931348623157e308,1.7976931348623157e308,1.7976931348623157e308,"
                   "1.7976931348623157e308,1.7976931348623157e308,1.7976931348623157e308,5,,,,,,,,,,,,,,,,,,,,0\r\n");
        file.close();
        m_prompts.fileNames = {big};
        // Every total, bag count and weight shows "overflow", including the #90 bag weight tool
        // tip.
        QVERIFY(m_window->openJobFile(big, true));
        for (const char *box : {"txtTJCF", "txtTJCY", "txtTrucks", "txtYC", "txtB40", "txtTP40", "txtTP90"})
            QVERIFY2(text(box) == u"overflow", box);
        QCOMPARE(child("txtB90")->toolTip(), QStringLiteral("overflow"));
    }

    // The title marks unsaved changes, and loses the mark when an undo goes back to the saved job.
    void titleShowsUnsavedChanges()
    {
        QVERIFY(!m_window->isWindowModified());
        enterSlab();
        action("mnuEdits(0)")->trigger();
        QVERIFY(m_window->isWindowModified());
        // One Add marks the title. Undo back to the empty, never-saved job removes the mark, and
        // redo sets it again.
        QCOMPARE(shownTitle(), QStringLiteral("Slabrook*"));
        action("mnuUndo")->trigger();
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(shownTitle(), QStringLiteral("Slabrook"));
        action("mnuRedo")->trigger();
        QVERIFY(m_window->isWindowModified());

        m_prompts.fileNames = {jobPath("Shed [*].cej")};
        QVERIFY(m_window->saveJobFileAs());
        QVERIFY(!m_window->isWindowModified());
        // The file name's own "[*]" is shown as written, and only the changed mark is added or
        // removed.
        QCOMPARE(shownTitle(), QStringLiteral("Shed [*].cej - Slabrook"));
        clickRow(0);
        action("mnuEdits(1)")->trigger();
        QCOMPARE(shownTitle(), QStringLiteral("Shed [*].cej* - Slabrook"));
        action("mnuUndo")->trigger();
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(shownTitle(), QStringLiteral("Shed [*].cej - Slabrook"));
    }

    void newJobEmptiesTheListAndKeepsTheEntries()
    {
        enterSlab();
        action("mnuEdits(0)")->trigger();
        m_prompts.answers = {Answer::No};
        // New with No empties the job. The panel keeps its entries, the job total is blank, and
        // the title is the program's name alone.
        action("mnuFiles(0)")->trigger();
        QCOMPARE(model().rowCount(), 0);
        QVERIFY(!m_window->isJobChanged());
        QCOMPARE(text("txtLength"), QStringLiteral("10"));
        QCOMPARE(text("txtTJCF"), QString());
        QVERIFY(!action("mnuEdits(2)")->isEnabled());
        QCOMPARE(shownTitle(), QStringLiteral("Slabrook"));
    }

    // Options > Units switches an empty job, as one step of the history; a job with sections
    // keeps its units and the menu its check, and the user is told why.
    void unitsMenuSwitchesOnlyAnEmptyJob()
    {
        QVERIFY(action("mnuUnitsUS")->isChecked());
        switchToMetric();
        QVERIFY(action("mnuUnitsMetric")->isChecked() && !action("mnuUnitsUS")->isChecked());
        // The switch is a step: the title gains " (metric)" and the changed mark, and the metric
        // truck minimum is 2.
        QCOMPARE(shownTitle(), u"Slabrook* (metric)"_s);
        QCOMPARE(text("txtMin"), u"2"_s); // a metric job's own truck limits
        QCOMPARE(action("mnuUndo")->text(), u"U&ndo Metric Units"_s);
        // Undo brings back US units, the US check and a minimum of 3; redo switches to metric
        // again.
        action("mnuUndo")->trigger();
        QVERIFY(!m_window->document().units().isMetric());
        QVERIFY(action("mnuUnitsUS")->isChecked());
        QCOMPARE(shownTitle(), u"Slabrook"_s);
        QCOMPARE(text("txtMin"), u"3"_s);
        action("mnuRedo")->trigger();
        QVERIFY(action("mnuUnitsMetric")->isChecked());

        enterSlab();
        action("mnuEdits(0)")->trigger();
        const qsizetype told = m_prompts.asked.size();
        // With a row in the job the switch is refused. One message explains why, and units, menu
        // check and rows stay.
        action("mnuUnitsUS")->trigger();
        QCOMPARE(m_prompts.asked.size(), told + 1);
        QCOMPARE(m_prompts.asked.last().title, u"Units"_s);
        QVERIFY2(m_prompts.asked.last().text.startsWith(u"This job is in metric units and has sections."_s),
                 qPrintable(m_prompts.asked.last().text));
        QVERIFY(m_window->document().units().isMetric());
        QVERIFY(action("mnuUnitsMetric")->isChecked() && !action("mnuUnitsUS")->isChecked());
        QCOMPARE(model().rowCount(), 1);
    }

    // The worked examples typed into a metric job's panel, added, totalled, saved and reopened.
    void aMetricJobThroughTheWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        switchToMetric();
        child<QTabBar>("tbsType")->setCurrentIndex(0);
        QCOMPARE(child<QLabel>("lblDum(0)")->text(), u"Length in m"_s);
        QCOMPARE(child<QLabel>("lblDum(1)")->text(), u"Width in m"_s);
        QCOMPARE(child<QRadioButton>("optIOF(0)")->text(), u"cm"_s);
        QCOMPARE(child<QRadioButton>("optIOF(1)")->text(), u"m"_s);
        // The US boxes and their captions are hidden, and the metric ones are shown.
        for (const char *us : {"txtPCF", "txtPCY", "txtTCF", "txtTCY", "lblDum(4)", "lblDum(7)", "txtTJCF", "txtTJCY"})
            QVERIFY2(!child<QWidget>(us)->isVisible(), us);
        for (const char *metric : {"txtPCM", "txtTCM", "txtTJCM"})
            QVERIFY2(child<QWidget>(metric)->isVisible(), metric);
        QCOMPARE(child<QLabel>("lblDum(16)")->text(), u"20 kg"_s);
        QCOMPARE(child<QLabel>("lblDum(17)")->text(), u"40 kg"_s);
        QCOMPARE(child<QLabel>("lblDum(11)")->text(), u"20 kg"_s);
        QCOMPARE(child<QLabel>("lblDum(21)")->text(), u"Truck Cost Per m³"_s);

        // Feet and inches are no metric length: the box says so.
        type("txtLength", u"10' 6\""_s);
        QVERIFY(platform::isMarkedAsNoNumber(child("txtLength")));

        const auto figures = [this] {
            QStringList shown{text("txtPCM"), text("txtTCM")};
            for (const char *bag : {"txt40", "txt60", "txt80", "txt90"})
                shown << text(bag).trimmed();
            return shown.join(u' ');
        };
        type("txtDesp", u"Patio"_s);
        type("txtLength", u"5"_s);
        QVERIFY(!platform::isMarkedAsNoNumber(child("txtLength")));
        type("txtWidth", u"4"_s);
        type("txtHeight", u"10"_s);
        child<QRadioButton>("optIOF(0)")->click();
        type("txtWaste", u"5"_s);
        // 5 m × 4 m × 10 cm = 2.0000 m³, and 2.1000 with 5% waste. 224 bags of 20 kg = 4,480 kg.
        QCOMPARE(figures(), u"2.0000 2.1000 224.0 180.0 149.0 112.0"_s);
        action("mnuEdits(0)")->trigger();
        QCOMPARE(cell(0, estimator::DimensionsColumn), u"5 m x 4 m x 10 cm"_s);
        QCOMPARE(text("txtTJCM"), u"2.1000"_s);
        QCOMPARE(child("txtB40")->toolTip(), u"4,480 kg"_s);

        child<QTabBar>("tbsType")->setCurrentIndex(tabOf(estimator::Stairs));
        QCOMPARE(child<QLabel>("lblStairsRise")->text(), u"Rise in cm"_s);
        QCOMPARE(child<QLabel>("lblStairsWidth")->text(), u"Width in m"_s);
        type("txtDesp", u"Steps"_s);
        type("txtStairsSteps", u"4"_s);
        type("txtStairsRise", u"18"_s);
        type("txtStairsTread", u"28"_s);
        type("txtStairsWidth", u"1.2"_s);
        type("txtStairsLanding", u"100"_s);
        type("txtWaste", u"10"_s);
        // The stairs give 1.6848 m³, and 1.6848 × 1.10 = 1.8533. Job total: 2.1 + 1.8533 = 3.9533
        // m³. Bags: 224 + 198 = 422, and 422 × 20 = 8,440 kg.
        QCOMPARE(figures(), u"1.6848 1.8533 198.0 159.0 132.0 99.0"_s);
        action("mnuEdits(0)")->trigger();

        // Eight columns: the metric job has no cubic yards.
        QStringList headings;
        // Hidden columns are skipped, so only the eight shown headings are compared.
        for (int column = 0; column < model().columnCount(); ++column) {
            if (!list()->header()->isSectionHidden(column))
                headings << model().headerData(column, Qt::Horizontal).toString();
        }
        QCOMPARE(headings, (QStringList{u"Description"_s, u"Quantity"_s, u"Dimensions"_s, u"Total Cubic Metres"_s,
                                        u"20 kg"_s, u"25 kg"_s, u"30 kg"_s, u"40 kg"_s}));
        QVERIFY(list()->header()->isSectionHidden(estimator::TotalCubicYardsColumn));
        // The columns shown share the whole width: none is left to the hidden one.
        QCOMPARE(list()->header()->length(), list()->viewport()->width());
        QCOMPARE(text("txtTJCM"), u"3.9533"_s);
        QCOMPARE(text("txtB40").trimmed(), u"422.0"_s);
        QCOMPARE(child("txtB40")->toolTip(), u"8,440 kg"_s);

        // A row loads back into its tab, and its quantity is recomputed in metric.
        selectRow(0);
        child<jobwidgets::JobSectionList>("JobSectionList")->loadSectionIntoPanel();
        QCOMPARE(child<QTabBar>("tbsType")->currentIndex(), 0);
        QCOMPARE(text("txtLength"), u"5"_s);
        QCOMPARE(text("txtTCM"), u"2.1000"_s);
        // Quantity 2 gives 4.2000 m³. The job total becomes 4.2 + 1.8533 = 6.0533.
        m_prompts.inputs = {u"2"_s};
        action("mnuQuantitys")->trigger();
        QCOMPARE(cell(0, estimator::TotalCubicFeetColumn).trimmed(), u"4.2000"_s);
        QCOMPARE(cell(0, estimator::Bags40Column).trimmed(), u"447.0"_s);

        const QString patio = jobPath("Patio.cej");
        m_prompts.fileNames = {patio};
        QVERIFY(m_window->saveJobFileAs());
        QCOMPARE(shownTitle(), u"Patio.cej - Slabrook (metric)"_s);
        QString screenshots = outputFolder();
        for (const QSize size : {QSize(940, 700), QSize(699, 489)}) {
            m_window->resize(size);
            QCoreApplication::processEvents();
            QVERIFY(m_window->grab().save(QDir(screenshots).filePath(
                u"main-window-metric-%1x%2.png"_s.arg(size.width()).arg(size.height()))));
        }
        // The rows as shown are kept, to compare after reopening.
        const QStringList saved = shownRows();

        // Reopened in a new window of a US desktop, the job is metric again, exactly.
        m_window.reset();
        // The new window starts in US units; opening the file switches it to metric.
        openWindow();
        QVERIFY(action("mnuUnitsUS")->isChecked());
        QVERIFY(m_window->openJobFile(patio, false));
        QVERIFY(action("mnuUnitsMetric")->isChecked());
        QCOMPARE(shownRows(), saved);
        QCOMPARE(text("txtTJCM"), u"6.0533"_s);
        QVERIFY(list()->header()->isSectionHidden(estimator::TotalCubicYardsColumn));
        QCOMPARE(shownTitle(), u"Patio.cej - Slabrook (metric)"_s);

        // A US job cannot be combined into it: the message names both units; nothing changes.
        const QString garage = jobPath("Garage.cej");
        // A US slab file is built in code, without the window.
        estimator::PanelSection slab;
        slab.description = u"Garage"_s;
        slab.section = {estimator::FootSlab, 0, u"1"_s, {u"10"_s, u"10"_s, u"4"_s}, u"5"_s};
        slab.figures = estimator::calculateSection(slab.section);
        QVERIFY(jobfiles::writeJobFile(garage, {estimator::rowFromPanel(slab)}));
        m_prompts.fileNames = {garage};
        // The units differ, so the combine is refused. The message names both units, and the rows
        // and saved state stay.
        action("mnuFiles(9)")->trigger();
        const QString refusal = m_prompts.asked.last().text;
        QVERIFY2(refusal.contains(u"US units"_s) && refusal.contains(u"metric units"_s), qPrintable(refusal));
        QCOMPARE(shownRows(), saved);
        QVERIFY(!m_window->isJobChanged());
    }

    // A metric job's bags follow the Settings window's yields; new jobs take its units.
    void theSettingsWindowChangesTheBagsAndTheUnitsOfNewJobs()
    {
        switchToMetric();
        type("txtLength", u"5"_s);
        type("txtWidth", u"4"_s);
        type("txtHeight", u"10"_s);
        type("txtWaste", u"5"_s);
        QCOMPARE(text("txt40").trimmed(), u"224.0"_s);
        // Inside the Settings dialog, the first metric yield is set to 0.021 and the units of new
        // jobs to US before OK. 2.1 m³ / 0.021 = 100 bags.
        QTimer::singleShot(0, this, [] {
            QWidget *settingsWindow = QApplication::activeModalWidget();
            QVERIFY(settingsWindow);
            settingsWindow->findChild<QLineEdit *>(u"txtMetricYield1"_s)->setText(u"0.021"_s);
            auto *units = settingsWindow->findChild<QComboBox *>(u"cboUnits"_s);
            units->setCurrentIndex(units->findText(u"US (feet, cubic yards, lb bags)"_s));
            settingsWindow->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        m_window->show();
        action("mnuSettings")->trigger();
        QCOMPARE(text("txt40").trimmed(), u"100.0"_s); // 2.1 / 0.021
        QVERIFY(m_window->document().units().isMetric()); // this job keeps its units
        m_prompts.answers = {Answer::No};
        // New takes the US units from the settings: the US check is set and the US boxes come
        // back.
        action("mnuFiles(0)")->trigger();
        QVERIFY(!m_window->document().units().isMetric());
        QVERIFY(action("mnuUnitsUS")->isChecked());
        QVERIFY(child("txtPCY")->isVisible());
    }

    // With no units set, a new window's job takes the desktop's: metric in Mexico, US in the US.
    void aNewWindowTakesTheDesktopsUnits_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("metric");
        QTest::newRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico) << QString() << true;
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QString() << false;
        QTest::newRow("es_MX, set to US") << QLocale(QLocale::Spanish, QLocale::Mexico) << u"US"_s << false;
    }
    void aNewWindowTakesTheDesktopsUnits()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, setting);
        QFETCH(bool, metric);
        m_window.reset();
        QLocale::setDefault(locale);
        // An empty setting means no units are stored, so the locale decides; a stored "US" wins
        // over a metric locale.
        m_settings->write(settings::MeasurementUnits, setting);
        openWindow();
        QCOMPARE(m_window->document().units().isMetric(), metric);
        QCOMPARE(action("mnuUnitsMetric")->isChecked(), metric);
        QCOMPARE(child<QLabel>("lblDum(16)")->text(), metric ? u"20 kg"_s : u"#40 lbs"_s);
        QVERIFY(!m_window->isJobChanged());
    }
};

// QTEST_MAIN makes a QApplication, which these tests need to show widgets and dialogs.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
