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
void leaveShortcutsToWindow(QWidget &window, const QList<QKeySequence> &sequences);

} // namespace platform
