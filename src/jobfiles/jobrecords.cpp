#include "jobrecords.h"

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

// Numbers in the file always use '.', whatever the user's regional settings.
const NumberLocale &fileLocale()
{
    static const NumberLocale nl = NumberLocale::fromLocale(QLocale::c());
    return nl;
}

QString quoted(const QString &text)
{
    return u'"' + storableText(text) + u'"';
}

// Volumes and bag counts: the reader formats what it finds, so a cell that is not a number
// can only come back empty; it is written empty.
QString figureField(const QString &cell, const NumberLocale &nl)
{
    const auto value = numtext::parse(cell, nl);
    return value ? fileNumber(*value) : QString();
}

// Quantity and waste come back as read, so a text that is not a number is kept as a quoted
// text (the reader keeps a quoted field verbatim) and reads back the same.
QString asTypedField(const QString &text, const NumberLocale &nl)
{
    if (const auto value = numtext::parse(text, nl))
        return fileNumber(*value);
    return text.isEmpty() ? QString() : quoted(text);
}

bool isKnownShape(const QString &shapeTag)
{
    return shapeTag == u"1" || shapeTag == u"2" || shapeTag == u"3";
}

void appendRecord(QString &out, const JobSectionRow &row, const NumberLocale &nl)
{
    using namespace estimator;
    out += quoted(row.shapeTag) + u',' + quoted(row.cells[DescriptionColumn]) + u','
           + asTypedField(row.cells[QuantityColumn], nl) + u',' + quoted(row.cells[DimensionsColumn]);
    for (int column : {TotalCubicFeetColumn, TotalCubicYardsColumn, Bags40Column, Bags60Column, Bags80Column,
                       Bags90Column}) {
        out += u',' + figureField(row.cells[column], nl);
    }
    out += u',' + asTypedField(row.wasteTag, nl);
    out += QLatin1StringView(",,,,,,,,,,,,,,,,,,,,"); // ends field 11, then the 19 reserved fields
    out += (isKnownShape(row.shapeTag) && row.sizeOptionTag == u"1") ? u'1' : u'0';
    out += QLatin1StringView("\r\n");
}

struct Field
{
    QString text;
    bool quoted = false;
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
                    field = {m_text.sliced(start + 1).toString(), true};
                    m_pos = n;
                    return true;
                }
                field = {m_text.sliced(start + 1, close - start - 1).toString(), true};
                end = close + 1;
                while (end < n && !isSeparator(m_text[end]))
                    ++end; // whatever follows the closing quote is dropped
            } else {
                while (end < n && !isSeparator(m_text[end]))
                    ++end;
                qsizetype last = end;
                while (last > start && m_text[last - 1] == u' ')
                    --last;
                field = {m_text.sliced(start, last - start).toString(), false};
            }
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

// Quantity and waste are shown as read; only the decimal point follows the user's settings,
// so that a figure saved from "5,5" in a decimal-comma locale comes back as "5,5".
QString asReadNumber(const Field &field, const NumberLocale &nl)
{
    if (field.quoted || nl.decimalPoint == u'.' || !numtext::parse(field.text, fileLocale()))
        return field.text;
    QString text = field.text;
    text.replace(u'.', nl.decimalPoint);
    return text;
}

// A field that is not a number leaves its cell empty.
QString formattedFigure(const Field &field, int decimals, const NumberLocale &nl)
{
    const auto value = numtext::parse(field.text, fileLocale());
    return value ? numtext::rightAligned18(numtext::fixed(*value, decimals, nl)) : QString();
}

JobSectionRow rowFromFields(const std::array<Field, FieldsPerRecord> &f, const NumberLocale &nl)
{
    using namespace estimator;
    JobSectionRow row;
    row.shapeTag = f[0].text;
    row.iconKey = estimator::iconKeyForShape(f[0].text);
    row.cells[DescriptionColumn] = f[1].text;
    row.cells[QuantityColumn] = asReadNumber(f[2], nl);
    row.cells[DimensionsColumn] = f[3].text;
    row.cells[TotalCubicFeetColumn] = formattedFigure(f[4], 4, nl);
    row.sizeOptionTag = f[30].text;
    row.cells[TotalCubicYardsColumn] = formattedFigure(f[5], 4, nl);
    row.wasteTag = asReadNumber(f[10], nl);
    row.cells[Bags40Column] = formattedFigure(f[6], 1, nl);
    row.cells[Bags60Column] = formattedFigure(f[7], 1, nl);
    row.cells[Bags80Column] = formattedFigure(f[8], 1, nl);
    row.cells[Bags90Column] = formattedFigure(f[9], 1, nl);
    return row;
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

QString fileNumber(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    // d.dddddddddddddde±x: the 15 significant digits and the power of ten of the first.
    std::array<char, 32> sci{};
    const auto result = std::to_chars(sci.data(), sci.data() + sci.size(), std::fabs(value),
                                      std::chars_format::scientific, 14);
    const char *exponentAt = sci.data() + 17; // after "d.", 14 digits and 'e'
    int exponent = 0;
    std::from_chars(exponentAt + (*exponentAt == '+' ? 1 : 0), result.ptr, exponent);
    std::array<char, 15> digits{};
    digits[0] = sci[0];
    std::copy_n(sci.data() + 2, 14, digits.data() + 1);
    int digitCount = 15;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;

    // At most 309 integer digits (the largest double), or "0." and 323 zeros before the smallest.
    std::array<char, 360> text{};
    int n = 0;
    if (value < 0)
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
    return QString::fromLatin1(text.data(), n);
}

QByteArray encodeRecords(const QList<JobSectionRow> &rows, const NumberLocale &nl)
{
    QString text;
    text.reserve(rows.size() * 160);
    for (const JobSectionRow &row : rows)
        appendRecord(text, row, nl);
    QByteArray bytes = platform::encodeWindows1252(text);
    if (platform::decodeTextFile(bytes) != text)
        bytes = text.toUtf8();
    return bytes;
}

QList<JobSectionRow> decodeRecords(const QByteArray &bytes, const NumberLocale &nl)
{
    const QString text = platform::decodeTextFile(bytes);
    FieldReader reader(text);
    QList<JobSectionRow> rows;
    std::array<Field, FieldsPerRecord> fields;
    int count = 0;
    Field field;
    while (reader.next(field)) {
        fields[count++] = std::move(field);
        if (count == FieldsPerRecord) {
            rows.append(rowFromFields(fields, nl));
            count = 0;
        }
    }
    if (count > 0) {
        for (int i = count; i < FieldsPerRecord; ++i)
            fields[i] = {};
        rows.append(rowFromFields(fields, nl));
    }
    return rows;
}

} // namespace jobfiles::records
