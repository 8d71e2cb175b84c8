// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobrecords.h"

#include "estimator/jobsectionedits.h"
#include "platform/textencoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace jobfiles::records {

using estimator::JobSectionRow;
using estimator::numtext::NumberLocale;
namespace numtext = estimator::numtext;

namespace {

// A number as fileNumber() writes it, into `text`; returns the length. At most 309 integer
// digits (the largest double), or "0." and 323 zeros before the smallest.
int writeFileNumber(const numtext::SignificantDigits &number, std::array<char, 360> &text)
{
    if (number.isZero()) {
        text[0] = '0';
        return 1;
    }
    const std::array<char, 15> &digits = number.digits;
    const int exponent = number.exponent;
    int digitCount = 15;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;

    int n = 0;
    if (number.negative)
        text[n++] = '-';
    if (exponent < 0) {
        text[n++] = '0';
        text[n++] = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            text[n++] = '0';
        for (int i = 0; i < digitCount; ++i)
            text[n++] = digits[i];
    } else {
        const int integerDigits = exponent + 1;
        for (int i = 0; i < integerDigits; ++i)
            text[n++] = i < digitCount ? digits[i] : '0';
        if (digitCount > integerDigits) {
            text[n++] = '.';
            for (int i = integerDigits; i < digitCount; ++i)
                text[n++] = digits[i];
        }
    }
    return n;
}

void appendFileNumber(QString &out, const numtext::SignificantDigits &number)
{
    std::array<char, 360> text;
    const int n = writeFileNumber(number, text);
    out += QLatin1StringView(text.data(), n);
}

void appendQuoted(QString &out, const QString &text)
{
    out += u'"';
    out += storableText(text);
    out += u'"';
}

// Volumes and bag counts: the reader formats what it finds, so a cell that is not a number
// can only come back empty; it is written empty.
void appendFigureField(QString &out, const QString &cell, const NumberLocale &nl)
{
    if (const auto number = numtext::parseDigits(cell, nl))
        appendFileNumber(out, *number);
}

// Quantity and waste come back as read, so a text that is not a number is kept as a quoted
// text (the reader keeps a quoted field verbatim) and reads back the same.
void appendAsTypedField(QString &out, const QString &text, const NumberLocale &nl)
{
    if (const auto number = numtext::parseDigits(text, nl))
        appendFileNumber(out, *number);
    else if (!text.isEmpty())
        appendQuoted(out, text);
}

bool isKnownShape(const QString &shapeTag)
{
    return shapeTag == u"1" || shapeTag == u"2" || shapeTag == u"3";
}

void appendRecord(QString &out, const JobSectionRow &row, const NumberLocale &nl)
{
    using namespace estimator;
    appendQuoted(out, row.shapeTag);
    out += u',';
    appendQuoted(out, row.cells[DescriptionColumn]);
    out += u',';
    appendAsTypedField(out, row.cells[QuantityColumn], nl);
    out += u',';
    appendQuoted(out, dimensionsForFile(row.cells[DimensionsColumn], nl));
    for (int column : {TotalCubicFeetColumn, TotalCubicYardsColumn, Bags40Column, Bags60Column, Bags80Column,
                       Bags90Column}) {
        out += u',';
        appendFigureField(out, row.cells[column], nl);
    }
    out += u',';
    appendAsTypedField(out, row.wasteTag, nl);
    out += QLatin1StringView(",,,,,,,,,,,,,,,,,,,,"); // ends field 11, then the 19 reserved fields
    out += (isKnownShape(row.shapeTag) && row.sizeOptionTag == u"1") ? u'1' : u'0';
    out += QLatin1StringView("\r\n");
}

// A field as it stands in the decoded text; the row takes copies of the few it keeps.
struct Field
{
    QStringView text;
    bool quoted = false;
    bool endsLine = true; // followed by a line end or the end of the text, not by a comma
};

// Splits the text into fields at commas and line ends alike.
class FieldReader
{
public:
    explicit FieldReader(QStringView text) : m_text(text) {}

