// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mixturerow.h"
#include "platform/filedigest.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The mixture file: eleven comment lines, a rule, the "@" marker, then records of 15
// comma-separated values (text, ten numbers, four texts). Written with CR LF in Windows-1252, or
// all in UTF-8 when a text holds a character that code page lacks.
namespace mixyourown::mixturefile {

inline constexpr int kValuesPerRecord = 15;

// The mixture file Mix Your Own opens at its start, in the user's data folder.
inline QString defaultFile(const QString &appDataFolder)
{
    return appDataFolder + u"/MYOR.txt";
}

// The whole file for these rows, whose labels show numbers as `shown` writes them; the file
// holds '.' under any regional settings.
QByteArray encode(const QList<MixtureRow> &rows,
                  const estimator::numtext::NumberLocale &shown = estimator::numtext::NumberLocale::current());

// The mixtures after the marker; none when there is no marker or no record after it.
// Items run across line ends, as a hand-edited file may break a record anywhere.
QList<MixtureRow> decode(const QByteArray &bytes,
                         const estimator::numtext::NumberLocale &display = estimator::numtext::NumberLocale::current());

struct ReadResult
{
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    QList<MixtureRow> rows; // empty unless Read found mixtures
    QString error;          // why an existing file could not be read
    QByteArray digest;      // of the bytes read (platform::contentDigest); empty unless Read
};

// Far above any list of mixtures a user keeps; a larger file is Unreadable and not read into memory.
inline constexpr qint64 MaxMixtureFileSize = 1024 * 1024;

// Only a regular file is opened: a folder, a pipe or a device is Unreadable, never waited on.
ReadResult read(const QString &path);
// Replaces the file atomically; the old file stays whole when writing fails.
platform::DigestedWrite write(const QString &path, const QList<MixtureRow> &rows);

} // namespace mixyourown::mixturefile
