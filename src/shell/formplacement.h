#pragma once

class QWidget;

namespace shell {

class SettingsStore;

// The main window's position and size, kept in the program's section of the settings file.
// The window never gets smaller than its designed size.
namespace formplacement {

inline constexpr int MinimumWidth = 699;
inline constexpr int MinimumHeight = 489;

// Centres the window first; a stored placement that still fits on a screen then replaces it.
void restore(QWidget &window, const SettingsStore &store);
void save(const QWidget &window, const SettingsStore &store);

} // namespace formplacement
} // namespace shell
