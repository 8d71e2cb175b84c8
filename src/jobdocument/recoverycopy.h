// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QLockFile;

namespace jobdocument {

class JobDocument;

// A copy of a job's unsaved changes, kept in a folder of the user's data so that a crash or a
// kill loses none of them. Each running program keeps its own copy, named for it and held by
// a lock file while the program lives; a copy whose lock nobody holds was left by a program
// that ended without closing, and the next start offers it back.
class RecoveryCopy
{
public:
    RecoveryCopy(const JobDocument &document, QString folder);
    // A clean end: the copy goes with the program.
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy &) = delete;
    RecoveryCopy &operator=(const RecoveryCopy &) = delete;

    // Writes the copy (atomically) while the job holds unsaved changes, and removes it once it
    // holds none. Returns why the copy could not be written; empty when it was or need not be.
    QString update();
    // Lets go of the copy as it is, for the next start to offer: the program ends without
    // the question whether to save.
    void leaveForNextStart();
    // Where this program's copy of the rows is kept (it may not exist).
    QString copyPath() const;

    // A copy left behind, held for this program while it lives: no other program starting at
    // the same time offers it too.
    struct LeftBehind
    {
        QString copy;        // the rows, a job file
        QString jobFileName; // the job's own file; empty for a job never saved
        QDateTime savedAt;
        std::shared_ptr<QLockFile> hold;
        // Removes the copy for good.
        void discard() const;
    };
    // The copies in `folder` whose program is gone, the newest first.
    static QList<LeftBehind> leftBehind(const QString &folder);

private:
    void remove();

    const JobDocument &m_document;
    QString m_folder;
    QString m_base; // the copy's path without its suffix; chosen at the first write
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace jobdocument
