// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elidinglabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace platform {

// The tool tip given here is kept in m_ownToolTip, because updateToolTip overwrites the widget's
// tool tip and needs the own one to restore or append.
ElidingLabel::ElidingLabel(const QString &text, const QString &toolTip, QWidget *parent)
    : QLabel(text, parent), m_ownToolTip(toolTip)
{
    // Plain text, so the width elidedText measures is the width drawn; markup would be measured as
    // characters.
    setTextFormat(Qt::PlainText);
    setToolTip(toolTip);
}

QString ElidingLabel::shownText() const
{
    // Same room paintEvent draws into: 120 px of contents with margin 4 leaves 112 px for the
    // text.
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width() - 2 * margin());
}

bool ElidingLabel::isElided() const
{
    // Eliding only shortens, so any difference means the text was cut.
    return shownText() != text();
}

void ElidingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

void ElidingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // A new width may start or stop the cutting, so the tip follows it.
    updateToolTip();
}

// The text may have changed since the last resize (a units switch renames captions).
bool ElidingLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        updateToolTip();
    return QLabel::event(event);
}

void ElidingLabel::updateToolTip()
{
    // Not cut: the own tip alone. Cut with no own tip, or one equal to the text: the whole text
    // once. Otherwise the whole text above the own tip.
    if (!isElided())
        setToolTip(m_ownToolTip);
    else if (m_ownToolTip.isEmpty() || m_ownToolTip == text())
        setToolTip(text());
    else
        setToolTip(text() + u"\n" + m_ownToolTip);
}

} // namespace platform
