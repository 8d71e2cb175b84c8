// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formplacement.h"

#include "settings/settingsstore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace shell::formplacement {

void restore(QWidget &window, const settings::SettingsStore &store)
{
    window.setMinimumSize(MinimumWidth, MinimumHeight);
    if (const QScreen *screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.left() + (area.width() - window.width()) / 2,
                    area.top() + (area.height() - window.height()) / 2);
    }
    bool ok[4] = {};
    const int left = store.read(settings::WindowLeft).toInt(&ok[0]);
    const int top = store.read(settings::WindowTop).toInt(&ok[1]);
    const int width = store.read(settings::WindowWidth).toInt(&ok[2]);
    const int height = store.read(settings::WindowHeight).toInt(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return;
    const QRect stored(left, top, std::max(width, MinimumWidth), std::max(height, MinimumHeight));
    // A placement on a screen that is gone would put the window out of reach.
    if (!QGuiApplication::screenAt(stored.center()))
        return;
    window.resize(stored.size());
    window.move(stored.topLeft());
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
