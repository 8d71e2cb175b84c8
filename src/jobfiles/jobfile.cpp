// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobfile.h"

#include "jobrecords.h"
#include "platform/boundedread.h"
#include "platform/filedigest.h"
#include "platform/textencoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace jobfiles {

platform::DigestedWrite writeJobFile(const QString &path, const QList<estimator::JobSectionRow> &rows,
                                     const estimator::numtext::NumberLocale &nl, const JobRecord &job)
{
    // The records are encoded, then written together with their digest.
    platform::DigestedWrite result = platform::writeFileWithDigest(path, records::encodeRecords(rows, nl, job));
    // On failure the writer's own error is wrapped in a sentence that names the file.
    if (!result.ok)
        result.error = QCoreApplication::translate("jobfiles", "The job could not be saved to %1: %2")
            .arg(QDir::toNativeSeparators(path), result.error);
    return result;
}

namespace {

// One of two sentences, for one thing or for several, with the count in the desktop's digits.
QString counted(qsizetype count, const char *one, const char *many)
{
    // The singular text is used only for exactly 1. The count is shown in the desktop locale's
    // digits, for example 1200 as "1,200" in English.
    return QCoreApplication::translate("jobfiles", count == 1 ? one : many).arg(QLocale().toString(qlonglong(count)));
}

QString damageText(const QString &path, qsizetype sections, const records::Damage &damage)
{
    // Starts with the count of sections read, then appends one "; …" clause for each non-zero kind
    // of damage. The whole text ends with a single '.'.
    QString text = QCoreApplication::translate("jobfiles", "The job file %1 is damaged: %2")
                       .arg(QDir::toNativeSeparators(path),
                            counted(sections, QT_TRANSLATE_NOOP("jobfiles", "%1 section was read"),
                                    QT_TRANSLATE_NOOP("jobfiles", "%1 sections were read")));
    if (damage.emptyRecords > 0) {
        text += counted(damage.emptyRecords, QT_TRANSLATE_NOOP("jobfiles", "; %1 empty record was left out"),
                        QT_TRANSLATE_NOOP("jobfiles", "; %1 empty records were left out"));
    }
    if (damage.misshapenRecords > 0) {
        text += counted(damage.misshapenRecords,
                        QT_TRANSLATE_NOOP("jobfiles", "; %1 record did not have exactly 31 fields on its line"),
                        QT_TRANSLATE_NOOP("jobfiles", "; %1 records did not have exactly 31 fields on their line"));
    }
    if (damage.overlongFields > 0) {
        text += counted(damage.overlongFields, QT_TRANSLATE_NOOP("jobfiles", "; %1 over-long field was cut short"),
                        QT_TRANSLATE_NOOP("jobfiles", "; %1 over-long fields were cut short"));
    }
    if (damage.otherUnitRows > 0) {
        text += counted(damage.otherUnitRows,
                        QT_TRANSLATE_NOOP("jobfiles", "; %1 section in other units than the job's was left out"),
                        QT_TRANSLATE_NOOP("jobfiles", "; %1 sections in other units than the job's were left out"));
    }
    return text + u'.';
}

// Opening a pipe or a device would wait for a writer or read without end.
QString notAFile(const QFileInfo &info)
{
    // Any existing path that is not a regular file and not a folder is reported as a pipe, device
    // or socket.
    if (info.isDir())
        return QCoreApplication::translate("jobfiles", "it is a folder, not a file");
    return QCoreApplication::translate("jobfiles", "it is not a regular file (a pipe, a device or a socket)");
}

QString sizeText(qint64 bytes)
{
    // Gives both the exact byte count and the locale's short size form.
    return QCoreApplication::translate("jobfiles", "%1 bytes (%2)")
        .arg(QLocale().toString(bytes), QLocale().formattedDataSize(bytes));
}

} // namespace

