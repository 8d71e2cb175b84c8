// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "helptopics.h"

#include <QHash>
#include <QPointer>
#include <QString>

class QWidget;
namespace platform { class Prompts; }

namespace shell::help {

class HelpWindow;

// The program's help viewer: one help window per collection and window name, kept alive
// between commands like a viewer of its own, and closed by the CloseAll command.
class HtmlHelp
{
public:
    // `caller` is unused beyond keeping the signature the commands use: the help window has no owner,
    // so it stays open and usable beside modal windows. Returns the window shown, or nullptr
    // (for CloseAll, and when the collection cannot be opened).
    static HelpWindow *show(QWidget *caller, const QString &collectionFile, const QString &windowName, int contextId,
                            HelpCommand command, const QString &searchText);

    // The open help windows.
    static QList<HelpWindow *> windows();

private:
    static QHash<QString, QPointer<HelpWindow>> &openWindows();
};

// The program's help collection, found beside its own folder and copied to the user's cache.
QString programHelpCollection();

// Help > Contents, F1 and the toolbar's Contents button use the defaults: the contents in "TVOMain".
// When the help files are missing, says so through `prompts`. Returns the window shown.
HelpWindow *showHelpWindow(QWidget *parent, platform::Prompts &prompts, int contextId = 0,
                           HelpCommand command = HelpCommand::Contents, const QString &searchText = QString(),
                           const QString &collectionFile = programHelpCollection());

} // namespace shell::help
