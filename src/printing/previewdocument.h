// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagesetup.h"
#include "pdfsurface.h"
#include "printsurface.h"
#include "reportrender.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <optional>

class QTemporaryFile;

class QPainter;

namespace printing {

// A report recorded page by page for the print preview. As a print surface it measures text as
// the PDF does, so its pages break where the printed ones do, but it keeps each page's texts and
// lines instead of drawing them; any page can then be painted at any size, one at a time.
// Beyond the first few, finished pages wait in a temporary file and are read back when shown,
// so a long report takes no more memory than a short one. Needs a QGuiApplication for its fonts.
class PreviewDocument final : public PrintSurface
{
public:
    struct Font
    {
        QFont font;        // family, size in points, bold
        double ascent = 0; // inches from a text's top to its baseline
    };
    // Positions are in inches from the top-left corner of the page's printable area.
    struct Item
    {
        enum Kind { Text, Line, Image };
        Kind kind = Text;
        QPointF from;  // a text's or an image's top-left corner; a line's start
        QPointF to;    // a line's end; an image's bottom-right corner
        QString text;
        QImage image;
        int style = 0; // a text's index in fonts(); a line's weight
    };
    struct Page
    {
        Orientation orientation = Orientation::Portrait;
        QList<Item> items; // in the order they were drawn
    };

    explicit PreviewDocument(const PageSetup &setup);
    ~PreviewDocument() override;
    PreviewDocument(const PreviewDocument &) = delete;
    PreviewDocument &operator=(const PreviewDocument &) = delete;

    // A new document with the report drawn on it; `progress` hears how far it has come and may
    // stop it (the document is then not complete).
    static std::unique_ptr<PreviewDocument> record(const PageSetup &setup, const RenderReport &render,
                                                   const Progress &progress = {});

    Orientation orientation() const override { return m_setup.orientation; }
    // Takes effect on the page being started, as on the PDF.
    void setOrientation(Orientation orientation) override;
    bool setFontName(const QString &family) override;
    QString fontName() const override { return m_font.family(); }
    void setFontSize(double points) override;
    double fontSize() const override { return m_font.pointSize(); }
    void setBold(bool bold) override;
    bool bold() const override { return m_font.bold(); }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    double printableWidth() const override { return m_printable.width(); }
    double printableHeight() const override { return m_printable.height(); }
    double textWidth(const QString &text) const override { return m_font.textWidth(text); }
    double textHeight(const QString &) const override { return m_font.lineHeight(); }
    void printText(const QString &text) override;
    void setLineWeight(int attribute) override { m_lineWeight = attribute; }
    int lineWeight() const override { return m_lineWeight; }
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawImage(const QRectF &target, const QImage &image) override;
    // False once the document has ended or been aborted.
    bool newPage() override;
    bool endDocument() override;
    // Keeps what was drawn so far; isComplete() tells the document apart from a finished one.
    void abortDocument() override;

    // True once the document was ended normally.
    bool isComplete() const { return m_complete; }
    // The pages begun, the one being drawn included.
    int pageCount() const { return int(m_orientations.size()); }
    // The pages finished: all of them once the document has ended or been aborted. Only these
    // are painted, so that a preview open while the report is recorded never shows half a page.
    int pagesRecorded() const { return pageCount() - (m_drawingPage ? 1 : 0); }
    Page page(int index) const; // index from 0
    const QList<Font> &fonts() const { return m_fonts; }

    // The paper of page `index` as it lies (turned for landscape), and its printable area on it, in inches.
    QSizeF paperSize(int index) const;
    QRectF printableArea(int index) const;
    // Paints page `index` as it prints: the paper, scaled to fit `target` and kept in proportion,
    // at target's top-left corner. A page not yet finished paints nothing.
    void paintPage(int index, QPainter &painter, const QRectF &target) const;

private:
    Page &currentPage();
    void finishPage();
    int currentFont();
    std::optional<Page> readPage(qint64 offset) const;

    PageSetup m_setup;
    QRectF m_printable; // of the current orientation
    ReportFont m_font;
    int m_fontIndex = -1; // of m_font in m_fonts; -1 after a change
    QList<Font> m_fonts;
    QList<Orientation> m_orientations; // one per page, the one being drawn included
    Page m_drawing;                    // the last page, while it is drawn
    bool m_drawingPage = false;
    QHash<int, Page> m_held;           // finished pages kept in memory
    QHash<int, qint64> m_offsets;      // finished pages in m_spill, where each starts
    std::unique_ptr<QTemporaryFile> m_spill; // null until needed, or when it cannot be written
    bool m_spillFailed = false;
    mutable QHash<int, Page> m_recent; // pages lately read back
    double m_x = 0;
    double m_y = 0;
    int m_lineWeight = LightLine;
    bool m_finished = false;
    bool m_complete = false;
};

} // namespace printing
