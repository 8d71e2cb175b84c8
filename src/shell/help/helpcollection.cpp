// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpcollection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell::help {
namespace {

// Builds the documentation file's name from the collection's: same folder, same name, extension
// ".qch". For example "/x/help/slabrook.qhc" gives "/x/help/slabrook.qch". completeBaseName keeps
// every dot but the last, so "a.b.qhc" gives "a.b.qch".
QString documentationBeside(const QString &collection)
{
    const QFileInfo info(collection);
    return info.absolutePath() + u'/' + info.completeBaseName() + u".qch";
}

// Two files count as the same when both exist and match in size and modification time; their
// contents are never compared.
bool sameFile(const QFileInfo &a, const QFileInfo &b)
{
    return a.exists() && b.exists() && a.size() == b.size() && a.lastModified() == b.lastModified();
}

bool copyWritable(const QString &from, const QString &to)
{
    // QFile::copy does not overwrite, so any earlier copy is removed first. Only a failed copy
    // returns false; if setting the permissions or the time stamp fails, the result is still true.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        return false;
    QFile copy(to);
    // Installed files may be read-only, so the owner is given read and write on the copy and the
    // engine can write into it.
    copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    // Keep the time stamp, which tells later whether the installed pages changed.
    if (copy.open(QIODevice::ReadWrite)) {
        copy.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
        copy.close();
    }
    return true;
}

} // namespace

QString installedHelpCollection(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + u"/../share/slabrook/help/slabrook.qhc");
}

QString preparedHelpCollection(const QString &installedCollection, const QString &cacheFolder)
{
    const QString installedDocs = documentationBeside(installedCollection);
    // With either installed file missing there is no help at all, and the empty text tells the
    // caller so.
    if (!QFileInfo(installedCollection).isFile() || !QFileInfo(installedDocs).isFile())
        return QString();
    // Without a usable cache folder the installed collection is opened where it lies.
    if (cacheFolder.isEmpty() || !QDir().mkpath(cacheFolder))
        return installedCollection;

    const QString cachedCollection = cacheFolder + u"/slabrook.qhc";
    const QString cachedDocs = documentationBeside(cachedCollection);
    // The cached copy is reused while its documentation matches the installed one in size and time
    // stamp, which copyWritable carried over.
    if (sameFile(QFileInfo(installedDocs), QFileInfo(cachedDocs)) && QFileInfo(cachedCollection).isFile())
        return cachedCollection;

    // New pages: start from a fresh collection and drop the old search index.
    QDir(cacheFolder + u"/.slabrook").removeRecursively();
    // The documentation is copied before the collection. If either copy fails, the installed
    // collection is used instead.
    if (copyWritable(installedDocs, cachedDocs) && copyWritable(installedCollection, cachedCollection))
        return cachedCollection;
    return installedCollection;
}

} // namespace shell::help
