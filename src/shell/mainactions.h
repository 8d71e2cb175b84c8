// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QList>

#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace shell {

// Every command of the main window, created in one place with its name, caption, shortcut and
// icon. A menu entry and its toolbar twin are one action, so they are always switched together.
struct MainActions
{
    // File menu, the control array mnuFiles(0..10); separators stay null.
    QAction *newJob = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *print = nullptr;
    QAction *printPreview = nullptr;
    QAction *exportPdf = nullptr;
    QAction *exportCsv = nullptr;
    QAction *printOptions = nullptr;
    QAction *printerSetup = nullptr;
    QAction *combine = nullptr;
    QAction *jobDetails = nullptr; // the estimate's customer, site, date, number and notes
    std::array<QAction *, 21> recentFiles{}; // mnuMRUL(0..20)
    QAction *close = nullptr;
    // Edit menu: undo and redo, then mnuEdits(0..5).
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *copy = nullptr;
    QAction *add = nullptr;
    QAction *remove = nullptr;
    QAction *removeAll = nullptr;
    QAction *moveUp = nullptr;
    QAction *moveDown = nullptr;
    // View: the costs panel beside the totals, checkable.
    QAction *viewCosts = nullptr;
    // Options, Tools, Help.
    QAction *settings = nullptr;
    QAction *unitsUS = nullptr; // Options > Units: checkable, one of the two checked
    QAction *unitsMetric = nullptr;
    QAction *calculator = nullptr;
    QAction *mixYourOwn = nullptr;
    QAction *contents = nullptr;
    QAction *checkForUpdate = nullptr;
    QAction *about = nullptr;
    // The "Quantity" pop-up menu.
    QAction *editQuantity = nullptr;

    QMenu *fileMenu = nullptr;
    QToolBar *toolbar = nullptr;

    // The toolbar keys, left to right, and the action each one dispatches to. A key is matched
    // exactly, letter case included; an unknown key is no command.
    QList<std::pair<QString, QAction *>> toolbarKeys;
    QAction *actionForToolbarKey(const QString &key) const;
};

// Creates the actions, the menu bar and the toolbar "Toolbar1" of `window`.
MainActions createMainActions(QMainWindow &window);

} // namespace shell
