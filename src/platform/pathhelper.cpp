// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pathhelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

namespace platform::paths {

bool exists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool sameFile(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    struct stat a;
    struct stat b;
    const bool firstThere = ::stat(QFile::encodeName(first).constData(), &a) == 0;
    const bool secondThere = ::stat(QFile::encodeName(second).constData(), &b) == 0;
    if (firstThere && secondThere)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return !firstThere && !secondThere
           && QDir::cleanPath(QFileInfo(first).absoluteFilePath()) == QDir::cleanPath(QFileInfo(second).absoluteFilePath());
}

bool createFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFileInfo info(path);
    // An existing folder counts as success; mkdir makes one level only.
    if (info.isDir())
        return true;
    return QDir().mkdir(path);
}

QString fileNamePart(const QString &path, QChar separator)
{
    // With no separator lastIndexOf gives -1, so mid(0) returns the whole path.
    return path.mid(path.lastIndexOf(separator) + 1);
}

QString folderWithSeparator(const QString &folder, QChar separator)
{
    QString result = folder;
    // "/a//" becomes "/a/", and "/" stays "/".
    while (result.endsWith(separator))
        result.chop(1);
    return result + separator;
}

Command splitCommand(const QString &commandLine)
{
    const QString trimmed = commandLine.trimmed();
    if (trimmed.isEmpty())
        return {};
    // An unquoted line naming an existing file, such as "/opt/My Tools/calc", is kept whole with
    // no arguments, since splitting at spaces would break its path.
    if (!trimmed.startsWith(u'"') && QFileInfo(trimmed).isFile())
        return {trimmed, {}};
    QStringList parts = QProcess::splitCommand(trimmed);
    if (parts.isEmpty())
        return {};
    Command command;
    command.program = parts.takeFirst();
    command.arguments = parts;
    return command;
}

QString programBrowseFolder()
{
    const QString bin = QStringLiteral("/usr/bin");
    // Falls back to the home folder when /usr/bin is not a folder.
    return QFileInfo(bin).isDir() ? bin : QDir::homePath();
}

} // namespace platform::paths
