// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagesetup.h"
#include "printsurface.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>

#include <memory>

class QIODevice;
class QPdfWriter;

namespace printing {

// The font a report is drawn in, measured as the PDF measures it. The PDF surface and the print
// preview both measure with this, so the preview lays out the same lines and pages as the PDF.
// Needs a QGuiApplication.
class ReportFont
{
public:
    // Dots per inch of the PDF: positions and measures in metrics() are in these dots.
    static constexpr int Resolution = 1200;

    ReportFont();
    ~ReportFont();
    ReportFont(const ReportFont &) = delete;
    ReportFont &operator=(const ReportFont &) = delete;

    // The family, or a metric match of it (Liberation for the common Windows fonts); false when
    // neither is installed, and the font stays as it was.
    bool setFamily(const QString &family);
    QString family() const;
    // Sizes of 0 and below are ignored.
    void setPointSize(double points);
    double pointSize() const { return m_font.pointSizeF(); }
    void setBold(bool bold);
    bool bold() const { return m_font.bold(); }

    const QFont &font() const { return m_font; }
    // Tells the fonts apart, cheaply: the same for equal fonts.
    const QString &key() const { return m_key; }
    const QFontMetricsF &metrics() const { return m_metrics; }
    double textWidth(const QString &text) const;
    double lineHeight() const { return m_metrics.height() / Resolution; }

private:
    void measure();

    std::unique_ptr<QPdfWriter> m_device; // never drawn on: it only gives the resolution
    QFont m_font;
    QString m_key;
    QFontMetricsF m_metrics;
    // Widths already measured, per font: a report measures the same figures over and over, and
    // shaping a text is most of what laying out a page costs.
    mutable QHash<QString, QHash<QString, double>> m_widths;
    mutable QHash<QString, double> *m_fontWidths = nullptr;
};

// The paper of a setup as a PDF page lays it out; its paint rectangle is the printable area.
QPageLayout pdfPageLayout(const PageSetup &setup);

// Draws a report as a PDF document into a device; what happens to the finished document is up
// to the subclass (a file, a print queue). Needs a QGuiApplication for its fonts.
class PdfSurface : public PrintSurface
{
public:
    ~PdfSurface() override;
    PdfSurface(const PdfSurface &) = delete;
    PdfSurface &operator=(const PdfSurface &) = delete;

    Orientation orientation() const override { return m_setup.orientation; }
    void setOrientation(Orientation orientation) override;
    bool setFontName(const QString &family) override;
    QString fontName() const override;
    void setFontSize(double points) override;
    double fontSize() const override { return m_font.pointSize(); }
    void setBold(bool bold) override { m_font.setBold(bold); }
    bool bold() const override { return m_font.bold(); }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    double printableWidth() const override;
    double printableHeight() const override;
    double textWidth(const QString &text) const override;
    double textHeight(const QString &text) const override;
    void printText(const QString &text) override;
    void setLineWeight(int attribute) override { m_lineWeight = attribute; }
    int lineWeight() const override { return m_lineWeight; }
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawImage(const QRectF &target, const QImage &image) override;
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;

    int pageCount() const { return m_pages; }
    // The document's title in the PDF; set it before drawing. The creator is "Slabrook" and the
    // version.
    void setDocumentTitle(const QString &title);
    // The title and subject; the subject is written as the document ends.
    void describeDocument(const QString &title, const QString &subject) override;

protected:
    // `output` must be open for writing.
    PdfSurface(std::unique_ptr<QIODevice> output, const PageSetup &setup);
    QIODevice &output() const { return *m_output; }
    // The PDF is complete in output(): hand it on. False when that failed.
    virtual bool deliver() = 0;
    // The document was aborted: make sure nothing of it arrives anywhere.
    virtual void discard() = 0;

private:
    // A text shaped once in the current font, for drawing again and again.
    struct ShapedText
    {
        QList<QGlyphRun> runs; // positions from the text's top-left corner
        double width = 0;      // inches, as ReportFont measures it
    };
    const ShapedText *shaped(const QString &text) const; // null for a text left to drawText
    bool ensurePainter();
    void applyLayout();

    bool writeSubject();

    std::unique_ptr<QIODevice> m_output;
    std::unique_ptr<QIODevice> m_written; // passes the PDF on to m_output and keeps its end
    std::unique_ptr<QPdfWriter> m_writer;
    QString m_title;
    QString m_subject;
    QPainter m_painter;
    PageSetup m_setup;
    ReportFont m_font;
    double m_x = 0;
    double m_y = 0;
    int m_lineWeight = LightLine;
    int m_pages = 0;
    bool m_finished = false;
    bool m_textPen = false; // whether the painter's pen is the one texts are drawn with
    // Per font: a report draws the same figures on every page, and shaping is most of drawing.
    mutable QHash<QString, QHash<QString, ShapedText>> m_shaped;
};

// Renders to a PDF file; the file is replaced only when the document ends normally. This is the
// render behind print preview and PDF export.
class PdfFileSurface final : public PdfSurface
{
public:
    PdfFileSurface(const QString &path, const PageSetup &setup);

    // Whether the file is open for the document: false when it could not be opened or is no
    // regular file (errorString() says why; nothing drawn then reaches it), and once the
    // document has ended.
    bool isOpen() const;
    // Why the file could not be opened or replaced; empty when neither failed.
    QString errorString() const { return m_error; }

private:
    bool deliver() override;
    void discard() override;

    QString m_path;
    QString m_error;
};

} // namespace printing
