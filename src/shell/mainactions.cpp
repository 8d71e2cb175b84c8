// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainactions.h"

#include "estimator/shapeicons.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace shell {
namespace {

QIcon themed(const char *name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QApplication::style()->standardIcon(fallback));
}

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

QAction *separator(QMenu *menu, const QString &objectName)
{
    QAction *s = menu->addSeparator();
    s->setObjectName(objectName);
    return s;
}

} // namespace

QAction *MainActions::actionForToolbarKey(const QString &key) const
{
    for (const auto &[k, action] : toolbarKeys) {
        if (k == key)
            return action;
    }
    return nullptr;
}

MainActions createMainActions(QMainWindow &window)
{
    MainActions a;
    auto files = [](int i) { return QStringLiteral("mnuFiles(%1)").arg(i); };
    auto edits = [](int i) { return QStringLiteral("mnuEdits(%1)").arg(i); };

    a.newJob = makeAction(window, files(0), QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")),
                          themed("document-new", QStyle::SP_FileIcon));
    a.open = makeAction(window, files(1), QStringLiteral("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")),
                        themed("document-open", QStyle::SP_DialogOpenButton));
    a.save = makeAction(window, files(2), QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")),
                        themed("document-save", QStyle::SP_DialogSaveButton));
    a.saveAs = makeAction(window, files(3), QStringLiteral("Save &As..."), {},
                          themed("document-save-as", QStyle::SP_DriveFDIcon));
    a.print = makeAction(window, files(5), QStringLiteral("&Print"), QKeySequence(QStringLiteral("Ctrl+P")),
                         themed("document-print", QStyle::SP_ComputerIcon));
    a.printPreview = makeAction(window, QStringLiteral("mnuPrintPreview"), QStringLiteral("Print Pre&view..."), {},
                                themed("document-print-preview", QStyle::SP_FileDialogContentsView));
    a.exportPdf = makeAction(window, QStringLiteral("mnuExportPdf"), QStringLiteral("E&xport PDF..."), {},
                             themed("document-export", QStyle::SP_DialogSaveButton));
    a.exportCsv = makeAction(window, QStringLiteral("mnuExportCsv"), QStringLiteral("Export &CSV..."), {},
                             themed("text-csv", QStyle::SP_FileDialogListView));
    a.printOptions = makeAction(window, files(6), QStringLiteral("Print Options..."), {},
                                themed("document-properties", QStyle::SP_FileDialogDetailedView));
    a.printerSetup = makeAction(window, files(7), QStringLiteral("Printer Setup..."), {},
                                themed("printer", QStyle::SP_DriveNetIcon));
    a.combine = makeAction(window, files(9), QStringLiteral("Combine job file..."), QKeySequence(QStringLiteral("Ctrl+J")),
                           themed("list-add", QStyle::SP_FileDialogNewFolder));
    for (int i = 0; i < 21; ++i) {
        a.recentFiles[i] = makeAction(window, QStringLiteral("mnuMRUL(%1)").arg(i), QString());
        a.recentFiles[i]->setVisible(false);
    }
    a.close = makeAction(window, QStringLiteral("mnuClose"), QStringLiteral("&Close"));

    a.undo = makeAction(window, QStringLiteral("mnuUndo"), QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")),
                        themed("edit-undo", QStyle::SP_ArrowBack));
    a.redo = makeAction(window, QStringLiteral("mnuRedo"), QStringLiteral("&Redo"), {},
                        themed("edit-redo", QStyle::SP_ArrowForward));
    a.redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    a.copy = makeAction(window, QStringLiteral("mnuCopy"), QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")),
                        themed("edit-copy", QStyle::SP_FileLinkIcon));
    a.add = makeAction(window, edits(0), QStringLiteral("&Add"), QKeySequence(QStringLiteral("Ctrl+A")),
                       themed("list-add", QStyle::SP_DialogYesButton));
    a.remove = makeAction(window, edits(1), QStringLiteral("&Remove"), QKeySequence(QStringLiteral("Ctrl+R")),
                          themed("list-remove", QStyle::SP_DialogNoButton));
    a.removeAll = makeAction(window, edits(2), QStringLiteral("Re&move All"), QKeySequence(QStringLiteral("Ctrl+M")),
                             themed("edit-clear-all", QStyle::SP_TrashIcon));
    a.moveUp = makeAction(window, edits(4), QStringLiteral("Move selected row &up"), QKeySequence(QStringLiteral("Ctrl+U")),
                          themed("go-up", QStyle::SP_ArrowUp));
    a.moveDown = makeAction(window, edits(5), QStringLiteral("Move selected row &down"),
                            QKeySequence(QStringLiteral("Ctrl+D")), themed("go-down", QStyle::SP_ArrowDown));

    a.settings = makeAction(window, QStringLiteral("mnuSettings"), QStringLiteral("&Settings..."));
    a.calculator = makeAction(window, QStringLiteral("mnuT1"), QStringLiteral("&Calculator..."), {},
                              themed("accessories-calculator", QStyle::SP_DesktopIcon));
    a.mixYourOwn = makeAction(window, QStringLiteral("mnuMixYourOwn"), QStringLiteral("Mix Your Own..."));
    a.contents = makeAction(window, QStringLiteral("mnuContents"), QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1),
                            themed("help-contents", QStyle::SP_DialogHelpButton));
    a.checkForUpdate = makeAction(window, QStringLiteral("mnuCheckForUpdate"), QStringLiteral("Check For Update..."));
    a.about = makeAction(window, QStringLiteral("mnuAbout"), QStringLiteral("&About..."));
    a.editQuantity = makeAction(window, QStringLiteral("mnuQuantitys"), QStringLiteral("Edit Quantity..."));

    for (QAction *disabled : {a.undo, a.redo, a.copy, a.save, a.print, a.printPreview, a.exportPdf, a.exportCsv, a.add, a.remove, a.removeAll, a.moveUp, a.moveDown})
        disabled->setEnabled(false);

    QMenuBar *bar = window.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    a.fileMenu = file;
    file->addActions({a.newJob, a.open, a.save, a.saveAs});
    separator(file, files(4));
    file->addActions({a.print, a.printPreview, a.exportPdf, a.exportCsv, a.printOptions, a.printerSetup});
    separator(file, files(8));
    file->addAction(a.combine);
    separator(file, files(10));
    for (QAction *recent : a.recentFiles)
        file->addAction(recent);
    separator(file, QStringLiteral("mnuClosc"));
    file->addAction(a.close);

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->addActions({a.undo, a.redo, a.copy});
    separator(edit, QStringLiteral("mnuUndoBar"));
    edit->addActions({a.add, a.remove, a.removeAll});
    separator(edit, edits(3));
    edit->addActions({a.moveUp, a.moveDown});

    QMenu *options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    options->addAction(a.settings);

    QMenu *tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    tools->addAction(a.calculator);
    separator(tools, QStringLiteral("mnuZ1"));
    tools->addAction(a.mixYourOwn);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(a.contents);
    separator(help, QStringLiteral("mnuBar"));
    help->addActions({a.checkForUpdate, a.about});

    a.toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    a.toolbar->setObjectName(QStringLiteral("Toolbar1"));
    a.toolbar->setMovable(false);
    a.toolbar->setIconSize(QSize(20, 20));
    const struct { const char16_t *key; QAction *action; const char16_t *tip; bool separatorAfter; } buttons[] = {
        {u"New", a.newJob, u"New", false},
        {u"Open", a.open, u"Open", false},
        {u"Save", a.save, u"Save", false},
        {u"SAVEAS", a.saveAs, u"Save As", true},
        {u"PRINT", a.print, u"Print", false},
        {u"PrintSet", a.printOptions, u"Print Options", false},
        {u"PrinterSetup", a.printerSetup, u"", true},
        {u"COMBINE", a.combine, u"Combine job file", true},
        {u"UNDO", a.undo, u"Undo", false},
        {u"REDO", a.redo, u"Redo", true},
        {u"ADD", a.add, u"Add", false},
        {u"REMOVE", a.remove, u"Remove", false},
        {u"REMOVEALL", a.removeAll, u"Remove All", true},
        {u"rowup", a.moveUp, u"Move selected row up", false},
        {u"rowdown", a.moveDown, u"Move selected row down", true},
        {u"Calculator", a.calculator, u"Calculator", true},
        {u"Contents", a.contents, u"Contents", false},
    };
    for (const auto &b : buttons) {
        const QString key = QString::fromUtf16(b.key);
        // The button takes its tool tip from the action whenever the action changes.
        b.action->setToolTip(QString::fromUtf16(b.tip));
        a.toolbar->addAction(b.action);
        if (QWidget *button = a.toolbar->widgetForAction(b.action))
            button->setObjectName(key);
        a.toolbarKeys.append({key, b.action});
        if (b.separatorAfter)
            a.toolbar->addSeparator();
    }
    return a;
}

} // namespace shell
