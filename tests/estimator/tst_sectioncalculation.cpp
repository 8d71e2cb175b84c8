// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/sectioncalculation.h"

#include <QTest>

using namespace estimator;

namespace {

// The eight figures of a section typed into the length, width and height boxes.
SectionFigureTexts calculate(int shape, int option, const QString &quantity, const QString &length, const QString &width,
                             const QString &height, const QString &waste,
                             const numtext::NumberLocale &nl = numtext::NumberLocale::current())
{
    // Runs the three steps a section goes through: the boxes' texts become section inputs, those
    // are calculated, and the result is written as eight texts. The same NumberLocale both reads
    // the typed numbers and writes the figures, so a comma locale gets commas both ways.
    return figureTexts(calculateSection(sectionFromBoxes(shape, option, quantity, length, width, height, waste), nl), nl);
}

} // namespace

class SectionCalculationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the default locale to US English so that the figures() rows, which use
    // NumberLocale::current(), read and write '.' whatever locale the test machine has.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row gives a shape code, a size option, the five typed texts and the eight expected
    // figures as one space-separated string. The figures are cubic feet, cubic yards, the same two
    // with waste, then four bag counts. In the first row, 10 x 10 ft at 4 in is 10*10*(4/12) =
    // 33.3333 cubic feet and 33.3333/27 = 1.2346 cubic yards. Adding 5% gives 35.0000 and 1.2963.
    void figures_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("waste");
        QTest::addColumn<QStringList>("expected");

        // Wraps QTest::newRow so each case fits on two lines. The figures string is split on
        // single spaces, so the expected list only has eight entries if the string has exactly
        // seven separators.
        auto row = [](const char *name, int shape, int option, const char *q, const char *l,
                      const char *w, const char *h, const char *waste, const char *figures) {
            QTest::newRow(name) << shape << option << QString::fromLatin1(q) << QString::fromLatin1(l)
                                << QString::fromLatin1(w) << QString::fromLatin1(h)
                                << QString::fromLatin1(waste)
                                << QString::fromLatin1(figures).split(u' ');
        };
        // The worked examples.
        row("slab 10x10x4 inches, 5% waste", 1, 0, "1", "10", "10", "4", "5",
            "33.3333 1.2346 35.0000 1.2963 117.0 78.0 59.0 52.0");
        // Slab option 1 reads the thickness in feet: 20*2*1 = 40 cubic feet a slab, times quantity
        // 2 is 80. Adding 10% gives 88, and 88/27 is 3.2593.
        row("two slabs 20x2x1 feet, 10% waste", 1, 1, "2", "20", "2", "1", "10",
            "80.0000 2.9630 88.0000 3.2593 294.0 196.0 147.0 131.0");
        // Only the exact text "0" becomes one section: 12*1.5*(6/12) = 9 cubic feet. The failure
        // rows below show that " 0" and "0.0" instead give zero.
        row("quantity \"0\" counts as one", 1, 0, "0", "12", "1.5", "6", "5",
            "9.0000 0.3333 9.4500 0.3500 32.0 21.0 16.0 14.0");
        // The quantity is truncated, not rounded: 3*3*(3/12) = 2.25 cubic feet, times 2 is 4.5.
        row("quantity 2.9 counts as 2", 1, 0, "2.9", "3", "3", "3", "0",
            "4.5000 0.1667 4.5000 0.1667 15.0 10.0 8.0 7.0");
        // Block option 0 multiplies the wall face by 0.32: 40*8*0.32 = 102.4 cubic feet, and
        // 102.4*1.05 = 107.52. The width box is not read for this shape.
        row("8-inch block wall 40x8, 5% waste", 2, 0, "1", "40", "0", "8", "5",
            "102.4000 3.7926 107.5200 3.9822 359.0 239.0 180.0 160.0");
        // Option 1 uses the 0.51 factor: 25*4*0.51 = 51 cubic feet a wall, times 3 walls is 153.
        row("three 12-inch block walls 25x4", 2, 1, "3", "25", "0", "4", "0",
            "153.0000 5.6667 153.0000 5.6667 510.0 340.0 255.0 227.0");
        // Option 0 reads the diameter in inches. A 12 in diameter is a 0.5 ft radius, so
        // 10*0.5*0.5*pi = 7.854 cubic feet a column, times 4 columns is 31.4159.
        row("four columns 10 ft, 12 in diameter", 3, 0, "4", "10", "0", "12", "5",
            "31.4159 1.1636 32.9867 1.2218 110.0 74.0 55.0 49.0");
        // Option 1 reads the diameter in feet: 8*0.75*0.75*pi = 14.1372 cubic feet, and with 10%
        // waste 15.5509.
        row("column 8 ft, 1.5 ft diameter", 3, 1, "1", "8", "0", "1.5", "10",
            "14.1372 0.5236 15.5509 0.5760 52.0 35.0 26.0 23.0");
        // 0.5*0.5*(1.5/12) is exactly 0.03125 cubic feet. At four decimals it is written 0.0312,
        // so the tie goes to the even digit rather than up.
        row("0.03125 cubic feet rounds to even", 1, 0, "1", "0.5", "0.5", "1.5", "0",
            "0.0312 0.0012 0.0312 0.0012 1.0 1.0 1.0 0.0");
        // Three times the section above is exactly 0.09375. It is written 0.0938: here the even
        // digit is the one above.
        row("0.09375 cubic feet rounds to even", 1, 0, "3", "0.5", "0.5", "1.5", "0",
            "0.0938 0.0035 0.0938 0.0035 1.0 1.0 1.0 1.0");
        // A negative quantity is not rejected. It scales every figure, and the volumes come out as
        // the negatives of twice the first row.
        row("negative quantity", 1, 0, "-2", "10", "10", "4", "5",
            "-66.6667 -2.4691 -70.0000 -2.5926 -232.0 -154.0 -115.0 -102.0");

        // Failure rules.
        row("empty quantity gives zero figures", 1, 0, "", "10", "10", "4", "5",
            "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // The leading space keeps this from matching the exact text "0", and it is not a number
        // either, so the quantity gives no sections.
        row("\" 0\" is not the exact text \"0\"", 1, 0, " 0", "10", "10", "4", "5",
            "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // "0.0" parses to zero, but the one-section rule looks at the text, not the value, so zero
        // sections result.
        row("\"0.0\" is not the exact text \"0\"", 1, 0, "0.0", "10", "10", "4", "5",
            "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // Truncating 0.5 gives zero sections, so every figure is zero.
        row("quantity 0.5 truncates to zero", 1, 0, "0.5", "10", "10", "4", "5",
            "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // A length that does not parse zeroes the whole section, not just its own term.
        row("non-numeric length", 1, 0, "1", "ten", "10", "4", "5",
            "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // With waste that does not parse, the totals keep the preliminary 33.3333. The bag counts
        // follow the totals, so 112 bags here against 117 in the first row.
        row("non-numeric waste leaves totals at preliminary", 1, 0, "1", "10", "10", "4", "lots",
            "33.3333 1.2346 33.3333 1.2346 112.0 75.0 56.0 50.0");
        // Width is skipped for block fill, so text that is no number there does no harm: 10*4*0.32
        // = 12.8.
        row("width ignored for block fill", 2, 0, "1", "10", "abc", "4", "0",
            "12.8000 0.4741 12.8000 0.4741 43.0 29.0 22.0 19.0");
        // Shape codes with no table entry give zero volume instead of failing.
        row("unknown shape gives zero volumes", 8, 0, "1", "10", "10", "4", "5",
            "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // A size option that is neither 0 nor 1 gives zero volume.
        row("unknown size option gives zero volume", 1, 7, "1", "10", "10", "4", "5",
            "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // 1e308*12*120*4 in cubic inches goes beyond the double range. The step is dropped and
        // every figure is zero.
        row("double overflow skips the step", 1, 0, "1", "1e308", "10", "4", "5",
            "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // 1e16*10*0.32 = 3.2e16 cubic feet is a finite double but goes beyond the range of the
        // fixed-point type the figures pass through, so all eight are zero.
        row("currency overflow skips the step", 2, 0, "1", "1e16", "0", "10", "0",
            "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // 10*10*1 ft gives 100 cubic feet (3.7037 yards). Only the waste step overflows, so the
        // preliminary pair keeps its values and the totals and bags stay zero.
        row("waste overflow leaves the totals at zero", 1, 1, "1", "10", "10", "1", "1e300",
            "100.0000 3.7037 0.0000 0.0000 0.0 0.0 0.0 0.0");
        // Bag rule reads figure 3's text: 1.515 / 0.30 is 5.0499999... in the double, written 5.1.
        row("1.5150 cubic feet needs 6 bags of 40 lb", 2, 1, "1", "1", "0", "2.970588235", "0",
            "1.5150 0.0561 1.5150 0.0561 6.0 4.0 3.0 3.0");
        // 5.4 / 0.60 is 9.000000000000002, written 9.0: 9 bags of 80 lb, not 10.
        row("5.4000 cubic feet needs 9 bags of 80 lb", 1, 1, "1", "3", "1.8", "1", "0",
            "5.4000 0.2000 5.4000 0.2000 18.0 12.0 9.0 8.0");
    }

    // Compares all eight figures. Bag counts are right-aligned in 18 characters, so for those the
    // width is checked first and then the trimmed text. The other figures must match exactly.
    void figures()
    {
        QFETCH(int, shape);
        QFETCH(int, option);
        QFETCH(QString, quantity);
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, waste);
        QFETCH(QStringList, expected);

        // Uses the default US locale that initTestCase set.
        const SectionFigureTexts figures = calculate(shape, option, quantity, length, width, height, waste);
        // The loop bound of 8 matches the eight entries each row's figures string splits into.
        for (int i = 0; i < 8; ++i) {
            // Every figure from Bags40 onward is treated as a padded bag count.
            if (i >= Bags40) {
                QCOMPARE(figures[i].size(), 18);
                QCOMPARE(figures[i].trimmed(), expected.at(i));
            } else {
                QCOMPARE(figures[i], expected.at(i));
            }
        }
    }

    // A bag count longer than the 18-character field must come out whole, not cut short. The
    // quantity -1 makes each figure negative, which adds a sign character.
    void bagCountLongerThanEighteenCharactersStaysWhole()
    {
        // 510,000,000,000,000 cubic feet, the largest kind of section the Currency range holds.
        const SectionFigureTexts figures = calculate(FootSlab, 1, QStringLiteral("-1"),
                                                         QStringLiteral("1e7"), QStringLiteral("51e6"),
                                                         QStringLiteral("1"), QStringLiteral("0"));
        // 1e7*51e6*1 ft is 5.1e14 cubic feet. With quantity -1 and no waste the total is its
        // negative.
        QCOMPARE(figures[TotalCubicFeet], QStringLiteral("-510000000000000.0000"));
        // -5.1e14/0.30 is -1.7e15. Written with one decimal that is 19 characters, one more than
        // the field.
        QCOMPARE(figures[Bags40], QStringLiteral("-1700000000000000.0"));
        QCOMPARE(figures[Bags80], QStringLiteral("-850000000000000.0")); // exactly 18: no padding
    }

    // Uses a German NumberLocale for both reading and writing, so "1,5" is read as 1.5 and the
    // figures are written with commas.
    void decimalCommaLocaleReadsAndWritesCommas()
    {
        const auto german = numtext::NumberLocale::fromLocale(QLocale(QLocale::German, QLocale::Germany));
        // 12*1.5*(6/12) = 9 cubic feet, and with 5% waste 9.45, the same section as the "quantity
        // 0" row.
        const SectionFigureTexts figures = calculate(FootSlab, 0, QStringLiteral("1"),
                                                         QStringLiteral("12"), QStringLiteral("1,5"),
                                                         QStringLiteral("6"), QStringLiteral("5"), german);
        QCOMPARE(figures[PreliminaryCubicFeet], QStringLiteral("9,0000"));
        QCOMPARE(figures[TotalCubicFeet], QStringLiteral("9,4500"));
        QCOMPARE(figures[Bags40].trimmed(), QStringLiteral("32,0"));
        // A point is not this locale's decimal separator, so "1.5" is not a number.
        const SectionFigureTexts pointed = calculate(FootSlab, 0, QStringLiteral("1"), QStringLiteral("12"),
                                                         QStringLiteral("1.5"), QStringLiteral("6"),
                                                         QStringLiteral("5"), german);
        // The width does not parse, so the whole section is zero, written with this locale's
        // comma.
        QCOMPARE(pointed[PreliminaryCubicFeet], QStringLiteral("0,0000"));
    }

    // Every figure text must be non-empty for malformed, special and oversized input in all five
    // boxes. The shapes tried run from 0, which has no table entry, through 4.
    void anyTextIsSafe()
    {
        // The list covers a null string, a lone sign, point or exponent, an exponent past the
        // double range, NaN and infinity words, hex, a 100,000-digit run, a grouping comma and
        // Arabic-Indic digits.
        const QStringList nasty = {QString(), QStringLiteral("-"), QStringLiteral("."), QStringLiteral("e5"),
                                   QStringLiteral("1e"), QStringLiteral("1e99999"), QStringLiteral("nan"),
                                   QStringLiteral("inf"), QStringLiteral("0x10"), QString(100000, u'9'),
                                   QStringLiteral("1,000"), QStringLiteral("\u0661\u0662")};
        for (const QString &text : nasty) {
            for (int shape = 0; shape <= 4; ++shape) {
                // The same text goes into every box, including quantity and waste, with size
                // option 1.
                const SectionFigureTexts f = calculate(shape, 1, text, text, text, text, text);
                for (const QString &figure : f)
                    QVERIFY2(!figure.isEmpty(), qPrintable(text.left(20)));
            }
        }
        // 100,000 nines is a number beyond the double range: not a number, so zero figures.
        const SectionFigureTexts huge = calculate(FootSlab, 0, QStringLiteral("1"), QString(100000, u'9'),
                                                      QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
        QCOMPARE(huge[PreliminaryCubicFeet], QStringLiteral("0.0000"));
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application.
QTEST_GUILESS_MAIN(SectionCalculationTest)
#include "tst_sectioncalculation.moc"
