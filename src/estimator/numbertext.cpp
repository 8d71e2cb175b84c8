// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbertext.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>

namespace estimator::numtext {
namespace {

// Digits of |value| rounded to `decimals` places: integer digits, then fraction digits.
// Kept on the stack: this runs several times for every keystroke in the entry panel.
struct DecimalText
{
    static constexpr int kCapacity = 400; // 309 integer digits of the largest double, plus decimals
    bool negative = false;
    std::array<char, kCapacity> buffer; // not cleared: only what is written is read, and this runs often
    int integerCount = 0;
    int fracCount = 0;

    std::string_view integer() const { return {buffer.data(), std::size_t(integerCount)}; }
    std::string_view fraction() const { return {buffer.data() + integerCount, std::size_t(fracCount)}; }
    bool isZero() const
    {
        for (int i = 0; i < integerCount + fracCount; ++i) {
            if (buffer[i] != '0')
                return false;
        }
        return true;
    }
};

DecimalText roundedDecimal(const SignificantDigits &sd, int decimals)
{
    DecimalText out;
    decimals = std::clamp(decimals, 0, 20);
    out.negative = sd.negative;
    const int pointAt = sd.exponent + 1; // digits before the decimal point
    // Lay the digits out with the point after `integerCount` digits (at least one integer digit).
    char *all = out.buffer.data() + 1; // one spare place in front for a carry
    int integerCount = std::max(pointAt, 1);
    int length = 0;
    if (pointAt <= 0) {
        length = 1 - pointAt;
        std::fill_n(all, length, '0');
    }
    std::copy(sd.digits.begin(), sd.digits.end(), all + length);
    length += 15;
    const int keep = integerCount + decimals;
    bool roundUp = false;
    if (length > keep) {
        roundUp = all[keep] >= '5'; // the decimal form is exact here, so 5 is at least half: away from zero
    } else {
        std::fill(all + length, all + keep, '0');
    }
    length = keep;
    if (roundUp) {
        int i = length - 1;
        while (i >= 0 && all[i] == '9')
            all[i--] = '0';
        if (i >= 0) {
            ++all[i];
        } else {
            *--all = '1';
            ++integerCount;
            ++length;
        }
    }
    // Drop leading zeros of the integer part, keeping one.
    int lead = 0;
    while (lead < integerCount - 1 && all[lead] == '0')
        ++lead;
    std::copy(all + lead, all + length, out.buffer.data());
    out.integerCount = integerCount - lead;
    out.fracCount = decimals;
    if (out.isZero())
        out.negative = false;
    return out;
}

// A whole number below 10^15 has itself as its 15 significant digits: written straight, without
// the general conversion that bag counts and other whole figures would otherwise pay for.
std::optional<SignificantDigits> wholeNumberDigits(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e15) || magnitude != std::trunc(magnitude))
        return std::nullopt;
    SignificantDigits result;
    result.digits.fill('0');
    result.negative = std::signbit(value);
    if (magnitude == 0)
        return result;
    const auto written = std::to_chars(result.digits.data(), result.digits.data() + result.digits.size(),
                                       std::uint64_t(magnitude));
    result.exponent = int(written.ptr - result.digits.data()) - 1;
    return result;
}

DecimalText roundedDecimal(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    if (const auto whole = wholeNumberDigits(value))
        return roundedDecimal(*whole, decimals);
    return roundedDecimal(significantDigits(value), decimals);
}

// A plain decimal of at most 15 digits and no exponent ("-012.50", ".5", "7."), read straight
// into its significant digits; nullopt for any other text. Such a number lies well inside the
// double range, and a decimal of 15 digits or fewer comes back unchanged from the nearest
// double, so these are the digits its value has.
std::optional<SignificantDigits> plainDecimalDigits(QStringView text, QChar decimalPoint)
{
    SignificantDigits result;
    result.digits.fill('0');
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        result.negative = text[i++] == u'-';
    int digitCount = 0;         // every digit, leading zeros included
    int significantCount = 0;   // digits from the first that is not zero
    int integerCount = 0;       // of those, the ones before the point
    int zerosAfterPoint = 0;    // zeros between the point and the first significant digit
    bool afterPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == decimalPoint && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9' || ++digitCount > 15)
            return std::nullopt;
        if (significantCount == 0 && c == u'0') {
            zerosAfterPoint += afterPoint ? 1 : 0;
            continue;
        }
        result.digits[significantCount++] = char(c.unicode());
        integerCount += afterPoint ? 0 : 1;
    }
    if (digitCount == 0)
        return std::nullopt;
    if (significantCount > 0)
        result.exponent = integerCount > 0 ? integerCount - 1 : -(zerosAfterPoint + 1);
    return result;
}

