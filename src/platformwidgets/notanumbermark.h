// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace platform {

// Marks `box` while it holds text that `isNumber` refuses (an empty box is never marked): its
// background takes a red tint of the palette's own (so it reads in light and dark themes) and
// its tool tip says `hint()`, how a number is written here, before the tool tip it had. The box
// keeps its text; what the text counts as is the caller's business.
void markTextThatIsNoNumber(QLineEdit *box, std::function<bool(const QString &)> isNumber,
                            std::function<QString()> hint);

// Checks the box's text again, after what `isNumber` accepts has changed.
void recheckNoNumberMark(QLineEdit *box);

// Whether the box is marked now.
bool isMarkedAsNoNumber(const QLineEdit *box);

} // namespace platform
