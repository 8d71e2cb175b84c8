// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "htmlhelp.h"

#include "helpcollection.h"
#include "helpwindow.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace shell::help {

// One table of windows for the whole process, keyed by "file>window". An entry reads null once its
// window has deleted itself on close.
QHash<QString, QPointer<HelpWindow>> &HtmlHelp::openWindows()
{
    static QHash<QString, QPointer<HelpWindow>> windows;
    return windows;
}

QList<HelpWindow *> HtmlHelp::windows()
{
    // Entries whose window is gone are skipped, but the table itself is not pruned here.
    QList<HelpWindow *> result;
    for (const auto &window : std::as_const(openWindows())) {
        if (window)
            result << window.data();
    }
    return result;
}

HelpWindow *HtmlHelp::show(QWidget *, const QString &collectionFile, const QString &windowName, int contextId,
                           HelpCommand command, const QString &searchText)
{
    auto &windows = openWindows();
    // CloseAll closes windows only together with a zero contextId. Each close() deletes its
    // window, and the table is emptied afterwards.
    if (contextId == 0 && command == HelpCommand::CloseAll) {
        for (const auto &window : std::as_const(windows)) {
            if (window)
                window->close();
        }
        windows.clear();
        return nullptr;
    }

    // A named window of the file, as "file>window".
    QString key = collectionFile.trimmed();
    // For example, "/x/slabrook.qhc" and "TVOMain" give the key "/x/slabrook.qhc>TVOMain"; a blank
    // window name leaves the file alone as the key.
    if (!windowName.trimmed().isEmpty())
        key += u'>' + windowName.trimmed();

    // operator[] inserts an empty entry for a new key, which is why a failed creation removes that
    // entry again.
    QPointer<HelpWindow> &window = windows[key];
    if (!window) {
        auto *created = new HelpWindow(collectionFile.trimmed());
        if (!created->isUsable()) {
            delete created;
            windows.remove(key);
            return nullptr;
        }
        window = created;
    }

    // Contents, Index and Search act only with a zero contextId. Every other case, Topic among
    // them, goes to the context's page; an unknown or zero context falls back to the contents.
    if (contextId == 0 && command == HelpCommand::Contents)
        window->showContents();
    else if (contextId == 0 && command == HelpCommand::Index)
        window->showIndex();
    else if (contextId == 0 && command == HelpCommand::Search)
        window->search(searchText);
    else if (const QUrl topic = helpTopicUrl(contextId); topic.isValid())
        window->showPage(topic);
    else
        window->showContents();

    // raise and activateWindow bring a window that is already open to the front.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QString programHelpCollection()
{
    const QString installed = installedHelpCollection(QCoreApplication::applicationDirPath());
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The copy goes in "<cache>/help". When no writable cache location is reported, the empty
    // folder makes preparedHelpCollection use the installed collection where it lies.
    return preparedHelpCollection(installed, cache.isEmpty() ? QString() : cache + u"/help");
}

HelpWindow *showHelpWindow(QWidget *parent, platform::Prompts &prompts, int contextId, HelpCommand command,
                           const QString &searchText, const QString &collectionFile)
{
    HelpWindow *window =
        HtmlHelp::show(parent, collectionFile, QStringLiteral("TVOMain"), contextId, command, searchText);
    // After CloseAll a null result is expected, so only the other commands warn. The message names
    // the installed location, not the cached copy.
    if (!window && command != HelpCommand::CloseAll) {
        prompts.tell(parent, QCoreApplication::translate("shell::help::HtmlHelp", "Slabrook Help"),
                     QCoreApplication::translate("shell::help::HtmlHelp", "The help files could not be "
                                                                          "opened.\n\nThey belong in: %1")
                         .arg(installedHelpCollection(QCoreApplication::applicationDirPath())),
                     platform::Prompts::Icon::Warning);
    }
    return window;
}

} // namespace shell::help