// The digits with the point between them; spaces in front up to `width` characters.
QString joined(const DecimalText &d, QChar decimalPoint, bool dropZeroInteger = false, int width = 0)
{
    const std::string_view integer = (dropZeroInteger && d.integer() == "0") ? std::string_view() : d.integer();
    const std::string_view fraction = d.fraction();
    const int length = int(d.negative) + int(integer.size()) + (fraction.empty() ? 0 : 1 + int(fraction.size()));
    QString text(std::max(length, width), Qt::Uninitialized);
    QChar *out = std::fill_n(text.data(), std::max(width - length, 0), u' ');
    auto put = [&out](std::string_view digits) {
        for (char c : digits)
            *out++ = QLatin1Char(c);
    };
    if (d.negative)
        *out++ = u'-';
    put(integer);
    if (!fraction.empty()) {
        *out++ = decimalPoint;
        put(fraction);
    }
    return text;
}

locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

QString withDecimalPoint(QString text, QChar from, QChar to)
{
    text.replace(from, to);
    return text;
}

QString eachPart(const QString &text, const QString &separator, QChar pointFrom, const NumberLocale &nl,
                 QString (*convert)(const QString &, const NumberLocale &))
{
    if (nl.decimalPoint == u'.' || !text.contains(pointFrom))
        return text; // nothing to change: the usual case, kept cheap for large jobs
    QStringList parts = text.split(separator);
    for (QString &part : parts)
        part = convert(part, nl);
    return parts.join(separator);
}

} // namespace

SignificantDigits significantDigits(double value)
{
    SignificantDigits result;
    result.negative = std::signbit(value);
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific, 14);
    (void)ec; // 32 characters always hold d.dddddddddddddde+ddd
    // buffer: d '.' 14 digits 'e' sign exponent
    result.digits[0] = buffer[0];
    for (int i = 0; i < 14; ++i)
        result.digits[i + 1] = buffer[i + 2];
    std::from_chars(buffer.data() + 17 + (buffer[17] == '+' ? 1 : 0), end, result.exponent);
    return result;
}

NumberLocale NumberLocale::fromLocale(const QLocale &locale)
{
    NumberLocale nl;
    nl.locale = locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                 : locale;
    const QString point = nl.locale.decimalPoint();
    const QString group = nl.locale.groupSeparator();
    nl.decimalPoint = point.size() == 1 ? point.at(0) : QChar(u'.');
    nl.groupSeparator = group.size() == 1 ? group.at(0) : QChar(u',');
    return nl;
}

NumberLocale NumberLocale::current()
{
    // Asked for on every keystroke and every row: the separators are read again only when the
    // default locale has changed.
    thread_local QLocale key;
    thread_local NumberLocale cached = fromLocale(key);
    if (const QLocale now; now != key) {
        key = now;
        cached = fromLocale(now);
    }
    return cached;
}

const NumberLocale &NumberLocale::inFiles()
{
    static const NumberLocale nl = fromLocale(QLocale::c());
    return nl;
}

