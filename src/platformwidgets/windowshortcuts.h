// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>

class QWidget;

namespace platform {

// The controls inside `window` leave these key sequences to the window's own shortcuts, so a
// menu's promise (Ctrl+A adds) holds wherever the focus is. A text box would otherwise take
// them as editing keys (select all, erase the line). Every other key stays with the control.
// Covers the controls that exist when it is called.
//
// When the window's shortcut does not act (its command is disabled), the key goes back to the
// control, or with Swallow is dropped: for keys whose meaning must not fall back to the control's.
enum class WhenWindowDoesNot { LeaveToControl, Swallow };
void leaveShortcutsToWindow(QWidget &window, const QList<QKeySequence> &sequences,
                            WhenWindowDoesNot fallback = WhenWindowDoesNot::LeaveToControl);

} // namespace platform
