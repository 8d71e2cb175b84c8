// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpondemand.h"

#include "helpmodule.h"
#include "platform/prompts.h"

#include <QCoreApplication>

namespace shell::help {

// Only records the module's path and its two entry names; nothing is loaded until show() calls
// open().
HelpOnDemand::HelpOnDemand(const QString &modulePath)
    : m_module(modulePath, {SLABROOK_HELP_SHOW, SLABROOK_HELP_CLOSE_ALL})
{
}

QString HelpOnDemand::helpModulePath()
{
    return programModulePath(QCoreApplication::applicationDirPath(), QStringLiteral(SLABROOK_HELP_MODULE));
}

QWidget *HelpOnDemand::show(QWidget *parent, platform::Prompts &prompts, int contextId, HelpCommand command,
                            const QString &searchText)
{
    // Every show() goes through open(). On failure the user is told why, with the module's own
    // error text, and no window is returned.
    if (!m_module.open()) {
        prompts.tell(parent, QCoreApplication::translate("shell::help::HtmlHelp", "Slabrook Help"),
                     QCoreApplication::translate("shell::help::HelpOnDemand", "The help viewer could not be "
                                                                              "opened.\n\n%1")
                         .arg(m_module.errorString()),
                     platform::Prompts::Icon::Warning);
        return nullptr;
    }
    // The command crosses the C boundary as an int, and the prompts and search text cross it by
    // address.
    return m_module.entry<slabrook_help_show_fn>(SLABROOK_HELP_SHOW)(parent, &prompts, contextId, int(command),
                                                                     &searchText);
}

void HelpOnDemand::closeAll()
{
    // Only an opened module can have windows, so closing never loads a viewer just to close
    // nothing.
    if (m_module.isOpen())
        m_module.entry<slabrook_help_close_all_fn>(SLABROOK_HELP_CLOSE_ALL)();
}

// Created on first use, which needs the QCoreApplication to exist, because helpModulePath reads
// the application's folder.
HelpOnDemand &programHelp()
{
    // Never destroyed: the module stays open until the program ends.
    static auto *help = new HelpOnDemand;
    return *help;
}

} // namespace shell::help
