// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratioeditor.h"

#include "ratioeditordialog.h"
#include "mixturemodel.h"

namespace mixyourown {

RatioEditor::~RatioEditor() = default;

bool RatioEditor::isMixtureInList(double bags, double sand, double stone, double water) const
{
    // Without a lookup from the owner, every mixture counts as new, so an Add never reports a
    // duplicate.
    return m_mixtureLookup && m_mixtureLookup(bags, sand, stone, water);
}

std::unique_ptr<RatioEditorDialog> RatioEditor::createEditor(QWidget *owner)
{
    return std::make_unique<RatioEditorDialog>(*this, owner);
}

void RatioEditor::showEditor(QWidget *owner)
{
    // The dialog exists only for the modal exec() and is destroyed when it returns; the results
    // come back through this controller's ratioAdded flag and its table.
    const std::unique_ptr<RatioEditorDialog> editor = createEditor(owner);
    editor->exec();
}

} // namespace mixyourown
