// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letterheadpreview.h"

#include <QPainter>

namespace shell::tools {
namespace {

// A letter page with its margins, in inches, and how much of its top the preview shows.
constexpr qreal PageWidth = 8.5;
constexpr qreal Margin = 0.75;
constexpr qreal ShownHeight = 2.6;

} // namespace

LetterheadPreview::LetterheadPreview(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(tr("How the letterhead prints at the top of an estimate"));
}

void LetterheadPreview::setLetterhead(const printing::Letterhead &letterhead)
{
    if (letterhead == m_letterhead)
        return;
    m_letterhead = letterhead;
    update();
}

void LetterheadPreview::setLogo(const printing::LetterheadLogo &logo)
{
    m_logo = logo;
    update();
}

QSize LetterheadPreview::sizeHint() const
{
    const int width = fontMetrics().averageCharWidth() * 52;
    return {width, int(width * ShownHeight / PageWidth) + 8};
}

void LetterheadPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF page = QRectF(rect()).adjusted(4, 4, -4, 0);
    painter.fillRect(page.translated(2, 2), QColor(0, 0, 0, 40));
    painter.fillRect(page, Qt::white);
    painter.setPen(QColor(0xb0, 0xb0, 0xb0));
    painter.drawRect(page.adjusted(0, 0, -0.5, 0));
    painter.setClipRect(page);

    // Inches of the page to this widget's pixels: the text keeps its printed proportions.
    const qreal dpi = logicalDpiX();
    painter.translate(page.topLeft());
    painter.scale(page.width() / (PageWidth * dpi), page.width() / (PageWidth * dpi));
    const QRectF area(Margin * dpi, Margin * dpi * 0.67, (PageWidth - 2 * Margin) * dpi, ShownHeight * dpi);
    painter.setPen(Qt::black);
    const qreal used = printing::paintLetterhead(painter, area, m_letterhead, m_logo);

    // Where the estimate follows.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xdd, 0xdd, 0xdd));
    const qreal bar = dpi * 0.09;
    qreal y = area.top() + used + (used > 0 ? dpi * 0.2 : 0);
    for (const qreal share : {0.45, 1.0, 0.8, 1.0, 0.6}) {
        painter.drawRect(QRectF(area.left(), y, area.width() * share, bar));
        y += bar * 2.4;
    }
}

} // namespace shell::tools
