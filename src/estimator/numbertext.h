// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Figures live as texts in boxes, list rows and files. These are the only conversions
// between numbers and those texts, so that everything written reads back the same.
namespace estimator::numtext {

// The regional settings the texts follow: the decimal point, digit grouping and currency.
// A process without regional settings (the "C" locale) is taken as United States English.
struct NumberLocale
{
    QLocale locale;
    QChar decimalPoint;
    QChar groupSeparator;

    static NumberLocale current();             // from QLocale(), the system locale unless set
    static NumberLocale fromLocale(const QLocale &locale);
    static const NumberLocale &inFiles();      // '.' and no grouping: how files hold numbers
};

// A number as its 15 significant decimal digits, rounded to nearest (the last ones perhaps
// zeros), and the power of ten of the first; zero has only zeros. The form from which fixed()
// and the job file write their figures.
struct SignificantDigits
{
    bool negative = false;
    std::array<char, 15> digits{};
    int exponent = 0;

    bool isZero() const { return digits[0] == '0'; }
    friend bool operator==(const SignificantDigits &, const SignificantDigits &) = default;
};

// The digits of a finite value.
SignificantDigits significantDigits(double value);

// Leading and trailing spaces are ignored; then an optional sign, digits with an optional
// decimal point and an optional exponent. Anything else, the empty text included, and a
// number beyond the double range give nullopt.
std::optional<double> parse(QStringView text, const NumberLocale &nl = NumberLocale::current());
// significantDigits(*parse(text)), but a plain decimal of at most 15 digits and no exponent
// ("12.50") is read without the trip through a double: the job file reads and writes many.
std::optional<SignificantDigits> parseDigits(QStringView text, const NumberLocale &nl = NumberLocale::current());
// parse() or 0: a text that is not a number counts as 0.
double valueOrZero(QStringView text, const NumberLocale &nl = NumberLocale::current());

// Patterns of d decimals ("0.0", "###0.0", "#0.0", "0.0000", "###0.0000", and "###0" with d = 0):
// the double is first taken to 15 significant digits, then rounded to d decimals with ties
// away from zero. No grouping; a value that rounds to zero has no sign.
QString fixed(double value, int decimals, const NumberLocale &nl = NumberLocale::current());
// rightAligned18(fixed(...)) of a number's digits, as the job list's figure cells hold it.
QString fixedRightAligned18(const SignificantDigits &number, int decimals,
                            const NumberLocale &nl = NumberLocale::current());
// fixed() of a number's digits, without the padding.
QString fixed(const SignificantDigits &number, int decimals, const NumberLocale &nl = NumberLocale::current());

// Counts of a last decimal place: figures kept exactly, as a Currency keeps ten-thousandths.
// The count of a number's digits rounded as fixed() rounds them to `decimals` places (3.25 bags
// at 1 give 33, 0.03125 cubic feet at 4 give 313); nullopt beyond the 64-bit range.
std::optional<std::int64_t> countAtDecimals(const SignificantDigits &number, int decimals);
// The count written with `decimals` decimals: an optional "-", the integer digits without
// grouping, the decimal point and the decimals (350000 at 4 decimals is 35.0000).
QString countText(std::int64_t count, int decimals, QChar decimalPoint);
// The double nearest to the count's value.
double countValue(std::int64_t count, int decimals);
// The digits of the count's value, as a file writes them: exact up to 15 significant digits,
// else those of countValue().
SignificantDigits countDigits(std::int64_t count, int decimals);

// What a figure shows in place of a number too large for it.
QString overflowText();

// ".0#": one or two decimals, no integer digit when the magnitude is below 1 (0.7223 gives .72).
QString oneOrTwoDecimals(double value, const NumberLocale &nl = NumberLocale::current());

// "#,##0 \#": grouped whole number followed by " #" (4680 gives 4,680 #).
QString poundsWeight(double value, const NumberLocale &nl = NumberLocale::current());
// "#,##0": the same without the mark.
QString groupedWhole(double value, const NumberLocale &nl = NumberLocale::current());

// The named "Currency" pattern in the locale's own form; rounded like fixed() to 2 decimals.
// An amount that is not finite, or of more than 15 integer digits, cannot be written right
// and gives an empty text: the caller keeps what it showed.
inline constexpr int kCurrencyIntegerDigits = 15;
QString currency(double value, const NumberLocale &nl = NumberLocale::current());

// General form: up to 15 significant digits, no trailing zeros, an exponent ("1E-05",
// "1.5E+15") outside 1e-5 <= |x| < 1e15.
QString general(double value, const NumberLocale &nl = NumberLocale::current());

// "@@@@@@@@@@@@@@@@@@": spaces before the text up to 18 characters; a longer text stays whole.
QString rightAligned18(const QString &text);
// rightAligned18(fixed(value, decimals, nl)), written at once.
QString fixedRightAligned18(double value, int decimals, const NumberLocale &nl);

// |value| rounded to one decimal as fixed() writes it: the digits before the point, the one
// after, and the sign; nullopt beyond 15 whole digits.
struct WholeAndTenth
{
    std::int64_t whole = 0;
    int tenth = 0;
    bool negative = false;
};
std::optional<WholeAndTenth> wholeAndTenth(double value);

// Files (job, mixture and settings) hold the numbers a user typed with '.' whatever the
// regional settings, so that they read the same under any locale. Only the decimal separator
// of a text that is a number changes ("2,50" and "2.50"), the rest stays as typed; any other
// text is kept as it is, so a file from before this rule still reads.
QString toFileText(const QString &typed, const NumberLocale &nl = NumberLocale::current());
QString fromFileText(const QString &stored, const NumberLocale &nl = NumberLocale::current());
// The same for each part of a text of numbers between separators: dimensions ("10,5x8x4" by
// "x") and the ratio editor's mixture names ("1 - 2,25 - 3" by " - ").
QString toFileText(const QString &typed, const QString &separator, const NumberLocale &nl = NumberLocale::current());
QString fromFileText(const QString &stored, const QString &separator, const NumberLocale &nl = NumberLocale::current());

} // namespace estimator::numtext