JobFileRead readJobFile(const QString &path, const estimator::numtext::NumberLocale &nl)
{
    JobFileRead read;
    const QFileInfo info(path);
    // A path that exists but is not a regular file is refused before opening. A missing path goes
    // on to open and fails there with the system's reason.
    if (info.exists() && !info.isFile()) {
        read.error = QCoreApplication::translate("jobfiles", "The job file %1 could not be opened: %2.")
            .arg(QDir::toNativeSeparators(path), notAFile(info));
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QCoreApplication::translate("jobfiles", "The job file %1 could not be opened: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
        return read;
    }
    // Asked of the open file, so a file grown since the check above is still caught.
    if (file.size() > MaxJobFileSize) {
        read.error = QCoreApplication::translate("jobfiles", "The job file %1 was not opened: it is %2, larger than "
                                                             "any job the program writes (at most %3).")
                         .arg(QDir::toNativeSeparators(path), sizeText(file.size()), sizeText(MaxJobFileSize));
        return read;
    }
    // The read is bounded by MaxJobFileSize. A read error does not stop decoding: what came before
    // it is still turned into rows.
    QByteArray bytes = platform::readAtMost(file, MaxJobFileSize); // on a failed read, what came before it
    if (file.error() != QFileDevice::NoError)
        read.error = QCoreApplication::translate("jobfiles", "The job file %1 could not be read to its end: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    file.close();
    // The digest is taken from the bytes as they came from disk, before any UTF-16 conversion or
    // NUL removal.
    read.digest = platform::contentDigest(bytes);
    // UTF-16 read byte by byte is one garbage record; a NUL byte would shift the fields after it.
    const platform::TextShape shape = platform::inspectText(bytes);
    if (shape == platform::TextShape::Utf16LittleEndian || shape == platform::TextShape::Utf16BigEndian) {
        const std::optional<QString> text = platform::decodeUtf16(bytes, shape);
        // A UTF-16 file is refused whole if it does not decode, or if the read failed partway,
        // since a cut-off UTF-16 text cannot be trusted.
        if (!text || !read.error.isEmpty()) {
            read.error = QCoreApplication::translate("jobfiles", "The job file %1 is in UTF-16 and is cut off or "
                                                                 "damaged, so it was not opened.")
                             .arg(QDir::toNativeSeparators(path));
            return read;
        }
        // Decoded UTF-16 is re-encoded as the program's own text file bytes before the records are
        // read.
        bytes = platform::encodeTextFile(*text);
    }
    // Also a NUL character inside UTF-16 text, which would come back as a NUL byte once saved.
    const qsizetype nulBytes = shape == platform::TextShape::Plain ? 0 : bytes.count('\0');
    if (nulBytes > 0)
        bytes.removeIf([](char c) { return c == '\0'; });
    records::Damage damage;
    // Rows, damage counts and the job record all come out of this one decode.
    read.rows = records::decodeRecords(std::move(bytes), nl, &damage, &read.job);
    // Cut off by the failed read: what came before it is kept, the rest is not.
    if (!read.error.isEmpty() && !read.rows.isEmpty() && !damage.any() && nulBytes == 0)
        read.error += u'\n'
                      + counted(read.rows.size(),
                                QT_TRANSLATE_NOOP("jobfiles", "%1 section was read before that; the rest of the file was left out."),
                                QT_TRANSLATE_NOOP("jobfiles", "%1 sections were read before that; the rest of the file was left out."));
    // Damage or dropped NUL bytes mark the read as damaged even when rows were read.
    if (damage.any() || nulBytes > 0) {
        read.damaged = true;
        QString text = damageText(path, read.rows.size(), damage);
        // The NUL clause is inserted just before the final '.', so the sentence still ends once.
        if (nulBytes > 0)
            text.insert(text.size() - 1, counted(nulBytes, QT_TRANSLATE_NOOP("jobfiles", "; %1 NUL byte was dropped"),
                                                  QT_TRANSLATE_NOOP("jobfiles", "; %1 NUL bytes were dropped")));
        // A read error and a damage report are both kept, on separate lines.
        read.error = read.error.isEmpty() ? text : read.error + u'\n' + text;
    }
    return read;
}

} // namespace jobfiles
