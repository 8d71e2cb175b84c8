// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fittingheaderview.h"

#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {
namespace {

// What a heading takes beside its text: the style's margins around it.
int headingMargins(const QHeaderView &header, const QString &text, const QSize &wholeHeading)
{
    return wholeHeading.width() - header.fontMetrics().horizontalAdvance(text);
}

} // namespace

FittingHeaderView::FittingHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setTextElideMode(Qt::ElideNone);
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Interactive);
    connect(this, &QHeaderView::sectionResized, this, [this] {
        if (m_fitting)
            return; // told once the fitting is done
        takeUsersWidths();
        headingsMayNeedOtherLines();
    });
}

// Narrower columns may need more lines for their headings, wider ones fewer: the list makes
// room for the header again.
void FittingHeaderView::headingsMayNeedOtherLines()
{
    updateGeometry();
    Q_EMIT geometriesChanged();
}

void FittingHeaderView::setProportions(const QList<int> &widths)
{
    m_proportions.clear();
    for (int width : widths)
        m_proportions.append(std::max(1, width));
    // Until the list is shown its width means nothing: the columns take these widths as they are.
    m_fitting = true;
    for (int i = 0; i < std::min(int(widths.size()), count()); ++i)
        resizeSection(i, widths[i]);
    m_fitting = false;
    if (isVisible())
        fitSections();
    else
        headingsMayNeedOtherLines();
}

void FittingHeaderView::setColumnShown(int logicalIndex, bool shown)
{
    if (isSectionHidden(logicalIndex) == !shown)
        return;
    m_fitting = true; // a shown column's width is the fitting's to give
    setSectionHidden(logicalIndex, !shown);
    m_fitting = false;
    if (isVisible())
        fitSections();
    else
        headingsMayNeedOtherLines();
}

QString FittingHeaderView::heading(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

void FittingHeaderView::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->textAlignment = Qt::Alignment(option->textAlignment.toInt() | Qt::TextWordWrap);
}

int FittingHeaderView::narrowest(int logicalIndex) const
{
    const QString text = heading(logicalIndex);
    const QSize whole = QHeaderView::sectionSizeFromContents(logicalIndex);
    int longestWord = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        if (end > start)
            longestWord = std::max(longestWord, fontMetrics().horizontalAdvance(text.mid(start, end - start)));
        start = end + 1;
    }
    return longestWord + headingMargins(*this, text, whole);
}

int FittingHeaderView::headingHeight(int logicalIndex, int width) const
{
    const QString text = heading(logicalIndex);
    const QSize whole = QHeaderView::sectionSizeFromContents(logicalIndex);
    const int textWidth = std::max(1, width - headingMargins(*this, text, whole));
    const int lines = fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, text).height();
    return whole.height() - fontMetrics().height() + std::max(lines, fontMetrics().height());
}

QSize FittingHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    return {narrowest(logicalIndex), headingHeight(logicalIndex, sectionSize(logicalIndex))};
}

QSize FittingHeaderView::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    int height = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isSectionHidden(i))
            height = std::max(height, headingHeight(i, sectionSize(i)));
    }
    hint.setHeight(std::max(hint.height(), height));
    return hint;
}

void FittingHeaderView::resizeEvent(QResizeEvent *event)
{
    QHeaderView::resizeEvent(event);
    fitSections();
}

void FittingHeaderView::takeUsersWidths()
{
    const QList<double> previous = m_proportions;
    m_proportions.clear();
    for (int i = 0; i < count(); ++i) {
        // A hidden column has no width of the user's: it keeps the share it had.
        if (isSectionHidden(i) && i < previous.size())
            m_proportions.append(previous[i]);
        else
            m_proportions.append(std::max(1, sectionSize(i)));
    }
}

// Each column its share of the width; a column whose share is below its narrowest keeps that,
// and the others share what is left, until every column has its place.
void FittingHeaderView::fitSections()
{
    // The list answers a taller header with a narrower one (a scroll bar comes): that width is
    // fitted next, not in the middle of this one.
    if (m_fitting) {
        m_refitWanted = true;
        return;
    }
    // A few rounds at most: a scroll bar that comes and goes with the header's height must not
    // keep it fitting for ever.
    for (int round = 0; round < 4; ++round) {
        m_refitWanted = false;
        fitSectionsOnce();
        if (!m_refitWanted)
            break;
    }
}

void FittingHeaderView::fitSectionsOnce()
{
    const int columns = std::min(int(m_proportions.size()), count());
    if (columns == 0 || width() <= 0)
        return;
    QList<int> sizes(columns, 0);
    QList<bool> held(columns, false);
    for (int i = 0; i < columns; ++i)
        held[i] = isSectionHidden(i); // no width of the list's
    int left = width();
    for (bool again = true; again;) {
        again = false;
        double open = 0;
        for (int i = 0; i < columns; ++i) {
            if (!held[i])
                open += m_proportions[i];
        }
        if (open <= 0)
            break;
        const int room = left;
        for (int i = 0; i < columns; ++i) {
            if (held[i])
                continue;
            sizes[i] = int(std::floor(room * m_proportions[i] / open));
            if (sizes[i] < narrowest(i)) {
                sizes[i] = narrowest(i);
                held[i] = true;
                left -= sizes[i];
                again = true;
            }
        }
    }
    // What the rounding left over goes to the widest column.
    const int used = std::accumulate(sizes.cbegin(), sizes.cend(), 0);
    if (used < width()) {
        const auto widest = std::max_element(sizes.begin(), sizes.end());
        *widest += width() - used;
    }
    m_fitting = true;
    for (int i = 0; i < columns; ++i) {
        if (!isSectionHidden(i))
            resizeSection(i, sizes[i]);
    }
    headingsMayNeedOtherLines();
    m_fitting = false;
}

} // namespace platform
