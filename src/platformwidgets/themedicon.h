// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QStyle>

namespace platform {

// The desktop theme's icon `name`, or the style's `fallback` where the theme has none. Nothing is
// looked up or decoded until the icon is first drawn or measured: a window creates many actions
// whose icons only a menu, opened later if ever, shows.
QIcon themedIcon(const char *name, QStyle::StandardPixmap fallback);

} // namespace platform
