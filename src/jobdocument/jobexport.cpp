// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobexport.h"

#include "jobdocument.h"

#include "estimator/jobsectionedits.h"
#include "estimator/jobsectionmodel.h"
#include "platform/atomicfile.h"
#include "platform/pathhelper.h"

#include <QCoreApplication>
#include <QDir>

#include <QStringList>

#include <algorithm>
#include <utility>

namespace jobdocument {

using namespace estimator;
using numtext::NumberLocale;

namespace {

// A spreadsheet runs a cell that starts with one of these as a formula ("=1+1 Garage",
// "@SUM(...)"); a leading apostrophe makes it text again. Only for text: figures keep their sign.
QString spreadsheetText(const QString &text)
{
    // An empty text has no first character to test and goes out as it is.
    if (text.isEmpty())
        return text;
    // Only the first character decides. "-2 posts" becomes "'-2 posts", while "2 posts" or any
    // text starting with another character passes through unchanged.
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return u'\'' + text;
    default:
        return text;
    }
}

// A cell that may hold a number: the number as it is, anything else as safe text.
QString figureOrText(const QString &cell, const NumberLocale &nl)
{
    // A cell that numtext::parse reads as a number under `nl` is returned untouched, so "-12"
    // keeps its minus sign. Any other cell is guarded as text.
    return numtext::parse(cell, nl) ? cell : spreadsheetText(cell);
}

// Quotes a CSV field only when needed: a field free of commas, double quotes, LF and CR is
// returned as it is. Any other field is wrapped in quotes with each inner quote doubled, so `say
// "hi"` becomes `"say ""hi"""`.
QString csvField(const QString &text)
{
    const auto plain = [](QChar c) { return c != u',' && c != u'"' && c != u'\n' && c != u'\r'; };
    if (std::all_of(text.cbegin(), text.cend(), plain))
        return text;
    // `text` is const, so a copy takes the in-place replace.
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The number a text shows, with the decimals it shows, in plain form; the text itself when it
// holds no number.
QString plainFigure(const QString &cell, const NumberLocale &nl)
{
    // Trimmed first, so padding neither hides the number nor adds to the count of decimals.
    const QString shown = cell.trimmed();
    const auto digits = numtext::parseDigits(shown, nl);
    if (!digits)
        return spreadsheetText(shown);
    // Decimals are counted from the user's decimal point to the end. With ',' as the point,
    // "12,50" has size 5 and point 2, giving 2 decimals and "12.50" in file form; "12" has no
    // point and gives 0.
    const qsizetype point = shown.indexOf(nl.decimalPoint);
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    return numtext::fixed(*digits, decimals, NumberLocale::inFiles());
}

QString plainAmount(double value, int decimals)
{
    return numtext::fixed(value, decimals, NumberLocale::inFiles());
}

// A row's figure as its cell shows it, in plain form.
QString plainFigure(const JobSectionRow &row, int figure)
{
    // A figure that is not a number is written as the row's own text for that figure.
    const RowFigure value = row.figure(figure);
    if (!value.isNumber())
        return row.figureText(figure);
    // The decimals come from the figure's column, not from the cell text. The count and those
    // decimals go through numtext::countDigits, and the result is written with the file locale.
    const int decimals = figureDecimals(figure);
    return numtext::fixed(numtext::countDigits(value.count, decimals), decimals, NumberLocale::inFiles());
}

// A record's fields of the columns the job's units show: a metric job has no second volume.
QStringList shownFields(const QStringList &fields, UnitSystem units)
{
    // Field index c is taken as column c, so `fields` must be laid out in column order. Hidden
    // columns are dropped and the rest keep their order.
    QStringList shown;
    shown.reserve(fields.size());
    for (int c = 0; c < fields.size(); ++c)
        if (showsColumn(units, c))
            shown << fields.at(c);
    return shown;
}

// Writes one CSV line of the columns `units` shows, ending in CR LF.
void appendRecord(QString &out, const QStringList &fields, UnitSystem units)
{
    bool first = true;
    for (int c = 0; c < fields.size(); ++c) {
        if (!showsColumn(units, c))
            continue;
        // std::exchange hands back the old flag and clears it, so a comma goes before every shown
        // field but the first. A hidden leading column leaves no stray comma, since the flag only
        // clears on a shown field.
        if (!std::exchange(first, false))
            out += u',';
        out += csvField(fields.at(c));
    }
    out += u"\r\n";
}

// A full-width record of empty fields with only the description set. The caller fills the other
// columns, and unfilled ones are written as empty fields.
QStringList summaryRecord(const QString &description)
{
    QStringList fields(JobColumnCount);
    fields[DescriptionColumn] = description;
    return fields;
}

} // namespace

QByteArray jobAsCsv(const QList<JobSectionRow> &rows, const JobTotals &totals, const JobTotalsInputs &inputs,
                    const NumberLocale &nl)
{
    QString out;
    // A rough guess of about 100 characters per line: one per row, plus the heading and the
    // summary lines.
    out.reserve((rows.size() + 6) * 100);
    const UnitSystem units = inputs.units.system;
    QStringList headings;
    for (int c = 0; c < JobColumnCount; ++c)
        headings << JobSectionModel::headerSourceText(c, inputs.units);
    appendRecord(out, headings, units);

    QStringList fields;
    // Description, quantity and dimensions come before the figures, matching the column order that
    // appendRecord's column test relies on.
    fields.reserve(3 + FigureCount);
    for (const JobSectionRow &row : rows) {
        fields.clear();
        fields << spreadsheetText(row.description()) << plainFigure(row.quantity(), nl)
               << spreadsheetText(rowDimensions(row, TextLanguage::English, nl));
        for (int figure = 0; figure < FigureCount; ++figure)
            fields << plainFigure(row, figure);
        appendRecord(out, fields, units);
    }

    QStringList quantity = summaryRecord(QStringLiteral("Quantity"));
    // In a metric job, the cubic metres go into the cubic-feet column's place and the cubic-yards
    // field stays empty.
    if (units == UnitSystem::Metric) {
        quantity[TotalCubicFeetColumn] = plainFigure(totals.totalCubicMetres, nl);
    } else {
        quantity[TotalCubicFeetColumn] = plainFigure(totals.totalCubicFeet, nl);
        quantity[TotalCubicYardsColumn] = plainFigure(totals.totalCubicYards, nl);
    }
    QStringList weights = summaryRecord(QStringLiteral("Estimated Weights"));
    QStringList prices = summaryRecord(QStringLiteral("Estimated cost per bag"));
    QStringList costs = summaryRecord(QStringLiteral("Total Cost"));
    // The four bag columns are taken as consecutive from Bags40Column. Index b addresses the same
    // bag in totals.bags, the prices and the amounts.
    for (int b = 0; b < 4; ++b) {
        quantity[Bags40Column + b] = plainFigure(totals.bags[b], nl);
        // A price readable under `nl` is rewritten with 2 decimals in file form, so "3,5" under a
        // comma locale becomes "3.50". An unreadable price is written as guarded text.
        const auto price = numtext::parse(inputs.bagPrices[b], nl);
        prices[Bags40Column + b] = price ? plainAmount(*price, 2) : spreadsheetText(inputs.bagPrices[b].trimmed());
        const auto weight = totals.bagWeightAmounts[b];
        const auto cost = totals.bagCostAmounts[b];
        // An empty weight or cost amount is written as numtext::overflowText(). Weights get 0
        // decimals and costs get 2.
        weights[Bags40Column + b] = weight ? plainAmount(*weight, 0) : numtext::overflowText();
        costs[Bags40Column + b] = cost ? plainAmount(*cost, 2) : numtext::overflowText();
    }
    // The summary lines follow the rows in this fixed order.
    for (const QStringList &record : {quantity, weights, prices, costs})
        appendRecord(out, record, units);
    return out.toUtf8();
}

QByteArray costsAsCsv(const JobCosts &costs, const JobUnits &units)
{
    QByteArray out;
    // Cost records come with plain amounts in the file locale, so their numbers use '.'.
    for (QStringList record : costRecords(costs, units, CostAmounts::Plain, NumberLocale::inFiles())) {
        // "-" marks no cost: the one field that must stay as it is, and no formula either.
        for (QString &field : record)
            if (field != u"-")
                field = spreadsheetText(field);
        // Each field is quoted as needed, then the record is joined with commas and appended as
        // UTF-8 with CR LF.
        QStringList quoted;
        for (const QString &field : std::as_const(record))
            quoted << csvField(field);
        out += quoted.join(u',').toUtf8();
        out += "\r\n";
    }
    return out;
}

QByteArray jobAsCsv(const JobDocument &job, const NumberLocale &nl)
{
    // The cost lines follow the summary lines directly, with no blank line between them, and take
    // the job's own units.
    return jobAsCsv(job.rows(), job.totals(), job.inputs(), nl) + costsAsCsv(job.costs(), job.units());
}

QString rowsAsTabSeparated(const QList<JobSectionRow> &rows, const JobUnits &units, const NumberLocale &nl)
{
    // A tab or line break inside a cell would split it; a space keeps the cells in place.
    const auto cellText = [&nl](const QString &cell, int column) {
        // Trimmed, and each tab, LF or CR becomes a space, so "a\tb" pastes as "a b" in one cell.
        QString text = cell.trimmed();
        text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
        // The description and dimensions columns are always guarded as text; other columns keep a
        // readable number as it is.
        const bool textColumn = column == DescriptionColumn || column == DimensionsColumn;
        return textColumn ? spreadsheetText(text) : figureOrText(text, nl);
    };
    QStringList lines;
    QStringList headings;
    for (int c = 0; c < JobColumnCount; ++c)
        headings << JobSectionModel::headerText(c, units);
    // The clipboard uses the shown headings (headerText), whereas the CSV file uses
    // headerSourceText.
    lines << shownFields(headings, units.system).join(u'\t');
    for (const JobSectionRow &row : rows) {
        QStringList cells;
        for (int c = 0; c < JobColumnCount; ++c)
            cells << cellText(JobSectionModel::cellText(row, c, nl), c);
        lines << shownFields(cells, units.system).join(u'\t');
    }
    // Lines are joined by LF, with a trailing LF after the last row.
    return lines.join(u'\n') + u'\n';
}

QString exportOverJobRefusal(const QString &target, const QString &jobFile)
{
    // Different files give an empty refusal, which is the signal that the export may proceed.
    if (!platform::paths::sameFile(target, jobFile))
        return {};
    return QCoreApplication::translate("jobdocument", "%1 is the job file the export is made from; writing the "
                                                      "export there would replace the job. Choose another file.")
        .arg(QDir::toNativeSeparators(target));
}

QString exportCsv(const JobDocument &job, const QString &path)
{
    // The refusal is checked before anything is written, so the job file is left as it was.
    if (const QString refusal = exportOverJobRefusal(path, job.fileName()); !refusal.isEmpty())
        return refusal;
    // The CSV is built in memory in full, then written through writeFileAtomically.
    const platform::WriteResult written = platform::writeFileAtomically(path, jobAsCsv(job));
    if (written)
        return {};
    // The message names the path in native separators and appends the writer's error text.
    return QCoreApplication::translate("jobdocument", "The job could not be exported to %1: %2")
        .arg(QDir::toNativeSeparators(path), written.error);
}

} // namespace jobdocument
