// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimateheading.h"

#include "printing/letterheadpainter.h"
#include "printing/printsurface.h"
#include "printing/textfit.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace printing {

namespace {

// One family for the whole heading, on the first page and on every later one, so all page heads
// match.
const QString HeadingFamily = QStringLiteral("Arial");
// Both drawing functions put the right edge at printableWidth() - Margin. The letterhead gets
// right - Margin, which is printableWidth() - 2 * Margin; on a printable width of 8.0 that is 7.5.
constexpr double Margin = 0.25;          // as the table's, either side
constexpr double TitlePoints = 14;
constexpr double DetailPoints = 10;
constexpr double LaterHeadingPoints = 9;
// The gap between the letterhead and the first page's rule. On later pages, half of it (0.05) sits
// between the heading line and the rule, and the full amount sits below the rule.
constexpr double LetterheadToRule = 0.1;
constexpr double RuleToTitle = 0.15;
constexpr double TitleToDetails = 0.1;
// The gap between the label column and the text column. It is also the least gap between a later
// page's heading and its page number.
constexpr double LabelToText = 0.15;
// A customer's address may be long; the first page keeps room for the rows.
constexpr int MostLinesPerDetail = 4;

// The context "printing" matches the context of every QT_TRANSLATE_NOOP in this file, so the
// marked strings are found when they are looked up here.
QString translated(const char *text)
{
    return QCoreApplication::translate("printing", text);
}

// "\r\n" is replaced before lone "\r". Doing "\r" first would turn each CRLF into "\n\n", which is
// an extra blank line. For example, "a\r\nb\r" becomes "a\nb".
QString trimmedLines(const QString &text)
{
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return normalised.trimmed();
}

// Draws `text` at the current font from `x`, cut to end by `right`, and moves to the next line.
void printLine(PrintSurface &s, double x, double y, const QString &text, double right)
{
    // The position is set explicitly, so callers can print several pieces at the same y. printText
    // then advances currentY(), and callers read it back.
    s.setCurrentY(y);
    s.setCurrentX(x);
    // The available width is clamped at 0, so a start point already past `right` never passes a
    // negative width to cutToWidth.
    s.printText(cutToWidth(oneLine(text), std::max(0.0, right - x), [&s](const QString &t) { return s.textWidth(t); }));
}

// Returns the y at which the table may start. This is below the letterhead, rule, title and
// details, in the surface's own units, starting from 0.
double drawFirstPage(PrintSurface &s, const EstimateHeading &heading)
{
    const double right = s.printableWidth() - Margin;
    double y = 0;
    const LetterheadLayout letterhead = layoutLetterhead(heading.letterhead, heading.logo, right - Margin, surfaceMeasure(s));
    // A zero-height layout means there is no letterhead to show. The letterhead and rule are then
    // both skipped, and the title starts at y 0.
    if (letterhead.height > 0) {
        drawLetterhead(s, QPointF(Margin, 0), letterhead, heading.logo);
        y = letterhead.height + LetterheadToRule;
        s.setLineWeight(PrintSurface::LightLine);
        s.drawLine(Margin, y, right, y);
        y += RuleToTitle;
    }

    s.setFontName(HeadingFamily);
    s.setFontSize(TitlePoints);
    s.setBold(true);
    const QString title = translated(QT_TRANSLATE_NOOP("printing", "Concrete Estimate"));
    printLine(s, Margin, y, title, right);
    // The gap is measured from where the title's line ended, so a larger title font pushes the
    // details down with it.
    y = s.currentY() + TitleToDetails;

    s.setFontSize(DetailPoints);
    const QList<DetailLine> lines = detailLines(heading.details);
    double labelWidth = 0;
    // Labels print bold, so their widths are measured bold.
    s.setBold(true);
    for (const DetailLine &line : lines)
        labelWidth = std::max(labelWidth, s.textWidth(line.label));
    // The text column starts after the widest label, but never past the midpoint between the
    // margins. With Margin 0.25, right 7.75 and labels 1.2 wide, textX is 1.6. With a 5.0-wide
    // translated label it would be 4.0, and labels are then cut at 3.925.
    const double textX = std::min(Margin + labelWidth + LabelToText, (Margin + right) / 2);
    const TextWidth width = [&s](const QString &t) { return s.textWidth(t); };
    for (const DetailLine &line : lines) {
        s.setBold(true);
        // Each label prints at the same y as its first text line. Only the text lines move y on,
        // so a label's own line advance is discarded.
        printLine(s, Margin, y, line.label, textX - LabelToText / 2);
        s.setBold(false);
        QStringList wrapped = wrapToWidth(line.text, right - textX, width);
        // When the text wraps to more than four lines, the first four are kept. The fourth gets "
        // ..." appended and is cut back to the column width.
        if (wrapped.size() > MostLinesPerDetail) {
            wrapped = wrapped.mid(0, MostLinesPerDetail);
            wrapped.last() = cutToWidth(wrapped.last() + QStringLiteral(" ..."), right - textX, width);
        }
        for (const QString &text : std::as_const(wrapped)) {
            printLine(s, textX, y, text, right);
            y = s.currentY();
        }
    }
    return y;
}

// Draws the page head of every page after the first. The heading text sits at the left, cut so
// that it ends LabelToText before the page number. The page number ends at `right`, but it starts
// no further left than Margin. Returns the y at which the table may start.
double drawLaterPage(PrintSurface &s, const QString &heading, int page, int pages)
{
    const double right = s.printableWidth() - Margin;
    s.setFontName(HeadingFamily);
    s.setFontSize(LaterHeadingPoints);
    s.setBold(false);
    const QString pageText = translated(QT_TRANSLATE_NOOP("printing", "Page %1 of %2"))
                                 .arg(QLocale().toString(page), QLocale().toString(pages));
    const double pageWidth = s.textWidth(pageText);
    if (!heading.isEmpty())
        printLine(s, Margin, 0, heading, right - pageWidth - LabelToText);
    // printLine moved y down, so y is reset to 0 to put the page number on the heading's line.
    s.setCurrentY(0);
    s.setCurrentX(std::max(Margin, right - pageWidth));
    s.printText(pageText);
    const double y = s.currentY() + LetterheadToRule / 2;
    s.setLineWeight(PrintSurface::LightLine);
    s.drawLine(Margin, y, right, y);
    return y + LetterheadToRule;
}

} // namespace

