// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QLineEdit;

// The window's boxes that take a number say so when they hold text that is none, which the
// figures count as 0: the box is marked, and its tool tip tells how a number is written on
// this desktop ("Use 2,5").
namespace jobwidgets {

void markUnlessNumber(QLineEdit *box);
// A box that also takes a length in feet and inches ("10' 6\"") while `takesFeetAndInches` says
// so (a metric job's lengths are plain numbers); recheck the box when that answer changes.
void markUnlessLength(QLineEdit *box, std::function<bool()> takesFeetAndInches);

} // namespace jobwidgets
