// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpmodule.h"

#include "helpwindow.h"
#include "htmlhelp.h"

#include <type_traits>

using namespace shell::help;

extern "C" {

// The entry point the program looks up by name in the loaded module. `prompts` and `searchText`
// are dereferenced, so callers must pass both non-null. The int is cast to HelpCommand as it
// stands.
Q_DECL_EXPORT QWidget *slabrook_help_show(QWidget *parent, platform::Prompts *prompts, int contextId, int command,
                                          const QString *searchText)
{
    return showHelpWindow(parent, *prompts, contextId, HelpCommand(command), *searchText);
}

Q_DECL_EXPORT void slabrook_help_close_all()
{
    // Goes through HtmlHelp's CloseAll path, which acts only with a zero contextId; the
    // collection, window name and search text are not used there.
    HtmlHelp::show(nullptr, QString(), QString(), 0, HelpCommand::CloseAll, QString());
}

// The types the program calls through are these functions' own.
static_assert(std::is_same_v<decltype(&slabrook_help_show), slabrook_help_show_fn>);
static_assert(std::is_same_v<decltype(&slabrook_help_close_all), slabrook_help_close_all_fn>);
}
