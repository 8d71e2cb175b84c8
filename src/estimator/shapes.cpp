// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapes.h"

#include "shapeicons.h"
#include "shapevolumes.h"

#include <QCoreApplication>

namespace estimator {
namespace {

// The three shapes share the panel's length, width and height boxes.
constexpr ShapeInput kLength{"length", QT_TRANSLATE_NOOP("estimator::Shapes", "Length in feet'"), InputUnit::Feet,
                             "txtLength", "lblDum(0)", "0"};
constexpr ShapeInput kWidth{"width", QT_TRANSLATE_NOOP("estimator::Shapes", "Width in feet'"), InputUnit::Feet,
                            "txtWidth", "lblDum(1)", "0"};

//: The slab's thickness
constexpr ShapeInput kSlabInputs[] = {
    kLength, kWidth,
    {"height", QT_TRANSLATE_NOOP("estimator::Shapes", "Height"), InputUnit::InchesOrFeet, "txtHeight", "lblDum(2)", "0"},
};
constexpr ShapeInput kBlockInputs[] = {
    kLength,
    {"height", QT_TRANSLATE_NOOP("estimator::Shapes", "Height in feet'"), InputUnit::Feet, "txtHeight", "lblDum(2)", "0"},
};
constexpr ShapeInput kColumnInputs[] = {
    kLength,
    {"diameter", QT_TRANSLATE_NOOP("estimator::Shapes", "Diameter"), InputUnit::InchesOrFeet, "txtHeight", "lblDum(2)", "0"},
};

constexpr const char *kInches = QT_TRANSLATE_NOOP("estimator::Shapes", "Inches");
constexpr const char *kFeet = QT_TRANSLATE_NOOP("estimator::Shapes", "Feet");

const Shape kShapes[] = {
    {FootSlab, QT_TRANSLATE_NOOP("estimator::Shapes", "Foot/Slab"), "slab", "footslab", kSlabInputs,
     {kInches, kFeet}, VolumeUnit::CubicInches, footSlabVolume, paintFootSlab},
    {BlockFill, QT_TRANSLATE_NOOP("estimator::Shapes", "Block Fill"), "block", "blockfill", kBlockInputs,
     {QT_TRANSLATE_NOOP("estimator::Shapes", "8\" block"), QT_TRANSLATE_NOOP("estimator::Shapes", "12\" block")},
     VolumeUnit::CubicFeet, blockFillVolume, paintBlockFill},
    {ColumnPillar, QT_TRANSLATE_NOOP("estimator::Shapes", "Column/Pillar"), "column", "columnpillar", kColumnInputs,
     {kInches, kFeet}, VolumeUnit::CubicFeet, columnPillarVolume, paintColumnPillar},
};

QString translated(const char *text)
{
    return QCoreApplication::translate(ShapeTextContext, text);
}

} // namespace

QString Shape::displayName() const
{
    return translated(name);
}

QString Shape::caption(int input) const
{
    return input >= 0 && input < int(inputs.size()) ? translated(inputs[input].caption) : QString();
}

QString Shape::sizeOptionCaption(int option) const
{
    return hasSizeOption() && (option == 0 || option == 1) ? translated(sizeOptions[option]) : QString();
}

std::span<const Shape> shapes()
{
    return kShapes;
}

const Shape *shapeByCode(int code)
{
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
    return kShapes[0];
}

ShapeTexts inputsFromBoxes(const Shape &shape, const std::function<QString(const char *box)> &boxText)
{
    ShapeTexts texts;
    for (std::size_t i = 0; i < shape.inputs.size(); ++i)
        texts[i] = boxText(shape.inputs[i].box);
    return texts;
}

} // namespace estimator
