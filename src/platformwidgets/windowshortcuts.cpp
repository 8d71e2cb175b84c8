// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowshortcuts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {
namespace {

class LeaveToWindowFilter final : public QObject
{
public:
    LeaveToWindowFilter(const QList<QKeySequence> &sequences, WhenWindowDoesNot fallback, QObject *parent)
        : QObject(parent), m_sequences(sequences), m_fallback(fallback)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const bool pressNoShortcutTook = event->type() == QEvent::KeyPress && m_fallback == WhenWindowDoesNot::Swallow;
        if (event->type() != QEvent::ShortcutOverride && !pressNoShortcutTook)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!m_sequences.contains(QKeySequence(key->keyCombination())))
            return false;
        // Not taken by the control: the key goes on to the window's shortcuts. A key press
        // arrives only when no shortcut acted on it.
        event->ignore();
        return true;
    }

private:
    const QList<QKeySequence> m_sequences;
    const WhenWindowDoesNot m_fallback;
};

} // namespace

void leaveShortcutsToWindow(QWidget &window, const QList<QKeySequence> &sequences, WhenWindowDoesNot fallback)
{
    auto *filter = new LeaveToWindowFilter(sequences, fallback, &window);
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(filter);
    }
}

} // namespace platform