std::optional<double> parse(QStringView text, const NumberLocale &nl)
{
    text = text.trimmed();
    // The checked text, in the C form that from_chars reads: '.' for the point, ASCII digits.
    std::string ascii;
    ascii.reserve(std::size_t(text.size()));
    qsizetype i = 0;
    auto at = [&](qsizetype k) { return k < text.size() ? text[k] : QChar(); };
    auto isAsciiDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (at(i) == u'-')
        ascii.push_back('-');
    if (at(i) == u'+' || at(i) == u'-')
        ++i; // from_chars takes no '+'
    int mantissaDigits = 0;
    while (isAsciiDigit(at(i))) {
        ascii.push_back(char(text[i++].unicode()));
        ++mantissaDigits;
    }
    if (at(i) == nl.decimalPoint) {
        ascii.push_back('.');
        ++i;
        while (isAsciiDigit(at(i))) {
            ascii.push_back(char(text[i++].unicode()));
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (at(i) == u'e' || at(i) == u'E') {
        ascii.push_back('e');
        ++i;
        if (at(i) == u'+' || at(i) == u'-')
            ascii.push_back(char(text[i++].unicode()));
        int exponentDigits = 0;
        while (isAsciiDigit(at(i))) {
            ascii.push_back(char(text[i++].unicode()));
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc() && end == ascii.data() + ascii.size())
        return value;
    // Beyond the double range: strtod tells an underflow (a tiny value or zero, kept) from an
    // overflow (infinity, refused).
    value = strtod_l(ascii.c_str(), nullptr, cLocale());
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<SignificantDigits> parseDigits(QStringView text, const NumberLocale &nl)
{
    if (const auto plain = plainDecimalDigits(text.trimmed(), nl.decimalPoint))
        return plain;
    if (const auto value = parse(text, nl))
        return significantDigits(*value);
    return std::nullopt;
}

double valueOrZero(QStringView text, const NumberLocale &nl)
{
    return parse(text, nl).value_or(0.0);
}

QString fixed(double value, int decimals, const NumberLocale &nl)
{
    return joined(roundedDecimal(value, decimals), nl.decimalPoint);
}

QString fixedRightAligned18(const SignificantDigits &number, int decimals, const NumberLocale &nl)
{
    return joined(roundedDecimal(number, decimals), nl.decimalPoint, false, 18);
}

QString fixed(const SignificantDigits &number, int decimals, const NumberLocale &nl)
{
    return joined(roundedDecimal(number, decimals), nl.decimalPoint);
}

std::optional<std::int64_t> countAtDecimals(const SignificantDigits &number, int decimals)
{
    const DecimalText rounded = roundedDecimal(number, decimals);
    if (rounded.integerCount + rounded.fracCount > 19)
        return std::nullopt; // 19 digits or fewer is all a 64-bit count can have
    std::uint64_t magnitude = 0;
    const char *digits = rounded.buffer.data();
    const auto [end, ec] = std::from_chars(digits, digits + rounded.integerCount + rounded.fracCount, magnitude);
    (void)end;
    constexpr std::uint64_t kLargest = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (ec != std::errc() || magnitude > kLargest + (rounded.negative ? 1 : 0))
        return std::nullopt;
    return rounded.negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

QString countText(std::int64_t count, int decimals, QChar decimalPoint)
{
    // Unsigned arithmetic so that the most negative count has a magnitude too.
    const bool negative = count < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    decimals = std::clamp(decimals, 0, 19);
    std::array<char, 24> digits;
    // At least one integer digit: the magnitude with leading zeros up to decimals + 1 digits.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const int length = int(written.ptr - digits.data());
    const int padded = std::max(length, decimals + 1);
    const int integerCount = padded - decimals;
    QString text(int(negative) + padded + (decimals > 0 ? 1 : 0), Qt::Uninitialized);
    QChar *out = text.data();
    if (negative)
        *out++ = u'-';
    for (int i = 0; i < padded; ++i) {
        if (i == integerCount)
            *out++ = decimalPoint;
        const int source = i - (padded - length);
        *out++ = QLatin1Char(source < 0 ? '0' : digits[source]);
    }
    return text;
}

double countValue(std::int64_t count, int decimals)
{
    constexpr std::int64_t kExactInDouble = std::int64_t(1) << 53;
    if (count > -kExactInDouble && count < kExactInDouble && decimals <= 22)
        return double(count) / std::pow(10.0, decimals); // both exact, so the quotient is the nearest double
    return parse(countText(count, decimals, u'.'), NumberLocale::inFiles()).value_or(0.0);
}

SignificantDigits countDigits(std::int64_t count, int decimals)
{
    std::array<char, 24> text;
    const std::uint64_t magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude);
    int length = int(written.ptr - text.data());
    int significant = length;
    while (significant > 1 && text[significant - 1] == '0')
        --significant;
    if (significant > 15)
        return significantDigits(countValue(count, decimals));
    SignificantDigits result;
    result.digits.fill('0');
    if (magnitude == 0)
        return result;
    result.negative = count < 0;
    std::copy(text.data(), text.data() + significant, result.digits.begin());
    result.exponent = length - 1 - decimals;
    return result;
}

QString overflowText()
{
    //: Shown in place of a figure too large to hold
    return QCoreApplication::translate("estimator", "overflow");
}

QString oneOrTwoDecimals(double value, const NumberLocale &nl)
{
    DecimalText d = roundedDecimal(value, 2);
    if (d.fraction()[1] == '0')
        d.fracCount = 1;
    return joined(d, nl.decimalPoint, true);
}

QString poundsWeight(double value, const NumberLocale &nl)
{
    return groupedWhole(value, nl) + u" #";
}

QString groupedWhole(double value, const NumberLocale &nl)
{
    const DecimalText d = roundedDecimal(value, 0);
    const std::string_view integer = d.integer();
    const std::size_t n = integer.size();
    QString text = d.negative ? QStringLiteral("-") : QString();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            text += nl.groupSeparator;
        text += QLatin1Char(integer[i]);
    }
    return text;
}

QString currency(double value, const NumberLocale &nl)
{
    if (!std::isfinite(value))
        return {};
    // The nearest double to the rounded cents prints back as exactly those cents.
    const DecimalText d = roundedDecimal(value, 2);
    // Beyond that the printed double would show digits the amount never had.
    if (d.integerCount > kCurrencyIntegerDigits)
        return {};
    // Negative amounts carry the locale's minus sign, never accounting parentheses.
    const std::string cents = std::string(d.integer()) + '.' + std::string(d.fraction());
    const QString magnitude = nl.locale.toCurrencyString(strtod_l(cents.c_str(), nullptr, cLocale()), QString(), 2);
    return d.negative ? nl.locale.negativeSign() + magnitude : magnitude;
}

QString general(double value, const NumberLocale &nl)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    const SignificantDigits sd = significantDigits(value);
    std::string digits(sd.digits.begin(), sd.digits.end());
    digits.erase(digits.find_last_not_of('0') + 1);
    QString text = sd.negative ? QStringLiteral("-") : QString();
    const int e = sd.exponent;
    if (e >= 15 || e < -4) {
        // 1E-05, 1.5E+15
        text += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            text += nl.decimalPoint + QString::fromLatin1(digits.data() + 1, qsizetype(digits.size() - 1));
        text += (e < 0 ? u"E-" : u"E+") + QString::number(std::abs(e)).rightJustified(2, u'0');
        return text;
    }
    if (e < 0) {
        text += u'0' + QString(nl.decimalPoint) + QString(-e - 1, u'0')
                + QString::fromLatin1(digits.data(), qsizetype(digits.size()));
        return text;
    }
    const std::size_t integerDigits = std::size_t(e) + 1;
    if (digits.size() <= integerDigits) {
        text += QString::fromLatin1(digits.data(), qsizetype(digits.size()))
                + QString(qsizetype(integerDigits - digits.size()), u'0');
    } else {
        text += QString::fromLatin1(digits.data(), qsizetype(integerDigits)) + nl.decimalPoint
                + QString::fromLatin1(digits.data() + integerDigits, qsizetype(digits.size() - integerDigits));
    }
    return text;
}

QString rightAligned18(const QString &text)
{
    return text.rightJustified(18, u' ');
}

QString fixedRightAligned18(double value, int decimals, const NumberLocale &nl)
{
    return joined(roundedDecimal(value, decimals), nl.decimalPoint, false, 18);
}

std::optional<WholeAndTenth> wholeAndTenth(double value)
{
    // Below 10^9 the 15 significant digits keep the value within 10^-6 of itself, and tenths
    // taken straight from the double agree with tenths of those digits unless the value lies
    // next to a half tenth: only then is the decimal form worked out.
    const double tenths = std::fabs(value) * 10;
    if (tenths < 1e10) {
        const double below = std::floor(tenths);
        const double rest = tenths - below;
        if (std::fabs(rest - 0.5) > 1e-4) {
            const auto count = std::int64_t(below) + (rest > 0.5 ? 1 : 0);
            return WholeAndTenth{count / 10, int(count % 10), std::signbit(value) && count != 0};
        }
    }
    const DecimalText d = roundedDecimal(value, 1);
    if (d.integerCount > 15)
        return std::nullopt; // more digits than a whole count here holds exactly
    WholeAndTenth result;
    std::from_chars(d.buffer.data(), d.buffer.data() + d.integerCount, result.whole);
    result.tenth = d.fraction()[0] - '0';
    result.negative = d.negative;
    return result;
}

QString toFileText(const QString &typed, const NumberLocale &nl)
{
    if (nl.decimalPoint == u'.' || !parse(typed, nl))
        return typed;
    return withDecimalPoint(typed, nl.decimalPoint, u'.');
}

QString fromFileText(const QString &stored, const NumberLocale &nl)
{
    if (nl.decimalPoint == u'.' || !parse(stored, NumberLocale::inFiles()))
        return stored;
    return withDecimalPoint(stored, u'.', nl.decimalPoint);
}

QString toFileText(const QString &typed, const QString &separator, const NumberLocale &nl)
{
    return eachPart(typed, separator, nl.decimalPoint, nl, toFileText);
}

QString fromFileText(const QString &stored, const QString &separator, const NumberLocale &nl)
{
    return eachPart(stored, separator, u'.', nl, fromFileText);
}

} // namespace estimator::numtext
