// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QPainter>

namespace printersetup::pictures {
namespace {

// Draws the dialog's small pictures into transparent pixmaps with QPainter: 48-pixel squares for
// pages and the missing printer, 24 pixels for quality. duplexPicture takes the page size
// (portrait 20x28 or landscape 30x20) from whether the index is 3 or more, and the layout of one
// or two pages from the index modulo 3. orientationPicture reuses its single-page cases 0 and 3.
constexpr int kSide = 48;

// Filled transparent so that whatever is not painted shows the dialog's own background.
QPixmap blank(int width = kSide, int height = kSide)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A page with a few lines of text at `rect`.
void drawPage(QPainter &painter, const QRect &rect)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // With a one-pixel pen, drawRect covers one pixel more than the width and height, so the
    // shrunk rectangle keeps the outline inside `rect`.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::gray);
    // Grey lines every 4 pixels, stopping short of the bottom edge: for a 28-high page at top 10,
    // lines fall at 14, 18 and so on up to 34.
    for (int y = rect.top() + 4; y < rect.bottom() - 3; y += 4)
        painter.drawLine(rect.left() + 3, y, rect.right() - 3, y);
}

} // namespace

QPixmap duplexPicture(int index)
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    const bool landscape = index >= 3;
    const QSize page = landscape ? QSize(30, 20) : QSize(20, 28);
    switch (index % 3) {
    case 0:
        drawPage(painter, QRect(QPoint((kSide - page.width()) / 2, (kSide - page.height()) / 2), page));
        break;
    case 1: { // one above the other
        // Fits each page into a height of kSide / 2 - 2 = 22, keeping its shape: portrait 20x28
        // becomes 15x22, with the width from integer division.
        const QSize half = page.scaled(page.width(), kSide / 2 - 2, Qt::KeepAspectRatio);
        drawPage(painter, QRect(QPoint((kSide - half.width()) / 2, 1), half));
        drawPage(painter, QRect(QPoint((kSide - half.width()) / 2, kSide / 2 + 1), half));
        break;
    }
    default: { // side by side
        // Fits each page into a width of 22: landscape 30x20 becomes 22x14, while portrait 20x28
        // already fits and keeps its size.
        const QSize half = page.scaled(kSide / 2 - 2, page.height(), Qt::KeepAspectRatio);
        drawPage(painter, QRect(QPoint(1, (kSide - half.height()) / 2), half));
        drawPage(painter, QRect(QPoint(kSide / 2 + 1, (kSide - half.height()) / 2), half));
        break;
    }
    }
    return pixmap;
}

QPixmap orientationPicture(bool landscape)
{
    return duplexPicture(landscape ? 3 : 0);
}

QPixmap qualityPicture(int level)
{
    QPixmap pixmap = blank(24, 24);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // Dots on a square grid from 2 to 21: level 1 gives 4x4 dots at 2, 7, 12 and 17, and level 4
    // gives 10x10.
    const int step = 6 - level; // 5 for draft down to 2 for high
    for (int y = 2; y < 22; y += step) {
        for (int x = 2; x < 22; x += step)
            painter.drawPoint(x, y);
    }
    return pixmap;
}

QPixmap missingPrinter()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::lightGray);
    painter.drawRect(6, 18, 36, 18);
    painter.setBrush(Qt::white);
    painter.drawRect(12, 8, 24, 10);
    // A thick red cross drawn over the printer's body and paper.
    painter.setPen(QPen(Qt::red, 4));
    painter.drawLine(8, 8, 40, 40);
    painter.drawLine(40, 8, 8, 40);
    return pixmap;
}

} // namespace printersetup::pictures
