// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/dimensionstext.h"
#include "estimator/sectioncalculation.h"
#include "estimator/shapeicons.h"
#include "estimator/shapes.h"
#include "shapecases.h"

#include <QImage>
#include <QTest>

#include <limits>

using namespace estimator;

// Registers ShapeValues with the meta-type system so QTest can use it as the type of a data column
// in volumes_data().
Q_DECLARE_METATYPE(estimator::ShapeValues)

namespace {

// A section as --section names it: the shape's word, then NAME=VALUE and --option.
SectionInputs sectionFromArguments(const QStringList &arguments)
{
    // The first argument names the shape. An unknown name stops the test run through qFatal
    // instead of returning a section.
    const Shape *shape = shapeByName(arguments.value(0));
    if (!shape)
        qFatal("no shape %s", qPrintable(arguments.value(0)));
    // The defaults are quantity "1" and waste "0", with the input texts empty, so a case only
    // lists what it changes.
    SectionInputs section{shape->code, 0, QStringLiteral("1"), {}, QStringLiteral("0")};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // "--option" takes the next argument as the size option and skips it. toInt() gives 0 for
        // text that is no integer.
        if (arguments.at(i) == u"--option") {
            section.sizeOption = arguments.at(++i).toInt();
            continue;
        }
        // Splits on the first '=' only, so a value that itself contains '=' is kept whole.
        const QString name = arguments.at(i).section(u'=', 0, 0);
        const QString value = arguments.at(i).section(u'=', 1);
        // quantity and waste are matched before the shape's inputs. A NAME that matches nothing is
        // silently ignored.
        if (name == u"quantity")
            section.quantity = value;
        else if (name == u"waste")
            section.waste = value;
        // Each input word of the shape is compared with NAME, and the value goes into the slot
        // with the same index as that input in the table.
        for (std::size_t input = 0; input < shape->inputs.size(); ++input) {
            if (name == QLatin1StringView(shape->inputs[input].word))
                section.inputs[input] = value;
        }
    }
    return section;
}

// Builds a ShapeTexts from string literals in order, leaving the slots after the last literal
// empty.
ShapeTexts texts(std::initializer_list<const char *> typed)
{
    ShapeTexts inputs;
    std::size_t i = 0;
    for (const char *text : typed)
        inputs[i++] = QString::fromUtf8(text);
    return inputs;
}

} // namespace

