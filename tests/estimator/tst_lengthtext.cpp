// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/lengthtext.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace estimator;
using lengthtext::LengthUnit;
using namespace Qt::StringLiterals;

namespace {
// Number locales are built from fixed locales, so the results do not depend on the machine's.
numtext::NumberLocale us() { return numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
numtext::NumberLocale german() { return numtext::NumberLocale::fromLocale(QLocale(QLocale::German, QLocale::Germany)); }
// NaN marks a row whose text is no length at all.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
} // namespace

// Lengths as people write them: feet and inches in the forms a tape measure's user types, in a
// box measured in feet or in inches; anything else stays no number.
class LengthTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("german");
        QTest::addColumn<double>("feet");
        QTest::addColumn<double>("inches");
        // Each row gives the expected value twice, once for a box in feet and once for a box in
        // inches. inGerman switches to the comma locale.
        const auto row = [](const char *name, const QString &text, double feet, double inches, bool inGerman = false) {
            QTest::newRow(name) << text << inGerman << feet << inches;
        };
        row("a plain number is in the box's unit", u"10.5"_s, 10.5, 10.5);
        row("feet and inches", u"10' 6\""_s, 10.5, 126);
        row("without a space", u"10'6\""_s, 10.5, 126);
        row("in words", u"10 ft 6 in"_s, 10.5, 126);
        row("in words without spaces, in capitals", u"10FT6IN"_s, 10.5, 126);
        // 6.5 inches is 6.5 / 12 of a foot.
        row("inches and a fraction", u"6 1/2\""_s, 6.5 / 12, 6.5);
        row("feet, inches and a fraction", u"10' 6 1/2\""_s, 10 + 6.5 / 12, 126.5);
        row("a fraction alone", u"1/2\""_s, 0.5 / 12, 0.5);
        row("feet alone", u"10'"_s, 10, 120);
        row("inches alone", u"6\""_s, 0.5, 6);
        row("decimal inches", u"6.5 in"_s, 6.5 / 12, 6.5);
        row("two single quotes for inches", u"6''"_s, 0.5, 6);
        row("typographic marks", u"10\u2019 6\u201D"_s, 10.5, 126);
        row("prime marks", u"10\u2032 6\u2033"_s, 10.5, 126);
        row("the inch mark a job file holds", u"3' 8\u201D"_s, 3 + 8.0 / 12, 44);
        row("minus for the whole length", u"-10' 6\""_s, -10.5, -126);
        row("outer spaces", u"  10' 6\"  "_s, 10.5, 126);
        // In the German locale the inches may carry a decimal comma.
        row("decimal comma", u"10' 6,5\""_s, 10 + 6.5 / 12, 126.5, true);

        // Without its mark a fraction is no length.
        row("a fraction needs its mark", u"6 1/2"_s, kNone, kNone);
        row("inches need their mark", u"10' 6"_s, kNone, kNone);
        row("inches before feet", u"6\" 10'"_s, kNone, kNone);
        row("feet spelled out", u"10 feet"_s, kNone, kNone);
        row("a word that starts like a unit", u"10 ftx"_s, kNone, kNone);
        row("a fraction over zero", u"1/0\""_s, kNone, kNone);
        row("a fraction of feet", u"10 1/2'"_s, kNone, kNone);
        row("marks alone", u"'\""_s, kNone, kNone);
        row("an exponent", u"1e3'"_s, kNone, kNone);
        row("a minus inside", u"10'-6\""_s, kNone, kNone);
        row("something after", u"10' 6\" x"_s, kNone, kNone);
        row("the empty text", QString(), kNone, kNone);
        // Under a comma locale a point in the inches is no decimal.
        row("a decimal point where the desktop writes a comma", u"10' 6.5\""_s, kNone, kNone, true);
        // A one followed by 400 zeros is beyond the largest double.
        row("beyond the doubles", QString(u"1" + QString(400, u'0') + u"'"), kNone, kNone);
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, german);
        QFETCH(double, feet);
        QFETCH(double, inches);
        const numtext::NumberLocale nl = german ? ::german() : us();
        // Each text is read with both box units, and the two must agree on whether it is a length.
        const auto inFeet = lengthtext::parse(text, LengthUnit::Feet, nl);
        const auto inInches = lengthtext::parse(text, LengthUnit::Inches, nl);
        if (std::isnan(feet)) {
            QVERIFY(!inFeet && !inInches);
            QVERIFY(!lengthtext::isFeetAndInches(text, nl));
            return;
        }
        QVERIFY(inFeet && inInches);
        QCOMPARE(*inFeet, feet);
        QCOMPARE(*inInches, inches);
        // isFeetAndInches holds exactly for lengths that are not also plain numbers.
        QCOMPARE(lengthtext::isFeetAndInches(text, nl), !numtext::parse(text, nl));
    }

    // Files hold '.' in a length as in a number, and give the desktop's separator back.
    void fileTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("feet and inches") << u"10' 6,5\""_s << u"10' 6.5\""_s;
        QTest::newRow("a number") << u"2,5"_s << u"2.5"_s;
        QTest::newRow("no length") << u"a,b'"_s << u"a,b'"_s;
    }

    void fileTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The stored form uses '.', and reading it back gives the typed comma again.
        QCOMPARE(lengthtext::toFileText(typed, german()), stored);
        QCOMPARE(lengthtext::fromFileText(stored, german()), typed);
        // Where the locale already writes '.', the text is unchanged in both directions.
        QCOMPARE(lengthtext::toFileText(stored, us()), stored);
        QCOMPARE(lengthtext::fromFileText(stored, us()), stored);
    }
};

QTEST_GUILESS_MAIN(LengthTextTest)
#include "tst_lengthtext.moc"
