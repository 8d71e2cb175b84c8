// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompts.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// The window-free pieces of the job document commands: texts, dialogs and the questions
// that New, Open, Save As, Combine and the recent-files list ask.
namespace shell {

class RecentFiles;

namespace documentcommands {

inline const QString ProgramTitle = QStringLiteral("Slabrook");
inline QString jobFilter() { return QCoreApplication::translate("shell::documentcommands", "Concrete Estimate Job Files (*.cej)"); }
inline const QString JobSuffix = QStringLiteral("cej");
//: The file name Save As proposes for a job never saved (one word, no extension)
inline QString defaultJobName() { return QCoreApplication::translate("shell::documentcommands", "JobTitle"); }
inline QString openTitle() { return QCoreApplication::translate("shell::documentcommands", "Open Job File"); }
inline QString saveAsTitle() { return QCoreApplication::translate("shell::documentcommands", "Save As"); }
inline QString combineTitle() { return QCoreApplication::translate("shell::documentcommands", "Combine Job File"); }
inline QString saveChangesQuestion() { return QCoreApplication::translate("shell::documentcommands", "Save current project changes?"); }
inline QString fileNotFoundTitle() { return QCoreApplication::translate("shell::documentcommands", "File Not Found ?"); }
inline QString saveTitle() { return QCoreApplication::translate("shell::documentcommands", "Save"); }

// Asked by Save before it replaces a file that was read only in part (Yes / No, No first).
inline QString readInPartQuestion(const QString &shownPath)
{
    return QCoreApplication::translate("shell::documentcommands", "The job was read only in part from %1; saving "
                                                                  "would replace the file with what was read. Save "
                                                                  "over it?")
        .arg(shownPath);
}
// Asked by Save when the file changed on disk since it was opened or saved (Yes / No / Cancel).
inline QString changedOnDiskTitle() { return QCoreApplication::translate("shell::documentcommands", "File Changed on Disk"); }
inline QString changedOnDiskQuestion(const QString &shownPath)
{
    return QCoreApplication::translate("shell::documentcommands", "The job file %1 has been changed by another "
                                                                  "program since it was opened or last saved.\n\n"
                          "Yes: overwrite it with this job.\nNo: save this job under another name.\nCancel: do not save.")
        .arg(shownPath);
}

// "Slabrook" without a job file, else "Garage.cej - Slabrook", with the place where the window
// shows that the job holds unsaved changes (QWidget::setWindowModified): "Garage.cej[*] - Slabrook".
// A metric job says so after it: "Garage.cej[*] - Slabrook (metric)".
inline const QString ChangedMark = QStringLiteral("[*]");
QString windowTitle(const QString &jobFileName, bool metric = false);
// File > Save and the toolbar's Save are enabled only while the job has a file.
inline bool canSave(const QString &jobFileName) { return !jobFileName.isEmpty(); }

// The three job file dialogs, starting in the Jobs folder.
platform::Prompts::FileDialog openDialog(const QString &jobsFolder);
platform::Prompts::FileDialog saveAsDialog(const QString &jobsFolder);
// Where an export goes: the Jobs folder, named after the job ("Garage.pdf", or "JobTitle.pdf"
// for a job never saved).
platform::Prompts::FileDialog exportDialog(const QString &jobsFolder, const QString &jobFileName,
                                           const QString &title, const QString &filter, const QString &suffix);
platform::Prompts::FileDialog combineDialog(const QString &jobsFolder);

// True when the caller must stop (the user cancelled). Yes runs `saveJobFile` and goes on,
// even if that save was itself cancelled; No clears `changed`.
bool maybeSaveChanges(bool &changed, platform::Prompts &prompts, QWidget *parent,
                      const std::function<void()> &saveJobFile);

// The message for a recent file that is gone.
QString fileNotFoundText(const QString &path);

// The path of a recent-files entry when its file exists. Otherwise says so, offers to copy
// the path to the clipboard (Cancel), removes the entry and returns an empty text.
QString takeRecentFileToOpen(RecentFiles &recents, int position, platform::Prompts &prompts, QWidget *parent);

} // namespace documentcommands
} // namespace shell
