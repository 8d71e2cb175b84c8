// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

namespace printing {

// The drawing target of a report: one document of pages on the current printer or in a file.
// Every position and size is in inches, with the origin at the top-left corner of the printable
// area. Printing a text moves the current position to x = 0 on the next line.
class PrintSurface
{
public:
    enum class Orientation { Portrait = 1, Landscape = 2 };
    // Line attributes of the rules: heavy is visibly heavier than light.
    static constexpr int HeavyLine = 6;
    static constexpr int LightLine = 1;

    virtual ~PrintSurface() = default;

    virtual Orientation orientation() const = 0;
    // Takes effect on the page being started; set it before drawing the first page.
    virtual void setOrientation(Orientation orientation) = 0;

    // False when no such font (nor a metric match of it) is installed; the font then stays as it was.
    virtual bool setFontName(const QString &family) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    virtual void setBold(bool bold) = 0;
    virtual bool bold() const = 0;

    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    virtual double printableWidth() const = 0;
    virtual double printableHeight() const = 0;
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight(const QString &text) const = 0;

    // Draws the text with its top at the current position, then moves to x = 0, one text height lower.
    virtual void printText(const QString &text) = 0;
    virtual void setLineWeight(int attribute) = 0;
    virtual int lineWeight() const = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // Draws the image scaled into `target`; a surface that cannot show pictures leaves it out.
    virtual void drawImage(const QRectF &target, const QImage &image)
    {
        Q_UNUSED(target);
        Q_UNUSED(image);
    }

    // What the document says of itself, where it can: set it before drawing anything.
    virtual void describeDocument(const QString &title, const QString &subject)
    {
        Q_UNUSED(title);
        Q_UNUSED(subject);
    }

    // False when the document can no longer be produced; the caller then aborts it.
    virtual bool newPage() = 0;
    // Finishes the document and delivers it (to the file or the printer); false when that failed.
    virtual bool endDocument() = 0;
    // Discards the document: nothing is delivered.
    virtual void abortDocument() = 0;

    // Whoever waits for the document hears how far it has come, `done` of `total` steps, and
    // answers false to stop it.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Called by a report as it goes along; false once the document is to be stopped, and the
    // report then aborts it.
    bool advance(qint64 done, qint64 total)
    {
        if (!m_cancelled && m_progress && !m_progress(done, total))
            m_cancelled = true;
        return !m_cancelled;
    }
    // Whether the document was stopped by whoever waited for it, not by a failure.
    bool wasCancelled() const { return m_cancelled; }

private:
    Progress m_progress;
    bool m_cancelled = false;
};

} // namespace printing
