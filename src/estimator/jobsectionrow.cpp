// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jobsectionrow.h"

#include <algorithm>

namespace estimator {
namespace {

// A length fits one character; no box or file field comes near it.
constexpr qsizetype kLongestText = 0xFFFF;

} // namespace

// Gives the numeric code for a known shape; otherwise the code text kept as read, which is empty
// for a row that never had one.
QString JobSectionRow::shapeCode() const
{
    return m_shape != 0 ? QString::number(m_shape) : text(UnknownShapeText).toString();
}

void JobSectionRow::setShape(const Shape &shape)
{
    // Clearing the unknown-code text keeps only one form of the code at a time, so shapeCode() and
    // equality see just the numeric code.
    m_shape = quint8(shape.code);
    setText(UnknownShapeText, {});
}

void JobSectionRow::setShapeCode(QStringView code)
{
    // A code matching a shape is stored as its number; any other is kept verbatim with m_shape 0,
    // so a save writes it back unchanged.
    if (const Shape *known = shapeByCodeText(code)) {
        setShape(*known);
        return;
    }
    m_shape = 0;
    setText(UnknownShapeText, code);
}

void JobSectionRow::setSizeOption(int option)
{
    // Only option 1 sets the bit; every other value, not just 0, clears it.
    m_flags = quint8(option == 1 ? (m_flags | SizeOptionOne) : (m_flags & ~SizeOptionOne));
}

void JobSectionRow::setVolumesUnpadded(bool unpadded)
{
    m_flags = quint8(unpadded ? (m_flags | VolumesUnpadded) : (m_flags & ~VolumesUnpadded));
}

void JobSectionRow::setUnits(UnitSystem units)
{
    m_flags = quint8(units == UnitSystem::Metric ? (m_flags | Metric) : (m_flags & ~Metric));
}

void JobSectionRow::setInputFields(const ShapeTexts &inputs)
{
    std::array<QStringView, TextCount> parts = textParts();
    for (int i = 0; i < MaxShapeInputs; ++i)
        parts[FirstInputText + i] = QStringView(inputs[i]).first(std::min(inputs[i].size(), kLongestText));
    pack(parts);
}

bool JobSectionRow::hasInputFields() const
{
    // True as soon as one input field is non-empty; rows whose shape keeps only the Dimensions
    // text have them all empty.
    for (int i = 0; i < MaxShapeInputs; ++i) {
        if (!text(TextIndex(FirstInputText + i)).isEmpty())
            return true;
    }
    return false;
}

ShapeTexts JobSectionRow::shapeInputs() const
{
    ShapeTexts inputs;
    if (hasInputFields()) {
        for (int i = 0; i < MaxShapeInputs; ++i)
            inputs[i] = inputField(i);
        return inputs;
    }
    // Fallback split: "10x10x4" gives "10", "10", "4"; pieces past MaxShapeInputs are dropped and
    // missing ones stay empty.
    const QStringList parts = dimensions().split(u'x');
    for (int i = 0; i < MaxShapeInputs && i < parts.size(); ++i)
        inputs[i] = parts.at(i);
    return inputs;
}

RowFigure JobSectionRow::figure(int index) const
{
    // Figure i's state sits in bits 2i and 2i+1, so index 2 shifts by 4; the count is returned
    // only for Number, never for Empty or Overflow.
    const auto state = RowFigure::State((m_figureStates >> (2 * index)) & 3);
    return {state, state == RowFigure::State::Number ? m_counts[index] : 0};
}

void JobSectionRow::setFigure(int index, RowFigure figure)
{
    const int shift = 2 * index;
    // Clears the figure's two state bits before OR-ing in the new ones; non-number figures store
    // count 0 so equal rows compare equal.
    m_figureStates = quint16((m_figureStates & ~(3 << shift)) | (int(figure.state) << shift));
    m_counts[index] = figure.isNumber() ? figure.count : 0;
    // Any state but Overflow drops the overflow text, so a stale file figure is not written back
    // later.
    if (figure.state != RowFigure::State::Overflow)
        setText(TextIndex(FirstOverflowText + index), {});
}

void JobSectionRow::setFigure(int index, const numtext::SignificantDigits &number)
{
    const int decimals = figureDecimals(index);
    // countAtDecimals yields nothing when the rounded number does not fit a count; the figure then
    // becomes Overflow and keeps its digits as text in the file locale.
    if (const auto count = numtext::countAtDecimals(number, decimals)) {
        setFigure(index, RowFigure::number(*count));
        return;
    }
    setFigure(index, {RowFigure::State::Overflow, 0});
    setText(TextIndex(FirstOverflowText + index), numtext::fixed(number, decimals, numtext::NumberLocale::inFiles()));
}

QString JobSectionRow::figureText(int index, const numtext::NumberLocale &nl) const
{
    const RowFigure value = figure(index);
    switch (value.state) {
    case RowFigure::State::Number:
        // The count is in units of the figure's decimals: count 31300 at 4 decimals stands for
        // 3.13.
        return numtext::countText(value.count, figureDecimals(index), nl.decimalPoint);
    case RowFigure::State::Overflow:
        return numtext::overflowText();
    case RowFigure::State::Empty:
        break;
    }
    return {};
}

QStringView JobSectionRow::text(TextIndex index) const
{
    QStringView rest = m_texts;
    // Walks the packed string entry by entry. For [2]ab[0][1]c, index 2 skips 3 then 1 characters
    // and returns "c"; an index past the stored entries gives an empty view.
    for (int i = 0; !rest.isEmpty(); ++i) {
        const qsizetype length = rest.front().unicode();
        if (i == index)
            return rest.sliced(1, length);
        rest = rest.sliced(1 + length);
    }
    return {};
}

void JobSectionRow::setText(TextIndex index, QStringView text)
{
    text.truncate(std::min(text.size(), kLongestText));
    // Returning early avoids rebuilding the packed string for an unchanged value.
    if (this->text(index) == text)
        return;
    std::array<QStringView, TextCount> parts = textParts();
    parts[index] = text;
    pack(parts);
}

void JobSectionRow::setTexts(QStringView description, QStringView quantity, QStringView dimensions, QStringView waste)
{
    std::array<QStringView, TextCount> parts = textParts();
    parts[DescriptionText] = description;
    parts[QuantityText] = quantity;
    parts[DimensionsText] = dimensions;
    parts[WasteText] = waste;
    for (QStringView &part : parts)
        part.truncate(std::min(part.size(), kLongestText));
    pack(parts);
}

void JobSectionRow::shareTextsWith(const JobSectionRow &other)
{
    // QString is implicitly shared, so assigning an equal string leaves both rows on one buffer
    // instead of two copies.
    if (m_texts == other.m_texts)
        m_texts = other.m_texts;
}

std::array<QStringView, JobSectionRow::TextCount> JobSectionRow::textParts() const
{
    std::array<QStringView, TextCount> parts;
    for (int i = 0; i < TextCount; ++i)
        parts[i] = text(TextIndex(i));
    return parts;
}

void JobSectionRow::pack(const std::array<QStringView, TextCount> &parts)
{
    // Example: parts "ab", "", "c" with the rest empty give used 3 and size (1+2)+(1+0)+(1+1) = 6.
    int used = TextCount;
    while (used > 0 && parts[used - 1].isEmpty())
        --used;
    qsizetype size = 0;
    for (int i = 0; i < used; ++i)
        size += 1 + parts[i].size();
    QString packed(size, Qt::Uninitialized);
    QChar *out = packed.data();
    for (int i = 0; i < used; ++i) {
        *out++ = QChar(char16_t(parts[i].size()));
        out = std::copy(parts[i].begin(), parts[i].end(), out);
    }
    m_texts = std::move(packed); // the parts may point into the old string until here
}

} // namespace estimator
