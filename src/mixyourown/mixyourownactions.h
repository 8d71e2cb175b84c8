// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "yardranges.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace mixyourown {

// Every command of the Mix Your Own window, created in one place with its name, caption and
// shortcut. The object names keep the menu arrays' names and indexes: mnuFiles(0..7),
// mnuEdits(0..6) and mnuRanges(0..8); the separators among them keep theirs too.
struct MixYourOwnActions
{
    // File menu.
    QAction *newList = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *print = nullptr;
    QAction *printPreview = nullptr;
    QAction *exportPdf = nullptr;
    QAction *printOptions = nullptr;
    QAction *printerSetup = nullptr;
    // Edit menu, also the table's context menu.
    QAction *addNew = nullptr;
    QAction *addSimilar = nullptr;
    QAction *edit = nullptr;
    QAction *deleteItem = nullptr;
    // Options menu: the yard ranges, one checked at a time.
    std::array<QAction *, kRangeCount> yardRanges{};

    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *optionsMenu = nullptr;
};

// Creates the menus of `bar` and their actions, owned by the bar.
MixYourOwnActions createMixYourOwnActions(QMenuBar &bar);

} // namespace mixyourown
