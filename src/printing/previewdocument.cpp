// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewdocument.h"

#include <QDataStream>
#include <QDir>
#include <QPaintDevice>
#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>

namespace printing {

namespace {

// Pages are painted in the PDF's dots, so that text sits where the PDF puts it.
constexpr double Dots = ReportFont::Resolution;
// As on the PDF: a line attribute of 1 is 1/200 inch wide.
constexpr double LineWidthPerAttribute = 1.0 / 200;
// Pages kept in memory, from the first: the ones a preview opens on. Later pages wait on disk.
constexpr int PagesHeld = 2;
// Pages read back from disk and kept for the next repaint.
constexpr qsizetype PagesRemembered = 4;

QPageLayout layoutOf(PageSetup setup, PrintSurface::Orientation orientation)
{
    setup.orientation = orientation;
    return pdfPageLayout(setup);
}

} // namespace

PreviewDocument::PreviewDocument(const PageSetup &setup)
    : m_setup(setup), m_printable(pdfPageLayout(setup).paintRect(QPageLayout::Inch))
{
}

PreviewDocument::~PreviewDocument() = default;

std::unique_ptr<PreviewDocument> PreviewDocument::record(const PageSetup &setup, const RenderReport &render,
                                                         const Progress &progress)
{
    auto document = std::make_unique<PreviewDocument>(setup);
    document->setProgress(progress);
    if (render)
        render(*document);
    return document;
}

void PreviewDocument::setOrientation(Orientation orientation)
{
    m_setup.orientation = orientation;
    m_printable = pdfPageLayout(m_setup).paintRect(QPageLayout::Inch);
}

bool PreviewDocument::setFontName(const QString &family)
{
    if (!m_font.setFamily(family))
        return false;
    m_fontIndex = -1;
    return true;
}

void PreviewDocument::setFontSize(double points)
{
    m_font.setPointSize(points);
    m_fontIndex = -1;
}

void PreviewDocument::setBold(bool bold)
{
    m_font.setBold(bold);
    m_fontIndex = -1;
}

// The page being drawn; the first one starts with the first drawing, as on the PDF.
PreviewDocument::Page &PreviewDocument::currentPage()
{
    if (!m_drawingPage) {
        m_drawing = Page{m_setup.orientation, {}};
        m_orientations.append(m_setup.orientation);
        m_drawingPage = true;
    }
    return m_drawing;
}

// Puts the page being drawn away: in memory for the first pages, else on disk. A disk that
// cannot take it costs memory, never the page.
void PreviewDocument::finishPage()
{
    if (!m_drawingPage)
        return;
    m_drawingPage = false;
    const int index = int(m_orientations.size()) - 1;
    Page page = std::exchange(m_drawing, Page{});
    if (index >= PagesHeld && !m_spillFailed) {
        if (!m_spill) {
            // A temporary folder that is not there comes back empty: never fall back on the root.
            const QString folder = QDir::tempPath();
            m_spill = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/slabrook-preview-XXXXXX"));
            m_spillFailed = folder.isEmpty() || !m_spill->open();
        }
        const qint64 offset = m_spill->size();
        if (!m_spillFailed && m_spill->seek(offset)) {
            QDataStream out(m_spill.get());
            out << qint32(page.items.size());
            for (const Item &item : std::as_const(page.items)) {
                out << quint8(item.kind) << item.from << qint32(item.style);
                if (item.kind == Item::Text)
                    out << item.text;
                else
                    out << item.to;
                if (item.kind == Item::Image)
                    out << item.image;
            }
            // Flushed now, so that a full disk shows here and the page stays in memory instead.
            if (out.status() == QDataStream::Ok && m_spill->flush()) {
                m_offsets.insert(index, offset);
                return;
            }
        }
        m_spillFailed = true;
    }
    m_held.insert(index, std::move(page));
}

std::optional<PreviewDocument::Page> PreviewDocument::readPage(qint64 offset) const
{
    if (!m_spill || !m_spill->seek(offset))
        return std::nullopt;
    QDataStream in(m_spill.get());
    qint32 count = 0;
    in >> count;
    Page page;
    page.items.reserve(std::clamp(count, 0, 4096));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Item item;
        quint8 kind = 0;
        qint32 style = 0;
        in >> kind >> item.from >> style;
        item.kind = kind == Item::Line ? Item::Line : kind == Item::Image ? Item::Image : Item::Text;
        item.style = style;
        if (item.kind == Item::Text)
            in >> item.text;
        else
            in >> item.to;
        if (item.kind == Item::Image)
            in >> item.image;
        page.items.append(std::move(item));
    }
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return page;
}

PreviewDocument::Page PreviewDocument::page(int index) const
{
    if (m_drawingPage && index == pageCount() - 1)
        return m_drawing;
    if (const auto held = m_held.constFind(index); held != m_held.cend())
        return *held;
    if (const auto recent = m_recent.constFind(index); recent != m_recent.cend())
        return *recent;
    std::optional<Page> read;
    if (const auto offset = m_offsets.constFind(index); offset != m_offsets.cend())
        read = readPage(*offset);
    // A temporary file that went away shows as an empty page, never as a crash.
    Page shown = read.value_or(Page{});
    shown.orientation = m_orientations.value(index, m_setup.orientation);
    if (m_recent.size() >= PagesRemembered)
        m_recent.clear();
    m_recent.insert(index, shown);
    return shown;
}