    bool next(Field &field)
    {
        const qsizetype n = m_text.size();
        for (;;) {
            if (m_pos >= n) {
                if (!m_afterComma)
                    return false;
                m_afterComma = false; // "a," at the end still promises one (empty) field
                field = {};
                return true;
            }
            qsizetype start = m_pos;
            while (start < n && m_text[start] == u' ')
                ++start;
            if (m_atLineStart && (start >= n || isLineEnd(m_text[start]))) {
                // A blank line is no field, so stray empty lines do not shift the records.
                m_pos = start >= n ? n : skipLineEnd(start);
                continue;
            }
            m_atLineStart = false;
            m_afterComma = false;
            qsizetype end = start;
            if (start < n && m_text[start] == u'"') {
                const qsizetype close = m_text.indexOf(u'"', start + 1);
                if (close < 0) {
                    field = {m_text.sliced(start + 1), true, true};
                    m_pos = n;
                    return true;
                }
                field = {m_text.sliced(start + 1, close - start - 1), true, true};
                end = close + 1;
                while (end < n && !isSeparator(m_text[end]))
                    ++end; // whatever follows the closing quote is dropped
            } else {
                while (end < n && !isSeparator(m_text[end]))
                    ++end;
                qsizetype last = end;
                while (last > start && m_text[last - 1] == u' ')
                    --last;
                field = {m_text.sliced(start, last - start), false, true};
            }
            field.endsLine = end >= n || m_text[end] != u',';
            if (end >= n) {
                m_pos = n;
            } else if (m_text[end] == u',') {
                m_pos = end + 1;
                m_afterComma = true;
            } else {
                m_pos = skipLineEnd(end);
                m_atLineStart = true;
            }
            return true;
        }
    }

private:
    static bool isLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }
    static bool isSeparator(QChar c) { return c == u',' || isLineEnd(c); }

    qsizetype skipLineEnd(qsizetype at) const
    {
        if (m_text[at] == u'\r' && at + 1 < m_text.size() && m_text[at + 1] == u'\n')
            return at + 2;
        return at + 1;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_atLineStart = true;
    bool m_afterComma = false;
};

// Rows of a job repeat many texts: shapes, size options and most quantities and waste
// percents are one character, and neighbouring rows often share their dimensions. Handing out
// one shared string for each repeat saves allocating a copy in every row.
class SharedTexts
{
public:
    QString text(QStringView text, const QString &previousRow)
    {
        if (text.size() == 1 && text[0].unicode() < m_oneCharacter.size()) {
            QString &shared = m_oneCharacter[text[0].unicode()];
            if (shared.isNull())
                shared = text.toString();
            return shared;
        }
        return text == previousRow ? previousRow : text.toString();
    }

private:
    std::array<QString, 128> m_oneCharacter; // by character code, ASCII only
};

// Quantity and waste are shown as read; only the decimal point follows the user's settings,
// so that a figure saved from "5,5" in a decimal-comma locale comes back as "5,5".
// (numtext::fromFileText, without a copy for the many texts it leaves alone.)
QString asReadNumber(const Field &field, const QString &previousRow, SharedTexts &shared, const NumberLocale &nl)
{
    if (field.quoted || nl.decimalPoint == u'.' || !numtext::parse(field.text, NumberLocale::inFiles()))
        return shared.text(field.text, previousRow);
    QString text = field.text.toString();
    text.replace(u'.', nl.decimalPoint);
    return shared.text(text, previousRow);
}

// A field that is not a number leaves its cell empty.
QString formattedFigure(const Field &field, int decimals, const NumberLocale &nl)
{
    const auto number = numtext::parseDigits(field.text, NumberLocale::inFiles());
    return number ? numtext::fixedRightAligned18(*number, decimals, nl) : QString();
}

JobSectionRow rowFromFields(const std::array<Field, FieldsPerRecord> &f, const JobSectionRow &previous,
                            SharedTexts &shared, const NumberLocale &nl)
{
    using namespace estimator;
    JobSectionRow row;
    row.shapeTag = shared.text(f[0].text, previous.shapeTag);
    row.iconKey = estimator::iconKeyForShape(row.shapeTag);
    row.cells[DescriptionColumn] = shared.text(f[1].text, previous.cells[DescriptionColumn]);
    row.cells[QuantityColumn] = asReadNumber(f[2], previous.cells[QuantityColumn], shared, nl);
    row.cells[DimensionsColumn] = f[3].text.contains(u'.') && nl.decimalPoint != u'.'
                                      ? dimensionsFromFile(f[3].text.toString(), nl)
                                      : shared.text(f[3].text, previous.cells[DimensionsColumn]);
    row.cells[TotalCubicFeetColumn] = formattedFigure(f[4], 4, nl);
    row.sizeOptionTag = shared.text(f[30].text, previous.sizeOptionTag);
    row.cells[TotalCubicYardsColumn] = formattedFigure(f[5], 4, nl);
    row.wasteTag = asReadNumber(f[10], previous.wasteTag, shared, nl);
    row.cells[Bags40Column] = formattedFigure(f[6], 1, nl);
    row.cells[Bags60Column] = formattedFigure(f[7], 1, nl);
    row.cells[Bags80Column] = formattedFigure(f[8], 1, nl);
    row.cells[Bags90Column] = formattedFigure(f[9], 1, nl);
    return row;
}

// A field cut to `length` characters, never between the halves of a surrogate pair; true
// when it was longer.
bool cutToLength(QStringView &text, qsizetype length)
{
    if (text.size() <= length)
        return false;
    if (text[length - 1].isHighSurrogate())
        --length;
    text.truncate(length);
    return true;
}

// What a save writes for a size option that is not "1": a record cut short, or with no size
// option, reads the same before and after a save.
constexpr QStringView kNoSizeOption = u"0";

} // namespace

