// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

// Sections as --section takes them (the shape's word, then NAME=VALUE and --option), with the
// eight figures they give in US units in United States English, the bags without their padding. The worked
// examples of the shapes after the first three are those the common calculators publish.
struct ShapeCase
{
    // A readable label for the case. Several labels name an edge case, such as "stairs: 3.9 steps
    // are 3", whose figures match the plain 3-step case.
    const char *name;
    // The shape word always comes first. The NAME=VALUE pairs follow in any order, and --option
    // and its value are two separate entries. A value may carry foot and inch marks or fractions,
    // such as "3 1/2\"" or "10' 6\"".
    QStringList arguments;
    // The figures come as one space-separated string, with four decimals for volumes and one for
    // bag counts. For the 10 x 10 ft slab 4 in thick: 10*10*4/12 = 33.3333 cubic feet, /27 =
    // 1.2346 cubic yards, and with 5% waste 35.0000 and 1.2963, followed by the bag counts.
    const char *figures;
};

// These figures are expected from any US section that yields nothing. Examples are fewer than one
// whole step, a negative or non-numeric count, a missing length or diameter, a post or gravel that
// fills the hole, or a value whose result overflows a double.
inline const char *const kZeroFigures = "0.0000 0.0000 0.0000 0.0000 0.0 0.0 0.0 0.0";

