// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordingsurface.h"

// Returns copies of the recorded calls of one kind, in the order they were made; texts() and
// lines() are this filtered by Text and by Line.
QList<RecordingSurface::Call> RecordingSurface::ofKind(Call::Kind kind) const
{
    QList<Call> result;
    for (const Call &call : calls)
        if (call.kind == kind)
            result << call;
    return result;
}

// Collects only the strings printed on the given page, in print order. Line, NewPage and end calls
// tagged with that page are skipped.
QStringList RecordingSurface::textsOnPage(int onPage) const
{
    QStringList result;
    for (const Call &call : calls)
        if (call.kind == Call::Text && call.page == onPage)
            result << call.text;
    return result;
}

// An unknown family leaves the current font as it was and returns false, so the caller can fall
// back to another family.
bool RecordingSurface::setFontName(const QString &family)
{
    if (!installedFonts.contains(family))
        return false;
    m_fontName = family;
    return true;
}

// Landscape swaps the portrait sizes given to the constructor: a 10 by 13 surface is 13 wide in
// landscape.
double RecordingSurface::printableWidth() const
{
    return m_orientation == Orientation::Portrait ? m_width : m_height;
}

double RecordingSurface::printableHeight() const
{
    return m_orientation == Orientation::Portrait ? m_height : m_width;
}

double RecordingSurface::textWidth(const QString &text) const
{
    // Fixed pitch of 0.6 em per character, in inches: at 10 points "abc" is 3 * 10 * 0.6 / 72 ≈
    // 0.417.
    return text.size() * m_fontSize * 0.6 / 72.0;
}

double RecordingSurface::textHeight(const QString &) const
{
    return m_fontSize * 1.2 / 72.0;
}

void RecordingSurface::printText(const QString &text)
{
    Call call;
    call.kind = Call::Text;
    call.page = page;
    call.text = text;
    call.x = m_x;
    call.y = m_y;
    call.width = textWidth(text);
    call.fontSize = m_fontSize;
    call.bold = m_bold;
    call.fontName = m_fontName;
    calls << call;
    // Like a line feed: x returns to 0 and y moves down one line, 10 * 1.2 / 72 ≈ 0.167 at 10
    // points.
    m_x = 0;
    m_y += textHeight(text);
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2)
{
    Call call;
    call.kind = Call::Line;
    call.page = page;
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.weight = m_weight;
    calls << call;
}

bool RecordingSurface::newPage()
{
    // When failStartingPage is the next page number, nothing is recorded and the page and cursor
    // stay as they were.
    if (failStartingPage == page + 1)
        return false;
    Call call;
    call.kind = Call::NewPage;
    call.page = page;
    calls << call;
    ++page;
    m_x = 0;
    m_y = 0;
    return true;
}

bool RecordingSurface::endDocument()
{
    Call call;
    call.kind = Call::EndDocument;
    call.page = page;
    calls << call;
    // The EndDocument call is recorded even when failEnd makes the call report failure.
    return !failEnd;
}

void RecordingSurface::abortDocument()
{
    Call call;
    call.kind = Call::AbortDocument;
    call.page = page;
    calls << call;
}