QString storableText(const QString &text)
{
    const bool clean = std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'"' || c.isSurrogate(); });
    if (clean)
        return text; // shared, not copied: the usual case
    QString out = text;
    QChar *c = out.data();
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i] == u'"') {
            c[i] = QChar(0x201D);
        } else if (c[i].isHighSurrogate() && i + 1 < n && c[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c[i].isSurrogate()) {
            c[i] = QChar::ReplacementCharacter;
        }
    }
    return out;
}

QString fileNumber(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    std::array<char, 360> text;
    return QString::fromLatin1(text.data(), writeFileNumber(numtext::significantDigits(value), text));
}

QByteArray encodeRecords(const QList<JobSectionRow> &rows, const NumberLocale &nl)
{
    QString text;
    text.reserve(rows.size() * 160);
    for (const JobSectionRow &row : rows)
        appendRecord(text, row, nl);
    return platform::encodeTextFile(text);
}

QList<JobSectionRow> decodeRecords(QByteArray bytes, const NumberLocale &nl, Damage *damage)
{
    const QString text = platform::decodeTextFile(bytes);
    bytes = QByteArray(); // the rows are read from the text alone; a caller that moved the bytes in frees them here
    FieldReader reader(text);
    QList<JobSectionRow> rows;
    const JobSectionRow noRow;
    SharedTexts shared;
    Damage found;
    std::array<Field, FieldsPerRecord> fields;
    int count = 0;
    auto take = [&] {
        if (std::all_of(fields.cbegin(), fields.cend(), [](const Field &f) { return f.text.isEmpty(); })) {
            ++found.emptyRecords;
            return;
        }
        if (fields[FieldsPerRecord - 1].text.isEmpty())
            fields[FieldsPerRecord - 1] = {kNoSizeOption, false};
        for (int i = 0; i < FieldsPerRecord; ++i) {
            if (cutToLength(fields[i].text, i == 1 ? DescriptionLength : FieldLength))
                ++found.overlongFields;
        }
        rows.append(rowFromFields(fields, rows.isEmpty() ? noRow : rows.constLast(), shared, nl));
    };
    // A record the program wrote fills its line: its first 30 fields end at commas, its last
    // at the line end. Any other shape (cut off, run on, a field lost or added) shifts fields.
    const auto takeChecked = [&](bool misshapen) {
        const qsizetype before = rows.size();
        take();
        if (misshapen && rows.size() > before)
            ++found.misshapenRecords;
    };
    Field field;
    while (reader.next(field)) {
        fields[count++] = field;
        if (count == FieldsPerRecord) {
            takeChecked(!fields[FieldsPerRecord - 1].endsLine
                        || std::any_of(fields.cbegin(), fields.cend() - 1, [](const Field &f) { return f.endsLine; }));
            count = 0;
        }
    }
    if (count > 0) {
        for (int i = count; i < FieldsPerRecord; ++i)
            fields[i] = {};
        takeChecked(true);
    }
    if (damage)
        *damage = found;
    return rows;
}

} // namespace jobfiles::records
