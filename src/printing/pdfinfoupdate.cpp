// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdfinfoupdate.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace printing {

namespace {

// Any text, as a PDF text string: UTF-16 with its byte order mark, in hexadecimal, so that no
// character of it can end the string early.
QByteArray textString(const QString &text)
{
    // Big-endian UTF-16 after its FE FF mark: "A" becomes FEFF0041, written as <FEFF0041>.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

QByteArray pdfDate(const QDateTime &when)
{
    // Converted to UTC so that the trailing Z is true.
    const QDateTime utc = when.toUTC();
    return "(D:" + utc.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
}

} // namespace

QByteArray pdfInfoUpdate(const QByteArray &tail, qint64 size, const PdfInfo &info)
{
    // Latin-1 maps each byte to one character, so the text's indices are byte offsets into the
    // tail.
    const QString text = QString::fromLatin1(tail);
    // The last trailer in the tail is the one for the newest revision of the file.
    const qsizetype trailerAt = text.lastIndexOf(QStringLiteral("trailer"));
    if (trailerAt < 0)
        return {};
    const QString trailer = text.mid(trailerAt);
    const auto number = [&trailer](const QString &pattern) -> qint64 {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(trailer);
        bool ok = false;
        // A missing match or a failed parse both give -1; the digit limits keep the value within
        // qint64.
        const qint64 value = match.hasMatch() ? match.captured(1).toLongLong(&ok) : -1;
        return ok ? value : -1;
    };
    // /Size counts the object numbers in use, so its value is the first free number, taken below
    // for the new info object.
    const qint64 objects = number(QStringLiteral("/Size\\s+(\\d{1,9})\\b"));
    const qint64 root = number(QStringLiteral("/Root\\s+(\\d{1,9})\\s+0\\s+R"));
    // Anchored to the end: the tail must finish with startxref, its offset and %%EOF.
    const qint64 previous = number(QStringLiteral("startxref\\s+(\\d{1,15})\\s+%%EOF\\s*$"));
    // The old cross-reference must lie inside the file.
    if (objects <= 0 || root <= 0 || previous < 0 || previous >= size)
        return {};

    QByteArray update = "\n";
    // The info object starts after the leading newline, at size + 1.
    const qint64 infoAt = size + update.size();
    const QByteArray id = QByteArray::number(objects);
    update += id + " 0 obj\n<<\n/Title " + textString(info.title) + "\n/Subject " + textString(info.subject)
        + "\n/Creator " + textString(info.creator) + "\n/CreationDate " + pdfDate(info.created) + "\n>>\nendobj\n";
    const qint64 xrefAt = size + update.size();
    // A single-entry subsection whose offset is padded to 10 digits: 1234 gives "0000001234 00000
    // n \n", the 20 bytes an entry takes.
    update += "xref\n" + id + " 1\n" + QByteArray::number(infoAt).rightJustified(10, '0') + " 00000 n \n";
    // /Prev chains to the old cross-reference, so readers still find every earlier object; /Size
    // grows by one for the info object.
    update += "trailer\n<<\n/Size " + QByteArray::number(objects + 1) + "\n/Root " + QByteArray::number(root)
        + " 0 R\n/Info " + id + " 0 R\n/Prev " + QByteArray::number(previous) + "\n>>\nstartxref\n"
        + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return update;
}

} // namespace printing
