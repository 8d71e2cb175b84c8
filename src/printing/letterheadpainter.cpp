// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letterheadpainter.h"

#include "pdfsurface.h"
#include "printsurface.h"
#include "textfit.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace printing {

namespace {

// Lengths below are in inches, the unit layoutLetterhead works in. Point sizes are font sizes.
const QString LetterheadFamily = QStringLiteral("Arial");
constexpr double CompanyPoints = 16;
constexpr double LinePoints = 10;
constexpr double LogoMaxWidth = 1.8;
constexpr double LogoMaxHeight = 1.0;
constexpr double LogoToText = 0.25;
constexpr double CompanyToAddress = 0.05;

QRectF fittedLogo(const QImage &image, double room)
{
    if (image.isNull() || room <= 0)
        return {};
    // The smallest scale wins, keeping the aspect ratio, and a small image is enlarged too. For
    // example, a 600×300 image with 3 inches of room gives 1.8/600 = 0.003, 1.0/300 ≈ 0.0033 and
    // 3/600 = 0.005, so the logo is 1.8×0.9 inches.
    const double scale = std::min({LogoMaxWidth / image.width(), LogoMaxHeight / image.height(), room / image.width()});
    return QRectF(0, 0, image.width() * scale, image.height() * scale);
}

} // namespace

LetterheadLayout layoutLetterhead(const Letterhead &letterhead, const LetterheadLogo &logo, double width,
                                  const LetterheadMeasure &measure)
{
    LetterheadLayout layout;
    // A logo takes at most half the width, so the company's name always has room beside it.
    layout.logo = fittedLogo(logo.image, width / 2);
    // Text starts after the logo and the gap, or at the left edge when there is no logo. Every
    // line is cut to the width that remains.
    const double textLeft = layout.logo.isEmpty() ? 0 : layout.logo.width() + LogoToText;
    const double room = width - textLeft;

    ReportFont font;
    font.setFamily(LetterheadFamily);
    // Caller-supplied measures take priority. The shared ReportFont is only the fallback, and its
    // size and weight are reset on each call.
    const auto textWidth = [&](const QString &text, double points, bool bold) {
        if (measure.width)
            return measure.width(text, points, bold);
        font.setPointSize(points);
        font.setBold(bold);
        return font.textWidth(text);
    };
    const auto lineHeight = [&](double points, bool bold) {
        if (measure.lineHeight)
            return measure.lineHeight(points, bold);
        font.setPointSize(points);
        font.setBold(bold);
        return font.lineHeight();
    };
    double y = 0;
    // Each text is reduced to one trimmed line. A blank one takes no space, and the rest are cut
    // to the room and stacked, advancing y by the line height.
    const auto place = [&](const QString &text, double points, bool bold) {
        const QString line = oneLine(text).trimmed();
        if (line.isEmpty())
            return;
        const QString fitted = cutToWidth(line, room, [&](const QString &t) { return textWidth(t, points, bold); });
        layout.texts << LetterheadText{fitted, points, bold, QPointF(textLeft, y)};
        y += lineHeight(points, bold);
    };
    place(letterhead.company, CompanyPoints, true);
    // The gap after the company is added only when a company line was placed.
    if (y > 0)
        y += CompanyToAddress;
    for (const QString &line : letterhead.address)
        place(line, LinePoints, false);
    // The "Phone:" and "E-mail:" labels are added only when there is a value, so an empty field
    // does not print a bare label.
    if (!letterhead.phone.trimmed().isEmpty())
        place(QCoreApplication::translate("printing", "Phone: %1").arg(oneLine(letterhead.phone).trimmed()), LinePoints, false);
    if (!letterhead.email.trimmed().isEmpty())
        place(QCoreApplication::translate("printing", "E-mail: %1").arg(oneLine(letterhead.email).trimmed()), LinePoints, false);
    // The block is as tall as whichever is taller, the text column or the logo.
    layout.height = std::max(y, layout.logo.height());
    return layout;
}

qreal paintLetterhead(QPainter &painter, const QRectF &area, const Letterhead &letterhead, const LetterheadLogo &logo)
{
    const QPaintDevice *device = painter.device();
    // Without a device or a positive DPI, 96 is assumed. The layout is made in inches and scaled
    // back by this DPI.
    const double dpi = device && device->logicalDpiX() > 0 ? device->logicalDpiX() : 96;
    const LetterheadLayout layout = layoutLetterhead(letterhead, logo, area.width() / dpi);

    painter.save();
    // Drawing is clipped only to an area with height. A zero height means the block draws
    // unclipped.
    if (area.height() > 0)
        painter.setClipRect(area, Qt::IntersectClip);
    const auto toArea = [&](const QPointF &inches) { return area.topLeft() + inches * dpi; };
    if (!layout.logo.isEmpty())
        painter.drawImage(QRectF(toArea(layout.logo.topLeft()), layout.logo.size() * dpi), logo.image);
    ReportFont font;
    font.setFamily(LetterheadFamily);
    painter.setPen(Qt::black);
    for (const LetterheadText &line : layout.texts) {
        font.setPointSize(line.points);
        font.setBold(line.bold);
        painter.setFont(font.font());
        const double ascent = font.metrics().ascent() / ReportFont::Resolution; // inches, as the PDF has it
        // Layout positions are line tops, so the ascent is added to reach the baseline that
        // drawText expects.
        painter.drawText(toArea(line.at + QPointF(0, ascent)), line.text);
    }
    painter.restore();
    // Returns the device pixels used, capped at the area's height when the area has one.
    return std::min(layout.height * dpi, area.height() > 0 ? area.height() : layout.height * dpi);
}

LetterheadMeasure surfaceMeasure(PrintSurface &surface)
{
    // Each measurement leaves the surface's font set to the measured size and weight. The lambdas
    // hold the surface by reference, so it must outlive the returned measure.
    const auto setFont = [&surface](double points, bool bold) {
        surface.setFontName(LetterheadFamily);
        surface.setFontSize(points);
        surface.setBold(bold);
    };
    return {[&surface, setFont](const QString &text, double points, bool bold) {
                setFont(points, bold);
                return surface.textWidth(text);
            },
            [&surface, setFont](double points, bool bold) {
                setFont(points, bold);
                // The line height is taken as the height of a single "A" on the surface.
                return surface.textHeight(QStringLiteral("A"));
            }};
}

void drawLetterhead(PrintSurface &surface, const QPointF &origin, const LetterheadLayout &layout,
                    const LetterheadLogo &logo)
{
    if (!layout.logo.isEmpty() && logo.ok())
        surface.drawImage(layout.logo.translated(origin), logo.image);
    surface.setFontName(LetterheadFamily);
    for (const LetterheadText &line : layout.texts) {
        surface.setFontSize(line.points);
        surface.setBold(line.bold);
        // Unlike paintLetterhead, no ascent is added: each line's top position is handed straight
        // to the surface.
        surface.setCurrentY(origin.y() + line.at.y());
        surface.setCurrentX(origin.x() + line.at.x());
        surface.printText(line.text);
    }
}

} // namespace printing
