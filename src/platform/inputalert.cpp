/*
 * Shows a message beside an input widget in a tooltip-coloured box with a drawn arrow icon, and
 * makes the icon blink for a while. ShowMessage sets the text, places the box just under the buddy
 * widget, shows it and starts the timer. Each timeout runs flash, which swaps between the normal
 * and the flashed icon until the count of ticks runs out and the normal icon stays. setIconImage,
 * setIconImageFlashed and setFlashes only store keys, a count and an interval, so they take effect
 * at the next ShowMessage. StopAlert and Clear stop the timer and hide the box.
 */
#include "inputalert.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QTimer>

namespace platform {

namespace {

// The arrow icons drawn rather than shipped: "Iv" keys are the same arrow in reversed colours.
QPixmap arrowIcon(const QString &key, const QPalette &palette)
{
    // A "Right" key wins over "Up"; a key with neither draws a down arrow, and the "Iv" prefix
    // gives a white arrow on red instead of a red arrow on the tooltip colour.
    const bool inverted = key.startsWith(u"Iv");
    const bool up = key.contains(u"Up");
    const bool right = key.contains(u"Right");
    QPixmap pixmap(16, 16);
    pixmap.fill(inverted ? QColor(Qt::red) : palette.color(QPalette::ToolTipBase));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(inverted ? QColor(Qt::white) : QColor(Qt::red));
    const QPolygon arrow = right ? QPolygon({QPoint(14, 8), QPoint(7, 2), QPoint(7, 6), QPoint(2, 6), QPoint(2, 10),
                                             QPoint(7, 10), QPoint(7, 14)})
                         : up ? QPolygon({QPoint(8, 2), QPoint(14, 9), QPoint(10, 9), QPoint(10, 14), QPoint(6, 14),
                                          QPoint(6, 9), QPoint(2, 9)})
                              : QPolygon({QPoint(8, 14), QPoint(14, 7), QPoint(10, 7), QPoint(10, 2), QPoint(6, 2),
                                          QPoint(6, 7), QPoint(2, 7)});
    painter.drawPolygon(arrow);
    return pixmap;
}

} // namespace

// The box starts hidden with a 200 ms tick; setFlashes can change the tick.
InputAlert::InputAlert(QWidget *buddy, QWidget *parent)
    : QFrame(parent), m_buddy(buddy), m_icon(new QLabel(this)), m_text(new QLabel(this)), m_timer(new QTimer(this))
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9);
    font.setBold(true);
    m_text->setFont(font);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 6, 2);
    layout->addWidget(m_icon);
    layout->addWidget(m_text);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &InputAlert::flash);
    hide();
}

char16_t InputAlert::FilterKey(char16_t code) const
{
    // Codes at or past m_rejected's size always pass through; a rejected code comes back as 0.
    if (code < m_rejected.size() && m_rejected[code])
        return 0;
    return code;
}

void InputAlert::setIconImage(const QString &key)
{
    m_iconKey = key;
}

void InputAlert::setIconImageFlashed(const QString &key)
{
    m_flashKey = key;
}

void InputAlert::setFlashes(int flashes, int intervalMs)
{
    m_flashes = flashes;
    m_timer->setInterval(intervalMs);
}

void InputAlert::ShowMessage(const QString &text)
{
    m_text->setText(text);
    showIcon(m_iconKey);
    m_flashed = false;
    // Two ticks per flash, because flash decrements first: with 3 flashes, ticks 1, 3 and 5 show
    // the flashed icon, and tick 6 reaches 0, stops and restores the normal one.
    m_flashesLeft = m_flashes * 2;
    adjustSize();
    if (m_buddy) {
        // Just under the buddy, over whatever lies there, as a balloon would.
        const QPoint at = m_buddy->mapTo(parentWidget(), QPoint(0, m_buddy->height() + 2));
        move(at);
    }
    raise();
    show();
    m_timer->start();
}

void InputAlert::StopAlert()
{
    m_timer->stop();
    hide();
}

void InputAlert::Clear()
{
    StopAlert();
    m_text->clear();
}

// True only while ticks remain; once flashing ends the box can still be shown while this reports
// false.
bool InputAlert::isFlashing() const
{
    return m_timer->isActive();
}

QString InputAlert::message() const
{
    return m_text->text();
}

void InputAlert::showIcon(const QString &key)
{
    m_icon->setPixmap(arrowIcon(key, palette()));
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

} // namespace platform
