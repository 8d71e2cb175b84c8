// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Not built: a file of the window-free core that reaches up into the settings, for the layer check to catch.
#include "numbertext.h"
#include "settings/settingsstore.h"
