// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "jobdocument/jobdocument.h"

class QComboBox;
class QLineEdit;

namespace jobwidgets {

// Ties a box to one of the job's inputs. Each keystroke edits the job, which recomputes the
// totals; leaving the box, or Enter, closes the box's edit as one undo step. An undo puts the
// job's text back into the box.
void bindInputBox(QLineEdit *box, jobdocument::JobDocument &document, jobdocument::JobInput which);
// The same for a list of choices: each choice is one undo step.
void bindInputChoice(QComboBox *box, jobdocument::JobDocument &document, jobdocument::JobInput which);

} // namespace jobwidgets
