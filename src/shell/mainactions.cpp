// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainactions.h"

#include "estimator/shapeicons.h"
#include "platformwidgets/themedicon.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace shell {
namespace {

// The menus' and the toolbar's texts, translated in one context.
struct Texts
{
    // Gives Texts a static tr() in the context "shell::MainActions", the same context the toolbar
    // table's QT_TRANSLATE_NOOP entries name, so menu captions and toolbar tips come from one set
    // of translations.
    Q_DECLARE_TR_FUNCTIONS(shell::MainActions)
};

// Every action is parented to the main window, so the window owns and deletes it. The empty
// shortcut and icon defaults give an action with neither. The object name is set from the given
// string, for example "mnuFiles(2)" for Save.
QAction *makeAction(QMainWindow &window, const QString &objectName, const QString &caption,
                    const QKeySequence &shortcut = {}, const QIcon &icon = {})
{
    auto *action = new QAction(icon, caption, &window);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    // Shortcuts work wherever the focus is inside the main window.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// The separator is a QAction that the menu creates and owns. Naming it lets the File menu's
// separators take the indices 4, 8 and 10 that createActions skips in the mnuFiles numbering.
QAction *separator(QMenu *menu, const QString &objectName)
{
    QAction *s = menu->addSeparator();
    s->setObjectName(objectName);
    return s;
}

} // namespace

// Scans toolbarKeys in toolbar order, so the first matching key wins. QString's == is
// case-sensitive, so "save" does not find the "Save" entry. When nothing matches, the result is
// nullptr.
QAction *MainActions::actionForToolbarKey(const QString &key) const
{
    for (const auto &[k, action] : toolbarKeys) {
        if (k == key)
            return action;
    }
    return nullptr;
}

namespace {

// Only creates and configures the actions; nothing is placed in a menu or toolbar here. buildMenus
// and buildToolbar must run afterwards, because they read the pointers this function fills. The
// lambdas build names such as files(3) to "mnuFiles(3)".
void createActions(MainActions &a, QMainWindow &window)
{
    auto files = [](int i) { return QStringLiteral("mnuFiles(%1)").arg(i); };
    auto edits = [](int i) { return QStringLiteral("mnuEdits(%1)").arg(i); };

    a.newJob = makeAction(window, files(0), Texts::tr("&New"), QKeySequence(QStringLiteral("Ctrl+N")),
                          platform::themedIcon("document-new", QStyle::SP_FileIcon));
    a.open = makeAction(window, files(1), Texts::tr("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")),
                        platform::themedIcon("document-open", QStyle::SP_DialogOpenButton));
    a.save = makeAction(window, files(2), Texts::tr("&Save"), QKeySequence(QStringLiteral("Ctrl+S")),
                        platform::themedIcon("document-save", QStyle::SP_DialogSaveButton));
    a.saveAs = makeAction(window, files(3), Texts::tr("Save &As..."), {},
                          platform::themedIcon("document-save-as", QStyle::SP_DriveFDIcon));
    a.print = makeAction(window, files(5), Texts::tr("&Print"), QKeySequence(QStringLiteral("Ctrl+P")),
                         platform::themedIcon("document-print", QStyle::SP_ComputerIcon));
    a.printPreview = makeAction(window, QStringLiteral("mnuPrintPreview"), Texts::tr("Print Pre&view..."), {},
                                platform::themedIcon("document-print-preview", QStyle::SP_FileDialogContentsView));
    a.exportPdf = makeAction(window, QStringLiteral("mnuExportPdf"), Texts::tr("E&xport PDF..."), {},
                             platform::themedIcon("document-export", QStyle::SP_DialogSaveButton));
    a.exportCsv = makeAction(window, QStringLiteral("mnuExportCsv"), Texts::tr("Expor&t CSV..."), {},
                             platform::themedIcon("text-csv", QStyle::SP_FileDialogListView));
    a.printOptions = makeAction(window, files(6), Texts::tr("Print Options..."), {},
                                platform::themedIcon("document-properties", QStyle::SP_FileDialogDetailedView));
    a.printerSetup = makeAction(window, files(7), Texts::tr("Printer Setup..."), {},
                                platform::themedIcon("printer", QStyle::SP_DriveNetIcon));
    a.combine = makeAction(window, files(9), Texts::tr("Combine job file..."), QKeySequence(QStringLiteral("Ctrl+J")),
                           platform::themedIcon("list-add", QStyle::SP_FileDialogNewFolder));
    a.jobDetails = makeAction(window, QStringLiteral("mnuJobDetails"), Texts::tr("Job &Details..."),
                              QKeySequence(QStringLiteral("Ctrl+Shift+J")), platform::themedIcon("document-edit", QStyle::SP_FileDialogInfoView));
    // Twenty-one recent-file entries, mnuMRUL(0) to mnuMRUL(20), start hidden and without
    // captions. They appear only once the main window gives them text and visibility from its
    // recent files list.
    for (int i = 0; i < 21; ++i) {
        a.recentFiles[i] = makeAction(window, QStringLiteral("mnuMRUL(%1)").arg(i), QString());
        a.recentFiles[i]->setVisible(false);
    }
    a.close = makeAction(window, QStringLiteral("mnuClose"), Texts::tr("&Close"));

