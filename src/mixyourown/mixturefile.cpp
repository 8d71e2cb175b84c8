// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixturefile.h"

#include "platform/boundedread.h"
#include "platform/textencoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace mixyourown::mixturefile {
namespace {

using estimator::numtext::NumberLocale;

const QStringList &headerLines()
{
    static const QStringList lines = {
        QStringLiteral("This file is for custom Mix Your Own measurements"),
        QStringLiteral("Water is aprox. 6 gallons per 1 cu foot of cement and the program will estimate this value"),
        QStringLiteral("The 1st spot is a string value showing the ratio and must be enclosed in quotes"),
        QStringLiteral("The 11,12,13th spot is a string value for future use and must be enclosed in quotes"),
        QStringLiteral("The 14th spot is a string value for strength and must be enclosed in quotes"),
        QStringLiteral("The 2nd spot is a number value for the number of 94lb bags to use per yard of concrete"),
        QStringLiteral("The 3rd spot is a number value for the amount of sand to use per yard of concrete"),
        QStringLiteral("The 4th spot is a number value for the amount of aggregate to use per yard of concrete"),
        QStringLiteral("The 5th spot is a number value for the amount of water per 94lb bag cement"),
        QStringLiteral("The 6,7,8,9,10 spot is a number value for future use must be zero"),
        QStringLiteral("Leave the @ marker alone this tells the program when to load the measurements"),
        QString(87, u'='),
        QStringLiteral("@"),
    };
    return lines;
}

// A text value cannot hold a double quote, and a line end would split the record:
// such characters (only a paste could bring them in) are written in a readable stand-in.
QString quoted(const QString &text)
{
    QString clean = text;
    clean.replace(u'"', u'\'');
    clean.replace(u'\r', u' ');
    clean.replace(u'\n', u' ');
    return u'"' + clean + u'"';
}

QString number(double value)
{
    return estimator::numtext::general(value, NumberLocale::inFiles());
}

// The ratio editor names a mixture by its parts ("1 - 2,25 - 3" on a decimal-comma desktop);
// the file keeps them with '.' like its numbers.
const QString kRatioSeparator = QStringLiteral(" - ");

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Reads items the way the records are written: an item ends at a comma or a line end;
// blanks and line ends before an item are skipped, so a line end may stand in for a comma
// and blank lines are ignored. A quoted item runs to its closing quote (or, when that is
// missing, to the line end) and anything after the quote up to the next delimiter is dropped.
class ItemReader
{
public:
    explicit ItemReader(QStringView text) : m_text(text) {}

    bool atEnd()
    {
        while (m_pos < m_text.size() && (isBlank(m_text[m_pos]) || isLineEnd(m_text[m_pos])))
            ++m_pos;
        return m_pos >= m_text.size();
    }

