#pragma once

#include "pagesetup.h"
#include "printsurface.h"

#include <QFont>
#include <QPainter>

#include <memory>

class QIODevice;
class QPdfWriter;

namespace printing {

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
    double fontSize() const override { return m_font.pointSizeF(); }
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
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;

    int pageCount() const { return m_pages; }

protected:
    // `output` must be open for writing.
    PdfSurface(std::unique_ptr<QIODevice> output, const PageSetup &setup);
    QIODevice &output() const { return *m_output; }
    // The PDF is complete in output(): hand it on. False when that failed.
    virtual bool deliver() = 0;
    // The document was aborted: make sure nothing of it arrives anywhere.
    virtual void discard() = 0;

private:
    bool ensurePainter();
    void applyLayout();

    std::unique_ptr<QIODevice> m_output;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    PageSetup m_setup;
    QFont m_font;
    double m_x = 0;
    double m_y = 0;
    int m_lineWeight = LightLine;
    int m_pages = 0;
    bool m_finished = false;
};

// Renders to a PDF file; the file is replaced only when the document ends normally. This is the
// render behind print preview and PDF export.
class PdfFileSurface final : public PdfSurface
{
public:
    PdfFileSurface(const QString &path, const PageSetup &setup);

private:
    bool deliver() override;
    void discard() override;
};

} // namespace printing