    a.undo = makeAction(window, QStringLiteral("mnuUndo"), Texts::tr("U&ndo"), QKeySequence(QStringLiteral("Ctrl+Z")),
                        platform::themedIcon("edit-undo", QStyle::SP_ArrowBack));
    a.redo = makeAction(window, QStringLiteral("mnuRedo"), Texts::tr("R&edo"), {},
                        platform::themedIcon("edit-redo", QStyle::SP_ArrowForward));
    // Replaces the single empty shortcut given to makeAction with two. QAction::shortcut() returns
    // the first one, Ctrl+Shift+Z, so that is the key the menu displays.
    a.redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    a.copy = makeAction(window, QStringLiteral("mnuCopy"), Texts::tr("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")),
                        platform::themedIcon("edit-copy", QStyle::SP_FileLinkIcon));
    // In this window Ctrl+A is Add, not Select All. Together with Ctrl+R, Ctrl+M, Ctrl+U and
    // Ctrl+D, these are the list commands' keys that MainWindow hands to the window.
    a.add = makeAction(window, edits(0), Texts::tr("&Add"), QKeySequence(QStringLiteral("Ctrl+A")),
                       platform::themedIcon("list-add", QStyle::SP_DialogYesButton));
    a.remove = makeAction(window, edits(1), Texts::tr("&Remove"), QKeySequence(QStringLiteral("Ctrl+R")),
                          platform::themedIcon("list-remove", QStyle::SP_DialogNoButton));
    a.removeAll = makeAction(window, edits(2), Texts::tr("Re&move All"), QKeySequence(QStringLiteral("Ctrl+M")),
                             platform::themedIcon("edit-clear-all", QStyle::SP_TrashIcon));
    a.moveUp = makeAction(window, edits(4), Texts::tr("Move selected row &up"), QKeySequence(QStringLiteral("Ctrl+U")),
                          platform::themedIcon("go-up", QStyle::SP_ArrowUp));
    a.moveDown = makeAction(window, edits(5), Texts::tr("Move selected row &down"),
                            QKeySequence(QStringLiteral("Ctrl+D")), platform::themedIcon("go-down", QStyle::SP_ArrowDown));

