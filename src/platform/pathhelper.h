// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Small path and command-line services shared by the program and the printer setup library.
namespace platform::paths {

bool exists(const QString &path);

// Whether two paths name one file: the same file on disk (through links, or another spelling
// of its path), or the same absolute path when neither exists yet. False when either is empty.
bool sameFile(const QString &first, const QString &second);

// Creates one folder; true when it exists afterwards (its parent must exist).
bool createFolder(const QString &path);

// The text after the last separator; the whole text when there is none.
QString fileNamePart(const QString &path, QChar separator = u'/');

// The folder path ending in exactly one separator.
QString folderWithSeparator(const QString &folder, QChar separator = u'/');

// A configured command split into a program and its arguments for QProcess; never a shell line.
struct Command
{
    QString program;
    QStringList arguments;
    bool isEmpty() const { return program.isEmpty(); }
};

// A double-quoted program may hold spaces ("/opt/My Tools/calc" --flag); an unquoted
// command that names an existing file as a whole is taken as the program alone.
Command splitCommand(const QString &commandLine);

// Where a dialog that picks a program starts.
QString programBrowseFolder();

} // namespace platform::paths
