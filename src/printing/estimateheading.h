// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/letterhead.h"
#include "printing/letterheadlogo.h"
#include "printing/listreportprinter.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace printing {

// The estimate's details as the job keeps them; line breaks as "\n".
struct EstimateDetails
{
    QString customerName;
    QString customerAddress;
    QString site;
    QString date; // yyyy-MM-dd, or empty for the day the report is made
    QString estimateNumber;
    QString notes;

    bool isEmpty() const;
};

// The details from the job's own six texts, in the order its file keeps them: customer name,
// customer address, site, date, estimate number, notes.
EstimateDetails estimateDetails(const std::array<QString, 6> &jobDetails);

// Who the estimate is from and for. Empty, the report keeps its plain title.
struct EstimateHeading
{
    Letterhead letterhead;
    LetterheadLogo logo; // loaded from letterhead.logo; left out when it failed
    EstimateDetails details;

    bool isEmpty() const { return letterhead.isEmpty() && details.isEmpty(); }
};

// The heading with the letterhead's logo loaded.
EstimateHeading estimateHeading(const Letterhead &letterhead, const EstimateDetails &details);

// The date the estimate prints: the job's own in the user's short format, today's without one; a
// date the file holds in no known form prints as it stands.
QString estimateDateText(const QString &storedDate, const QDate &today = QDate::currentDate());

// The PDF's title and subject: the customer and the estimate number where they are set; without
// either, the report's title and no subject.
QString estimateDocumentTitle(const EstimateDetails &details, const QString &reportTitle);
QString estimateDocumentSubject(const EstimateDetails &details);

// The details' lines for the first page: label and text, only those that are set, the date always.
struct DetailLine
{
    QString label;
    QString text; // may hold line breaks
};
QList<DetailLine> detailLines(const EstimateDetails &details, const QDate &today = QDate::currentDate());

// The one line atop every page after the first: company, customer and estimate number as far as
// they are set, without the page number.
QString laterPageHeading(const EstimateHeading &heading);

// The first page's letterhead and details, and the heading of every later page.
ReportFrame estimateFrame(const EstimateHeading &heading);

// The notes for the end of the report, one entry per line the user wrote; empty without notes.
QStringList notesLines(const EstimateDetails &details);

} // namespace printing
