// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapes.h"

#include "shapeicons.h"
#include "shapevolumes.h"

#include <QCoreApplication>

namespace estimator {
namespace {

// The first three shapes share the panel's length, width and height boxes.
constexpr ShapeInput kLength{"length", QT_TRANSLATE_NOOP("estimator::Shapes", "Length in feet'"), InputUnit::Feet,
                             InputUnit::Metres, "txtLength", "lblDum(0)", "0", nullptr,
                             QT_TRANSLATE_NOOP("estimator::Shapes", "Length in m")};
// Each entry's text in the box named here (txtWidth) is what sectionFromBoxes and inputsFromBoxes
// hand to this input. Without a metric caption, caption() would show the feet caption under metric
// units too.
constexpr ShapeInput kWidth{"width", QT_TRANSLATE_NOOP("estimator::Shapes", "Width in feet'"), InputUnit::Feet,
                            InputUnit::Metres, "txtWidth", "lblDum(1)", "0", nullptr,
                            QT_TRANSLATE_NOOP("estimator::Shapes", "Width in m")};

// The thickness is InchesOrFeet, so the size option picks inches or feet (centimetres or metres in
// metric). Its caption therefore names no unit, and the same "Height" shows in both systems.
constexpr ShapeInput kSlabInputs[] = {
    kLength, kWidth,
    //: The slab's thickness
    {"thickness", QT_TRANSLATE_NOOP("estimator::Shapes", "Height"), InputUnit::InchesOrFeet,
     InputUnit::CentimetresOrMetres, "txtHeight", "lblDum(2)", "0"},
};
// Block fill has no width input: its two inputs read the length and height boxes, and the width
// box's text goes unused.
constexpr ShapeInput kBlockInputs[] = {
    kLength,
    {"height", QT_TRANSLATE_NOOP("estimator::Shapes", "Height in feet'"), InputUnit::Feet, InputUnit::Metres,
     "txtHeight", "lblDum(2)", "0", nullptr, QT_TRANSLATE_NOOP("estimator::Shapes", "Height in m")},
};
// The first input is named "height" but reads the length box and shows a length caption, so
// sectionFromBoxes gives it the length text. The diameter reads the height box and follows the
// size option.
constexpr ShapeInput kColumnInputs[] = {
    {"height", QT_TRANSLATE_NOOP("estimator::Shapes", "Length in feet'"), InputUnit::Feet, InputUnit::Metres,
     "txtLength", "lblDum(0)", "0", nullptr, QT_TRANSLATE_NOOP("estimator::Shapes", "Length in m")},
    {"diameter", QT_TRANSLATE_NOOP("estimator::Shapes", "Diameter"), InputUnit::InchesOrFeet,
     InputUnit::CentimetresOrMetres, "txtHeight", "lblDum(2)", "0"},
};

// The shapes after them have boxes of their own, so each keeps what was typed for it.
constexpr ShapeInput kStairsInputs[] = {
    {"steps", QT_TRANSLATE_NOOP("estimator::Shapes", "Steps"), InputUnit::Steps, InputUnit::Steps, "txtStairsSteps",
     "lblStairsSteps", "0", QT_TRANSLATE_NOOP("estimator::Shapes", "The number of steps, not counting the landing")},
    {"rise", QT_TRANSLATE_NOOP("estimator::Shapes", "Rise in inches\""), InputUnit::Inches, InputUnit::Centimetres,
     "txtStairsRise", "lblStairsRise", "0", QT_TRANSLATE_NOOP("estimator::Shapes", "The height of each step"),
     QT_TRANSLATE_NOOP("estimator::Shapes", "Rise in cm")},
    {"tread", QT_TRANSLATE_NOOP("estimator::Shapes", "Tread in inches\""), InputUnit::Inches, InputUnit::Centimetres,
     "txtStairsTread", "lblStairsTread", "0",
     QT_TRANSLATE_NOOP("estimator::Shapes", "The depth of each step, front to back"),
     QT_TRANSLATE_NOOP("estimator::Shapes", "Tread in cm")},
    {"width", QT_TRANSLATE_NOOP("estimator::Shapes", "Width in feet'"), InputUnit::Feet, InputUnit::Metres,
     "txtStairsWidth", "lblStairsWidth", "0",
     QT_TRANSLATE_NOOP("estimator::Shapes", "The width of the stairs, side to side"),
     QT_TRANSLATE_NOOP("estimator::Shapes", "Width in m")},
    {"landing", QT_TRANSLATE_NOOP("estimator::Shapes", "Landing in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtStairsLanding", "lblStairsLanding", "0",
     QT_TRANSLATE_NOOP("estimator::Shapes", "The depth of the landing a rise above the top step; 0 for none"),
     QT_TRANSLATE_NOOP("estimator::Shapes", "Landing in cm")},
};
// Every input reads a box of its own, so from sectionFromBoxes they all get empty texts and the
// volume is 0. Only the length is in feet; the rest are in inches, or centimetres in metric.
constexpr ShapeInput kCurbInputs[] = {
    {"length", QT_TRANSLATE_NOOP("estimator::Shapes", "Length in feet'"), InputUnit::Feet, InputUnit::Metres,
     "txtCurbLength", "lblCurbLength", "0", nullptr, QT_TRANSLATE_NOOP("estimator::Shapes", "Length in m")},
    {"curbwidth", QT_TRANSLATE_NOOP("estimator::Shapes", "Curb width in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtCurbWidth", "lblCurbWidth", "0",
     QT_TRANSLATE_NOOP("estimator::Shapes", "The width of the curb at its top"),
     QT_TRANSLATE_NOOP("estimator::Shapes", "Curb width in cm")},
    {"curbheight", QT_TRANSLATE_NOOP("estimator::Shapes", "Curb height in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtCurbHeight", "lblCurbHeight", "0",
     QT_TRANSLATE_NOOP("estimator::Shapes", "The height of the curb above the flag"),
     QT_TRANSLATE_NOOP("estimator::Shapes", "Curb height in cm")},
    {"gutterwidth", QT_TRANSLATE_NOOP("estimator::Shapes", "Gutter width in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtCurbGutterWidth", "lblCurbGutterWidth", "0",
     QT_TRANSLATE_NOOP("estimator::Shapes", "The width of the whole flag, the curb's base included"),
     QT_TRANSLATE_NOOP("estimator::Shapes", "Gutter width in cm")},
    {"flag", QT_TRANSLATE_NOOP("estimator::Shapes", "Flag thickness in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtCurbFlag", "lblCurbFlag", "0",
     QT_TRANSLATE_NOOP("estimator::Shapes", "The thickness of the gutter's flag"),
     QT_TRANSLATE_NOOP("estimator::Shapes", "Flag thickness in cm")},
};
// The diameter is always in feet or metres, while the thickness follows the size option like the
// slab's.
constexpr ShapeInput kCircleInputs[] = {
    {"diameter", QT_TRANSLATE_NOOP("estimator::Shapes", "Diameter in feet'"), InputUnit::Feet, InputUnit::Metres,
     "txtCircleDiameter", "lblCircleDiameter", "0", nullptr, QT_TRANSLATE_NOOP("estimator::Shapes", "Diameter in m")},
    {"thickness", QT_TRANSLATE_NOOP("estimator::Shapes", "Thickness"), InputUnit::InchesOrFeet,
     InputUnit::CentimetresOrMetres, "txtCircleThickness", "lblCircleThickness", "0"},
};
// All five inputs are fixed in inches or centimetres, so this shape has no size option.
constexpr ShapeInput kPostHoleInputs[] = {
    {"diameter", QT_TRANSLATE_NOOP("estimator::Shapes", "Hole diameter in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtPostholeDiameter", "lblPostholeDiameter", "0", nullptr,
     QT_TRANSLATE_NOOP("estimator::Shapes", "Hole diameter in cm")},
    {"depth", QT_TRANSLATE_NOOP("estimator::Shapes", "Hole depth in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtPostholeDepth", "lblPostholeDepth", "0", nullptr,
     QT_TRANSLATE_NOOP("estimator::Shapes", "Hole depth in cm")},
    {"postwidth", QT_TRANSLATE_NOOP("estimator::Shapes", "Post width in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtPostholePostWidth", "lblPostholePostWidth", "0", nullptr,
     QT_TRANSLATE_NOOP("estimator::Shapes", "Post width in cm")},
    {"postthickness", QT_TRANSLATE_NOOP("estimator::Shapes", "Post thickness in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtPostholePostThickness", "lblPostholePostThickness", "0", nullptr,
     QT_TRANSLATE_NOOP("estimator::Shapes", "Post thickness in cm")},
    {"gravel", QT_TRANSLATE_NOOP("estimator::Shapes", "Gravel in inches\""), InputUnit::Inches,
     InputUnit::Centimetres, "txtPostholeGravel", "lblPostholeGravel", "0",
     QT_TRANSLATE_NOOP("estimator::Shapes", "The depth of gravel under the post"),
     QT_TRANSLATE_NOOP("estimator::Shapes", "Gravel in cm")},
};

// Size option captions are indexed by option: 0 is the smaller unit and 1 (FeetOrTwelveInchBlock)
// the larger, which is the same choice unit() makes.
constexpr const char *kInches = QT_TRANSLATE_NOOP("estimator::Shapes", "Inches");
constexpr const char *kFeet = QT_TRANSLATE_NOOP("estimator::Shapes", "Feet");
//: The size option of a thickness or diameter in centimetres
constexpr const char *kCentimetres = QT_TRANSLATE_NOOP("estimator::Shapes", "cm");
//: The size option of a thickness or diameter in metres
constexpr const char *kMetres = QT_TRANSLATE_NOOP("estimator::Shapes", "m");
// For the shapes with no InchesOrFeet or CentimetresOrMetres input, whose units never depend on
// the size option.
constexpr std::array<const char *, 2> kNoSizeOption{nullptr, nullptr};

// Order matters: shapes() lists them in this order and fallbackShape() is the first. Block Fill
// and Column/Pillar give volumes in cubic feet, the rest in cubic inches, and calculateSection
// converts by that unit. The first three name no problem check, so inputProblem() gives None for
// them. Codes must differ, since shapeByCode returns the first match.
const Shape kShapes[] = {
    {FootSlab, QT_TRANSLATE_NOOP("estimator::Shapes", "Foot/Slab"), "slab", "footslab", kSlabInputs,
     {kInches, kFeet}, {kCentimetres, kMetres}, VolumeUnit::CubicInches, footSlabVolume, footSlabMetricVolume,
     paintFootSlab},
    {BlockFill, QT_TRANSLATE_NOOP("estimator::Shapes", "Block Fill"), "block", "blockfill", kBlockInputs,
     {QT_TRANSLATE_NOOP("estimator::Shapes", "8\" block"), QT_TRANSLATE_NOOP("estimator::Shapes", "12\" block")},
     {QT_TRANSLATE_NOOP("estimator::Shapes", "200 mm block"), QT_TRANSLATE_NOOP("estimator::Shapes", "300 mm block")},
     VolumeUnit::CubicFeet, blockFillVolume, blockFillMetricVolume, paintBlockFill},
    {ColumnPillar, QT_TRANSLATE_NOOP("estimator::Shapes", "Column/Pillar"), "column", "columnpillar", kColumnInputs,
     {kInches, kFeet}, {kCentimetres, kMetres}, VolumeUnit::CubicFeet, columnPillarVolume, columnPillarMetricVolume,
     paintColumnPillar},
    {Stairs, QT_TRANSLATE_NOOP("estimator::Shapes", "Stairs"), "stairs", "stairs", kStairsInputs, kNoSizeOption,
     kNoSizeOption, VolumeUnit::CubicInches, stairsVolume, stairsMetricVolume, paintStairs, RowInputs::OwnFields,
     //: A job list's Dimensions text: %1 the steps ("3 steps"), then rise, tread and width with their units
     QT_TRANSLATE_NOOP("estimator::Shapes", "%1, %2 rise, %3 tread, %4 wide"),
     //: Follows the stairs' Dimensions text when they have a landing
     QT_TRANSLATE_NOOP("estimator::Shapes", ", %1 landing"), stairsProblem},
    {CurbAndGutter, QT_TRANSLATE_NOOP("estimator::Shapes", "Curb & Gutter"), "curb", "curbgutter", kCurbInputs,
     kNoSizeOption, kNoSizeOption, VolumeUnit::CubicInches, curbAndGutterVolume, curbAndGutterMetricVolume,
     paintCurbAndGutter, RowInputs::OwnFields,
     //: A job list's Dimensions text: length, curb width, curb height, gutter width, flag thickness
     QT_TRANSLATE_NOOP("estimator::Shapes", "%1 long, %2 x %3 curb, %4 gutter, %5 flag")},
    {CircleSlab, QT_TRANSLATE_NOOP("estimator::Shapes", "Circle Slab"), "circle", "circleslab", kCircleInputs,
     {kInches, kFeet}, {kCentimetres, kMetres}, VolumeUnit::CubicInches, circleSlabVolume, circleSlabMetricVolume,
     paintCircleSlab, RowInputs::OwnFields,
     //: A job list's Dimensions text: diameter, thickness
     QT_TRANSLATE_NOOP("estimator::Shapes", "%1 across, %2 thick")},
    {PostHole, QT_TRANSLATE_NOOP("estimator::Shapes", "Post Hole"), "posthole", "posthole", kPostHoleInputs,
     kNoSizeOption, kNoSizeOption, VolumeUnit::CubicInches, postHoleVolume, postHoleMetricVolume, paintPostHole,
     RowInputs::OwnFields,
     //: A job list's Dimensions text: hole diameter, depth, post width and thickness
     QT_TRANSLATE_NOOP("estimator::Shapes", "%1 hole, %2 deep, %3 x %4 post"),
     //: Follows the post hole's Dimensions text when there is gravel under the post
     QT_TRANSLATE_NOOP("estimator::Shapes", ", %1 gravel"), postHoleProblem},
};

// The table holds untranslated texts, so each lookup follows the translation installed at the time
// of the call.
QString translated(const char *text)
{
    return QCoreApplication::translate(ShapeTextContext, text);
}

} // namespace

QString Shape::displayName() const
{
    return translated(name);
}

QString Shape::caption(int input, UnitSystem units) const
{
    // An index outside the shape's inputs gives an empty text rather than reading past the table.
    if (input < 0 || input >= int(inputs.size()))
        return {};
    const ShapeInput &in = inputs[input];
    // The metric caption is used only when one is set: the slab's "Height" shows in both systems.
    return translated(units == UnitSystem::Metric && in.metricCaption ? in.metricCaption : in.caption);
}

QString Shape::toolTip(int input) const
{
    // Empty both for an index out of range and for an input that has no tool tip.
    const bool has = input >= 0 && input < int(inputs.size()) && inputs[input].toolTip;
    return has ? translated(inputs[input].toolTip) : QString();
}

QString Shape::sizeOptionCaption(int option, UnitSystem units) const
{
    // Only options 0 and 1 have captions; any other value, or a shape without a size option, gives
    // an empty text.
    if (!hasSizeOption() || (option != 0 && option != 1))
        return {};
    return translated(units == UnitSystem::Metric ? metricSizeOptions[option] : sizeOptions[option]);
}

InputUnit Shape::unit(int input, int sizeOption, UnitSystem units) const
{
    // Here the input index is not checked, so it must lie within the shape's inputs.
    const bool large = sizeOption == FeetOrTwelveInchBlock;
    switch (const InputUnit unit = units == UnitSystem::Metric ? inputs[input].metricUnit : inputs[input].unit) {
    case InputUnit::InchesOrFeet:
        // Slab thickness with FeetOrTwelveInchBlock reads as feet, and with any other option as
        // inches. Fixed units such as Block Fill's feet ignore the option.
        return large ? InputUnit::Feet : InputUnit::Inches;
    case InputUnit::CentimetresOrMetres:
        return large ? InputUnit::Metres : InputUnit::Centimetres;
    default:
        return unit;
    }
}

QString problemNote(InputProblem problem)
{
    switch (problem) {
    // No problem has no note, so the caller gets an empty text.
    case InputProblem::None:
        break;
    case InputProblem::NoStep:
        return QCoreApplication::translate("estimator::Shapes", "Stairs need at least 1 step.");
    case InputProblem::PostLargerThanHole:
        return QCoreApplication::translate("estimator::Shapes", "The post is larger than the hole.");
    case InputProblem::GravelDeeperThanHole:
        return QCoreApplication::translate("estimator::Shapes", "The gravel is deeper than the hole.");
    }
    return {};
}

std::span<const Shape> shapes()
{
    // A view of the static table, valid for the whole run.
    return kShapes;
}

const Shape *shapeByCode(int code)
{
    // A linear search. The pointer returned points into the static table, and an unknown code
    // gives nullptr.
    for (const Shape &shape : kShapes) {
        if (shape.code == code)
            return &shape;
    }
    return nullptr;
}

const Shape *shapeByCodeText(QStringView code)
{
    // Only the plain number a save writes: " 2" or "02" is kept as an unknown code.
    if (code.isEmpty() || code.size() > 2 || code.front() == u'0')
        return nullptr;
    // At most two digits pass the check above, so the number stays below 100: "12" gives 12, and
    // shapeByCode decides whether that is a shape.
    int number = 0;
    for (QChar c : code) {
        if (c < u'0' || c > u'9')
            return nullptr;
        number = number * 10 + (c.unicode() - u'0');
    }
    return shapeByCode(number);
}

const Shape *shapeByName(QStringView name)
{
    // Case and surrounding spaces are ignored: " Stairs " matches the word "stairs". A code with a
    // leading zero, such as "05", matches no shape, since only QString::number(code) is compared.
    const QString wanted = name.trimmed().toString().toLower();
    for (const Shape &shape : kShapes) {
        if (wanted == QString::number(shape.code) || wanted == QLatin1StringView(shape.word)
            || wanted == QLatin1StringView(shape.iconKey))
            return &shape;
    }
    return nullptr;
}

const Shape &fallbackShape()
{
    // The first table entry, Foot/Slab, for a code that names no shape.
    return kShapes[0];
}

ShapeTexts inputsFromBoxes(const Shape &shape, const std::function<QString(const char *box)> &boxText)
{
    ShapeTexts texts;
    // Asks for each input's box in the shape's order of inputs; slots past the shape's inputs stay
    // empty texts.
    for (std::size_t i = 0; i < shape.inputs.size(); ++i)
        texts[i] = boxText(shape.inputs[i].box);
    return texts;
}

} // namespace estimator
