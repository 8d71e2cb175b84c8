// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbertext.h"
#include "shapes.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>

namespace estimator {

// The nine columns of the job section list, in order.
enum JobColumn : int {
    DescriptionColumn, QuantityColumn, DimensionsColumn, TotalCubicFeetColumn, TotalCubicYardsColumn,
    Bags40Column, Bags60Column, Bags80Column, Bags90Column, JobColumnCount
};

// The job list's column widths in pixels at its default size; printed reports made without a
// window (the command line) lay out their columns from these.
inline constexpr std::array<int, JobColumnCount> DefaultJobColumnWidths = {190, 65, 100, 115, 120, 85, 85, 85, 85};
inline constexpr double DefaultPixelsPerInch = 96;

// A row's figures: total cubic feet and yards, then the bags of 40, 60, 80 and 90 lb; in a metric
// row total cubic metres, nothing, and the four metric bags. Figure i is shown in column
// TotalCubicFeetColumn + i.
inline constexpr int FigureCount = 6;
enum RowFigureIndex : int { CubicFeetFigure, CubicYardsFigure, FirstBagFigure };
// The decimals a figure is shown with, and so the unit it is counted in: ten-thousandths for
// the volumes (a Currency count), tenths for the bags.
constexpr int figureDecimals(int figure)
{
    return figure < FirstBagFigure ? 4 : 1;
}

// One figure of a row, as its cell shows it.
struct RowFigure
{
    enum class State : quint8 {
        Number,   // `count` of the figure's decimals
        Empty,    // the job file held no number there
        Overflow, // the job file held a number beyond what a count can hold
    };
    State state = State::Empty;
    std::int64_t count = 0;

    static RowFigure number(std::int64_t count) { return {State::Number, count}; }
    bool isNumber() const { return state == State::Number; }
    friend bool operator==(const RowFigure &, const RowFigure &) = default;
};

// One section of the job: what was typed for it, its shape and size option, and its figures
// with waste. Texts are kept as typed (or as read from a file, a code no shape has included);
// figures are numbers, made into text where they are shown or written.
//
// A job file may hold two million short records, so a row is kept small: its texts share one
// string, and its figures are plain counts.
class JobSectionRow
{
public:
    QString description() const { return text(DescriptionText).toString(); }
    QString quantity() const { return text(QuantityText).toString(); }
    // The inputs as typed, joined with "x" in the shape's order ("10x10x4", "40x8"): the job
    // file's field 4, and the Dimensions cell of the shapes that keep their inputs nowhere else.
    QString dimensions() const { return text(DimensionsText).toString(); }
    QStringList inputs() const { return dimensions().split(u'x'); }
    // The inputs a shape keeps in fields of their own (fields 13 to 17 of the file), also kept
    // as read for a code no shape has; empty for the shapes whose rows keep only the Dimensions.
    QString inputField(int input) const { return text(TextIndex(FirstInputText + input)).toString(); }
    void setInputFields(const ShapeTexts &inputs);
    bool hasInputFields() const;
    // The inputs the row was made from, in its shape's order: its input fields, or the
    // Dimensions text split at each "x" (for a row that has no input fields).
    ShapeTexts shapeInputs() const;
    // The waste percent as typed, trimmed; empty when a file held none.
    QString waste() const { return text(WasteText).toString(); }
    void setDescription(QStringView text) { setText(DescriptionText, text); }
    void setQuantity(QStringView text) { setText(QuantityText, text); }
    void setDimensions(QStringView text) { setText(DimensionsText, text); }
    void setWaste(QStringView text) { setText(WasteText, text); }
    // The four at once, as a reader of many rows sets them.
    void setTexts(QStringView description, QStringView quantity, QStringView dimensions, QStringView waste);
    // Takes the other row's texts, when they are the same, in place of a copy of its own.
    void shareTextsWith(const JobSectionRow &other);

    // The row's shape; nullptr for a code no shape has, which only a job file makes.
    const Shape *shape() const { return shapeByCode(m_shape); }
    // The shape the row is shown and loaded as: its own, or the first for a code no shape has.
    const Shape &shownShape() const
    {
        const Shape *own = shape();
        return own ? *own : fallbackShape();
    }
    // The shape's code as the job file holds it.
    QString shapeCode() const;
    void setShape(const Shape &shape);
    // A code as read; one no shape has is kept as it is.
    void setShapeCode(QStringView code);

    // 0 or 1.
    int sizeOption() const { return (m_flags & SizeOptionOne) ? 1 : 0; }
    void setSizeOption(int option);

    RowFigure figure(int index) const;
    void setFigure(int index, RowFigure figure);
    // The figure of a number's digits, rounded as its cell's pattern rounds them (0.03125 cubic
    // feet give 0.0313, 3.25 bags 3.3); beyond a count's range, an overflowed figure.
    void setFigure(int index, const numtext::SignificantDigits &number);
    // What the cell of an overflowed figure would hold as a number ("100000000000000000000.0000",
    // with '.'), so that a save writes the file's figure back.
    QString overflowedFigureText(int index) const { return text(TextIndex(FirstOverflowText + index)).toString(); }

    // The figure as its cell shows it, without padding: empty for no number, and the overflow
    // text for a number beyond a count's range.
    QString figureText(int index, const numtext::NumberLocale &nl = numtext::NumberLocale::current()) const;

    // Edit Quantity stores the volumes as the section calculation writes them: not padded to
    // the 18 characters of a newly added or read row.
    bool volumesUnpadded() const { return m_flags & VolumesUnpadded; }
    void setVolumesUnpadded(bool unpadded);

    // A row of a metric job: its inputs are metres and centimetres, its first figure the total
    // cubic metres, its second empty, and its bags the metric sizes.
    UnitSystem units() const { return (m_flags & Metric) ? UnitSystem::Metric : UnitSystem::US; }
    void setUnits(UnitSystem units);

    friend bool operator==(const JobSectionRow &, const JobSectionRow &) = default;

private:
    enum TextIndex : int {
        DescriptionText, QuantityText, DimensionsText, WasteText, UnknownShapeText, FirstOverflowText,
        FirstInputText = FirstOverflowText + FigureCount, TextCount = FirstInputText + MaxShapeInputs
    };
    enum Flag : quint8 { SizeOptionOne = 1, VolumesUnpadded = 2, Metric = 4 };

    QStringView text(TextIndex index) const;
    void setText(TextIndex index, QStringView text);
    std::array<QStringView, TextCount> textParts() const;
    void pack(const std::array<QStringView, TextCount> &parts);

    // The texts one after the other, each after a character holding its length; the empty
    // ones at the end are left out, so equal texts make equal strings.
    QString m_texts;
    std::array<std::int64_t, FigureCount> m_counts{};
    quint16 m_figureStates = 0x0555; // two bits a figure: all Empty
    quint8 m_shape = 0;              // the code; 0 when it is kept as text
    quint8 m_flags = 0;
};

} // namespace estimator

Q_DECLARE_TYPEINFO(estimator::JobSectionRow, Q_RELOCATABLE_TYPE);