    a.settings = makeAction(window, QStringLiteral("mnuSettings"), Texts::tr("&Settings..."));
    // The job's units: its check follows the job, so a refused switch shows no other units.
    auto *units = new QActionGroup(&window);
    // In an exclusive group, checking one choice unchecks the other, so once either is checked
    // exactly one stays checked.
    units->setExclusive(true);
    a.unitsUS = makeAction(window, QStringLiteral("mnuUnitsUS"), Texts::tr("&US (feet, cubic yards)"));
    a.unitsMetric = makeAction(window, QStringLiteral("mnuUnitsMetric"), Texts::tr("&Metric (metres, cubic metres)"));
    for (QAction *choice : {a.unitsUS, a.unitsMetric}) {
        choice->setCheckable(true);
        units->addAction(choice);
    }
    // US is only the starting check. MainWindow::showJobUnits later checks whichever system the
    // job actually uses.
    a.unitsUS->setChecked(true);
    a.calculator = makeAction(window, QStringLiteral("mnuT1"), Texts::tr("&Calculator..."), {},
                              platform::themedIcon("accessories-calculator", QStyle::SP_DesktopIcon));
    a.mixYourOwn = makeAction(window, QStringLiteral("mnuMixYourOwn"), Texts::tr("Mix Your Own..."));
    a.viewCosts = makeAction(window, QStringLiteral("mnuViewCosts"), Texts::tr("&Costs"),
                             QKeySequence(QStringLiteral("Ctrl+Shift+K")));
    // Costs starts checked. MainWindow::startUp then sets it from the ShowCosts setting, and a
    // change emits toggled, which adds or removes the costs tab.
    a.viewCosts->setCheckable(true);
    a.viewCosts->setChecked(true);
    a.contents = makeAction(window, QStringLiteral("mnuContents"), Texts::tr("&Contents"), QKeySequence(Qt::Key_F1),
                            platform::themedIcon("help-contents", QStyle::SP_DialogHelpButton));
    a.checkForUpdate = makeAction(window, QStringLiteral("mnuCheckForUpdate"), Texts::tr("Check For Update..."));
    a.about = makeAction(window, QStringLiteral("mnuAbout"), Texts::tr("&About..."));
    // Goes into no menu or toolbar here. MainWindow passes it to the job list through
    // JobListActions.
    a.editQuantity = makeAction(window, QStringLiteral("mnuQuantitys"), Texts::tr("Edit Quantity..."));

    // These start disabled because a fresh window has no rows, no undo steps and no file. They are
    // enabled as the job allows: Save through MainWindow::showJobFileName, Undo and Redo through
    // the undo stack's signals, and the rest by the job list.
    for (QAction *disabled : {a.undo, a.redo, a.copy, a.save, a.print, a.printPreview, a.exportPdf, a.exportCsv, a.add, a.remove, a.removeAll, a.moveUp, a.moveDown})
        disabled->setEnabled(false);
}

