// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "estimator/jobsectionrow.h"
#include "estimator/numbertext.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// The job file's contents: one line of 31 comma-separated fields per section of the job.
// Needs only the estimator and platform layers, so the fuzz build can compile it alone.
namespace jobfiles {

// What a job file holds beside its rows, in a "J" record placed first: the job's units and the
// estimate's details. A job with none of them is written with no such record, as before there
// was one.
struct JobRecord
{
    // Fields 2 to 7: customer name, customer address, site, date (yyyy-MM-dd), estimate number
    // and notes, with line breaks as "\n".
    enum Detail : int { CustomerName, CustomerAddress, Site, Date, EstimateNumber, Notes, DetailCount };
    estimator::UnitSystem units = estimator::UnitSystem::US;
    std::array<QString, DetailCount> details;

    bool isNeeded() const;
    friend bool operator==(const JobRecord &, const JobRecord &) = default;
};

} // namespace jobfiles

namespace jobfiles::records {

inline constexpr int FieldsPerRecord = 31;
// The longest detail a "J" record keeps.
inline constexpr int DetailLength = 4000;
// The longest description the entry panel takes; a longer one comes only from damage.
inline constexpr int DescriptionLength = 45;
// Far above anything written (the longest number, a double written out, is under 350
// characters), so only damage reaches it.
inline constexpr int FieldLength = 400;

// What a reader left out or cut short: records with no text in any field are left out,
// fields longer than the program writes are cut to their length; records that do not fill
// their line with 31 fields (a file cut off in a record, a line of more or fewer fields) are
// read as the fields fall but counted.
struct Damage
{
    qsizetype emptyRecords = 0;
    qsizetype overlongFields = 0;
    qsizetype misshapenRecords = 0;
    // Rows whose units are not the job's (a metric row in a US job, or the other way round):
    // left out, never converted.
    qsizetype otherUnitRows = 0;
    bool any() const { return emptyRecords > 0 || overlongFields > 0 || misshapenRecords > 0 || otherUnitRows > 0; }
};

// A text as the file can hold it. The format has no escape for a double quote, so each one
// becomes a right double quotation mark (12" slab -> 12” slab: still reads as inches, where a
// single quote would read as feet). Half of a broken surrogate pair becomes U+FFFD.
// Apply it where text is typed to show the user at once what a save keeps.
QString storableText(const QString &text);
// A detail of the "J" record as it reads back: cut to its length, stored text, line breaks as "\n".
QString storableDetail(const QString &text);

// A number as the file writes it: '.', no grouping, no exponent, at most 15 significant
// digits, no trailing zeros, no point for whole values; below 1 with the leading zero (0.5).
QString fileNumber(double value);

// The records of `rows`, CR LF after each, in Windows-1252. When the text holds a character
// that code page cannot (or that would read back as something else), the whole file is
// written as UTF-8 instead, which the reader recognises, so no typed text is lost.
// `nl` is how the typed quantity, dimensions and waste write their numbers (the user's decimal
// separator); the file always holds '.', in them as in the figures.
// `job` comes first when it is needed.
QByteArray encodeRecords(const QList<estimator::JobSectionRow> &rows,
                         const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current(),
                         const JobRecord &job = {});

// Rows from any bytes (Windows-1252 or UTF-8; CR LF, LF or CR line ends). Fields are taken
// 31 at a time across line ends; blank lines hold no fields. A last record cut short is kept,
// its missing fields read as empty, and counted as damage. A size option other than "1" reads
// as 0, as a save writes it. Records that hold nothing are left out and over-long fields cut,
// counted in `damage` when given. A figure is rounded as its cell shows it; one that is no
// number is left empty. Typed numbers take `nl`'s decimal separator. Only the texts a row
// keeps are decoded, and bytes moved in are freed once read.
// The first record, when it is a "J" record, fills `job` (given); a file without one is a US job
// without details.
QList<estimator::JobSectionRow> decodeRecords(QByteArray bytes,
                                              const estimator::numtext::NumberLocale &nl = estimator::numtext::NumberLocale::current(),
                                              Damage *damage = nullptr, JobRecord *job = nullptr);

} // namespace jobfiles::records
