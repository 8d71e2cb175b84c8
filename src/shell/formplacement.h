// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace settings { class SettingsStore; }

namespace shell {


// The main window's position and size, kept in the program's section of the settings file.
// The window never gets smaller than its designed size.
namespace formplacement {

inline constexpr int MinimumWidth = 699;
inline constexpr int MinimumHeight = 489;

// Centres the window first; a stored placement that still fits on a screen then replaces it.
void restore(QWidget &window, const settings::SettingsStore &store);
void save(const QWidget &window, const settings::SettingsStore &store);

} // namespace formplacement
} // namespace shell
