// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/currency.h"
#include "estimator/numbertext.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace estimator;

namespace {
// Number locales are built from fixed locales, so the results do not depend on the machine's.
numtext::NumberLocale us() { return numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
numtext::NumberLocale german() { return numtext::NumberLocale::fromLocale(QLocale(QLocale::German, QLocale::Germany)); }

// "-1.23450000000000e2", or "none", so that a failing comparison shows both numbers.
QString digitsText(const std::optional<numtext::SignificantDigits> &number)
{
    if (!number)
        return QStringLiteral("none");
    const QString digits = QString::fromLatin1(number->digits.data(), qsizetype(number->digits.size()));
    // The digits hold the mantissa without its point, so the first digit goes before the point and
    // the rest after it.
    return (number->negative ? u"-" : u"") + digits.left(1) + u'.' + digits.mid(1) + u'e'
           + QString::number(number->exponent);
}

// What parseDigits() must agree with: the digits of the parsed value.
std::optional<numtext::SignificantDigits> digitsOfValue(const QString &text, const numtext::NumberLocale &nl)
{
    const auto value = numtext::parse(text, nl);
    // A text that parse rejects has no digits either.
    return value ? std::optional(numtext::significantDigits(*value)) : std::nullopt;
}
} // namespace

class NumberTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "42" << true << 42.0;
        QTest::newRow("spaces around") << "  7.5  " << true << 7.5;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("signs") << "-3" << true << -3.0;
        QTest::newRow("plus") << "+3" << true << 3.0;
        QTest::newRow("exponent") << "1.5e3" << true << 1500.0;
        QTest::newRow("signed exponent") << "25E-1" << true << 2.5;
        // 1e-400 lies below the smallest double and reads as zero, whereas 1e309 above the largest
        // is no number.
        QTest::newRow("underflow is zero") << "1e-400" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("lone minus") << "-" << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("trailing letter") << "12a" << false << 0.0;
        QTest::newRow("inner space") << "1 2" << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        // A grouping separator is not accepted in a typed number.
        QTest::newRow("grouping") << "1,000" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("overflow") << "1e309" << false << 0.0;
        QTest::newRow("infinity word") << "inf" << false << 0.0;
        QTest::newRow("hex") << "0x1A" << false << 0.0;
        QTest::newRow("currency sign") << "$5" << false << 0.0;
        // Only ASCII digits count.
        QTest::newRow("arabic-indic digits") << "\u0663" << false << 0.0;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const auto parsed = numtext::parse(text, us());
        QCOMPARE(parsed.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*parsed, value);
        // valueOrZero gives 0 for every row that is no number.
        QCOMPARE(numtext::valueOrZero(text, us()), value);
    }

    // Exact to the last bit: the compiler reads each literal as the nearest double.
    void parseRoundsToTheNearestDouble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
// The macro turns the literal into the text and also uses it as the expected double, so both come
// from the same spelling.
#define NEAREST(literal) QTest::newRow(#literal) << QStringLiteral(#literal) << literal
        NEAREST(0.1);
        NEAREST(0.3);
        NEAREST(9007199254740993.0);      // 2^53 + 1, halfway between two doubles
        NEAREST(1e23);
        NEAREST(8.41e21);
        NEAREST(0.1000000000000000055511151231257827);
        NEAREST(2.2250738585072011e-308); // just below the smallest normal double
        NEAREST(2.2250738585072012e-308);
        NEAREST(1.7976931348623157e308);  // the largest double
        NEAREST(4.9e-324);                // the smallest
        NEAREST(1e-320);
        NEAREST(123456789012345678901234567890.5);
