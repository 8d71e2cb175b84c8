#include "jobfile.h"

#include "jobrecords.h"

#include <QDir>
#include <QFile>

namespace jobfiles {

platform::WriteResult WriteJobFile(const QString &path, const QList<estimator::JobSectionRow> &rows,
                                   const estimator::numtext::NumberLocale &nl)
{
    platform::WriteResult result = platform::writeFileAtomically(path, records::encodeRecords(rows, nl));
    if (!result.ok)
        result.error = QStringLiteral("The job could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), result.error);
    return result;
}

JobFileRead ReadJobFile(const QString &path, const estimator::numtext::NumberLocale &nl)
{
    JobFileRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("The job file %1 could not be opened: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return read;
    }
    const QByteArray bytes = file.readAll(); // on a failed read, what came before it
    if (file.error() != QFileDevice::NoError)
        read.error = QStringLiteral("The job file %1 could not be read to its end: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    read.rows = records::decodeRecords(bytes, nl);
    return read;
}

} // namespace jobfiles