// The table of shapes: every entry's volume function on rows of inputs, the lookups the file
// and the command line make, and what each entry gives the entry panel.
class ShapesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Calls each entry's volume function directly on numbers, without any text parsing. Slabs and
    // the later shapes work in cubic inches, and block fill and columns in cubic feet.
    void volumes_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("option");
        QTest::addColumn<ShapeValues>("inputs");
        QTest::addColumn<double>("volume");

        // Written with the same digits as the volume functions' pi, so the expected values match
        // them in QCOMPARE.
        const double pi = 3.14159265359;
        const double big = std::numeric_limits<double>::max();
        // Slabs in cubic inches: length and width in feet, the thickness in inches or feet.
        QTest::newRow("slab 10 x 10 ft, 4 in") << "slab" << 0 << ShapeValues{10, 10, 4} << 57600.0;
        // Option 1 reads the thickness in feet: 240*24*12 = 69120.
        QTest::newRow("slab 20 x 2 ft, 1 ft") << "slab" << 1 << ShapeValues{20, 2, 1} << 69120.0;
        QTest::newRow("slab, unknown option") << "slab" << 7 << ShapeValues{10, 10, 4} << 0.0;
        QTest::newRow("slab, length beyond the doubles") << "slab" << 0 << ShapeValues{big, 10, 4} << 0.0;
        // A negative input is not rejected: 120*(-12)*4 = -5760.
        QTest::newRow("slab, negative width") << "slab" << 0 << ShapeValues{10, -1, 4} << -5760.0;
        // Block fill in cubic feet of fill per square foot of wall face.
        QTest::newRow("8 in block, 40 x 8 ft") << "block" << 0 << ShapeValues{40, 8} << 40 * 8 * 0.32;
        QTest::newRow("12 in block, 25 x 4 ft") << "block" << 1 << ShapeValues{25, 4} << 25 * 4 * 0.51;
        QTest::newRow("block, unknown option") << "block" << 2 << ShapeValues{40, 8} << 0.0;
        QTest::newRow("block, product beyond the doubles") << "block" << 0 << ShapeValues{big, 8} << 0.0;
        // Columns in cubic feet: height in feet, the diameter in inches or feet.
        QTest::newRow("column 10 ft, 12 in") << "column" << 0 << ShapeValues{10, 12} << 10 * 0.5 * 0.5 * pi;
        QTest::newRow("column 8 ft, 1.5 ft") << "column" << 1 << ShapeValues{8, 1.5} << 8 * 0.75 * 0.75 * pi;
        // Every option other than 1 reads the diameter in inches, unlike the slab, where an
        // unknown option gives zero.
        QTest::newRow("column, other option reads inches") << "column" << 5 << ShapeValues{10, 12} << 10 * 0.5 * 0.5 * pi;
        // Feet beyond the doubles leave the diameter as typed, in inches.
        QTest::newRow("column, diameter in feet beyond the doubles")
            << "column" << 1 << ShapeValues{1, big} << 0.0;
        // The shapes after them in cubic inches, each step in the order written.
        QTest::newRow("stairs: T x N x (N + 1) / 2 treads and a landing")
            << "stairs" << 0 << ShapeValues{4, 7, 11, 44.0 / 12, 21} << 44.0 / 12 * 12 * 7 * 215;
        // 3.99 steps truncate to 3: width 36 in * rise 7 * tread 11 * (3*4/2 = 6) = 16632, with no
        // landing.
        QTest::newRow("stairs: steps truncated") << "stairs" << 0 << ShapeValues{3.99, 7, 11, 3, 0} << 16632.0;
        // 0.99 steps truncate to 0, and the result is zero even though a 10-inch landing is given.
        QTest::newRow("stairs: no step") << "stairs" << 0 << ShapeValues{0.99, 7, 11, 3, 10} << 0.0;
        // The tread term overflows and is dropped, but the landing term 12 in wide * rise 1 * 30
        // is kept. This checks that each step is skipped on its own.
        QTest::newRow("stairs: treads beyond the doubles leave the landing")
            << "stairs" << 0 << ShapeValues{2, 1, big, 1, 10} << 1 * 12.0 * 1 * 30;
        // 50 ft is 600 in, and 600*(6*6 + 24*6) = 600*180 = 108000 cubic inches.
        QTest::newRow("curb and gutter") << "curb" << 0 << ShapeValues{50, 6, 6, 24, 6} << 108000.0;
        // A 10 ft diameter is a 60 in radius, and the slab is 4 in thick.
        QTest::newRow("circle slab, thickness in inches") << "circle" << 0 << ShapeValues{10, 4} << 60 * 60 * pi * 4;
        // Option 1 turns the 0.5 ft thickness into 6 inches.
        QTest::newRow("circle slab, thickness in feet") << "circle" << 1 << ShapeValues{10, 0.5} << 60 * 60 * pi * 6;
        // The 5 in radius circle minus the 3.5 x 3.5 post, over 36 - 6 = 30 in of concrete above
        // the gravel.
        QTest::newRow("post hole") << "posthole" << 0 << ShapeValues{10, 36, 3.5, 3.5, 6}
                                   << (5 * 5 * pi - 3.5 * 3.5) * 30;
        // The post's area 2*(pi/2) equals the hole's, so the expected volume is the floating-point
        // difference of the two, not a clamped zero.
        QTest::newRow("post hole: post as large as the hole")
            << "posthole" << 0 << ShapeValues{2, 36, 2, pi / 2, 0} << (1 * 1 * pi - 2 * (pi / 2)) * 36;
        // A post larger in area than the hole gives zero instead of a negative volume.
        QTest::newRow("post hole: post larger than the hole") << "posthole" << 0 << ShapeValues{2, 36, 2, 2, 0} << 0.0;
        // Gravel deeper than the hole gives zero instead of a negative depth.
        QTest::newRow("post hole: gravel deeper than the hole") << "posthole" << 0 << ShapeValues{10, 6, 0, 0, 7} << 0.0;
    }

    void volumes()
    {
        QFETCH(QString, shape);
        QFETCH(int, option);
        QFETCH(ShapeValues, inputs);
        QFETCH(double, volume);
        const Shape *entry = shapeByName(shape);
        QVERIFY(entry);
        // The test requires the result to be finite as well as equal. An overflow has to come back
        // as zero, not as inf or NaN.
        const double got = entry->volume(inputs, option);
        QVERIFY(std::isfinite(got));
        QCOMPARE(got, volume);
    }

    // The file keeps a code exactly as a save writes it; anything else is no shape.
    void codesAndNames_data()
    {
        // byCode is the code shapeByCodeText finds and byName the one shapeByName finds, with 0
        // meaning no shape.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("byCode");
        QTest::addColumn<int>("byName");
        QTest::newRow("1") << "1" << 1 << 1;
        QTest::newRow("3") << "3" << 3 << 3;
        QTest::newRow("7") << "7" << 7 << 7;
        // Names match whatever the letter case: "Stairs" finds code 4, while code lookup rejects
        // anything but digits.
        QTest::newRow("stairs") << "Stairs" << 0 << 4;
        QTest::newRow("curb") << "curb" << 0 << 5;
        QTest::newRow("circle") << "circle" << 0 << 6;
        QTest::newRow("post hole") << "posthole" << 0 << 7;
        // Codes run from 1 to 7. "0" and "8" find nothing either way.
        QTest::newRow("a code no shape has") << "8" << 0 << 0;
        QTest::newRow("0") << "0" << 0 << 0;
        QTest::newRow("leading zero") << "02" << 0 << 0;
        // The name lookup accepts surrounding spaces around a code and the code lookup does not.
        QTest::newRow("spaces") << " 2 " << 0 << 2;
        QTest::newRow("plus sign") << "+2" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("command-line word") << "block" << 0 << 2;
        // The name lookup also accepts an icon key and matches it whatever the letter case.
        QTest::newRow("icon key in capitals") << "ColumnPillar" << 0 << 3;
    }

    void codesAndNames()
    {
        QFETCH(QString, text);
        QFETCH(int, byCode);
        QFETCH(int, byName);
        const Shape *coded = shapeByCodeText(text);
        const Shape *named = shapeByName(text);
        QCOMPARE(coded ? coded->code : 0, byCode);
        QCOMPARE(named ? named->code : 0, byName);
    }

    // The command line's LENGTH WIDTH HEIGHT reach the inputs of the shape's boxes only.
    void boxesFeedTheShapesInputsInOrder()
    {
        // Block fill has two inputs. LENGTH and HEIGHT go into them in order, WIDTH is dropped and
        // the third slot stays empty.
        const SectionInputs block = sectionFromBoxes(BlockFill, 0, QStringLiteral("1"), QStringLiteral("40"),
                                                     QStringLiteral("abc"), QStringLiteral("8"), QStringLiteral("5"));
        QCOMPARE(block.inputs[0], QStringLiteral("40"));
        QCOMPARE(block.inputs[1], QStringLiteral("8"));
        QVERIFY(block.inputs[2].isEmpty());
        // Shape 9 has no entry, so no box text reaches the inputs.
        const SectionInputs unknown = sectionFromBoxes(9, 0, QStringLiteral("1"), QStringLiteral("40"),
                                                       QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("5"));
        QVERIFY(unknown.inputs[0].isEmpty());
    }

    // What the panel builds from each entry: a tab caption, a caption per input, two size
    // options, and a picture that shows something at every size.
    void everyEntryGivesThePanelWhatItShows()
    {
        // For every entry, the panel needs a tab name, a caption per input, a second size-option
        // caption exactly when the shape has size options, and an icon.
        for (const Shape &shape : shapes()) {
            QVERIFY2(!shape.displayName().isEmpty(), shape.word);
            // Every entry needs at least one input and no more than the MaxShapeInputs slots that
            // ShapeTexts holds.
            QVERIFY(!shape.inputs.empty() && shape.inputs.size() <= std::size_t(MaxShapeInputs));
            for (int i = 0; i < int(shape.inputs.size()); ++i)
                QVERIFY2(!shape.caption(i).isEmpty(), shape.inputs[i].word);
            QCOMPARE(!shape.sizeOptionCaption(1).isEmpty(), shape.hasSizeOption());
            const QIcon icon = shapeIcon(shape);
            // The icon must draw something at both a small and a large size. A pixel with any
            // non-zero alpha counts as drawn.
            for (int size : {16, 48}) {
                const QImage image = icon.pixmap(size).toImage();
                bool drawn = false;
                for (int y = 0; y < image.height() && !drawn; ++y)
                    for (int x = 0; x < image.width() && !drawn; ++x)
                        drawn = qAlpha(image.pixel(x, y)) > 0;
                QVERIFY2(drawn, shape.word);
            }
        }
    }

    // Every shape's worked examples, degenerate inputs and overflows through the calculation; the
    // command line's test runs the same table through --section.
    void figuresOfEveryShape_data()
    {
        // metric picks which of the two calculations a row goes through. arguments is a --section
        // word list and figures the expected trimmed figures joined by spaces.
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("figures");
        for (const ShapeCase &c : shapeCases())
            QTest::newRow(c.name) << false << c.arguments << QString::fromLatin1(c.figures);
        for (const ShapeCase &c : metricShapeCases())
            QTest::addRow("metric: %s", c.name) << true << c.arguments << QString::fromLatin1(c.figures);
    }

    void figuresOfEveryShape()
    {
        QFETCH(bool, metric);
        QFETCH(QStringList, arguments);
        QFETCH(QString, figures);
        // Reads and writes with '.' whatever the machine's locale.
        const auto nl = numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        const SectionInputs section = sectionFromArguments(arguments);
        QStringList got;
        // Trims each figure, so bag counts padded to a fixed width compare with the plain text in
        // the table.
        const auto collect = [&](const auto &texts) {
            for (const QString &text : texts)
                got << text.trimmed();
        };
        if (metric)
            collect(figureTexts(calculateMetricSection(section, {}, nl), nl));
        else
            collect(figureTexts(calculateSection(section, nl), nl));
        QCOMPARE(got.join(u' '), figures);
    }

    // The bags of a metric section follow the sizes they are given: a job's own yields later.
    void metricBagsFollowTheirYields()
    {
        // The slab is 5 m x 4 m at 10 cm thick, which is 2 m³. With 5% waste it is 2.1 m³.
        const auto nl = numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        const SectionInputs slab = sectionFromArguments({u"slab"_s, u"length=5"_s, u"width=4"_s, u"thickness=10"_s,
                                                         u"waste=5"_s});
        MetricBagSizes sizes;
        // 2.1 m3 / 0.01 and / 0.03 are a hair above 210 and 70 as doubles: whole bags all the same.
        sizes.yields = {0.01, 0.03, 0.0, 0.0188};
        const MetricSectionFigures figures = calculateMetricSection(slab, sizes, nl);
        QCOMPARE(figures.totalCubicMetres.toText(u'.'), u"2.1000"_s);
        QCOMPARE(figures.bags, (std::array<double, 4>{210, 70, 0, 112}));
    }

    // What a metric job's panel and reader take from the table: each input's unit under each
    // option, the size options' captions, and no feet and inches in a metric box.
    void metricUnitsOfTheTable()
    {
        // In metric the slab's length is read in metres and its thickness in centimetres, or in
        // metres under option 1. Without a unit system, option 1 reads the thickness in feet.
        const Shape &slab = *shapeByCode(FootSlab);
        QCOMPARE(slab.unit(0, 0, UnitSystem::Metric), InputUnit::Metres);
        QCOMPARE(slab.unit(2, 0, UnitSystem::Metric), InputUnit::Centimetres);
        QCOMPARE(slab.unit(2, 1, UnitSystem::Metric), InputUnit::Metres);
        QCOMPARE(slab.unit(2, 1), InputUnit::Feet);
        QCOMPARE(slab.sizeOptionCaption(0, UnitSystem::Metric), u"cm"_s);
        QCOMPARE(shapeByCode(BlockFill)->sizeOptionCaption(1, UnitSystem::Metric), u"300 mm block"_s);
        QCOMPARE(shapeByCode(BlockFill)->sizeOptionCaption(1), u"12\" block"_s);
        QVERIFY(shapeByCode(Stairs)->sizeOptionCaption(0, UnitSystem::Metric).isEmpty());
        const Shape &stairs = *shapeByCode(Stairs);
        QCOMPARE(stairs.unit(0, 0, UnitSystem::Metric), InputUnit::Steps);
        QCOMPARE(stairs.unit(1, 0, UnitSystem::Metric), InputUnit::Centimetres);
        QCOMPARE(stairs.unit(3, 0, UnitSystem::Metric), InputUnit::Metres);
        // No metric box of any shape may be read in feet or inches, under either option.
        for (const Shape &shape : shapes()) {
            for (int i = 0; i < int(shape.inputs.size()); ++i) {
                for (int option : {0, 1}) {
                    const InputUnit unit = shape.unit(i, option, UnitSystem::Metric);
                    QVERIFY2(unit == InputUnit::Metres || unit == InputUnit::Centimetres || unit == InputUnit::Steps,
                             shape.inputs[i].word);
                }
            }
        }

        const auto nl = numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // In US units feet and inches are read as feet: 10 ft 6 in is 10.5. In metric the same
        // text is no number.
        QCOMPARE(inputValue(slab, 0, u"10' 6\""_s, 0, nl), 10.5);
        QCOMPARE(inputValue(slab, 0, u"10' 6\""_s, 0, nl, UnitSystem::Metric), std::nullopt);
        QCOMPARE(inputValue(slab, 0, u"10.5"_s, 0, nl, UnitSystem::Metric), 10.5);
        // The panel's note reads the inputs in the job's units: 3' is 36 inches, but no number of centimetres.
        const SectionInputs hole = sectionFromArguments({u"posthole"_s, u"diameter=10"_s, u"depth=3'"_s, u"gravel=30"_s});
        QCOMPARE(inputProblem(hole, nl), InputProblem::None);
        QCOMPARE(inputProblem(hole, nl, UnitSystem::Metric), InputProblem::GravelDeeperThanHole);
    }

    // Inputs that give no section say why; a section of nothing yet typed gives no note but stairs'.
    void problemsOfImpossibleInputs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("problem");
        // With nothing typed, stairs report NoStep and the other shapes report nothing. Half a
        // step truncates to none.
        QTest::newRow("stairs of 3 steps") << QStringList{u"stairs"_s, u"steps=3"_s} << int(InputProblem::None);
        QTest::newRow("stairs of no steps") << QStringList{u"stairs"_s} << int(InputProblem::NoStep);
        QTest::newRow("stairs of half a step") << QStringList{u"stairs"_s, u"steps=0.5"_s} << int(InputProblem::NoStep);
        // A 10-inch hole holds a 3.5 x 3.5 post, while a 4-inch hole does not hold a 4 x 4 post.
        QTest::newRow("a post that fits") << QStringList{u"posthole"_s, u"diameter=10"_s, u"depth=36"_s, u"postwidth=3.5"_s,
                                                         u"postthickness=3.5"_s, u"gravel=6"_s} << int(InputProblem::None);
        QTest::newRow("a post larger than the hole")
            << QStringList{u"posthole"_s, u"diameter=4"_s, u"depth=36"_s, u"postwidth=4"_s, u"postthickness=4"_s}
            << int(InputProblem::PostLargerThanHole);
        QTest::newRow("gravel deeper than the hole") << QStringList{u"posthole"_s, u"diameter=10"_s, u"depth=3'"_s, u"gravel=37"_s}
                                                     << int(InputProblem::GravelDeeperThanHole);
        QTest::newRow("an empty post hole") << QStringList{u"posthole"_s} << int(InputProblem::None);
        QTest::newRow("a slab") << QStringList{u"slab"_s} << int(InputProblem::None);
    }

    void problemsOfImpossibleInputs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, problem);
        const SectionInputs section = sectionFromArguments(arguments);
        QCOMPARE(int(inputProblem(section)), problem);
        // Every problem except None must come with a note, and None must have none.
        QCOMPARE(problemNote(InputProblem(problem)).isEmpty(), problem == int(InputProblem::None));
    }

    // The job list names each input of a new shape with its unit; the first shapes keep "x".
    void readableDimensions_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("option");
        QTest::addColumn<ShapeTexts>("inputs");
        QTest::addColumn<QString>("shown");
        // Singular "step" for one step. A landing of 0 is left out of the text, while a landing
        // given in feet and inches is shown as typed.
        QTest::newRow("stairs without a landing")
            << 4 << 0 << texts({"3", "7", "11", "3", "0"}) << "3 steps, 7\" rise, 11\" tread, 3' wide";
        QTest::newRow("one step with a landing in feet and inches")
            << 4 << 0 << texts({"1", "7", "11", "3' 8\"", "1' 9\""}) << "1 step, 7\" rise, 11\" tread, 3' 8\" wide, 1' 9\" landing";
        QTest::newRow("curb and gutter")
            << 5 << 0 << texts({"50", "6", "6", "24", "6"}) << "50' long, 6\" x 6\" curb, 24\" gutter, 6\" flag";
        QTest::newRow("circle slab, thickness in feet") << 6 << 1 << texts({"10", "0.5"}) << "10' across, 0.5' thick";
        QTest::newRow("post hole with gravel")
            << 7 << 0 << texts({"10", "36", "3.5", "3.5", "6"}) << "10\" hole, 36\" deep, 3.5\" x 3.5\" post, 6\" gravel";
        // Text that is no number is shown as typed, without a unit, and an empty gravel box is
        // left out.
        QTest::newRow("post hole without gravel, a text that is no number")
            << 7 << 0 << texts({"ten", "36", "4", "4", ""}) << "ten hole, 36\" deep, 4\" x 4\" post";
        // A "%2" in an input is kept as literal text and not filled in.
        QTest::newRow("an input holding a placeholder stays as typed")
            << 6 << 0 << texts({"%2", "4"}) << "%2 across, 4\" thick";
        // Slab, block and column keep the bare "x" form.
        QTest::newRow("slab") << 1 << 0 << texts({"10", "10", "4"}) << "10x10x4";
    }

    void readableDimensions()
    {
        QFETCH(int, shape);
        QFETCH(int, option);
        QFETCH(ShapeTexts, inputs);
        QFETCH(QString, shown);
        const auto us = numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // Shown with the shape's own input order and the US locale.
        QCOMPARE(estimator::readableDimensions(*shapeByCode(shape), inputs, option, TextLanguage::Translated, us), shown);
        // Files get the same in English, with '.' whatever the desktop writes.
        const auto german = numtext::NumberLocale::fromLocale(QLocale(QLocale::German, QLocale::Germany));
        // The same inputs typed with decimal commas must give the same English text with points.
        ShapeTexts typedInGerman = inputs;
        for (QString &text : typedInGerman)
            text.replace(u'.', u',');
        QCOMPARE(estimator::readableDimensions(*shapeByCode(shape), typedInGerman, option, TextLanguage::English, german),
                 shown);
    }

    // A metric row names its inputs in m and cm, the first shapes included: their bare "x" text
    // would read as feet and inches.
    void metricDimensions_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("option");
        QTest::addColumn<ShapeTexts>("inputs");
        QTest::addColumn<QString>("shown");
        QTest::newRow("stairs with a landing")
            << 4 << 0 << texts({"4", "18", "28", "1.2", "100"}) << "4 steps, 18 cm rise, 28 cm tread, 1.2 m wide, 100 cm landing";
        QTest::newRow("stairs without a landing")
            << 4 << 0 << texts({"1", "18", "28", "1.2", "0"}) << "1 step, 18 cm rise, 28 cm tread, 1.2 m wide";
        QTest::newRow("curb and gutter")
            << 5 << 0 << texts({"15", "15", "15", "60", "15"}) << "15 m long, 15 cm x 15 cm curb, 60 cm gutter, 15 cm flag";
        QTest::newRow("circle slab, thickness in cm") << 6 << 0 << texts({"3", "10"}) << "3 m across, 10 cm thick";
        QTest::newRow("circle slab, thickness in m") << 6 << 1 << texts({"3", "0.1"}) << "3 m across, 0.1 m thick";
        QTest::newRow("post hole with gravel")
            << 7 << 0 << texts({"25", "90", "9", "9", "15"}) << "25 cm hole, 90 cm deep, 9 cm x 9 cm post, 15 cm gravel";
        // The thickness unit follows the option: cm under 0, m under 1.
        QTest::newRow("slab, thickness in cm") << 1 << 0 << texts({"5", "4", "10"}) << "5 m x 4 m x 10 cm";
        QTest::newRow("slab, thickness in m") << 1 << 1 << texts({"5", "4", "0.1"}) << "5 m x 4 m x 0.1 m";
        QTest::newRow("block fill") << 2 << 0 << texts({"12", "1.8"}) << "12 m x 1.8 m";
        QTest::newRow("column, diameter in cm") << 3 << 0 << texts({"3", "30"}) << "3 m x 30 cm";
        // Feet and inches mean nothing in metres: shown as typed, without a unit.
        QTest::newRow("texts that are no number")
            << 1 << 0 << texts({"5' 6\"", "four", "10"}) << "5' 6\" x four x 10 cm";
    }

    void metricDimensions()
    {
        QFETCH(int, shape);
        QFETCH(int, option);
        QFETCH(ShapeTexts, inputs);
        QFETCH(QString, shown);
        const auto us = numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // Metric rows must read the same with the US and with the German locale, as in
        // readableDimensions().
        QCOMPARE(estimator::readableDimensions(*shapeByCode(shape), inputs, option, TextLanguage::Translated, us,
                                               UnitSystem::Metric),
                 shown);
        const auto german = numtext::NumberLocale::fromLocale(QLocale(QLocale::German, QLocale::Germany));
        ShapeTexts typedInGerman = inputs;
        for (QString &text : typedInGerman)
            text.replace(u'.', u',');
        QCOMPARE(estimator::readableDimensions(*shapeByCode(shape), typedInGerman, option, TextLanguage::English, german,
                                               UnitSystem::Metric),
                 shown);
    }

    // The list's cell of a row follows the row's units; a US row of the first shapes keeps "x".
    void rowDimensionsFollowTheRowsUnits()
    {
        JobSectionRow slab;
        slab.setShape(*shapeByCode(FootSlab));
        // Slab rows are stored as one "x"-joined dimension text, which the cell shows as it is
        // while the row uses US units.
        slab.setDimensions(u"5x4x10");
        const auto us = numtext::NumberLocale::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(rowDimensions(slab, TextLanguage::Translated, us), QStringLiteral("5x4x10"));
        slab.setUnits(UnitSystem::Metric);
        // Changing the row to metric changes the cell to units with no change to the stored text.
        QCOMPARE(rowDimensions(slab, TextLanguage::Translated, us), QStringLiteral("5 m x 4 m x 10 cm"));
        // The size option changes the third dimension's unit from cm to m.
        slab.setSizeOption(FeetOrTwelveInchBlock);
        slab.setDimensions(u"5x4x0.1");
        QCOMPARE(rowDimensions(slab, TextLanguage::Translated, us), QStringLiteral("5 m x 4 m x 0.1 m"));

        JobSectionRow stairs;
        stairs.setShape(*shapeByCode(Stairs));
        stairs.setUnits(UnitSystem::Metric);
        // Stairs are stored as separate input fields rather than one "x" text, and read in metric
        // units.
        stairs.setInputFields(texts({"4", "18", "28", "1.2", "100"}));
        QCOMPARE(rowDimensions(stairs, TextLanguage::Translated, us),
                 QStringLiteral("4 steps, 18 cm rise, 28 cm tread, 1.2 m wide, 100 cm landing"));
    }
};

// QTEST_MAIN creates a GUI application, which the icon checks need to draw pixmaps.
QTEST_MAIN(ShapesTest)
#include "tst_shapes.moc"
