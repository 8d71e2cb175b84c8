// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "letterhead.h"
#include "letterheadlogo.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace printing {

class PrintSurface;

// One line of the letterhead, placed.
struct LetterheadText
{
    QString text;
    double points = 10;
    bool bold = false;
    QPointF at; // its top-left corner, inches from the letterhead's
};

// Where the logo and each line of a letterhead go, in inches from its top-left corner. The report
// and the window that edits the letterhead both draw this, so they show the same.
struct LetterheadLayout
{
    QRectF logo; // empty without a logo
    QList<LetterheadText> texts;
    double height = 0; // inches from the top to the bottom of the lower of logo and texts
};

// How wide a text is and how high its line, in inches, at a size and weight of the letterhead's font.
struct LetterheadMeasure
{
    std::function<double(const QString &text, double points, bool bold)> width;
    std::function<double(double points, bool bold)> lineHeight;
};

// The logo on the left, scaled to fit and keeping its shape, and beside it the company name, the
// address lines, phone and e-mail that are set, each on one line cut short with "..." to
// `width` inches. Measured as the PDF measures unless `measure` is given. Needs a QGuiApplication.
LetterheadLayout layoutLetterhead(const Letterhead &letterhead, const LetterheadLogo &logo, double width,
                                  const LetterheadMeasure &measure = {});
// The measure of a report's surface in the letterhead's font; the surface's font is left changed.
LetterheadMeasure surfaceMeasure(PrintSurface &surface);

// Draws the letterhead exactly as the report prints it, in the top of `area` (in the painter's
// coordinates, where the device's logical resolution makes an inch), and returns the height it
// used. Every text is drawn as plain text. Nothing is drawn outside `area`.
qreal paintLetterhead(QPainter &painter, const QRectF &area, const Letterhead &letterhead, const LetterheadLogo &logo);

// Draws a laid-out letterhead and its logo on a report's surface with its top-left corner at
// `origin` (inches); the surface's font is left changed.
void drawLetterhead(PrintSurface &surface, const QPointF &origin, const LetterheadLayout &layout,
                    const LetterheadLogo &logo);

} // namespace printing
