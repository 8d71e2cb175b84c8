// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formplacement.h"

#include "platform/settinginteger.h"
#include "settings/settingsstore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace shell::formplacement {

void restore(QWidget &window, const settings::SettingsStore &store)
{
    window.setMinimumSize(MinimumWidth, MinimumHeight);
    if (const QScreen *screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.resize(window.size().boundedTo(area.size()).expandedTo(QSize(MinimumWidth, MinimumHeight)));
        window.move(area.left() + std::max(0, (area.width() - window.width()) / 2),
                    area.top() + std::max(0, (area.height() - window.height()) / 2));
    }
    // Numbers from the file are checked before any arithmetic: no desktop reaches this far, and
    // a sum of two such numbers still fits an int.
    constexpr qint64 Farthest = 1'000'000;
    const auto left = platform::settingInteger(store.read(settings::WindowLeft), -Farthest, Farthest);
    const auto top = platform::settingInteger(store.read(settings::WindowTop), -Farthest, Farthest);
    const auto width = platform::settingInteger(store.read(settings::WindowWidth), 1, Farthest);
    const auto height = platform::settingInteger(store.read(settings::WindowHeight), 1, Farthest);
    if (!left || !top || !width || !height)
        return;
    const QRect stored(int(*left), int(*top), std::max(int(*width), MinimumWidth), std::max(int(*height), MinimumHeight));
    // A placement on a screen that is gone would put the window out of reach.
    const QScreen *screen = QGuiApplication::screenAt(stored.center());
    if (!screen)
        return;
    // On that screen the window is no larger than the screen and lies wholly on it.
    const QRect area = screen->availableGeometry();
    const QSize size = stored.size().boundedTo(area.size()).expandedTo(QSize(MinimumWidth, MinimumHeight));
    const int x = std::clamp(stored.left(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y = std::clamp(stored.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    window.resize(size);
    window.move(x, y);
    if (store.read(settings::WindowMaximized) == u"1")
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void save(const QWidget &window, const settings::SettingsStore &store)
{
    const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    store.write(settings::WindowLeft, QString::number(normal.x()));
    store.write(settings::WindowTop, QString::number(normal.y()));
    store.write(settings::WindowWidth, QString::number(normal.width()));
    store.write(settings::WindowHeight, QString::number(normal.height()));
    store.write(settings::WindowMaximized, window.isMaximized() ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace shell::formplacement