// Whitespace-only texts count as unset. Notes are checked too, so notes alone make the heading
// non-empty, although detailLines never shows them.
bool EstimateDetails::isEmpty() const
{
    for (const QString *text : {&customerName, &customerAddress, &site, &date, &estimateNumber, &notes})
        if (!text->trimmed().isEmpty())
            return false;
    return true;
}

EstimateDetails estimateDetails(const std::array<QString, 6> &d)
{
    // The array's order is the struct's order: name, address, site, date, number, notes.
    return {d[0], d[1], d[2], d[3], d[4], d[5]};
}

EstimateHeading estimateHeading(const Letterhead &letterhead, const EstimateDetails &details)
{
    return {letterhead, loadLetterheadLogo(letterhead.logo), details};
}

// The stored text is flattened to one line first. When it is empty, today's date is used. An ISO
// yyyy-MM-dd value is shown in the locale's short format. Anything else, such as "next week",
// prints as stored.
QString estimateDateText(const QString &storedDate, const QDate &today)
{
    const QString stored = oneLine(storedDate).trimmed();
    if (stored.isEmpty())
        return QLocale().toString(today, QLocale::ShortFormat);
    const QDate date = QDate::fromString(stored, Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : stored;
}

// The title is chosen in this order: number with customer, then number alone, then customer alone,
// then the report's title. For number 12 and customer N, the title is "Estimate 12 for N".
QString estimateDocumentTitle(const EstimateDetails &details, const QString &reportTitle)
{
    const QString customer = oneLine(details.customerName).simplified();
    const QString number = oneLine(details.estimateNumber).simplified();
    if (!number.isEmpty() && !customer.isEmpty())
        return translated(QT_TRANSLATE_NOOP("printing", "Estimate %1 for %2")).arg(number, customer);
    if (!number.isEmpty())
        return translated(QT_TRANSLATE_NOOP("printing", "Estimate %1")).arg(number);
    if (!customer.isEmpty())
        return translated(QT_TRANSLATE_NOOP("printing", "Estimate for %1")).arg(customer);
    return reportTitle;
}

// Unlike the title, the subject prefers the customer over the number. With neither set, it is
// empty.
QString estimateDocumentSubject(const EstimateDetails &details)
{
    const QString customer = oneLine(details.customerName).simplified();
    const QString number = oneLine(details.estimateNumber).simplified();
    if (!customer.isEmpty())
        return translated(QT_TRANSLATE_NOOP("printing", "Concrete estimate for %1")).arg(customer);
    if (!number.isEmpty())
        return translated(QT_TRANSLATE_NOOP("printing", "Concrete estimate %1")).arg(number);
    return {};
}

// The labels are translated as they are added, and unset texts are skipped. The date is passed
// through estimateDateText, which falls back to today, so the Date line appears even when no date
// is stored. Notes are not listed here: notesLines prints them at the end of the report.
QList<DetailLine> detailLines(const EstimateDetails &details, const QDate &today)
{
    QList<DetailLine> lines;
    const auto add = [&lines](const char *label, const QString &text) {
        if (const QString shown = trimmedLines(text); !shown.isEmpty())
            lines << DetailLine{translated(label), shown};
    };
    add(QT_TRANSLATE_NOOP("printing", "Customer:"), details.customerName);
    add(QT_TRANSLATE_NOOP("printing", "Address:"), details.customerAddress);
    add(QT_TRANSLATE_NOOP("printing", "Job site:"), details.site);
    add(QT_TRANSLATE_NOOP("printing", "Date:"), estimateDateText(details.date, today));
    add(QT_TRANSLATE_NOOP("printing", "Estimate number:"), details.estimateNumber);
    return lines;
}

// Blank parts are dropped before the join, so no separator is left dangling. A company C and
// estimate number 7 with no customer give "C - Estimate 7".
QString laterPageHeading(const EstimateHeading &heading)
{
    QStringList parts;
    const auto add = [&parts](const QString &text) {
        if (const QString part = oneLine(text).simplified(); !part.isEmpty())
            parts << part;
    };
    add(heading.letterhead.company);
    add(heading.details.customerName);
    if (const QString number = oneLine(heading.details.estimateNumber).simplified(); !number.isEmpty())
        add(translated(QT_TRANSLATE_NOOP("printing", "Estimate %1")).arg(number));
    return parts.join(QStringLiteral(" - "));
}

ReportFrame estimateFrame(const EstimateHeading &heading)
{
    // An empty heading returns a default ReportFrame, so the report keeps its plain title.
    if (heading.isEmpty())
        return {};
    // The heading is captured by value, so the frame does not depend on the caller's object. The
    // later-page text is built once here, not on each page.
    return {.firstPage = [heading](PrintSurface &s) { return drawFirstPage(s, heading); },
            .laterPage = [text = laterPageHeading(heading)](PrintSurface &s, int page, int pages) {
                return drawLaterPage(s, text, page, pages);
            }};
}

// Leading and trailing blank lines are trimmed away, but blank lines between notes stay as empty
// entries.
QStringList notesLines(const EstimateDetails &details)
{
    const QString notes = trimmedLines(details.notes);
    if (notes.isEmpty())
        return {};
    return notes.split(u'\n');
}

} // namespace printing
