// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The entry points of the help module, libslabrook-help.so: the help viewer with the help engine,
// opened by the program the first time help is asked for (helpondemand.h).

class QString;
class QWidget;
namespace platform { class Prompts; }

#define SLABROOK_HELP_MODULE "libslabrook-help.so"

extern "C" {

// Shows the program's help: `command` is a HelpCommand, `contextId` a help topic (0 for none).
// When the help files are missing it says so through `prompts`. Returns the window shown, or null.
typedef QWidget *(*slabrook_help_show_fn)(QWidget *parent, platform::Prompts *prompts, int contextId, int command,
                                          const QString *searchText);
#define SLABROOK_HELP_SHOW "slabrook_help_show"

// Closes every help window.
typedef void (*slabrook_help_close_all_fn)();
#define SLABROOK_HELP_CLOSE_ALL "slabrook_help_close_all"
}
