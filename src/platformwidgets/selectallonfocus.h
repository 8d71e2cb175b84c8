// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;

namespace platform {

// Getting the focus puts the caret at the start of the box and selects its whole text,
// so a figure can be typed over at once.
void selectAllOnFocus(QLineEdit *box);

} // namespace platform
