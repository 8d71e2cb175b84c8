// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "documentcommands.h"

#include "recentfiles.h"

#include "platform/pathhelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace shell::documentcommands {

using platform::Prompts;

// Without a file the title is "Slabrook[*]". "Gar[*]age.cej" becomes "Gar[*][*]age.cej[*] -
// Slabrook", where only the last mark stands for unsaved changes.
QString windowTitle(const QString &jobFileName, bool metric)
{
    QString title = ProgramTitle + ChangedMark;
    if (!jobFileName.isEmpty()) {
        // A "[*]" of the name's own is doubled, so it shows as it is and not as the mark.
        const QString name = platform::paths::fileNamePart(jobFileName).replace(ChangedMark, ChangedMark + ChangedMark);
        title = name + ChangedMark + u" - " + ProgramTitle;
    }
    //: The window title of a job in metric units: %1 is "Garage.cej - Slabrook"
    return metric ? QCoreApplication::translate("shell::documentcommands", "%1 (metric)").arg(title) : title;
}

Prompts::FileDialog openDialog(const QString &jobsFolder)
{
    // No proposed name and no default suffix, so the dialog opens on the Jobs folder alone.
    return {openTitle(), jobsFolder, QString(), jobFilter(), QString()};
}

Prompts::FileDialog saveAsDialog(const QString &jobsFolder)
{
    return {saveAsTitle(), jobsFolder, defaultJobName(), jobFilter(), JobSuffix};
}

Prompts::FileDialog exportDialog(const QString &jobsFolder, const QString &jobFileName, const QString &title,
                                 const QString &filter, const QString &suffix)
{
    // For example "/x/Garage.cej" with suffix "pdf" gives "Garage.pdf". completeBaseName drops
    // only the last suffix, so "a.b.cej" gives "a.b.pdf".
    const QString name = jobFileName.isEmpty() ? defaultJobName() : QFileInfo(jobFileName).completeBaseName();
    return {title, jobsFolder, name + u'.' + suffix, filter, suffix};
}

Prompts::FileDialog combineDialog(const QString &jobsFolder)
{
    return {combineTitle(), jobsFolder, QString(), jobFilter(), QString()};
}

bool maybeSaveChanges(bool &changed, Prompts &prompts, QWidget *parent,
                      const std::function<void()> &saveJobFile)
{
    // Without unsaved changes the user is not asked at all.
    if (!changed)
        return false;
    // The question serves as both title and text. Any answer other than Yes or No, such as Cancel
    // or closing the box, stops the caller.
    switch (prompts.ask(parent, saveChangesQuestion(), saveChangesQuestion(), Prompts::Buttons::YesNoCancel,
                        Prompts::Answer::Yes, Prompts::Icon::Question)) {
    case Prompts::Answer::Yes:
        // `changed` is left for saveJobFile to clear; the caller goes on whatever the save did.
        saveJobFile();
        return false;
    case Prompts::Answer::No:
        changed = false;
        return false;
    default:
        return true;
    }
}

QString fileNotFoundText(const QString &path)
{
    return QStringList{QCoreApplication::translate("shell::documentcommands", "The File: "), QString(), path, QString(),
                       QCoreApplication::translate("shell::documentcommands", "Was not found at this location, the "
                                                                              "file will now be removed from the list."),
                       QString(), QCoreApplication::translate("shell::documentcommands", "Click cancel to copy the "
                                                                                         "path to the clipboard.")}
        .join(u'\n');
}

QString takeRecentFileToOpen(RecentFiles &recents, int position, Prompts &prompts, QWidget *parent)
{
    // The path is read before any prompt, because the entry is removed afterwards.
    const QString path = recents.path(position);
    if (platform::paths::exists(path))
        return path;
    // Both answers remove the entry; Cancel also copies the path first.
    const Prompts::Answer answer = prompts.ask(parent, fileNotFoundTitle(), fileNotFoundText(path),
                                               Prompts::Buttons::OkCancel, Prompts::Answer::Ok, Prompts::Icon::Warning);
    if (answer == Prompts::Answer::Cancel)
        prompts.setClipboardText(path);
    recents.remove(position);
    return {};
}

} // namespace shell::documentcommands
