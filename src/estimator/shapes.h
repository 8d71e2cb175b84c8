// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <span>

class QPainter;

// Every shape a section can have, described once: the entry panel, the job list, the job file,
// the report, the exports and the command line read this table rather than knowing the shapes.
namespace estimator {

// The codes of the shapes, as the job file stores them and the tabs are numbered.
enum ShapeCode : int { FootSlab = 1, BlockFill = 2, ColumnPillar = 3, Stairs = 4, CurbAndGutter = 5, CircleSlab = 6,
                       PostHole = 7 };

// 0: height in inches (8-inch block); 1: height in feet (12-inch block). In metric units the
// same options read centimetres (200 mm block) and metres (300 mm block).
enum SizeOption : int { InchesOrEightInchBlock = 0, FeetOrTwelveInchBlock = 1 };

// What a job measures in: feet, inches and cubic yards, or metres, centimetres and cubic metres.
enum class UnitSystem { US, Metric };

// The most inputs a shape has beside quantity and waste.
inline constexpr int MaxShapeInputs = 5;
using ShapeValues = std::array<double, MaxShapeInputs>;  // in the shape's order of inputs
using ShapeTexts = std::array<QString, MaxShapeInputs>; // the same, as typed

// What an input measures in, which the caption says to the user. A length in feet or inches
// also reads as feet and inches ("10' 6\""); metres and centimetres are plain numbers.
enum class InputUnit {
    Feet,
    Inches,
    InchesOrFeet, // by the size option: 0 inches, 1 feet
    Steps,        // a count, truncated; never feet and inches
    Metres,
    Centimetres,
    CentimetresOrMetres, // by the size option: 0 centimetres, 1 metres
};

struct ShapeInput
{
    const char *word;     // its name on the command line ("length")
    const char *caption;  // the panel's caption, translatable in the context ShapeTextContext
    InputUnit unit;       // in US units
    InputUnit metricUnit;
    const char *box;      // object name of the entry panel's box; shapes may share a box
    const char *label;    // object name of the box's caption
    const char *startText; // what the box holds before anything is typed
    const char *toolTip = nullptr; // what the input measures, where the caption is too short to say
    const char *metricCaption = nullptr; // the caption in a metric job; `caption` where the option names the unit
};

// How a row keeps the inputs it was made from.
enum class RowInputs {
    // Only as the Dimensions text, joined with "x" ("10x10x4"), which the list shows as it is:
    // the first three shapes, as job files have always held them.
    JoinedDimensions,
    // Also each in a field of its own; the list shows a readable text built from them.
    OwnFields,
};

// Why a section's inputs make no sense, as the panel says it; None when they do.
enum class InputProblem { None, NoStep, PostLargerThanHole, GravelDeeperThanHole };

// How a shape's volume function measures, which decides how the preliminary figures follow
// from it (the shapes have always rounded differently).
enum class VolumeUnit { CubicInches, CubicFeet };

struct Shape
{
    int code;
    const char *name;     // the tab's caption, translatable in the context ShapeTextContext
    const char *word;     // its name on the command line ("slab")
    const char *iconKey;  // the job list's row icon, also accepted on the command line
    std::span<const ShapeInput> inputs;
    std::array<const char *, 2> sizeOptions; // the two options' captions; nullptr when the shape has none
    std::array<const char *, 2> metricSizeOptions;
    VolumeUnit volumeUnit;
    // The volume of one section from the inputs' numbers in the shape's order: in `volumeUnit`
    // from US inputs, in cubic metres from metric ones. A step that overflows the double range
    // is skipped and leaves its result at 0.
    double (*volume)(const ShapeValues &inputs, int sizeOption);
    double (*metricVolume)(const ShapeValues &inputs, int sizeOption);
    void (*paintIcon)(QPainter &painter); // on a 16 x 16 square
    RowInputs rowInputs = RowInputs::JoinedDimensions;
    // The Dimensions text of a row that keeps its inputs apart, translatable: %1 to %5 are the
    // inputs with their units; `lastInputPattern` follows for a last input that is not 0.
    const char *dimensionsPattern = nullptr;
    const char *lastInputPattern = nullptr;
    // Inputs that give no section, and why; nullptr when every input makes sense.
    InputProblem (*problem)(const ShapeValues &inputs) = nullptr;

    bool hasSizeOption() const { return sizeOptions[0] != nullptr; }
    QString displayName() const;
    QString caption(int input, UnitSystem units = UnitSystem::US) const;
    QString toolTip(int input) const;
    QString sizeOptionCaption(int option, UnitSystem units = UnitSystem::US) const;
    // The unit the input measures in under `sizeOption`: Feet, Inches or Steps in US units,
    // Metres, Centimetres or Steps in metric ones.
    InputUnit unit(int input, int sizeOption, UnitSystem units = UnitSystem::US) const;
};

inline constexpr const char *ShapeTextContext = "estimator::Shapes";

// The table, in the order of the tabs.
std::span<const Shape> shapes();
// The shape of a code; nullptr for a code no shape has (a damaged or newer job file).
const Shape *shapeByCode(int code);
// The shape whose code written as text is exactly `code` ("2", not " 2" or "02").
const Shape *shapeByCodeText(QStringView code);
// A shape by its code, command-line word or icon key, ignoring case and outer spaces.
const Shape *shapeByName(QStringView name);
// The shape a row of unknown code is shown and loaded as.
const Shape &fallbackShape();

// What the panel says for a problem; empty for None.
QString problemNote(InputProblem problem);

// The texts the shape reads from the entry panel's boxes, in the shape's order; `boxText`
// gives a box's text by its object name.
ShapeTexts inputsFromBoxes(const Shape &shape, const std::function<QString(const char *box)> &boxText);

} // namespace estimator
