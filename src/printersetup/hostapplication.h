// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace printersetup {

// Makes sure a widget application runs on the calling thread so that the dialog can be shown.
// A Qt host's own QApplication is used as it is. In a process without any Qt application the
// library starts one on the calling thread, the first time it is needed, and keeps it for the
// life of the process. Empty when the dialog can be shown; otherwise why
// not: a call from another thread than the application's (or, without one, the process's main
// thread), a Qt host whose application has no widgets, or no display to show a window on.
QString prepareDialogApplication();

// To be called after each dialog: the library's own application, if it started one, is closed
// when the process exits normally.
void dialogClosed();

} // namespace printersetup