// A new list is built on every call, with the cases grouped by shape. For stairs, each step adds
// one more rise: 3 steps of 7 x 11 in, 3 ft wide give 7/12*11/12*3*(1+2+3) = 9.6250 cubic feet. A
// fractional count is cut down, so 3.9 steps match 3 steps and 0.9 gives the zero figures.
inline QList<ShapeCase> shapeCases()
{
    // Traced examples. A landing stands (steps+1) rises high: with 4 steps, 44 in wide and a 21 in
    // landing, the steps give 7/12*11/12*44/12*10 = 19.6065 and the landing 21/12*44/12*5*7/12 =
    // 18.7153, so 38.3218. Curb and gutter: 50 ft * (6*6 + 24*6)/144 sq ft = 62.5000. Post holes
    // pour above the gravel, less the post: (π*(5/12)² - 3.5²/144) * 30/12 * 10 = 11.5086.
    return {
        {"slab 10 x 10 ft, 4 in, 5% waste", {u"slab"_s, u"length=10"_s, u"width=10"_s, u"thickness=4"_s, u"waste=5"_s},
         "33.3333 1.2346 35.0000 1.2963 117.0 78.0 59.0 52.0"},
        {"three 12-inch block walls 25 x 4 ft", {u"block"_s, u"--option"_s, u"1"_s, u"quantity=3"_s, u"length=25"_s, u"height=4"_s},
         "153.0000 5.6667 153.0000 5.6667 510.0 340.0 255.0 227.0"},
        {"column 8 ft, 1.5 ft across, 10% waste", {u"column"_s, u"height=8"_s, u"diameter=1.5"_s, u"--option"_s, u"1"_s, u"waste=10"_s},
         "14.1372 0.5236 15.5509 0.5760 52.0 35.0 26.0 23.0"},

        {"stairs: 3 steps of 7 x 11 in, 3 ft wide", {u"stairs"_s, u"steps=3"_s, u"rise=7"_s, u"tread=11"_s, u"width=3"_s, u"landing=0"_s},
         "9.6250 0.3565 9.6250 0.3565 33.0 22.0 16.0 15.0"},
        {"stairs: 4 steps, 44 in wide, 21 in landing",
         {u"stairs"_s, u"steps=4"_s, u"rise=7"_s, u"tread=11"_s, u"width=3.66666666666667"_s, u"landing=21"_s, u"waste=0"_s},
         "38.3218 1.4193 38.3218 1.4193 128.0 86.0 64.0 57.0"},
        {"stairs: width in feet and inches", {u"stairs"_s, u"steps=4"_s, u"rise=7"_s, u"tread=11"_s, u"width=3' 8\""_s, u"landing=21"_s},
         "38.3218 1.4193 38.3218 1.4193 128.0 86.0 64.0 57.0"},
        {"stairs: 3.9 steps are 3", {u"stairs"_s, u"steps=3.9"_s, u"rise=7"_s, u"tread=11"_s, u"width=3"_s},
         "9.6250 0.3565 9.6250 0.3565 33.0 22.0 16.0 15.0"},
        {"stairs: two of 2 steps with a landing, 10% waste",
         {u"stairs"_s, u"quantity=2"_s, u"steps=2"_s, u"rise=7.5"_s, u"tread=10"_s, u"width=4"_s, u"landing=36"_s, u"waste=10"_s},
         "57.5000 2.1296 63.2500 2.3426 211.0 141.0 106.0 94.0"},
        {"stairs: less than a step", {u"stairs"_s, u"steps=0.9"_s, u"rise=7"_s, u"tread=11"_s, u"width=3"_s}, kZeroFigures},
        {"stairs: negative steps", {u"stairs"_s, u"steps=-3"_s, u"rise=7"_s, u"tread=11"_s, u"width=3"_s}, kZeroFigures},
        {"stairs: steps not a number", {u"stairs"_s, u"steps=3'"_s, u"rise=7"_s, u"tread=11"_s, u"width=3"_s}, kZeroFigures},
        {"stairs: rise beyond the doubles", {u"stairs"_s, u"steps=3"_s, u"rise=1e308"_s, u"tread=11"_s, u"width=3"_s}, kZeroFigures},

        {"curb and gutter: 50 ft of 6 x 6 in on a 24 x 6 in flag, 10% waste",
         {u"curb"_s, u"length=50"_s, u"curbwidth=6"_s, u"curbheight=6"_s, u"gutterwidth=24"_s, u"flag=6"_s, u"waste=10"_s},
         "62.5000 2.3148 68.7500 2.5463 230.0 153.0 115.0 102.0"},
        {"curb and gutter: a gutter with no curb", {u"curb"_s, u"length=10"_s, u"gutterwidth=24"_s, u"flag=6"_s},
         "10.0000 0.3704 10.0000 0.3704 34.0 23.0 17.0 15.0"},
        {"curb and gutter: length in feet and inches",
         {u"curb"_s, u"length=10' 6\""_s, u"curbwidth=6"_s, u"curbheight=6"_s, u"gutterwidth=24"_s, u"flag=6"_s},
         "13.1250 0.4861 13.1250 0.4861 44.0 30.0 22.0 20.0"},
        {"curb and gutter: no length", {u"curb"_s, u"curbwidth=6"_s, u"curbheight=6"_s, u"gutterwidth=24"_s, u"flag=6"_s}, kZeroFigures},
        {"curb and gutter: length beyond the doubles",
         {u"curb"_s, u"length=1e308"_s, u"curbwidth=6"_s, u"curbheight=6"_s, u"gutterwidth=24"_s, u"flag=6"_s}, kZeroFigures},

        {"circle slab 10 ft across, 4 in thick, 5% waste",
         {u"circle"_s, u"diameter=10"_s, u"thickness=4"_s, u"--option"_s, u"0"_s, u"waste=5"_s},
         "26.1799 0.9696 27.4889 1.0181 92.0 62.0 46.0 41.0"},
        {"circle slab 12 ft across, half a foot thick", {u"circle"_s, u"--option"_s, u"1"_s, u"diameter=12"_s, u"thickness=0.5"_s},
         "56.5487 2.0944 56.5487 2.0944 189.0 126.0 95.0 84.0"},
        {"circle slab in feet and inches marks", {u"circle"_s, u"diameter=10'"_s, u"thickness=4\""_s, u"waste=5"_s},
         "26.1799 0.9696 27.4889 1.0181 92.0 62.0 46.0 41.0"},
        {"circle slab with no diameter", {u"circle"_s, u"thickness=4"_s}, kZeroFigures},
        {"circle slab beyond the doubles", {u"circle"_s, u"diameter=1e308"_s, u"thickness=4"_s}, kZeroFigures},

        {"ten post holes 10 x 36 in, 4 x 4 posts on 6 in of gravel",
         {u"posthole"_s, u"quantity=10"_s, u"diameter=10"_s, u"depth=36"_s, u"postwidth=3.5"_s, u"postthickness=3.5"_s, u"gravel=6"_s,
          u"waste=0"_s},
         "11.5086 0.4262 11.5086 0.4262 39.0 26.0 20.0 17.0"},
        {"ten post holes in feet, inches and fractions",
         {u"posthole"_s, u"quantity=10"_s, u"diameter=10"_s, u"depth=3'"_s, u"postwidth=3 1/2\""_s, u"postthickness=3 1/2\""_s,
          u"gravel=6\""_s},
         "11.5086 0.4262 11.5086 0.4262 39.0 26.0 20.0 17.0"},
        {"post hole without post or gravel", {u"posthole"_s, u"diameter=12"_s, u"depth=36"_s},
         "2.3562 0.0873 2.3562 0.0873 8.0 6.0 4.0 4.0"},
        {"post larger than its hole", {u"posthole"_s, u"diameter=4"_s, u"depth=36"_s, u"postwidth=4"_s, u"postthickness=4"_s},
         kZeroFigures},
        {"gravel deeper than the hole", {u"posthole"_s, u"diameter=10"_s, u"depth=36"_s, u"gravel=40"_s}, kZeroFigures},
        {"post hole beyond the doubles", {u"posthole"_s, u"diameter=1e308"_s, u"depth=36"_s}, kZeroFigures},
    };
}

