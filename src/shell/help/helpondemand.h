// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "helptopics.h"
#include "shell/programmodule.h"

class QWidget;
namespace platform { class Prompts; }

namespace shell::help {

// The help viewer, which lives in a module of its own with the help engine and its database: the
// module is opened the first time help is shown, never to close it.
class HelpOnDemand
{
public:
    // `modulePath`: the help module's file, by default the program's own.
    explicit HelpOnDemand(const QString &modulePath = helpModulePath());

    // Help > Contents, F1 and the help of a window: the contents, index, search or a topic in the
    // help window "TVOMain". When the viewer or the help files are missing it says so through
    // `prompts`. Returns the window shown, or nullptr.
    QWidget *show(QWidget *parent, platform::Prompts &prompts, int contextId = 0,
                  HelpCommand command = HelpCommand::Contents, const QString &searchText = QString());

    // Closes every help window; a viewer never shown is left unopened.
    void closeAll();

    bool isOpen() const { return m_module.isOpen(); }

    // <program folder>/../lib/slabrook/libslabrook-help.so
    static QString helpModulePath();

private:
    ProgramModule m_module;
};

// The program's help viewer.
HelpOnDemand &programHelp();

} // namespace shell::help
