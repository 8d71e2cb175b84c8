// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString notRegularFileRefusal(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return QCoreApplication::translate("platform", "it is a folder, not a file, so nothing was written");
    return QCoreApplication::translate("platform", "it is not a regular file (a pipe, a device or a socket), so "
                                                   "nothing was written to it");
}

QString folderWriteProblem(const QString &folder)
{
    QByteArray name = QFile::encodeName(folder) + "/.write-probe-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // A full disk still makes an empty file; it is the bytes that do not fit.
    const QByteArray bytes(4096, ' ');
    qsizetype written = 0;
    int reason = 0;
    while (written < bytes.size() && reason == 0) {
        const ssize_t step = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (step > 0)
            written += step;
        else if (step < 0 && errno != EINTR)
            reason = errno; // a short write is followed by one that says why
        else if (step == 0)
            reason = ENOSPC;
    }
    ::close(fd);
    ::unlink(name.constData());
    return reason ? QString::fromLocal8Bit(std::strerror(reason)) : QString();
}

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (const QString refusal = notRegularFileRefusal(path); !refusal.isEmpty())
        return {false, refusal};
    QSaveFile file(path);
    // Unbuffered, so that write() reports what reached the disk: a buffered QSaveFile
    // commits a file cut short by a full disk as if it were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    errno = 0;
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const int reason = errno;
        file.cancelWriting();
        return {false, reason ? QString::fromLocal8Bit(std::strerror(reason)) : file.errorString()};
    }
    // Asked again at the last moment: the rename would replace whatever stands there by then.
    if (const QString refusal = notRegularFileRefusal(path); !refusal.isEmpty()) {
        file.cancelWriting();
        return {false, refusal};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}

} // namespace platform