// Six zeros: the two volumes and the four bag counts.
inline const char *const kZeroMetricFigures = "0.0000 0.0000 0.0 0.0 0.0 0.0";

// The same in metric units (--units metric): the six figures, cubic metres and the bags of 20,
// 25, 30 and 40 kg at their default yields. Worked out from the formulas, one operation at a time.
inline QList<ShapeCase> metricShapeCases()
{
    // Traced examples. Slab: 5*4*0.10 = 2.0000 cubic metres, and 2.1000 with 5% waste. Stairs of 4
    // steps, 18 x 28 cm, 1.2 m wide: 0.18*0.28*1.2*10 = 0.6048, plus the landing 1.0*1.2*5*0.18 =
    // 1.08, gives 1.6848, and 1.8533 with 10% waste. Post holes: (π*0.15² - 0.1²) * 0.75 * 10 =
    // 0.4551. The case 1e10*1e10*1 m is finite as a double, yet it is still expected to give
    // zeros.
    return {
        {"slab 5 x 4 m, 10 cm, 5% waste", {u"slab"_s, u"length=5"_s, u"width=4"_s, u"thickness=10"_s, u"waste=5"_s},
         "2.0000 2.1000 224.0 180.0 149.0 112.0"},
        {"two slabs 6 x 3 m, 0.15 m", {u"slab"_s, u"--option"_s, u"1"_s, u"quantity=2"_s, u"length=6"_s, u"width=3"_s,
                                        u"thickness=0.15"_s},
         "5.4000 5.4000 575.0 462.0 383.0 288.0"},
        {"slab with nothing typed", {u"slab"_s}, kZeroMetricFigures},
        {"slab: feet and inches are no metric length",
         {u"slab"_s, u"length=5'"_s, u"width=4"_s, u"thickness=10"_s}, kZeroMetricFigures},
        {"slab: product beyond the doubles", {u"slab"_s, u"length=1e200"_s, u"width=1e200"_s, u"thickness=10"_s},
         kZeroMetricFigures},
        {"slab: volume beyond the figures' range", {u"slab"_s, u"length=1e10"_s, u"width=1e10"_s, u"thickness=100"_s},
         kZeroMetricFigures},

        {"200 mm block wall 10 x 2 m", {u"block"_s, u"length=10"_s, u"height=2"_s}, "1.9507 1.9507 208.0 167.0 139.0 104.0"},
        {"three 300 mm block walls 12.5 x 2.4 m, 10% waste",
         {u"block"_s, u"--option"_s, u"1"_s, u"quantity=3"_s, u"length=12.5"_s, u"height=2.4"_s, u"waste=10"_s},
         "13.9903 15.3893 1638.0 1316.0 1092.0 819.0"},

        {"column 3 m high, 30 cm across", {u"column"_s, u"height=3"_s, u"diameter=30"_s},
         "0.2121 0.2121 23.0 19.0 15.0 12.0"},
        {"column 2.5 m high, 0.4 m across, 5% waste",
         {u"column"_s, u"--option"_s, u"1"_s, u"height=2.5"_s, u"diameter=0.4"_s, u"waste=5"_s},
         "0.3142 0.3299 36.0 29.0 24.0 18.0"},

        {"stairs: 4 steps of 18 x 28 cm, 1.2 m wide, 100 cm landing, 10% waste",
         {u"stairs"_s, u"steps=4"_s, u"rise=18"_s, u"tread=28"_s, u"width=1.2"_s, u"landing=100"_s, u"waste=10"_s},
         "1.6848 1.8533 198.0 159.0 132.0 99.0"},
        {"two stairs of 3 steps, no landing",
         {u"stairs"_s, u"quantity=2"_s, u"steps=3"_s, u"rise=17"_s, u"tread=30"_s, u"width=1"_s},
         "0.6120 0.6120 66.0 53.0 44.0 33.0"},
        {"stairs: less than a step", {u"stairs"_s, u"steps=0.9"_s, u"rise=18"_s, u"tread=28"_s, u"width=1"_s},
         kZeroMetricFigures},
        {"stairs: rise beyond the doubles",
         {u"stairs"_s, u"steps=3"_s, u"rise=1e308"_s, u"tread=28"_s, u"width=1"_s}, kZeroMetricFigures},

        {"curb and gutter: 10 m of 15 x 15 cm on a 60 x 15 cm flag, 10% waste",
         {u"curb"_s, u"length=10"_s, u"curbwidth=15"_s, u"curbheight=15"_s, u"gutterwidth=60"_s, u"flag=15"_s,
          u"waste=10"_s},
         "1.1250 1.2375 132.0 106.0 88.0 66.0"},
        {"curb and gutter: length beyond the doubles",
         {u"curb"_s, u"length=1e308"_s, u"curbwidth=15"_s, u"curbheight=15"_s, u"gutterwidth=60"_s, u"flag=15"_s},
         kZeroMetricFigures},

        {"circle slab 4 m across, 10 cm thick", {u"circle"_s, u"diameter=4"_s, u"thickness=10"_s},
         "1.2566 1.2566 134.0 108.0 90.0 67.0"},
        {"circle slab 3 m across, 0.2 m thick", {u"circle"_s, u"--option"_s, u"1"_s, u"diameter=3"_s, u"thickness=0.2"_s},
         "1.4137 1.4137 151.0 121.0 101.0 76.0"},
        {"circle slab beyond the doubles", {u"circle"_s, u"diameter=1e308"_s, u"thickness=10"_s}, kZeroMetricFigures},

        {"ten post holes 30 x 90 cm, 10 x 10 cm posts on 15 cm of gravel",
         {u"posthole"_s, u"quantity=10"_s, u"diameter=30"_s, u"depth=90"_s, u"postwidth=10"_s, u"postthickness=10"_s,
          u"gravel=15"_s},
         "0.4551 0.4551 49.0 39.0 33.0 25.0"},
        {"post hole of exactly one 40 kg bag", {u"posthole"_s, u"diameter=20"_s, u"depth=60"_s},
         "0.0188 0.0188 2.0 2.0 2.0 1.0"},
        {"post larger than its hole", {u"posthole"_s, u"diameter=10"_s, u"depth=50"_s, u"postwidth=10"_s,
                                       u"postthickness=10"_s},
         kZeroMetricFigures},
        {"gravel deeper than the hole", {u"posthole"_s, u"diameter=20"_s, u"depth=30"_s, u"gravel=40"_s},
         kZeroMetricFigures},
    };
}