// The order of the addAction and separator calls is the on-screen order. The lambdas repeat those
// in createActions, so separators fill the indices the actions left out.
void buildMenus(MainActions &a, QMainWindow &window)
{
    auto files = [](int i) { return QStringLiteral("mnuFiles(%1)").arg(i); };
    auto edits = [](int i) { return QStringLiteral("mnuEdits(%1)").arg(i); };
    // QMainWindow::menuBar() creates the bar on its first call, so the bar exists from here on.
    QMenuBar *bar = window.menuBar();
    QMenu *file = bar->addMenu(Texts::tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    a.fileMenu = file;
    file->addActions({a.newJob, a.open, a.save, a.saveAs});
    separator(file, files(4));
    file->addActions({a.print, a.printPreview, a.exportPdf, a.exportCsv, a.printOptions, a.printerSetup});
    separator(file, files(8));
    file->addActions({a.combine, a.jobDetails});
    separator(file, files(10));
    // All 21 recent entries are added even while hidden, so showing one later needs no menu
    // rebuild.
    for (QAction *recent : a.recentFiles)
        file->addAction(recent);
    separator(file, QStringLiteral("mnuClosc"));
    file->addAction(a.close);

    QMenu *edit = bar->addMenu(Texts::tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->addActions({a.undo, a.redo, a.copy});
    separator(edit, QStringLiteral("mnuUndoBar"));
    edit->addActions({a.add, a.remove, a.removeAll});
    separator(edit, edits(3));
    edit->addActions({a.moveUp, a.moveDown});

    QMenu *view = bar->addMenu(Texts::tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->addAction(a.viewCosts);

    QMenu *options = bar->addMenu(Texts::tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    options->addAction(a.settings);
    // Units is a submenu of Options that holds the two exclusive unit choices.
    QMenu *units = options->addMenu(Texts::tr("&Units"));
    units->setObjectName(QStringLiteral("mnuUnits"));
    units->addActions({a.unitsUS, a.unitsMetric});

    QMenu *tools = bar->addMenu(Texts::tr("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    tools->addAction(a.calculator);
    separator(tools, QStringLiteral("mnuZ1"));
    tools->addAction(a.mixYourOwn);

    QMenu *help = bar->addMenu(Texts::tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(a.contents);
    separator(help, QStringLiteral("mnuBar"));
    help->addActions({a.checkForUpdate, a.about});
}

// One table drives the toolbar. Each row adds its action as a button, gives the button widget the
// key as its object name, records the key for actionForToolbarKey, and may add a separator after
// it. For example, the "SAVEAS" row puts a gap between Save As and Print.
void buildToolbar(MainActions &a, QMainWindow &window)
{
    a.toolbar = window.addToolBar(Texts::tr("Toolbar"));
    a.toolbar->setObjectName(QStringLiteral("Toolbar1"));
    a.toolbar->setMovable(false);
    a.toolbar->setIconSize(QSize(20, 20));
    // Tips are stored untranslated; QT_TRANSLATE_NOOP only marks them for extraction under
    // shell::MainActions. Texts::tr translates them at run time in that same context. Keys are
    // UTF-16 literals, matched exactly, with their mixed letter case kept.
    const struct { const char16_t *key; QAction *action; const char *tip; bool separatorAfter; } buttons[] = {
        {u"New", a.newJob, QT_TRANSLATE_NOOP("shell::MainActions", "New"), false},
        {u"Open", a.open, QT_TRANSLATE_NOOP("shell::MainActions", "Open"), false},
        {u"Save", a.save, QT_TRANSLATE_NOOP("shell::MainActions", "Save"), false},
        {u"SAVEAS", a.saveAs, QT_TRANSLATE_NOOP("shell::MainActions", "Save As"), true},
        {u"PRINT", a.print, QT_TRANSLATE_NOOP("shell::MainActions", "Print"), false},
        {u"PrintSet", a.printOptions, QT_TRANSLATE_NOOP("shell::MainActions", "Print Options"), false},
        {u"PrinterSetup", a.printerSetup, "", true},
        {u"COMBINE", a.combine, QT_TRANSLATE_NOOP("shell::MainActions", "Combine job file"), true},
        {u"UNDO", a.undo, QT_TRANSLATE_NOOP("shell::MainActions", "Undo"), false},
        {u"REDO", a.redo, QT_TRANSLATE_NOOP("shell::MainActions", "Redo"), true},
        {u"ADD", a.add, QT_TRANSLATE_NOOP("shell::MainActions", "Add"), false},
        {u"REMOVE", a.remove, QT_TRANSLATE_NOOP("shell::MainActions", "Remove"), false},
        {u"REMOVEALL", a.removeAll, QT_TRANSLATE_NOOP("shell::MainActions", "Remove All"), true},
        {u"rowup", a.moveUp, QT_TRANSLATE_NOOP("shell::MainActions", "Move selected row up"), false},
        {u"rowdown", a.moveDown, QT_TRANSLATE_NOOP("shell::MainActions", "Move selected row down"), true},
        {u"Calculator", a.calculator, QT_TRANSLATE_NOOP("shell::MainActions", "Calculator"), true},
        {u"Contents", a.contents, QT_TRANSLATE_NOOP("shell::MainActions", "Contents"), false},
    };
    for (const auto &b : buttons) {
        const QString key = QString::fromUtf16(b.key);
        // The button takes its tool tip from the action whenever the action changes.
        b.action->setToolTip(*b.tip ? Texts::tr(b.tip) : QString());
        a.toolbar->addAction(b.action);
        // widgetForAction returns the toolbar's button for the action, or null. The check means a
        // missing button is skipped, not dereferenced.
        if (QWidget *button = a.toolbar->widgetForAction(b.action))
            button->setObjectName(key);
        // Appended in table order, so toolbarKeys runs left to right like the buttons; the table
        // has 17 rows.
        a.toolbarKeys.append({key, b.action});
        if (b.separatorAfter)
            a.toolbar->addSeparator();
    }
}

} // namespace

// Actions must exist before menus and toolbar are built from them. The result is returned by
// value, but it holds only pointers; the QActions, menus and toolbar stay owned by `window`.
MainActions createMainActions(QMainWindow &window)
{
    MainActions a;
    createActions(a, window);
    buildMenus(a, window);
    buildToolbar(a, window);
    return a;
}

} // namespace shell
