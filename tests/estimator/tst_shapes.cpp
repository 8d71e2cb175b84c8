// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimator/sectioncalculation.h"
#include "estimator/shapeicons.h"
#include "estimator/shapes.h"

#include <QImage>
#include <QTest>

#include <limits>

using namespace estimator;

Q_DECLARE_METATYPE(estimator::ShapeValues)

// The table of shapes: every entry's volume function on rows of inputs, the lookups the file
// and the command line make, and what each entry gives the entry panel.
class ShapesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void volumes_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("option");
        QTest::addColumn<ShapeValues>("inputs");
        QTest::addColumn<double>("volume");

        const double pi = 3.14159265359;
        const double big = std::numeric_limits<double>::max();
        // Slabs in cubic inches: length and width in feet, the thickness in inches or feet.
        QTest::newRow("slab 10 x 10 ft, 4 in") << "slab" << 0 << ShapeValues{10, 10, 4} << 57600.0;
        QTest::newRow("slab 20 x 2 ft, 1 ft") << "slab" << 1 << ShapeValues{20, 2, 1} << 69120.0;
        QTest::newRow("slab, unknown option") << "slab" << 7 << ShapeValues{10, 10, 4} << 0.0;
        QTest::newRow("slab, length beyond the doubles") << "slab" << 0 << ShapeValues{big, 10, 4} << 0.0;
        QTest::newRow("slab, negative width") << "slab" << 0 << ShapeValues{10, -1, 4} << -5760.0;
        // Block fill in cubic feet of fill per square foot of wall face.
        QTest::newRow("8 in block, 40 x 8 ft") << "block" << 0 << ShapeValues{40, 8} << 40 * 8 * 0.32;
        QTest::newRow("12 in block, 25 x 4 ft") << "block" << 1 << ShapeValues{25, 4} << 25 * 4 * 0.51;
        QTest::newRow("block, unknown option") << "block" << 2 << ShapeValues{40, 8} << 0.0;
        QTest::newRow("block, product beyond the doubles") << "block" << 0 << ShapeValues{big, 8} << 0.0;
        // Columns in cubic feet: height in feet, the diameter in inches or feet.
        QTest::newRow("column 10 ft, 12 in") << "column" << 0 << ShapeValues{10, 12} << 10 * 0.5 * 0.5 * pi;
        QTest::newRow("column 8 ft, 1.5 ft") << "column" << 1 << ShapeValues{8, 1.5} << 8 * 0.75 * 0.75 * pi;
        QTest::newRow("column, other option reads inches") << "column" << 5 << ShapeValues{10, 12} << 10 * 0.5 * 0.5 * pi;
        // Feet beyond the doubles leave the diameter as typed, in inches.
        QTest::newRow("column, diameter in feet beyond the doubles")
            << "column" << 1 << ShapeValues{1, big} << 0.0;
    }

    void volumes()
    {
        QFETCH(QString, shape);
        QFETCH(int, option);
        QFETCH(ShapeValues, inputs);
        QFETCH(double, volume);
        const Shape *entry = shapeByName(shape);
        QVERIFY(entry);
        const double got = entry->volume(inputs, option);
        QVERIFY(std::isfinite(got));
        QCOMPARE(got, volume);
    }

    // The file keeps a code exactly as a save writes it; anything else is no shape.
    void codesAndNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("byCode");
        QTest::addColumn<int>("byName");
        QTest::newRow("1") << "1" << 1 << 1;
        QTest::newRow("3") << "3" << 3 << 3;
        QTest::newRow("a code no shape has") << "4" << 0 << 0;
        QTest::newRow("0") << "0" << 0 << 0;
        QTest::newRow("leading zero") << "02" << 0 << 0;
        QTest::newRow("spaces") << " 2 " << 0 << 2;
        QTest::newRow("plus sign") << "+2" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("command-line word") << "block" << 0 << 2;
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
        const SectionInputs block = sectionFromBoxes(BlockFill, 0, QStringLiteral("1"), QStringLiteral("40"),
                                                     QStringLiteral("abc"), QStringLiteral("8"), QStringLiteral("5"));
        QCOMPARE(block.inputs[0], QStringLiteral("40"));
        QCOMPARE(block.inputs[1], QStringLiteral("8"));
        QVERIFY(block.inputs[2].isEmpty());
        const SectionInputs unknown = sectionFromBoxes(9, 0, QStringLiteral("1"), QStringLiteral("40"),
                                                       QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("5"));
        QVERIFY(unknown.inputs[0].isEmpty());
    }

    // What the panel builds from each entry: a tab caption, a caption per input, two size
    // options, and a picture that shows something at every size.
    void everyEntryGivesThePanelWhatItShows()
    {
        for (const Shape &shape : shapes()) {
            QVERIFY2(!shape.displayName().isEmpty(), shape.word);
            QVERIFY(!shape.inputs.empty() && shape.inputs.size() <= std::size_t(MaxShapeInputs));
            for (int i = 0; i < int(shape.inputs.size()); ++i)
                QVERIFY2(!shape.caption(i).isEmpty(), shape.inputs[i].word);
            QVERIFY(shape.hasSizeOption() && !shape.sizeOptionCaption(1).isEmpty());
            const QIcon icon = shapeIcon(shape);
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
};

QTEST_MAIN(ShapesTest)
#include "tst_shapes.moc"
