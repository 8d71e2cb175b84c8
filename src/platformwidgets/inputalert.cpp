// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputalert.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace platform {

namespace {

// Room kept between the balloon and the window's edge or its buddy.
constexpr int Gap = 2;

// The rects of the window's buttons, in the window's coordinates.
QList<QRect> buttonRects(const QWidget *window, const QWidget *alert)
{
    QList<QRect> rects;
    const auto add = [&](const QWidget *button) {
        // Hidden buttons, and any inside the balloon itself, are skipped so the balloon never
        // steers away from its own children.
        if (button->isVisibleTo(window) && !alert->isAncestorOf(button))
            rects << QRect(button->mapTo(window, QPoint(0, 0)), button->size());
    };
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        add(button);
    // A button box is added as one rect too, so the gaps between its buttons also count as
    // covered.
    for (const QDialogButtonBox *box : window->findChildren<QDialogButtonBox *>())
        add(box);
    return rects;
}

bool coversAny(const QRect &rect, const QList<QRect> &rects)
{
    // An empty list gives false, so with no buttons every place is free of them.
    return std::any_of(rects.cbegin(), rects.cend(), [&](const QRect &r) { return r.intersects(rect); });
}

// Moves rect inside area, as far as it fits.
QRect clampedInto(QRect rect, const QRect &area)
{
    // The upper bound is applied first and the area's edge last, so a rect wider than the area
    // sits at its left edge. Area 2..97 with a rect 30 wide at 80 gives min(80, 68) = 68.
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() - rect.width() + 1)));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height() + 1)));
    return rect;
}

// The arrow icons drawn rather than shipped: "Iv" keys are the same arrow in reversed colours.
QPixmap arrowIcon(const QString &key, const QPalette &palette)
{
    // Keys are matched by substring: a key with neither "Up" nor "Right" draws the down arrow.
    const bool inverted = key.startsWith(u"Iv");
    const bool up = key.contains(u"Up");
    const bool right = key.contains(u"Right");
    QPixmap pixmap(16, 16);
    // Plain icons are a red arrow on the tool tip colour; inverted ones are a white arrow on red.
    pixmap.fill(inverted ? QColor(Qt::red) : palette.color(QPalette::ToolTipBase));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(inverted ? QColor(Qt::white) : QColor(Qt::red));
    // Each polygon lies on the 16 by 16 grid, with its point at the edge the key names.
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
    m_text->setObjectName(QStringLiteral("message"));
    m_icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Clicks reach the control beneath, so the balloon never stands in the user's way.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 6, 2);
    layout->addWidget(m_icon);
    layout->addWidget(m_text);
    // 200 ms until setFlashes gives another interval.
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &InputAlert::flash);
    // Watching the parent's resizes lets eventFilter move the balloon while it is shown.
    if (parent)
        parent->installEventFilter(this);
    hide();
}

char16_t InputAlert::filterKey(char16_t code) const
{
    // Only codes below 256 are in the table; higher codes always pass.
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

void InputAlert::showMessage(const QString &text)
{
    m_text->setText(text);
    showIcon(m_iconKey);
    m_flashed = false;
    // One flash is two ticks, out and back: the default 20 flashes are 40 ticks, 8 s at 200 ms.
    m_flashesLeft = m_flashes * 2;
    place();
    raise();
    show();
    // Lays the icon and text out now, so the first tick finds them in place.
    layout()->activate();
    m_timer->start();
}

void InputAlert::place()
{
    // Measured on one line first, so the text wraps only when the window is too narrow for it.
    m_text->setWordWrap(false);
    layout()->invalidate();
    QSize size = sizeHint();
    QWidget *window = parentWidget();
    if (!window) {
        resize(size);
        return;
    }
    const QRect area = window->rect().adjusted(Gap, Gap, -Gap, -Gap);
    // The one-line size does not fit, so the width becomes the area's and heightForWidth gives the
    // height of the wrapped text.
    if (size.width() > area.width()) {
        m_text->setWordWrap(true);
        layout()->invalidate();
        // At least 1 px wide even when the window is narrower than its two gaps.
        size = QSize(std::max(area.width(), 1), 0);
        size.setHeight(std::max(heightForWidth(size.width()), minimumSizeHint().height()));
    }
    resize(size);

    // With no buddy in this window, every candidate is measured from the area's top left corner.
    const QRect buddy = m_buddy && window->isAncestorOf(m_buddy)
                            ? QRect(m_buddy->mapTo(window, QPoint(0, 0)), m_buddy->size())
                            : QRect(area.topLeft(), QSize(0, 0));
    // Under the buddy first, as a balloon would sit; then above it, to its right, to its left.
    const QList<QRect> candidates = {
        clampedInto(QRect(QPoint(buddy.left(), buddy.bottom() + 1 + Gap), size), area),
        clampedInto(QRect(QPoint(buddy.left(), buddy.top() - Gap - size.height()), size), area),
        clampedInto(QRect(QPoint(buddy.right() + 1 + Gap, buddy.top()), size), area),
        clampedInto(QRect(QPoint(buddy.left() - Gap - size.width(), buddy.top()), size), area),
    };
    const QList<QRect> buttons = buttonRects(window, this);
    const QList<QRect> buddyOnly = {buddy};
    // A place that hides a button is worse than one that hides the buddy.
    const auto cost = [&](const QRect &r) { return (coversAny(r, buttons) ? 2 : 0) + (coversAny(r, buddyOnly) ? 1 : 0); };
    // The comparison is strict, so on a tie the earlier candidate wins and the list's order is the
    // order of preference.
    QRect best = candidates.first();
    for (const QRect &candidate : candidates)
        if (cost(candidate) < cost(best))
            best = candidate;
    if (coversAny(best, buttons)) {
        // Every place beside the buddy hides a button: take the free row nearest the buddy.
        int bestDistance = INT_MAX;
        // Tries every row where the balloon fits whole, top to bottom at the buddy's left. The
        // free row with its centre nearest the buddy's wins, the upper one on a tie. If no row is
        // free, best stays the cheapest candidate.
        for (int y = area.top(); y + size.height() - 1 <= area.bottom(); ++y) {
            const QRect r = clampedInto(QRect(QPoint(buddy.left(), y), size), area);
            const int distance = std::abs(r.center().y() - buddy.center().y());
            if (!coversAny(r, buttons) && distance < bestDistance) {
                best = r;
                bestDistance = distance;
            }
        }
    }
    move(best.topLeft());
}

bool InputAlert::eventFilter(QObject *watched, QEvent *event)
{
    // Only while shown; showMessage places a hidden balloon again.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QFrame::eventFilter(watched, event);
}

void InputAlert::stopAlert()
{
    // Stopped first, so no tick changes the icon after the balloon is hidden.
    m_timer->stop();
    hide();
}

void InputAlert::clear()
{
    stopAlert();
    m_text->clear();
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
    // The last tick restores the plain icon. With 0 flashes the count starts at 0, so the first
    // tick stops the timer.
    if (--m_flashesLeft <= 0) {
        m_timer->stop();
        showIcon(m_iconKey);
        return;
    }
    // Alternates between the two icons on every tick between the first and the last.
    m_flashed = !m_flashed;
    showIcon(m_flashed ? m_flashKey : m_iconKey);
}

} // namespace platform
