/*
 * Shows a message in a tool-tip-coloured frame beside a buddy widget, with an arrow character as
 * its icon. ShowMessage sets the text, restores the steady icon, moves the frame into place and
 * starts the timer. Each timeout calls flash, which switches the icon between the flash key and
 * the steady key until the count runs out. Clear stops the timer and empties both labels but
 * leaves the frame's visibility as it is.
 */
#include "inputalert.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace printing {

namespace {

// Picks the arrow from the key's suffix, so "IvRightArrow" and "RightArrow" draw the same
// character. Any key without a known suffix, the default "UpArrow" included, gets the last one.
QString arrowFor(const QString &key)
{
    if (key.endsWith(u"RightArrow"))
        return QStringLiteral("\u25B6");
    if (key.endsWith(u"DownArrow"))
        return QStringLiteral("\u25BC");
    if (key.endsWith(u"LeftArrow"))
        return QStringLiteral("\u25C0");
    return QStringLiteral("\u25B2");
}

} // namespace

InputAlert::InputAlert(QWidget *buddy, QWidget *parent)
    : QFrame(parent), m_buddy(buddy), m_icon(new QLabel(this)), m_text(new QLabel(this)), m_timer(new QTimer(this))
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // The window colours are swapped for the tool-tip colours so the frame reads as a tip rather
    // than as part of the form.
    QPalette tip = palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    setPalette(tip);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_icon);
    layout->addWidget(m_text, 1);
    m_text->setWordWrap(true);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &InputAlert::flash);
    hide();
}

void InputAlert::setFlashes(int count, int intervalMs)
{
    // A negative count is clamped to 0, which keeps ShowMessage from starting the timer; an
    // interval below 1 ms is raised to 1.
    m_flashes = qMax(0, count);
    m_timer->setInterval(qMax(1, intervalMs));
}

void InputAlert::ShowMessage(const QString &text)
{
    m_text->setText(text);
    showIcon(m_iconKey);
    m_flashed = false;
    // Two timeouts make one flash. With the default 4 flashes there are 8 ticks: ticks 1 to 7
    // toggle the icon, and tick 8 stops the timer on the steady icon, about 1.6 s at 200 ms.
    m_flashesLeft = 2 * m_flashes;
    if (m_flashesLeft > 0)
        m_timer->start();
    if (m_buddy && parentWidget()) {
        // Just below the buddy, as wide as it is.
        const QPoint below = m_buddy->mapTo(parentWidget(), QPoint(0, m_buddy->height()));
        // The buddy's bottom-left corner is mapped into the parent's coordinates. The frame's top
        // is set one sizeHint height above that point.
        setGeometry(below.x(), below.y() - sizeHint().height(), m_buddy->width(), sizeHint().height());
    }
    raise();
}

void InputAlert::Clear()
{
    m_timer->stop();
    m_text->clear();
    m_icon->clear();
    m_flashesLeft = 0;
}

QString InputAlert::message() const
{
    return m_text->text();
}

bool InputAlert::isFlashing() const
{
    return m_timer->isActive();
}

void InputAlert::showIcon(const QString &key)
{
    m_icon->setText(arrowFor(key));
    // The key is kept as a property because the arrow text alone cannot tell apart two keys with
    // the same suffix.
    m_icon->setProperty("iconKey", key);
}

void InputAlert::flash()
{
    if (--m_flashesLeft <= 0) {
        m_timer->stop();
        showIcon(m_iconKey);
        return;
    }
    m_flashed = !m_flashed;
    showIcon(m_flashed ? m_flashKey : m_iconKey);
}

} // namespace printing