    // Call only when atEnd() is false; always consumes at least one character.
    QString next()
    {
        if (atEnd())
            return {};
        QString item;
        if (m_text[m_pos] == u'"') {
            const qsizetype start = ++m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != u'"' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
            item = m_text.sliced(start, m_pos - start).toString();
            while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
            qsizetype end = m_pos;
            while (end > start && isBlank(m_text[end - 1]))
                --end;
            item = m_text.sliced(start, end - start).toString();
        }
        if (m_pos < m_text.size() && m_text[m_pos] == u',')
            ++m_pos;
        return item;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

QByteArray encode(const QList<MixtureRow> &rows, const NumberLocale &shown)
{
    QString text;
    text.reserve(1200 + rows.size() * 96);
    for (const QString &line : headerLines())
        text += line + u"\r\n";
    const QString zero = QStringLiteral("0");
    const QString empty = QStringLiteral("\"\"");
    for (const MixtureRow &row : rows) {
        QStringList values;
        values.reserve(kValuesPerRecord);
        values << quoted(estimator::numtext::toFileText(row.ratioLabel, kRatioSeparator, shown))
               << number(row.bagsPerYard) << number(row.sandPerYard)
               << number(row.stonePerYard) << zero << number(row.waterPerBag);
        for (int i = 0; i < 5; ++i)
            values << zero;
        values << empty << empty << empty << quoted(row.strength);
        text += values.join(u',') + u"\r\n";
    }
    return platform::encodeTextFile(text);
}

QList<MixtureRow> decode(const QByteArray &bytes, const NumberLocale &display)
{
    const QString text = platform::decodeTextFile(bytes);
    ItemReader reader(text);

    bool marker = false;
    while (!marker && !reader.atEnd())
        marker = reader.next() == u"@";

    QList<MixtureRow> rows;
    // Places the file ends before keep the previous record's values, as a partial record
    // at the end of a file is still worth a row.
    QString label;
    QString strength;
    double bags = 0;
    double sand = 0;
    double stone = 0;
    double water = 0;
    // A number place holding no number counts as 0; the item is consumed, so later records stay in step.
    auto toNumber = [](const QString &item) { return estimator::numtext::valueOrZero(item, NumberLocale::inFiles()); };
    while (marker && !reader.atEnd()) {
        for (int place = 1; place <= kValuesPerRecord && !reader.atEnd(); ++place) {
            const QString item = reader.next();
            switch (place) {
            case 1: label = estimator::numtext::fromFileText(item, kRatioSeparator, display); break;
            case 2: bags = toNumber(item); break;
            case 3: sand = toNumber(item); break;
            case 4: stone = toNumber(item); break;
            case 6: water = toNumber(item); break;
            case 15: strength = item; break;
            default: break; // reserved places
            }
        }
        rows.append(MixtureRow::oneYard(label, bags, sand, stone, water == 0.0 ? 6.0 : water, strength, display));
    }
    return rows;
}

namespace {

// What the program writes is 8-bit or UTF-8 text: a byte order mark of UTF-16 or a NUL byte
// means a file it cannot read right.
bool isForeignEncoding(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0');
}

bool hasRecordMarker(const QByteArray &bytes)
{
    const QString text = platform::decodeTextFile(bytes);
    ItemReader reader(text);
    while (!reader.atEnd()) {
        if (reader.next() == u"@")
            return true;
    }
    return false;
}

} // namespace

ReadResult read(const QString &path)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = ReadResult::Status::Missing;
        return result;
    }
    result.status = ReadResult::Status::Unreadable;
    if (info.isDir()) {
        result.error = QCoreApplication::translate("mixyourown::mixturefile", "It is a folder, not a file.");
        return result;
    }
    // Opening a pipe waits for a writer, and a device may never end.
    if (!info.isFile()) {
        result.error = QCoreApplication::translate("mixyourown::mixturefile", "It is not a regular file (a pipe, a "
                                                                              "device or a socket).");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // Asked of the open file, so a file grown since the check above is still caught.
    if (file.size() > MaxMixtureFileSize) {
        result.error = QCoreApplication::translate("mixyourown::mixturefile", "The mixture file %1 is %2 bytes (%3), "
                                                                              "larger than any the program writes (at "
                                                                              "most %4).")
                           .arg(QDir::toNativeSeparators(path), QLocale().toString(file.size()),
                                QLocale().formattedDataSize(file.size()), QLocale().formattedDataSize(MaxMixtureFileSize));
        return result;
    }
    const QByteArray bytes = platform::readAtMost(file, MaxMixtureFileSize);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    // A file that holds something but no records the program can find is not an empty list:
    // taking it for one would show the built-in mixtures and later save them over it.
    if (isForeignEncoding(bytes)) {
        result.error = QCoreApplication::translate("mixyourown::mixturefile", "It is not text the program can read "
                                                                              "(UTF-16 or binary).");
        return result;
    }
    result.rows = decode(bytes);
    if (result.rows.isEmpty() && !bytes.trimmed().isEmpty() && !hasRecordMarker(bytes)) {
        result.error = QCoreApplication::translate("mixyourown::mixturefile", "The line holding only \"@\", which "
                                                                              "comes before the mixtures, is missing.");
        return result;
    }
    result.status = ReadResult::Status::Read;
    result.digest = platform::contentDigest(bytes);
    return result;
}

platform::DigestedWrite write(const QString &path, const QList<MixtureRow> &rows)
{
    return platform::writeFileWithDigest(path, encode(rows));
}

} // namespace mixyourown::mixturefile
