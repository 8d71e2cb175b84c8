// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "htmlhelp.h"

#include "helpcollection.h"
#include "helpwindow.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace shell::help {

QHash<QString, QPointer<HelpWindow>> &cHTMHelp::openWindows()
{
    static QHash<QString, QPointer<HelpWindow>> windows;
    return windows;
}

QList<HelpWindow *> cHTMHelp::windows()
{
    QList<HelpWindow *> result;
    for (const auto &window : std::as_const(openWindows())) {
        if (window)
            result << window.data();
    }
    return result;
}

HelpWindow *cHTMHelp::ShowHTMLHlp(QWidget *, const QString &NewFile, const QString &WindowPane, int ContextID,
                                  HelpCommand HHID, const QString &strgSearcString)
{
    auto &windows = openWindows();
    if (ContextID == 0 && HHID == HelpCommand::CloseAll) {
        for (const auto &window : std::as_const(windows)) {
            if (window)
                window->close();
        }
        windows.clear();
        return nullptr;
    }

    // A named window of the file, as "file>window".
    QString key = NewFile.trimmed();
    if (!WindowPane.trimmed().isEmpty())
        key += u'>' + WindowPane.trimmed();

    QPointer<HelpWindow> &window = windows[key];
    if (!window) {
        auto *created = new HelpWindow(NewFile.trimmed());
        if (!created->isUsable()) {
            delete created;
            windows.remove(key);
            return nullptr;
        }
        window = created;
    }

    if (ContextID == 0 && HHID == HelpCommand::Contents)
        window->showContents();
    else if (ContextID == 0 && HHID == HelpCommand::Index)
        window->showIndex();
    else if (ContextID == 0 && HHID == HelpCommand::Search)
        window->search(strgSearcString);
    else if (const QUrl topic = helpTopicUrl(ContextID); topic.isValid())
        window->showPage(topic);
    else
        window->showContents();

    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QString programHelpCollection()
{
    const QString installed = installedHelpCollection(QCoreApplication::applicationDirPath());
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return preparedHelpCollection(installed, cache.isEmpty() ? QString() : cache + u"/help");
}

HelpWindow *ShowHelpWindow(QWidget *parent, platform::Prompts &prompts, int contextId, HelpCommand command,
                           const QString &searchText, const QString &collectionFile)
{
    HelpWindow *window =
        cHTMHelp::ShowHTMLHlp(parent, collectionFile, QStringLiteral("TVOMain"), contextId, command, searchText);
    if (!window && command != HelpCommand::CloseAll) {
        prompts.tell(parent, QStringLiteral("Slabrook Help"),
                     u"The help files could not be opened.\n\nThey belong in: "
                         + installedHelpCollection(QCoreApplication::applicationDirPath()),
                     platform::Prompts::Icon::Warning);
    }
    return window;
}

} // namespace shell::help
