// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recoverycopy.h"

#include "jobdocument.h"

#include "jobfiles/jobfile.h"
#include "platform/atomicfile.h"
#include "platform/boundedread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>

namespace jobdocument {
namespace {

const QString kCopySuffix = QStringLiteral(".cej");
const QString kNameSuffix = QStringLiteral(".name"); // the job's own file name, in UTF-8
const QString kLockSuffix = QStringLiteral(".lock");

// A path is far shorter; anything longer is not ours.
constexpr qint64 kMaxNameSize = 64 * 1024;

QString readJobFileName(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(platform::readAtMost(file, kMaxNameSize));
}

} // namespace

RecoveryCopy::RecoveryCopy(const JobDocument &document, QString folder)
    : m_document(document), m_folder(std::move(folder))
{
}

RecoveryCopy::~RecoveryCopy()
{
    remove();
}

QString RecoveryCopy::copyPath() const
{
    return m_base.isEmpty() ? QString() : m_base + kCopySuffix;
}

QString RecoveryCopy::update()
{
    if (!m_document.isModified()) {
        remove();
        return {};
    }
    if (!m_lock) {
        if (!QDir().mkpath(m_folder))
            return QCoreApplication::translate("jobdocument", "The folder %1 could not be made.")
                .arg(QDir::toNativeSeparators(m_folder));
        // The process number and a random part: a later program may get the same number.
        const QString base = QDir(m_folder).filePath(QStringLiteral("job-%1-%2")
                                                         .arg(QCoreApplication::applicationPid())
                                                         .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            return QCoreApplication::translate("jobdocument", "The lock file %1 could not be made.")
                .arg(QDir::toNativeSeparators(base + kLockSuffix));
        m_base = base;
        m_lock = std::move(lock);
    }
    // The name first: a copy is never found without the file it belongs to.
    const platform::WriteResult named =
        platform::writeFileAtomically(m_base + kNameSuffix, m_document.fileName().toUtf8());
    if (!named)
        return named.error;
    const platform::WriteResult copied = jobfiles::writeJobFile(copyPath(), m_document.rows(), estimator::numtext::NumberLocale::current(),
                                                                m_document.jobRecord());
    return copied ? QString() : copied.error;
}

void RecoveryCopy::leaveForNextStart()
{
    m_lock.reset();
    m_base.clear();
}

void RecoveryCopy::remove()
{
    if (!m_lock)
        return;
    QFile::remove(m_base + kCopySuffix);
    QFile::remove(m_base + kNameSuffix);
    m_lock.reset(); // removes the lock file
    m_base.clear();
}

void RecoveryCopy::LeftBehind::discard() const
{
    const QString base = copy.chopped(kCopySuffix.size());
    QFile::remove(copy);
    QFile::remove(base + kNameSuffix);
}

QList<RecoveryCopy::LeftBehind> RecoveryCopy::leftBehind(const QString &folder)
{
    QList<LeftBehind> found;
    const QFileInfoList copies =
        QDir(folder).entryInfoList({u'*' + kCopySuffix}, QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfo &copy : copies) {
        const QString base = copy.absoluteFilePath().chopped(kCopySuffix.size());
        auto hold = std::make_shared<QLockFile>(base + kLockSuffix);
        // Only a lock whose program is gone is taken, however old a live program's lock is.
        hold->setStaleLockTime(0);
        if (!hold->tryLock(0))
            continue;
        found.append({copy.absoluteFilePath(), readJobFileName(base + kNameSuffix), copy.lastModified(), hold});
    }
    return found;
}

} // namespace jobdocument
