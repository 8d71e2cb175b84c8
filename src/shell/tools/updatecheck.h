// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programversion.h"
#include "settings/settingsstore.h"
#include "updateresult.h"

#include <QObject>
#include <QUrl>

#include <functional>

class QWidget;
namespace platform { class Prompts; }

namespace shell::tools {

// Opens an address in the user's browser; true when that worked.
using UrlOpener = std::function<bool(const QUrl &)>;
UrlOpener desktopUrlOpener();

// Whether Update/Server names a server: neither empty nor the placeholder the program ships with.
bool isUpdateServerConfigured(const QString &server);

// What Check For Update says while no server is set: where to set one.
QString noUpdateServerText(const QString &settingsFile);

// Help > Check For Update: reads the update information from the configured server; with no
// server configured it says where to set one and contacts nothing. While the server is asked
// the window keeps drawing and, after a moment, a progress window (object name
// "UpdateCheckProgress") offers Cancel, which ends the check without a message; the whole check
// ends after `deadlineMs`. A newer version is offered
// as the installer's address: Yes opens it in the browser and then closes `parent`'s window
// through its normal close (which may ask to save, and may be cancelled); No copies the address.
// Failures show "ERROR: <number>\r\n<description>", the description naming the address.
UpdateResult runUpdateCheck(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts,
                            const ProgramVersion &running = ProgramVersion::current(),
                            const UrlOpener &openUrl = desktopUrlOpener(),
                            int deadlineMs = UpdateDeadlineMs);

// How long a quick answer takes before the progress window shows.
inline constexpr int UpdateProgressDelayMs = 400;

// "ERROR: <number>\r\n<description>"
QString updateErrorText(int number, const QString &description);

// The Help entry's caption once a newer version is known:
// "Check For Update (Version [2.2.0] available now)".
QString updateMenuCaption(int major, int minor, int revision);

// The "New program version available" message.
void tellUpdateVersionAvailable(QWidget *parent, platform::Prompts &prompts, const QString &executableName,
                                qint64 newVersionNumber);

// The start-up's look for a newer version. It only looks when the user has turned
// Update/AutoCheck on and a server is configured, works in the background from the event loop
// on, and deletes itself when done. Each look ends with finished carrying its outcome.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    UpdateChecker(settings::SettingsStore store, QObject *parent);

    // False (and the checker is already on its way out) when nothing is looked for.
    bool start(const QString &executableName, const ProgramVersion &running = ProgramVersion::current());

Q_SIGNALS:
    void versionRead(int major, int minor, int revision);
    void updateAvailable(const QString &executableName, qint64 newVersionNumber);
    // Every look that was asked for (Update/AutoCheck on) ends with this, whatever came of it.
    void finished(const shell::tools::UpdateResult &result);

private:
    settings::SettingsStore m_store;
};

} // namespace shell::tools
