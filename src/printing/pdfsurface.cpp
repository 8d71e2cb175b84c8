// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdfsurface.h"

#include "pdfinfoupdate.h"
#include "platform/atomicfile.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>

namespace printing {

namespace {

constexpr int Dpi = ReportFont::Resolution;
// A line attribute of 1 is a hairline-thin 1/200 inch; heavier attributes scale with it.
constexpr double LineWidthPerAttribute = 1.0 / 200;

// Passes what is written on to another device and keeps the last bytes: the PDF's trailer, for
// an update of its document information.
class TailKeeper final : public QIODevice
{
public:
    static constexpr qsizetype Kept = 2048;

    explicit TailKeeper(QIODevice *target) : m_target(target) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    const QByteArray &tail() const { return m_tail; }
    qint64 written() const { return m_written; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 done = m_target->write(data, length);
        if (done > 0) {
            m_written += done;
            m_tail.append(data, done);
            if (m_tail.size() > Kept)
                m_tail.remove(0, m_tail.size() - Kept);
        }
        return done;
    }

private:
    QIODevice *m_target;
    QByteArray m_tail;
    qint64 m_written = 0;
};

// Families that stand in, metric for metric, for a font that Linux desktops seldom carry.
QString metricMatch(const QString &family)
{
    if (family.compare(u"Courier New", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (family.compare(u"Arial", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (family.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return {};
}

} // namespace

QPageLayout pdfPageLayout(const PageSetup &setup)
{
    const QMarginsF &m = setup.margins;
    // Landscape turns the paper a quarter turn anticlockwise: its top edge was the left one.
    const QMarginsF margins = setup.orientation == PrintSurface::Orientation::Portrait
        ? m
        : QMarginsF(m.bottom(), m.left(), m.top(), m.right());
    QPageLayout layout(setup.pageSize,
                       setup.orientation == PrintSurface::Orientation::Portrait ? QPageLayout::Portrait
                                                                                : QPageLayout::Landscape,
                       margins, QPageLayout::Inch);
    return layout;
}

ReportFont::ReportFont() : m_device(std::make_unique<QPdfWriter>(QString())), m_metrics(m_font)
{
    m_device->setResolution(Resolution);
    m_font.setPointSizeF(10);
    measure();
}

ReportFont::~ReportFont() = default;

void ReportFont::measure()
{
    m_metrics = QFontMetricsF(m_font, m_device.get());
    m_key = m_font.key();
    m_fontWidths = &m_widths[m_key];
}

double ReportFont::textWidth(const QString &text) const
{
    // Bounded, for a report of many different texts.
    constexpr qsizetype MostRemembered = 100000;
    if (const auto known = m_fontWidths->constFind(text); known != m_fontWidths->cend())
        return *known;
    if (m_fontWidths->size() >= MostRemembered)
        m_fontWidths->clear();
    const double width = m_metrics.horizontalAdvance(text) / Resolution;
    m_fontWidths->insert(text, width);
    return width;
}

bool ReportFont::setFamily(const QString &family)
{
    QString found;
    if (QFontDatabase::hasFamily(family))
        found = family;
    else if (const QString match = metricMatch(family); !match.isEmpty() && QFontDatabase::hasFamily(match))
        found = match;
    if (found.isEmpty())
        return false;
    m_font.setFamilies({found});
    measure();
    return true;
}

QString ReportFont::family() const
{
    return m_font.families().value(0, m_font.family());
}

void ReportFont::setPointSize(double points)
{
    if (points > 0 && points != m_font.pointSizeF()) {
        m_font.setPointSizeF(points);
        measure();
    }
}

void ReportFont::setBold(bool bold)
{
    if (bold != m_font.bold()) {
        m_font.setBold(bold);
        measure();
    }
}

PdfSurface::PdfSurface(std::unique_ptr<QIODevice> output, const PageSetup &setup)
    : m_output(std::move(output)),
      m_written(std::make_unique<TailKeeper>(m_output.get())),
      m_writer(std::make_unique<QPdfWriter>(m_written.get())),
      m_setup(setup)
{
    m_writer->setResolution(Dpi);
    m_writer->setCreator(QStringLiteral("Slabrook " SLABROOK_VERSION));
    applyLayout();
}

PdfSurface::~PdfSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PdfSurface::applyLayout()
{
    m_writer->setPageLayout(pdfPageLayout(m_setup));
}

void PdfSurface::setDocumentTitle(const QString &title)
{
    m_title = title;
    m_writer->setTitle(title); // written with the document's header when drawing starts
}

void PdfSurface::describeDocument(const QString &title, const QString &subject)
{
    setDocumentTitle(title);
    m_subject = subject;
}

// The PDF engine writes no subject: it follows as an update of the finished document.
bool PdfSurface::writeSubject()
{
    if (m_subject.isEmpty())
        return true;
    const auto &kept = static_cast<const TailKeeper &>(*m_written);
    const QByteArray update = pdfInfoUpdate(
        kept.tail(), kept.written(),
        {m_title, m_subject, QStringLiteral("Slabrook " SLABROOK_VERSION), QDateTime::currentDateTime()});
    return update.isEmpty() || m_output->write(update) == update.size();
}

void PdfSurface::setOrientation(Orientation orientation)
{
    m_setup.orientation = orientation;
    applyLayout(); // once pages exist, from the next page on
}

bool PdfSurface::setFontName(const QString &family)
{
    return m_font.setFamily(family);
}

QString PdfSurface::fontName() const
{
    return m_font.family();
}

void PdfSurface::setFontSize(double points)
{
    m_font.setPointSize(points);
}

double PdfSurface::printableWidth() const
{
    return m_writer->pageLayout().paintRect(QPageLayout::Inch).width();
}

double PdfSurface::printableHeight() const
{
    return m_writer->pageLayout().paintRect(QPageLayout::Inch).height();
}

double PdfSurface::textWidth(const QString &text) const
{
    // Measuring shapes the text as drawing it does: once is enough for both.
    if (const ShapedText *shape = shaped(text))
        return shape->width;
    return m_font.textWidth(text);
}

double PdfSurface::textHeight(const QString &) const
{
    return m_font.lineHeight();
}

bool PdfSurface::ensurePainter()
{
    if (m_finished)
        return false;
    if (!m_painter.isActive()) {
        if (m_pages > 0 || !m_painter.begin(m_writer.get()))
            return false;
        m_pages = 1;
    }
    return true;
}

namespace {

// Texts of left-to-right scripts without controls lay out on one line exactly as drawText lays
// them out; anything else is left to drawText.
bool isPlainLine(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 && (u < 0x7f || (u >= 0xa0 && u < 0x0590));
    });
}

} // namespace

const PdfSurface::ShapedText *PdfSurface::shaped(const QString &text) const
{
    constexpr qsizetype MostRemembered = 50000; // for a report of many different texts
    auto &known = m_shaped[m_font.key()];
    if (const auto found = known.constFind(text); found != known.cend())
        return &*found;
    if (!isPlainLine(text))
        return nullptr;
    if (known.size() >= MostRemembered)
        known.clear();
    QTextLayout layout(text, m_font.font(), m_writer.get());
    layout.setCacheEnabled(true); // keeps the shaping for glyphRuns()
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || layout.lineCount() != 1)
        return nullptr;
    ShapedText shape;
    shape.runs = layout.glyphRuns();
    // The same sum of advances as QFontMetricsF::horizontalAdvance, which the preview measures with.
    shape.width = line.horizontalAdvance() / Dpi;
    // drawText puts the font's ascent, not the line's, above the baseline.
    const QPointF shift(0, m_font.metrics().ascent() - line.ascent());
    for (QGlyphRun &run : shape.runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &p : positions)
            p += shift;
        run.setPositions(positions);
    }
    return &*known.insert(text, std::move(shape));
}

void PdfSurface::printText(const QString &text)
{
    if (ensurePainter()) {
        if (!m_textPen) {
            m_painter.setPen(Qt::black);
            m_textPen = true;
        }
        const QPointF topLeft(m_x * Dpi, m_y * Dpi);
        if (const ShapedText *shape = shaped(text)) {
            for (const QGlyphRun &run : shape->runs)
                m_painter.drawGlyphRun(topLeft, run);
        } else {
            m_painter.setFont(m_font.font());
            m_painter.drawText(topLeft + QPointF(0, m_font.metrics().ascent()), text);
        }
    }
    m_y += textHeight(text);
    m_x = 0;
}

void PdfSurface::drawLine(double x1, double y1, double x2, double y2)
{
    if (!ensurePainter())
        return;
    QPen pen(Qt::black, m_lineWeight * LineWidthPerAttribute * Dpi);
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_textPen = false;
    m_painter.drawLine(QPointF(x1 * Dpi, y1 * Dpi), QPointF(x2 * Dpi, y2 * Dpi));
}

void PdfSurface::drawImage(const QRectF &target, const QImage &image)
{
    if (image.isNull() || !ensurePainter())
        return;
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(QRectF(target.topLeft() * Dpi, target.size() * Dpi), image);
}

bool PdfSurface::newPage()
{
    if (!ensurePainter() || !m_writer->newPage())
        return false;
    ++m_pages;
    m_x = 0;
    m_y = 0;
    return true;
}

bool PdfSurface::endDocument()
{
    if (!ensurePainter()) // a document with nothing drawn still has its one page
        return false;
    m_finished = true;
    if (!m_painter.end() || !writeSubject())
        return false;
    return deliver();
}

void PdfSurface::abortDocument()
{
    m_finished = true;
    if (m_painter.isActive())
        m_painter.end();
    discard();
}

PdfFileSurface::PdfFileSurface(const QString &path, const PageSetup &setup)
    : PdfSurface(std::make_unique<QSaveFile>(path), setup), m_path(path)
{
    m_error = platform::notRegularFileRefusal(path);
    if (m_error.isEmpty() && !output().open(QIODevice::WriteOnly))
        m_error = output().errorString();
}

bool PdfFileSurface::isOpen() const
{
    return output().isOpen();
}

bool PdfFileSurface::deliver()
{
    QSaveFile &file = static_cast<QSaveFile &>(output());
    // The rename would replace whatever stands at the path by now.
    if (m_error = platform::notRegularFileRefusal(m_path); !m_error.isEmpty()) {
        file.cancelWriting();
        return false;
    }
    if (file.commit())
        return true;
    m_error = file.errorString();
    return false;
}

void PdfFileSurface::discard()
{
    static_cast<QSaveFile &>(output()).cancelWriting();
}

} // namespace printing