// A report uses a handful of fonts over thousands of texts: each text refers to its font.
int PreviewDocument::currentFont()
{
    if (m_fontIndex < 0) {
        const QFont &font = m_font.font();
        for (int i = 0; i < m_fonts.size() && m_fontIndex < 0; ++i)
            if (m_fonts.at(i).font == font)
                m_fontIndex = i;
        if (m_fontIndex < 0) {
            m_fonts.append(Font{font, m_font.metrics().ascent() / ReportFont::Resolution});
            m_fontIndex = int(m_fonts.size()) - 1;
        }
    }
    return m_fontIndex;
}

void PreviewDocument::printText(const QString &text)
{
    if (!m_finished) {
        Item item;
        item.kind = Item::Text;
        item.from = QPointF(m_x, m_y);
        item.text = text;
        item.style = currentFont();
        currentPage().items.append(std::move(item));
    }
    m_y += m_font.lineHeight();
    m_x = 0;
}

void PreviewDocument::drawLine(double x1, double y1, double x2, double y2)
{
    if (m_finished)
        return;
    Item item;
    item.kind = Item::Line;
    item.from = QPointF(x1, y1);
    item.to = QPointF(x2, y2);
    item.style = m_lineWeight;
    currentPage().items.append(std::move(item));
}

void PreviewDocument::drawImage(const QRectF &target, const QImage &image)
{
    if (m_finished || image.isNull())
        return;
    Item item;
    item.kind = Item::Image;
    item.from = target.topLeft();
    item.to = target.bottomRight();
    item.image = image;
    currentPage().items.append(std::move(item));
}

bool PreviewDocument::newPage()
{
    if (m_finished)
        return false;
    currentPage();
    finishPage();
    currentPage();
    m_x = 0;
    m_y = 0;
    return true;
}

bool PreviewDocument::endDocument()
{
    if (m_finished)
        return false;
    currentPage(); // a document with nothing drawn still has its one page
    finishPage();
    m_finished = true;
    m_complete = true;
    return true;
}

void PreviewDocument::abortDocument()
{
    finishPage();
    m_finished = true;
}

QSizeF PreviewDocument::paperSize(int index) const
{
    return layoutOf(m_setup, m_orientations.at(index)).fullRect(QPageLayout::Inch).size();
}

QRectF PreviewDocument::printableArea(int index) const
{
    return layoutOf(m_setup, m_orientations.at(index)).paintRect(QPageLayout::Inch);
}

void PreviewDocument::paintPage(int index, QPainter &painter, const QRectF &target) const
{
    if (index < 0 || index >= pagesRecorded())
        return;
    const Page shown = page(index);
    const QPageLayout layout = layoutOf(m_setup, shown.orientation);
    const QSizeF paper = layout.fullRect(QPageLayout::Inch).size();
    const QPointF origin = layout.paintRect(QPageLayout::Inch).topLeft();
    if (paper.isEmpty() || target.isEmpty())
        return;
    const double pixelsPerInch = std::min(target.width() / paper.width(), target.height() / paper.height());

    painter.save();
    painter.translate(target.topLeft());
    const QRectF sheet(0, 0, paper.width() * pixelsPerInch, paper.height() * pixelsPerInch);
    painter.fillRect(sheet, Qt::white);
    painter.setClipRect(sheet, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(pixelsPerInch / Dots, pixelsPerInch / Dots);
    painter.translate(origin * Dots);

    // The painter turns points into its device's pixels; in dots the font must come out as large
    // as it is on the PDF.
    const QPaintDevice *device = painter.device();
    const double deviceDpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    const double pixel = Dots / pixelsPerInch; // one pixel in dots: no rule is drawn thinner
    int fontShown = -1;
    QPen pen(Qt::black); // texts take its colour, rules its width too
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const Item &item : shown.items) {
        if (item.kind == Item::Text) {
            const Font &font = m_fonts.at(item.style);
            if (item.style != fontShown) {
                QFont scaled = font.font;
                scaled.setPointSizeF(font.font.pointSizeF() * Dots / deviceDpi);
                painter.setFont(scaled);
                fontShown = item.style;
            }
            painter.drawText(QPointF(item.from.x() * Dots, (item.from.y() + font.ascent) * Dots), item.text);
        } else if (item.kind == Item::Image) {
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(item.from * Dots, item.to * Dots), item.image);
            painter.restore();
        } else {
            pen.setWidthF(std::max(item.style * LineWidthPerAttribute * Dots, pixel));
            painter.setPen(pen);
            painter.drawLine(item.from * Dots, item.to * Dots);
        }
    }
    painter.restore();
}

} // namespace printing
