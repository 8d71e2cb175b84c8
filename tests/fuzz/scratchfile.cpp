// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scratchfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace fuzzing {

namespace {

// Returns /dev/shm whenever that folder exists, otherwise Qt's temporary path; scratchFolder's
// static keeps whichever answer its first call got.
QString scratchRoot()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

// libFuzzer leaves without running exit handlers, so each run clears what earlier runs left:
// a folder whose process is gone.
void removeFoldersOfEndedRuns()
{
    const QDir root(scratchRoot());
    const auto folders = root.entryList({QStringLiteral("slabrook-fuzz-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        bool ok = false;
        // The process id is the text after the last hyphen; a name whose tail is not a number
        // leaves ok false and the folder untouched.
        const pid_t pid = name.section(u'-', -1).toInt(&ok);
        // Signal 0 sends nothing and only tests for the process: ESRCH alone means it is gone, so
        // a folder of a live run, or one another user owns (EPERM), is kept.
        if (ok && kill(pid, 0) != 0 && errno == ESRCH)
            QDir(root.filePath(name)).removeRecursively();
    }
}

} // namespace

QString scratchFolder()
{
    // The lambda runs once per process, on the first call, so the sweep of old folders and the
    // mkpath happen once; later calls return the same path.
    static const QString folder = [] {
        removeFoldersOfEndedRuns();
        // The folder is named by this process's id, which is what lets a later run's sweep tell
        // whether its owner still lives.
        const QString path = scratchRoot() + QStringLiteral("/slabrook-fuzz-%1").arg(getpid());
        if (!QDir().mkpath(path))
            std::abort();
        return path;
    }();
    return folder;
}

QString writeScratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchFolder() + u'/' + name;
    QFile file(path);
    // A short write stops the run as well, so a reader is never handed a file holding only part of
    // the input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

} // namespace fuzzing
