// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Not built: the shell may include from every layer below it.
#include "estimator/numbertext.h"
#include "help/htmlhelp.h"
#include "jobwidgets/sectionentrypanel.h"
