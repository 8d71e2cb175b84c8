// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clsanmyor.h"

#include "frmanmyor.h"
#include "mixturemodel.h"

namespace mixyourown {

clsANMYOR::~clsANMYOR() = default;

bool clsANMYOR::IsMixInList(double dlBgs, double dlSnd, double dlAgg, double dlGal)
{
    bool bFound = false;
    // If no handler is connected, bFound stays false and the mix counts as new.
    Q_EMIT AskForMixture(dlBgs, dlSnd, dlAgg, dlGal, bFound);
    return bFound;
}

std::unique_ptr<frmANMYOR> clsANMYOR::createEditor(QWidget *owner)
{
    return std::make_unique<frmANMYOR>(*this, owner);
}

void clsANMYOR::ShowANMYOR(QWidget *owner)
{
    const std::unique_ptr<frmANMYOR> editor = createEditor(owner);
    // exec blocks until the editor closes, and the unique_ptr deletes the editor when this
    // function returns.
    editor->exec();
}

} // namespace mixyourown
