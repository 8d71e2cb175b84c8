// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lengthtext.h"

#include <cmath>

namespace estimator::lengthtext {
namespace {

// Feet and inches as read, both unsigned: the leading minus is kept apart in negative and applied
// to the whole length only after the two are combined in the caller's unit.
struct FeetAndInches
{
    bool negative = false;
    double feet = 0;
    double inches = 0;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads the text from left to right; every reader leaves the position alone when it fails.
class Reader
{
public:
    Reader(QStringView text, const numtext::NumberLocale &nl) : m_text(text), m_nl(nl) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    qsizetype position() const { return m_at; }
    void rewind(qsizetype to) { m_at = to; }

    void skipSpaces()
    {
        while (!atEnd() && m_text[m_at].isSpace())
            ++m_at;
    }

    bool take(QChar c)
    {
        if (atEnd() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }

    // Digits with at most one decimal separator, no sign and no exponent.
    std::optional<double> decimal()
    {
        const qsizetype start = m_at;
        bool point = false;
        int digits = 0;
        while (!atEnd()) {
            const QChar c = m_text[m_at];
            if (isDigit(c)) {
                ++digits;
            } else if (c == m_nl.decimalPoint && !point) {
                point = true;
            } else {
                break;
            }
            ++m_at;
        }
        // A run with no digits, such as a lone separator, never reaches numtext::parse, and a
        // failed parse sends the position back to start so the caller can try the text as
        // something else.
        const auto value = digits > 0 ? numtext::parse(m_text.sliced(start, m_at - start), m_nl) : std::nullopt;
        if (!value)
            m_at = start;
        return value;
    }

    // Digits alone, as a fraction's numerator and denominator are written.
    std::optional<double> whole()
    {
        const qsizetype start = m_at;
        while (!atEnd() && isDigit(m_text[m_at]))
            ++m_at;
        if (m_at == start)
            return std::nullopt;
        return numtext::parse(m_text.sliced(start, m_at - start), m_nl);
    }

    // A unit word, not the start of a longer word ("ft", not "ftx").
    bool word(QStringView name)
    {
        if (m_at + name.size() > m_text.size()
            || m_text.sliced(m_at, name.size()).compare(name, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = m_at + name.size();
        // A letter straight after the unit refuses it, but a digit does not: in "10ft6in" the foot
        // mark ends before the 6.
        if (after < m_text.size() && m_text[after].isLetter())
            return false;
        m_at = after;
        return true;
    }

    bool footMark()
    {
        // A lone apostrophe is a foot mark, but one followed by another is left for inchMark, so
        // "6''" reads as six inches, not six feet with a stray mark.
        if (!atEnd() && m_text[m_at] == u'\'' && !(m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\''))
            return take(u'\'');
        return take(u'\u2019') || take(u'\u2032') || word(u"ft");
    }

    bool inchMark()
    {
        if (m_at + 1 < m_text.size() && m_text[m_at] == u'\'' && m_text[m_at + 1] == u'\'') {
            m_at += 2;
            return true;
        }
        return take(u'"') || take(u'\u201D') || take(u'\u2033') || word(u"in");
    }

private:
    QStringView m_text;
    const numtext::NumberLocale &m_nl;
    qsizetype m_at = 0;
};

// "p/q" after the position, q not zero.
std::optional<double> fraction(Reader &in)
{
    const qsizetype start = in.position();
    const auto numerator = in.whole();
    // A zero denominator or a missing slash rewinds to start, so nothing of a half-read fraction
    // is consumed.
    if (numerator && in.take(u'/')) {
        if (const auto denominator = in.whole(); denominator && *denominator != 0)
            return *numerator / *denominator;
    }
    in.rewind(start);
    return std::nullopt;
}

// The inches of "6\"", "6 1/2\"", "1/2\"" or "6.5 in", up to and with the mark.
std::optional<double> inchesPart(Reader &in)
{
    const qsizetype start = in.position();
    // The fraction is tried first: read as a decimal, "1/2" would stop at the slash with the 1
    // taken.
    std::optional<double> inches = fraction(in);
    if (!inches) {
        inches = in.decimal();
        if (inches) {
            const qsizetype beforeFraction = in.position();
            in.skipSpaces();
            // After a number, a fraction adds to it: "6 1/2" gives 6 + 0.5 = 6.5; with no fraction
            // the skipped spaces are given back.
            if (const auto part = fraction(in); part && in.position() > beforeFraction)
                *inches += *part;
            else
                in.rewind(beforeFraction);
        }
    }
    if (inches) {
        in.skipSpaces();
        if (in.inchMark())
            return inches;
    }
    in.rewind(start);
    return std::nullopt;
}

std::optional<FeetAndInches> feetAndInches(QStringView text, const numtext::NumberLocale &nl)
{
    Reader in(text.trimmed(), nl);
    FeetAndInches length;
    length.negative = in.take(u'-');
    bool any = false;
    const qsizetype start = in.position();
    // A number counts as feet only when a foot mark follows; otherwise it is rewound for
    // inchesPart, so "6\"" is six inches.
    if (const auto feet = in.decimal()) {
        in.skipSpaces();
        if (in.footMark()) {
            length.feet = *feet;
            any = true;
            in.skipSpaces();
        } else {
            in.rewind(start); // the number is the inches'
        }
    }
    if (!in.atEnd()) {
        const auto inches = inchesPart(in);
        if (!inches)
            return std::nullopt;
        length.inches = *inches;
        any = true;
    }
    // Text with neither part, such as "-" alone, or anything left after the inches, is refused.
    if (!any || !in.atEnd())
        return std::nullopt;
    return length;
}

QString withDecimalPoint(QString text, QChar from, QChar to)
{
    text.replace(from, to);
    return text;
}

} // namespace

std::optional<double> parse(QStringView text, LengthUnit unit, const numtext::NumberLocale &nl)
{
    // A plain number is taken as already in the box's unit, so "10" in a feet box is 10 feet.
    if (const auto plain = numtext::parse(text, nl))
        return plain;
    const auto length = feetAndInches(text, nl);
    if (!length)
        return std::nullopt;
    // For "10' 6\"": feet give 10 + 6 / 12 = 10.5, inches give 10 x 12 + 6 = 126.
    const double value = unit == LengthUnit::Feet ? length->feet + length->inches / 12
                                                  : length->feet * 12 + length->inches;
    // Feet near the top of the double range overflow when multiplied by 12, and that infinity is
    // refused.
    if (!std::isfinite(value))
        return std::nullopt;
    return length->negative ? -value : value;
}

bool isFeetAndInches(QStringView text, const numtext::NumberLocale &nl)
{
    return !numtext::parse(text, nl) && feetAndInches(text, nl).has_value();
}

QString toFileText(const QString &typed, const numtext::NumberLocale &nl)
{
    // Only a length holding the locale's separator is rewritten: under a ',' locale "10' 6,5\"" is
    // stored as "10' 6.5\"", while other text is kept as typed.
    if (nl.decimalPoint == u'.' || !typed.contains(nl.decimalPoint) || !parse(typed, LengthUnit::Inches, nl))
        return typed;
    return withDecimalPoint(typed, nl.decimalPoint, u'.');
}

QString typedInchMarks(QString stored)
{
    // The marks are swapped only in text that reads as a length by file rules, so "6”" becomes
    // "6\"" but other text holding ” is untouched.
    if (!parse(stored, LengthUnit::Inches, numtext::NumberLocale::inFiles()))
        return stored;
    return stored.replace(u'\u201D', u'"').replace(u'\u2033', u'"');
}

QString fromFileText(const QString &stored, const numtext::NumberLocale &nl)
{
    if (nl.decimalPoint == u'.' || !stored.contains(u'.')
        || !parse(stored, LengthUnit::Inches, numtext::NumberLocale::inFiles()))
        return stored;
    return withDecimalPoint(stored, u'.', nl.decimalPoint);
}

} // namespace estimator::lengthtext
