// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobrecords.h"

#include "estimator/jobsectionedits.h"
#include "estimator/lengthtext.h"
#include "platform/textencoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace jobfiles {

bool JobRecord::isNeeded() const
{
    return units == estimator::UnitSystem::Metric
           || std::any_of(details.cbegin(), details.cend(), [](const QString &d) { return !d.isEmpty(); });
}

} // namespace jobfiles

namespace jobfiles::records {

using estimator::JobSectionRow;
using estimator::RowFigure;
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

// Volumes and bag counts: the reader keeps only numbers there, so a figure without one is
// written empty, and one beyond a count's range as the number it was read as.
void appendFigureField(QString &out, const JobSectionRow &row, int figure)
{
    const RowFigure value = row.figure(figure);
    switch (value.state) {
    case RowFigure::State::Number:
        appendFileNumber(out, numtext::countDigits(value.count, estimator::figureDecimals(figure)));
        break;
    case RowFigure::State::Overflow:
        if (const auto number = numtext::parseDigits(row.overflowedFigureText(figure), NumberLocale::inFiles()))
            appendFileNumber(out, *number);
        break;
    case RowFigure::State::Empty:
        break;
    }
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

// Fields 13 to 17: the inputs of a shape whose rows keep them apart, and those a file held for
// a code no shape has; nullopt for the first shapes, whose records leave them empty.
std::optional<estimator::ShapeTexts> inputFields(const JobSectionRow &row)
{
    const estimator::Shape *shape = row.shape();
    if (shape && shape->rowInputs == estimator::RowInputs::OwnFields)
        return row.shapeInputs();
    if (!shape && row.hasInputFields()) {
        estimator::ShapeTexts kept;
        for (int i = 0; i < estimator::MaxShapeInputs; ++i)
            kept[i] = row.inputField(i);
        return kept;
    }
    return std::nullopt;
}

// Field 12 of a metric row and of a metric job's "J" record.
constexpr QLatin1StringView kMetricMark("\"M\"");
constexpr QStringView kMetric = u"M";
constexpr QStringView kJobRecordCode = u"J";

// The "J" record: fields 2 to 7 quoted, line breaks written CR LF, field 12 for a metric job.
void appendJobRecord(QString &out, const JobRecord &job)
{
    appendQuoted(out, kJobRecordCode.toString());
    for (const QString &detail : job.details) {
        out += u',';
        QString text = storableDetail(detail);
        text.replace(u'\n', QLatin1StringView("\r\n"));
        out += u'"';
        out += text;
        out += u'"';
    }
    out += QLatin1StringView(",,,,,"); // ends field 7, then fields 8 to 11
    if (job.units == estimator::UnitSystem::Metric)
        out += kMetricMark;
    out += QLatin1StringView(",,,,,,,,,,,,,,,,,,,\r\n"); // ends field 12, then fields 13 to 31
}

void appendRecord(QString &out, const JobSectionRow &row, const NumberLocale &nl)
{
    appendQuoted(out, row.shapeCode());
    out += u',';
    appendQuoted(out, row.description());
    out += u',';
    appendAsTypedField(out, row.quantity(), nl);
    out += u',';
    appendQuoted(out, estimator::dimensionsForFile(row.dimensions(), nl));
    for (int figure = 0; figure < estimator::FigureCount; ++figure) {
        out += u',';
        appendFigureField(out, row, figure);
    }
    out += u',';
    appendAsTypedField(out, row.waste(), nl);
    out += u',';
    if (row.units() == estimator::UnitSystem::Metric)
        out += kMetricMark; // field 12
    out += u',';
    const estimator::Shape *shape = row.shape();
    if (const auto inputs = inputFields(row)) {
        for (const QString &input : *inputs) {
            if (!input.isEmpty())
                appendQuoted(out, estimator::lengthtext::toFileText(input, nl));
            out += u',';
        }
        out += QLatin1StringView(",,,,,,,,,,,,,"); // fields 18 to 30
    } else {
        out += QLatin1StringView(",,,,,,,,,,,,,,,,,,"); // fields 13 to 30
    }
    out += (shape && shape->hasSizeOption() && row.sizeOption() == 1) ? u'1' : u'0';
    out += QLatin1StringView("\r\n");
}

// A field as it stands in the file's bytes.
struct Field
{
    QByteArrayView bytes;
    bool quoted = false;
    bool endsLine = true; // followed by a line end or the end of the text, not by a comma
};

// Splits the bytes into fields at commas and line ends alike. Those are ASCII, which no byte
// of a multi-byte UTF-8 character is, so the fields split the same in either encoding.
class FieldReader
{
public:
    explicit FieldReader(QByteArrayView text) : m_text(text) {}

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
            while (start < n && m_text[start] == ' ')
                ++start;
            if (m_atLineStart && (start >= n || isLineEnd(m_text[start]))) {
                // A blank line is no field, so stray empty lines do not shift the records.
                m_pos = start >= n ? n : skipLineEnd(start);
                continue;
            }
            m_atLineStart = false;
            m_afterComma = false;
            qsizetype end = start;
            if (start < n && m_text[start] == '"') {
                const qsizetype close = m_text.indexOf('"', start + 1);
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
                while (last > start && m_text[last - 1] == ' ')
                    --last;
                field = {m_text.sliced(start, last - start), false, true};
            }
            field.endsLine = end >= n || m_text[end] != ',';
            if (end >= n) {
                m_pos = n;
            } else if (m_text[end] == ',') {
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
    static bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
    static bool isSeparator(char c) { return c == ',' || isLineEnd(c); }

    qsizetype skipLineEnd(qsizetype at) const
    {
        if (m_text[at] == '\r' && at + 1 < m_text.size() && m_text[at + 1] == '\n')
            return at + 2;
        return at + 1;
    }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
    bool m_atLineStart = true;
    bool m_afterComma = false;
};

// The longest a field is kept, in characters: a description is cut to what the entry panel
// takes, any other field to FieldLength.
qsizetype fieldLength(int field, bool jobRecord)
{
    // A detail's line breaks take two characters in the file and one once read.
    if (jobRecord)
        return field >= 1 && field <= JobRecord::DetailCount ? 2 * DetailLength : FieldLength;
    return field == 1 ? DescriptionLength : FieldLength;
}

bool isJobRecord(const std::array<Field, FieldsPerRecord> &fields)
{
    return fields[0].bytes == "J";
}

// The fields of one record decoded into one string, each field's text a slice of it.
class RecordTexts
{
public:
    explicit RecordTexts(platform::TextCodec codec) : m_codec(codec) {}

    // Decodes the record's fields and cuts each to its length; returns how many were longer.
    qsizetype decode(const std::array<Field, FieldsPerRecord> &fields, bool jobRecord)
    {
        m_text.truncate(0);
        qsizetype overlong = 0;
        for (int i = 0; i < FieldsPerRecord; ++i) {
            const qsizetype length = fieldLength(i, jobRecord);
            QByteArrayView bytes = fields[i].bytes;
            // Decoded only as far as it can be kept: a character takes one byte in Windows-1252
            // and at most four in UTF-8, so this many bytes hold more than the field keeps.
            const bool utf8 = m_codec == platform::TextCodec::Utf8;
            const qsizetype enough = (length + 1) * (utf8 ? 4 : 1);
            bool cut = false;
            if (bytes.size() > enough) {
                qsizetype end = enough;
                for (int back = 0; utf8 && back < 3 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80; ++back)
                    --end; // not inside a character
                bytes.truncate(end);
                cut = true;
            }
            m_starts[i] = m_text.size();
            platform::appendDecoded(bytes, m_codec, m_text);
            qsizetype size = m_text.size() - m_starts[i];
            if (size > length) {
                size = length;
                if (m_text[m_starts[i] + length - 1].isHighSurrogate())
                    --size; // never between the halves of a pair
                m_text.truncate(m_starts[i] + size);
                cut = true;
            }
            m_sizes[i] = size;
            overlong += cut ? 1 : 0;
        }
        return overlong;
    }

    QStringView text(int field) const { return QStringView(m_text).sliced(m_starts[field], m_sizes[field]); }

private:
    platform::TextCodec m_codec;
    QString m_text; // reused from record to record
    std::array<qsizetype, FieldsPerRecord> m_starts{};
    std::array<qsizetype, FieldsPerRecord> m_sizes{};
};

// Quantity and waste are shown as read; only the decimal point follows the user's settings,
// so that a figure saved from "5,5" in a decimal-comma locale comes back as "5,5". The text
// itself unless it changes; then the changed one, kept in `changed`.
QStringView asReadNumber(QStringView text, bool quoted, const NumberLocale &nl, QString &changed)
{
    if (quoted || nl.decimalPoint == u'.' || !numtext::parse(text, NumberLocale::inFiles()))
        return text;
    changed = text.toString();
    changed.replace(u'.', nl.decimalPoint);
    return changed;
}

// Fields 13 to 17, counted from 0.
constexpr int FirstInputField = 12;

// What a save writes for a size option that is not "1": a record cut short, or with no size
// option, reads the same before and after a save.
constexpr QStringView kOptionOne = u"1";

JobSectionRow rowFromFields(const RecordTexts &texts, const std::array<Field, FieldsPerRecord> &fields,
                            const NumberLocale &nl)
{
    using namespace estimator;
    JobSectionRow row;
    row.setShapeCode(texts.text(0));
    QString quantity, waste, dimensions;
    QStringView storedDimensions = texts.text(3);
    if (storedDimensions.contains(u'.') && nl.decimalPoint != u'.') {
        dimensions = dimensionsFromFile(storedDimensions.toString(), nl);
        storedDimensions = dimensions;
    }
    if (const Shape *known = row.shape(); known && known->rowInputs == RowInputs::OwnFields) {
        // The same inputs as fields 13 to 17, marked as they were typed.
        QStringList parts = storedDimensions.toString().split(u'x');
        for (QString &part : parts)
            part = lengthtext::typedInchMarks(part);
        dimensions = parts.join(u'x');
        storedDimensions = dimensions;
    }
    row.setTexts(texts.text(1), asReadNumber(texts.text(2), fields[2].quoted, nl, quantity), storedDimensions,
                 asReadNumber(texts.text(10), fields[10].quoted, nl, waste));
    for (int figure = 0; figure < FigureCount; ++figure) {
        if (const auto number = numtext::parseDigits(texts.text(4 + figure), NumberLocale::inFiles()))
            row.setFigure(figure, *number);
    }
    row.setSizeOption(texts.text(30) == kOptionOne ? 1 : 0);
    row.setUnits(texts.text(11) == kMetric ? UnitSystem::Metric : UnitSystem::US);
    const Shape *shape = row.shape();
    if (!shape || shape->rowInputs == RowInputs::OwnFields) {
        // A known shape's lengths read back as typed; a code no shape has keeps what it held.
        ShapeTexts inputs;
        for (int i = 0; i < MaxShapeInputs; ++i) {
            const QString stored = texts.text(FirstInputField + i).toString();
            inputs[i] = lengthtext::fromFileText(shape ? lengthtext::typedInchMarks(stored) : stored, nl);
        }
        row.setInputFields(inputs);
    }

    return row;
}

JobRecord jobRecordFromFields(const RecordTexts &texts)
{
    JobRecord job;
    for (int i = 0; i < JobRecord::DetailCount; ++i) {
        QString detail = texts.text(1 + i).toString();
        detail.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
        detail.replace(u'\r', u'\n');
        job.details[i] = detail.left(DetailLength);
    }
    job.units = texts.text(11) == kMetric ? estimator::UnitSystem::Metric : estimator::UnitSystem::US;
    return job;
}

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

QString storableDetail(const QString &text)
{
    QString detail = storableText(text.left(DetailLength));
    detail.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    detail.replace(u'\r', u'\n');
    return detail;
}

QString fileNumber(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    std::array<char, 360> text;
    return QString::fromLatin1(text.data(), writeFileNumber(numtext::significantDigits(value), text));
}

QByteArray encodeRecords(const QList<JobSectionRow> &rows, const NumberLocale &nl, const JobRecord &job)
{
    QString text;
    text.reserve(rows.size() * 160);
    // A first row whose code reads "J" (only damage makes one) would read back as the job's record.
    if (job.isNeeded() || (!rows.isEmpty() && rows.first().shapeCode() == u"J"))
        appendJobRecord(text, job);
    for (const JobSectionRow &row : rows)
        appendRecord(text, row, nl);
    return platform::encodeTextFile(text);
}

QList<JobSectionRow> decodeRecords(QByteArray bytes, const NumberLocale &nl, Damage *damage, JobRecord *job)
{
    const platform::TextFileEncoding encoding = platform::detectTextEncoding(bytes);
    FieldReader reader(QByteArrayView(bytes).sliced(encoding.start));
    RecordTexts texts(encoding.codec);
    QList<JobSectionRow> rows;
    Damage found;
    std::array<Field, FieldsPerRecord> fields;
    int count = 0;
    JobRecord read;
    bool first = true;
    auto take = [&] {
        if (std::all_of(fields.cbegin(), fields.cend(), [](const Field &f) { return f.bytes.isEmpty(); })) {
            ++found.emptyRecords;
            return;
        }
        // Only the first record is the job's; a "J" elsewhere is kept as a row of a code no shape
        // has, as files written before there was a job record held it.
        const bool jobRecord = std::exchange(first, false) && isJobRecord(fields);
        found.overlongFields += texts.decode(fields, jobRecord);
        if (jobRecord) {
            read = jobRecordFromFields(texts);
            return;
        }
        JobSectionRow row = rowFromFields(texts, fields, nl);
        if (row.units() != read.units) {
            ++found.otherUnitRows;
            return;
        }
        rows.append(std::move(row));
        if (rows.size() > 1)
            rows.last().shareTextsWith(rows.at(rows.size() - 2));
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
    bytes = QByteArray(); // a caller that moved the bytes in frees them here
    if (damage)
        *damage = found;
    if (job)
        *job = read;
    return rows;
}

} // namespace jobfiles::records
