// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fittedlabel.h"

#include <QEvent>
#include <QStringList>
#include <QTextLayout>

namespace platform {

FittedLabel::FittedLabel(int lines, QWidget *parent) : QLabel(parent), m_lines(std::max(lines, 1))
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setWordWrap(false); // the lines are broken here, so what shows is what was measured
    setTextFormat(Qt::PlainText);
}

void FittedLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    fit();
    updateGeometry();
}

void FittedLabel::setDetail(const QString &detail)
{
    m_detail = detail;
    fit();
}

QSize FittedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(m_caption) + margins.left() + margins.right(),
            minimumSizeHint().height()};
}

QSize FittedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) + margins.left() + margins.right(),
            fontMetrics().lineSpacing() * m_lines + margins.top() + margins.bottom()};
}

void FittedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FittedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fit();
        updateGeometry();
    }
}

void FittedLabel::fit()
{
    const int width = std::max(contentsRect().width(), 1);
    const QFontMetrics metrics = fontMetrics();
    QStringList lines;
    bool whole = true;
    QTextLayout layout(m_caption, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == m_lines - 1) {
            // The last line takes the rest, cut where it must be.
            const QString rest = m_caption.mid(line.textStart()).trimmed();
            const QString shown = metrics.elidedText(rest, Qt::ElideRight, width);
            whole = whole && shown == rest;
            lines << shown;
            break;
        }
        const QString text = m_caption.mid(line.textStart(), line.textLength()).trimmed();
        const QString shown = metrics.elidedText(text, Qt::ElideRight, width); // a word longer than the line
        whole = whole && shown == text;
        lines << shown;
    }
    layout.endLayout();
    m_whole = whole;
    setText(lines.join(u'\n'));
    // Always the whole caption, so that the tip does not come and go as the window is resized.
    setToolTip(m_detail.isEmpty() ? m_caption : m_caption + u'\n' + m_detail);
}

} // namespace platform
