// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textfit.h"

#include <QRegularExpression>

namespace printing {

// A binary search for the longest prefix that fits with "..." appended: fits always indexes a
// prefix that fits (0 is assumed to), tooLong one that does not, until they are adjacent. If not
// even one character fits, the result is just "...".
QString cutToWidth(const QString &text, double room, const TextWidth &width)
{
    if (width(text) <= room)
        return text;
    const QString mark = QStringLiteral("...");
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (width(text.left(middle) + mark) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    // Stepping back one keeps a high surrogate from ending the cut with its pair split.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits; // never between the halves of a pair
    return text.left(fits).trimmed() + mark;
}

QString oneLine(const QString &text)
{
    QString line = text;
    // Tabs, newlines and other controls become spaces one for one, so the text keeps its length.
    for (QChar &c : line) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line;
}

QStringList wrapToWidth(const QString &text, double room, const TextWidth &width)
{
    QStringList lines;
    QString normalised = text;
    // "\r\n" is replaced before lone "\r", so each Windows line ending gives one break, not two;
    // an empty paragraph gives an empty line.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString &paragraph : normalised.split(u'\n')) {
        const QString flat = oneLine(paragraph);
        if (width(flat) <= room) {
            lines << flat;
            continue;
        }
        QString line;
        // Fills lines greedily word by word; a single word wider than room is cut with "..."
        // instead of being split across lines.
        for (const QString &word : flat.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (width(longer) <= room) {
                line = longer;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = width(word) <= room ? word : cutToWidth(word, room, width);
        }
        lines << line;
    }
    return lines;
}

} // namespace printing