#undef NEAREST
        // 2e-324 is under half the smallest subnormal, so it rounds to zero.
        QTest::newRow("below the smallest is zero") << QStringLiteral("2e-324") << 0.0;
    }

    void parseRoundsToTheNearestDouble()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const auto parsed = numtext::parse(text, us());
        QVERIFY(parsed);
        // This is an exact comparison rather than QCOMPARE's fuzzy one. The 17 significant digits
        // in the message tell any two doubles apart.
        QVERIFY2(*parsed == value, qPrintable(QString::number(*parsed, 'g', 17)));
    }

    // Plain decimals are read into digits without a double; any other text goes through one.
    void parseDigitsAgreesWithTheValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("german");
        // All of these run in the US locale, where "12,5" and "1,000" are no numbers.
        for (const char *text : {"0.1", "35.0137", "7", "-0", "-0.000", "+5", "007.500", ".5", "5.", "0.05",
                                 "-120.0400", "999999999999999", "99999999999999.9", ".000000000000001",
                                 "0.000000000000001", "1234567890123456", "0.1234567890123456", "  12.5  ",
                                 "1e5", "1.5E-3", "", " ", ".", "-", "abc", "1.2.3", "12a", "12,5", "1,000"}) {
            // Each row name is its text in quotes, so empty and blank texts still get distinct
            // names.
            QTest::newRow(qPrintable(u'"' + QString::fromLatin1(text) + u'"')) << QString::fromLatin1(text) << false;
        }
        QTest::newRow("\"12,5\" in German") << QStringLiteral("12,5") << true;
        QTest::newRow("\"12.5\" in German") << QStringLiteral("12.5") << true;
    }

    void parseDigitsAgreesWithTheValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, german);
        const auto nl = german ? ::german() : us();
        // The digits are compared as text so a failure shows both sides.
        QCOMPARE(digitsText(numtext::parseDigits(text, nl)), digitsText(digitsOfValue(text, nl)));
    }

    void parseDigitsAgreesWithTheValueOnRandomDecimals()
    {
        const auto nl = us();
        // A fixed seed makes the 20000 texts the same on every run.
        QRandomGenerator random(2027);
        for (int i = 0; i < 20000; ++i) {
            // The upper bound is exclusive, giving 1 to 16 digits.
            const int digitCount = random.bounded(1, 17); // 16 digits take the way through a double
            // About one text in three is negative.
            QString text = random.bounded(3) == 0 ? QStringLiteral("-") : QString();
            // pointAt can equal digitCount, and then no point is written and the text is a whole
            // number.
            const int pointAt = random.bounded(digitCount + 1);
            for (int d = 0; d < digitCount; ++d) {
                if (d == pointAt)
                    text += u'.';
                text += QChar(u'0' + random.bounded(10));
            }
            const auto viaText = numtext::parseDigits(text, nl);
            QVERIFY2(viaText && *viaText == *digitsOfValue(text, nl),
                     qPrintable(text + u" gives " + digitsText(viaText) + u", its value " + digitsText(digitsOfValue(text, nl))));
        }
    }

    // The quick ways (whole numbers written straight, tenths taken from the double) must write
    // what the general conversion writes, also next to a half tenth and at the limits.
    void quickWaysAgreeWithTheGeneralConversion()
    {
        const auto nl = us();
        // A fixed seed makes the values the same on every run.
        QRandomGenerator random(2026);
        QList<double> values{0.0, -0.0, 0.05, 0.15, 2.05, 2.0499999999999998, 1e9 - 0.05, 999999999.95, 1e10,
                             999999999999999.0, 1e15, -1e15 + 1, 12.349999999999999, -0.04, -0.05, -7.25};
        for (int i = 0; i < 20000; ++i) {
            // The magnitudes run from 1e-3 to 1e15.
            const double magnitude = std::pow(10.0, random.bounded(-3, 16));
            const double value = random.generateDouble() * magnitude * (random.bounded(4) == 0 ? -1 : 1);
            // Each random value adds its whole part, a value halfway between two tenths near it,
            // and its quotient by 0.6.
            values << value << std::trunc(value) << (std::round(value * 10) + 0.5) / 10 << value / 0.6;
        }
        for (double value : values) {
            // The general conversion goes through the significant digits, and the overload taking
            // the double must write the same text.
            const QString written = numtext::fixed(numtext::significantDigits(value), 1, nl);
            QCOMPARE(numtext::fixed(value, 1, nl), written);
            const auto tenths = numtext::wholeAndTenth(value);
            // When wholeAndTenth gives no split, only the general comparison runs for that value.
            if (!tenths)
                continue;
            const QString quick = (tenths->negative ? u"-" : u"") + QString::number(tenths->whole) + u'.'
                                  + QString::number(tenths->tenth);
            QVERIFY2(quick == written, qPrintable(QString::number(value, 'g', 17) + u": " + quick + u" against " + written));
        }
    }

    void fixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("four decimals") << 35.0 << 4 << "35.0000";
        QTest::newRow("one half") << 0.5 << 4 << "0.5000";
        QTest::newRow("tie away from zero") << 2.25 << 1 << "2.3";
        QTest::newRow("negative tie away from zero") << -2.25 << 1 << "-2.3";
        // Rounding straight from the double would give 5.0.
        QTest::newRow("15 digits first: 5.0499999... is 5.05") << 1.515 / 0.30 << 1 << "5.1";
        QTest::newRow("below the tie") << 12.04 << 1 << "12.0";
        QTest::newRow("carry into a new digit") << 9.96 << 1 << "10.0";
        // -0.04 rounds to zero, which is written without a minus.
        QTest::newRow("negative rounding to zero has no sign") << -0.04 << 1 << "0.0";
        QTest::newRow("negative zero") << -0.0 << 4 << "0.0000";
        QTest::newRow("whole number") << 2.5 << 0 << "3";
        QTest::newRow("small") << 0.000049 << 4 << "0.0000";
        QTest::newRow("small rounds up") << 0.00005 << 4 << "0.0001";
        QTest::newRow("large, no grouping") << 1234567.891 << 1 << "1234567.9";
        QTest::newRow("beyond 15 digits") << 1e20 << 1 << "100000000000000000000.0";
        // A value that is not finite is written as zero.
        QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << 1 << "0.0";
    }

    void fixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(numtext::fixed(value, decimals, us()), expected);
        // The right-aligned variant is checked only on finite values.
        if (std::isfinite(value)) {
            QCOMPARE(numtext::fixedRightAligned18(numtext::significantDigits(value), decimals, us()),
                     numtext::rightAligned18(expected));
        }
    }

    void otherPatterns()
    {
        const auto nl = us();
        // Two decimals with the leading zero dropped: .72, 3.89 and 7.78.
        QCOMPARE(numtext::oneOrTwoDecimals(0.7223, nl), QStringLiteral(".72"));
        QCOMPARE(numtext::oneOrTwoDecimals(3.8889, nl), QStringLiteral("3.89"));
        // A whole number keeps one decimal, as in 1.0 and .0.
        QCOMPARE(numtext::oneOrTwoDecimals(1, nl), QStringLiteral("1.0"));
        QCOMPARE(numtext::oneOrTwoDecimals(0, nl), QStringLiteral(".0"));
        QCOMPARE(numtext::oneOrTwoDecimals(7.7778, nl), QStringLiteral("7.78"));
        QCOMPARE(numtext::oneOrTwoDecimals(-0.5, nl), QStringLiteral("-.5"));

        // Whole pounds are grouped by the locale and followed by " #"; German groups with a point.
        QCOMPARE(numtext::poundsWeight(4680, nl), QStringLiteral("4,680 #"));
        QCOMPARE(numtext::poundsWeight(0, nl), QStringLiteral("0 #"));
        QCOMPARE(numtext::poundsWeight(1234567, nl), QStringLiteral("1,234,567 #"));
        QCOMPARE(numtext::poundsWeight(-23440, nl), QStringLiteral("-23,440 #"));
        QCOMPARE(numtext::poundsWeight(4680, german()), QStringLiteral("4.680 #"));

        QCOMPARE(numtext::rightAligned18(QStringLiteral("117.0")), QStringLiteral("             117.0"));
        // A text longer than 18 characters is returned whole, not cut.
        QCOMPARE(numtext::rightAligned18(QString(20, u'9')), QString(20, u'9'));
    }

    void currency_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // 780.036 x 1.08 = 842.43888, which is $842.44 to the cent.
        QTest::newRow("truck cost with tax") << 780.036 * 0.08 + 780.036 << "$842.44";
        // The double nearest 1.005 lies just below it, yet the cent is rounded up.
        QTest::newRow("1.005 ties away from zero") << 1.005 << "$1.01";
        QTest::newRow("grouping") << 2215.08 << "$2,215.08";
        QTest::newRow("zero") << 0.0 << "$0.00";
        // The minus goes before the dollar sign.
        QTest::newRow("negative") << -1234.56 << "-$1,234.56";
        QTest::newRow("15 integer digits") << 999999999999999.0 << "$999,999,999,999,999.00";
        // Rounding 999999999999999.5 up would need a sixteenth integer digit, so the result is an
        // empty text.
        QTest::newRow("rounding up to 16 digits: no text") << 999999999999999.5 << "";
        QTest::newRow("1e300: no text") << 1e300 << "";
        QTest::newRow("-1e16: no text") << -1e16 << "";
        QTest::newRow("infinity: no text") << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("NaN: no text") << std::numeric_limits<double>::quiet_NaN() << "";
    }

    void currency()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(numtext::currency(value, us()), expected);
    }

    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // 3 x 0.49 as a double is not exactly 1.47; writing 15 significant digits hides the
        // difference.
        QTest::newRow("3 x 0.49") << 3 * 0.49 << "1.47";
        QTest::newRow("whole") << 94.0 << "94";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("small fixed") << 0.0001 << "0.0001";
        // Below 1e-4 the exponent form is used, with a signed two-digit exponent.
        QTest::newRow("smaller in exponent form") << 0.00001 << "1E-05";
        QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
        // 1.5e15 has 16 integer digits, one more than fits, so it takes the exponent form.
        QTest::newRow("large in exponent form") << 1.5e15 << "1.5E+15";
        QTest::newRow("one third") << 1.0 / 3 << "0.333333333333333";
    }

    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(numtext::general(value, us()), expected);
    }

    void everyWrittenTextReadsBack_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Germany, decimal comma") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("France, decimal comma") << QLocale(QLocale::French, QLocale::France);
    }

    void everyWrittenTextReadsBack()
    {
        QFETCH(QLocale, locale);
        const auto nl = numtext::NumberLocale::fromLocale(locale);
        // A fixed seed makes the values the same on every run.
        QRandomGenerator random(2026);
        for (int i = 0; i < 2000; ++i) {
            // The values spread from about 1e-6 up to 1e15 in size, of either sign.
            const double value = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-6, 16));
            for (int decimals : {0, 1, 4}) {
                const QString text = numtext::fixed(value, decimals, nl);
                const auto back = numtext::parse(text, nl);
                QVERIFY2(back, qPrintable(text));
                // Writing the value read back must give the same text, even where the double
                // differs.
                QCOMPARE(numtext::fixed(*back, decimals, nl), text);
            }
            const QString general = numtext::general(value, nl);
            const auto back = numtext::parse(general, nl);
            QVERIFY2(back, qPrintable(general));
            QCOMPARE(numtext::general(*back, nl), general);

            // Values Currency cannot hold are skipped.
            const auto asCurrency = Currency::fromDouble(value);
            if (asCurrency) {
                const QString currencyText = asCurrency->toText(nl.decimalPoint);
                // The currency text, read as a plain number, converts back to the same count.
                QCOMPARE(Currency::fromDouble(numtext::valueOrZero(currencyText, nl)), asCurrency);
            }
        }
    }

    void fileTextKeepsTheTypedNumberWithAPoint_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("file");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("decimal comma") << de << "2,5" << "2.5";
        // Only the decimal separator is swapped; spaces and trailing zeros stay as typed.
        QTest::newRow("typed zeros and spaces stay") << de << " 2,50 " << " 2.50 ";
        QTest::newRow("sign and exponent") << de << "-1,5E3" << "-1.5E3";
        QTest::newRow("whole number") << de << "12" << "12";
        QTest::newRow("not a number stays") << de << "abc" << "abc";
        QTest::newRow("empty") << de << "" << "";
        QTest::newRow("French decimal comma") << QLocale(QLocale::French, QLocale::France) << "0,75" << "0.75";
        QTest::newRow("decimal point: unchanged") << us << "2.5" << "2.5";
        // In the US locale "1,000" is no number, so its comma is left alone.
        QTest::newRow("decimal point: grouping is no number") << us << "1,000" << "1,000";
    }

    void fileTextKeepsTheTypedNumberWithAPoint()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QFETCH(QString, file);
        const auto nl = numtext::NumberLocale::fromLocale(locale);
        QCOMPARE(numtext::toFileText(shown, nl), file);
        QCOMPARE(numtext::fromFileText(file, nl), shown);
    }

    void aCommaInAnOlderFileStillReadsWhereItIsTheSeparator()
    {
        // A comma in a file reads back unchanged under a comma locale, and the file text written
        // from it uses a point.
        QCOMPARE(numtext::fromFileText(QStringLiteral("7,5"), german()), QStringLiteral("7,5"));
        QCOMPARE(numtext::toFileText(QStringLiteral("7,5"), german()), QStringLiteral("7.5"));
    }

    void currencyType()
    {
        // Counts are ten-thousandths: 312.5 ties to the even 312, and 937.5 to 938.
        QCOMPARE(Currency::fromDouble(0.03125)->count(), 312);   // ties to even
        QCOMPARE(Currency::fromDouble(0.09375)->count(), 938);
        // -0.5 ties to the even 0.
        QCOMPARE(Currency::fromDouble(-0.00005)->count(), 0);
        // An int64 count of ten-thousandths reaches about 9.22e14, so 1e15 is out of range and
        // 9.2e14 is within.
        QVERIFY(!Currency::fromDouble(1e15));
        QVERIFY(!Currency::fromDouble(std::nan("")));
        QVERIFY(Currency::fromDouble(9.2e14));

        const auto max = Currency::fromCount(std::numeric_limits<std::int64_t>::max());
        // Adding past the int64 maximum gives no result rather than wrapping.
        QVERIFY(!max.plus(Currency::fromCount(1)));
        QCOMPARE(max.plus(Currency::fromCount(-1))->count(), std::numeric_limits<std::int64_t>::max() - 1);

        QCOMPARE(Currency::fromCount(350000).toText(u'.'), QStringLiteral("35.0000"));
        QCOMPARE(Currency::fromCount(-5).toText(u'.'), QStringLiteral("-0.0005"));
        // The minimum count is written in full, with the given separator.
        QCOMPARE(Currency::fromCount(std::numeric_limits<std::int64_t>::min()).toText(u','),
                 QStringLiteral("-922337203685477,5808"));
        QCOMPARE(Currency::fromCount(12345).toDouble(), 1.2345);
    }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
