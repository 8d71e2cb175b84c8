// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourown/ratioeditorlogic.h"

#include <QTest>

using namespace mixyourown;
using namespace Qt::StringLiterals;

// Tests the ratio functions directly without widgets, which is why it uses QTEST_GUILESS_MAIN.
class RatioEditorLogicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // partSteps is the sand or stone slider's step count and bagSteps the bags slider's; each row
    // gives the ratio part text the pair produces.
    void ratioPart_data()
    {
        QTest::addColumn<int>("partSteps");
        QTest::addColumn<int>("bagSteps");
        QTest::addColumn<QString>("text");
        QTest::newRow("start sand") << 51 << 50 << u"2.75"_s;
        // A value that rounds to a whole number loses its decimals: 74 stone steps with 50 bag
        // steps give "4".
        QTest::newRow("start stone rounds up to a whole") << 74 << 50 << u"4"_s;
        QTest::newRow("7 bags, sand 0.49") << 49 << 70 << u"1.89"_s;
        QTest::newRow("7 bags, stone 0.67") << 67 << 70 << u"2.58"_s;
        QTest::newRow("least bags, most sand") << 100 << 1 << u"270"_s;
        // These two cases expect the exact value to be rounded to two decimals: "6.07" for 9 and
        // 27 steps with 4 bag steps, and "18.23".
        QTest::newRow("exact value just below a half") << 9 << 4 << u"6.07"_s;
        QTest::newRow("exact value just above a half") << 27 << 4 << u"18.23"_s;
    }

    void ratioPart()
    {
        QFETCH(int, partSteps);
        QFETCH(int, bagSteps);
        QFETCH(QString, text);
        QCOMPARE(ratio::ratioPart(partSteps, bagSteps), text);
    }

    // Water and bags show one decimal per step with trailing zeros dropped ("6", "10"); sand and
    // stone always show two decimals ("0.50", "1.00").
    void sliderText_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("text");
        QTest::newRow("water 60 steps") << int(ratio::Water) << 60 << u"6"_s;
        QTest::newRow("water least") << int(ratio::Water) << 1 << u"0.1"_s;
        // Seven bag steps show "0.7", not the binary tail that 7 × 0.1 has as a double.
        QTest::newRow("bags 7 steps, no binary tail") << int(ratio::Bags) << 7 << u"0.7"_s;
        QTest::newRow("bags most") << int(ratio::Bags) << 100 << u"10"_s;
        QTest::newRow("sand keeps two decimals") << int(ratio::Sand) << 50 << u"0.50"_s;
        QTest::newRow("stone most") << int(ratio::Stone) << 100 << u"1.00"_s;
        QTest::newRow("stone least") << int(ratio::Stone) << 1 << u"0.01"_s;
    }

    void sliderText()
    {
        QFETCH(int, slider);
        QFETCH(int, steps);
        QFETCH(QString, text);
        QCOMPARE(ratio::sliderText(slider, steps), text);
    }

    // startSteps returns an empty optional for text it cannot read; value_or(-1) turns that into
    // the -1 in the table.
    void startSteps_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("steps"); // -1: not a number, the slider keeps its place
        QTest::newRow("bags 4.56 to the nearest step") << int(ratio::Bags) << u"4.56"_s << 46;
        QTest::newRow("water 6") << int(ratio::Water) << u"6"_s << 60;
        QTest::newRow("sand 0.49 despite its binary tail") << int(ratio::Sand) << u"0.49"_s << 49;
        // 0.125 is 12.5 steps, and the half rounds to the even step 12.
        QTest::newRow("half a step rounds to even") << int(ratio::Stone) << u"0.125"_s << 12;
        // Values outside the slider are clamped to its ends, 100 and 1.
        QTest::newRow("above the range") << int(ratio::Bags) << u"12"_s << 100;
        QTest::newRow("below the range") << int(ratio::Water) << u"0"_s << 1;
        QTest::newRow("not a number") << int(ratio::Sand) << u"lots"_s << -1;
        QTest::newRow("empty") << int(ratio::Sand) << QString() << -1;
    }

    void startSteps()
    {
        QFETCH(int, slider);
        QFETCH(QString, text);
        QFETCH(int, steps);
        QCOMPARE(ratio::startSteps(slider, text).value_or(-1), steps);
    }

    // The rows list which characters descriptionRejects refuses: these punctuation marks and the
    // control codes 0, 22 and 27, while letters, digits, space, underscore, backspace, tab, line
    // feed, carriage return, DEL and the two Latin-1 characters pass.
    void descriptionFilter_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("hyphen") << int(u'-') << true;
        QTest::newRow("full stop") << int(u'.') << true;
        QTest::newRow("double quote") << int(u'"') << true;
        QTest::newRow("comma") << int(u',') << true;
        QTest::newRow("tilde") << int(u'~') << true;
        // 22 is the control code that Ctrl+V produces.
        QTest::newRow("Ctrl+V") << 22 << true;
        QTest::newRow("NUL") << 0 << true;
        QTest::newRow("escape") << 27 << true;
        QTest::newRow("letter") << int(u'a') << false;
        QTest::newRow("capital") << int(u'Z') << false;
        QTest::newRow("digit") << int(u'7') << false;
        QTest::newRow("space") << int(u' ') << false;
        QTest::newRow("underscore") << int(u'_') << false;
        // Accepted here; in the dialog, line breaks in inserted text are still dropped, as the
        // "with control codes" insertion row shows.
        QTest::newRow("backspace") << 8 << false;
        QTest::newRow("tab") << 9 << false;
        QTest::newRow("line feed") << 10 << false;
        QTest::newRow("carriage return") << 13 << false;
        QTest::newRow("DEL") << 127 << false;
        QTest::newRow("three quarters") << 0xBE << false;
        QTest::newRow("e acute") << 0xE9 << false;
    }

    void descriptionFilter()
    {
        QFETCH(int, code);
        QFETCH(bool, rejected);
        QCOMPARE(ratio::descriptionRejects(char16_t(code)), rejected);
    }

    // rowFromTexts builds the row from the texts shown on screen, so stored numbers are what the
    // user saw.
    void rowTakesTheNumbersOfTheShownTexts()
    {
        const MixtureRow row = ratio::rowFromTexts(u"1 - 1.89 - 2.58"_s, u"6"_s, u"0.7"_s, u"0.49"_s, u"0.67"_s,
                                                   u"   "_s);
        QCOMPARE(row.bagsPerYard, 0.7);
        // Parsing "0.7" gives a different double from 7 × 0.1, so the row does not take the step
        // product.
        QVERIFY(row.bagsPerYard != 7 * 0.1);
        QCOMPARE(row.sandPerYard, 0.49);
        QCOMPARE(row.stonePerYard, 0.67);
        QCOMPARE(row.waterPerBag, 6.0);
        // The water text is bags times water per bag, 0.7 × 6 = 4.2; a new row is for one yard,
        // and a blank description becomes an empty strength.
        QCOMPARE(QStringList({row.ratioLabel, row.yardsText, row.bagsText, row.sandText, row.stoneText,
                              row.waterText, row.strength}),
                 QStringList({u"1 - 1.89 - 2.58"_s, u"1"_s, u"0.7"_s, u"0.49"_s, u"0.67"_s, u"4.2"_s, QString()}));
    }
};

QTEST_GUILESS_MAIN(RatioEditorLogicTest)
#include "tst_ratioeditorlogic.moc"
