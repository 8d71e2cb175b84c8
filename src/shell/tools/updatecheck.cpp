// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "updatecheck.h"

#include "platform/prompts.h"
#include "updateaddress.h"
#include "updatelook.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QProgressDialog>
#include <QWidget>

namespace shell::tools {
namespace {

QString checkTitle()
{
    return QCoreApplication::translate("shell::tools::UpdateCheck", "Check For Update");
}

} // namespace

UrlOpener desktopUrlOpener()
{
    // Wraps QDesktopServices so that runUpdateCheck can be handed a different opener.
    return [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

QString updateErrorText(int number, const QString &description)
{
    // The number and the description are split by \r\n, so 5 and "Timed out" give "ERROR: 5", a
    // line break, then "Timed out".
    return u"ERROR: " + QString::number(number) + u"\r\n" + description;
}

bool isUpdateServerConfigured(const QString &server)
{
    QString text = server.trimmed();
    // Trailing slashes are dropped first, so a server written with a final slash still compares
    // equal to the placeholder.
    while (text.endsWith(u'/'))
        text.chop(1);
    if (text.isEmpty())
        return false;
    const QString placeholder = settings::UpdateServer.fallback;
    // Compared case-blind with the placeholder both whole and from just after its "://", so the
    // placeholder counts as not configured with or without its scheme.
    return text.compare(placeholder, Qt::CaseInsensitive) != 0
           && text.compare(QStringView(placeholder).mid(placeholder.indexOf(u"://") + 3), Qt::CaseInsensitive) != 0;
}

QString noUpdateServerText(const QString &settingsFile)
{
    // %2 and %3 name the setting's section and key; %3 appears twice, once in the instruction and
    // once in the example line.
    return QCoreApplication::translate("shell::tools::UpdateCheck", "No update server is set, so Slabrook cannot look "
                                                                    "for a newer version.\n\n"
                                   "To set one, put the server's address in the settings file\n%1\nin the section [%2] "
                                   "under the key %3, for example:\n%3=https://updates.example.com")
        .arg(settingsFile, settings::UpdateServer.section, settings::UpdateServer.key);
}

namespace {

// The window keeps drawing while the server is asked, and a progress window offers Cancel.
UpdateResult waitForUpdateInformation(QWidget *parent, const QUrl &information, const ProgramVersion &running,
                                      int deadlineMs)
{
    UpdateLook look;
    look.setDeadline(deadlineMs);
    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("UpdateCheckProgress"));
    progress.setWindowTitle(checkTitle());
    // A label of its own, set to plain text, so an address holding markup is shown exactly as
    // written.
    auto *label = new QLabel(&progress);
    label->setTextFormat(Qt::PlainText);
    label->setText(QCoreApplication::translate("shell::tools::UpdateCheck", "Looking for a newer version at\n%1")
                       .arg(information.toDisplayString()));
    progress.setLabel(label);
    // A 0..0 range turns the bar into a busy indicator, since the time left is unknown.
    progress.setRange(0, 0);
    // The dialog neither resets nor closes by itself; it goes only when it is destroyed as this
    // function returns.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setWindowModality(Qt::WindowModal);
    // The dialog shows only if the look takes longer than UpdateProgressDelayMs, which is 400 ms.
    progress.setMinimumDuration(UpdateProgressDelayMs);
    // Cancel only asks the look to stop; the look still ends through finished, which quits the
    // loop below.
    QObject::connect(&progress, &QProgressDialog::canceled, &look, &UpdateLook::cancel);

    UpdateResult result;
    bool done = false;
    QEventLoop loop;
    QObject::connect(&look, &UpdateLook::finished, &loop, [&](const UpdateResult &answer) {
        result = answer;
        done = true;
        loop.quit();
    });
    look.start(information, running);
    // done covers a finished that arrives during start itself; without it, exec would wait for a
    // quit that has already happened.
    if (!done)
        loop.exec();
    return result;
}

} // namespace

UpdateResult runUpdateCheck(QWidget *parent, const settings::SettingsStore &store, platform::Prompts &prompts,
                            const ProgramVersion &running, const UrlOpener &openUrl, int deadlineMs)
{
    using platform::Prompts;
    const QString server = store.read(settings::UpdateServer);
    if (!isUpdateServerConfigured(server)) {
        UpdateResult result;
        result.outcome = UpdateResult::Outcome::NotConfigured;
        prompts.tell(parent, checkTitle(), noUpdateServerText(store.programIniFile()), Prompts::Icon::Information);
        return result;
    }
    const auto addresses = updateAddresses(server);
    // A configured server can still be refused, for example plain http to another computer; this
    // reports UnacceptableServerAddress without contacting it.
    if (!addresses) {
        UpdateResult result;
        result.errorNumber = UnacceptableServerAddress;
        result.errorDescription =
            QCoreApplication::translate("shell::tools::UpdateCheck", "The update server \"%1\" is not an HTTPS "
                                                                     "address (setting Update/Server).")
                .arg(server);
        prompts.tell(parent, checkTitle(), updateErrorText(result.errorNumber, result.errorDescription),
                     Prompts::Icon::Warning);
        return result;
    }

    UpdateResult result;
    {
        // Scoped so the busy pointer is gone before any message below is shown.
        platform::BusyPointer busy(prompts);
        result = waitForUpdateInformation(parent, addresses->information, running, deadlineMs);
    }

    switch (result.outcome) {
    // Neither of these outcomes shows a message.
    case UpdateResult::Outcome::NotConfigured:
    case UpdateResult::Outcome::Cancelled:
        break;
    case UpdateResult::Outcome::Failed:
        prompts.tell(parent, checkTitle(), updateErrorText(result.errorNumber, result.errorDescription),
                     Prompts::Icon::Warning);
        break;
    case UpdateResult::Outcome::UpToDate:
        prompts.tell(parent, checkTitle(),
                     QCoreApplication::translate("shell::tools::UpdateCheck", "Slabrook %1 is the latest version.")
                         .arg(running.text()), Prompts::Icon::Information);
        break;
    case UpdateResult::Outcome::NewerAvailable: {
        const QString address = addresses->installer.toString();
        const QString text = QCoreApplication::translate("shell::tools::UpdateCheck",
                                                         "Slabrook %1 is available (this is %2).\n\nThe installer "
                                                         "can be downloaded from:\n%3\n\nOpen this address in your "
                                                         "web browser? Slabrook then closes, offering to save your "
                                                         "changes first.\nChoosing No copies the address to the "
                                                         "clipboard instead.")
                                 .arg(result.latest.text(), running.text(), address);
        // Yes is the default button; Cancel leaves everything as it was, with no copy and no
        // close.
        const auto answer = prompts.ask(parent, checkTitle(), text, Prompts::Buttons::YesNoCancel,
                                        Prompts::Answer::Yes, Prompts::Icon::Question);
        // closeProgram is set only when the browser really opened; a failed open falls back to
        // copying the address and saying so.
        if (answer == Prompts::Answer::Yes && openUrl(addresses->installer)) {
            result.closeProgram = true;
        } else if (answer == Prompts::Answer::Yes) {
            prompts.setClipboardText(address);
            prompts.tell(parent, checkTitle(),
                         QCoreApplication::translate("shell::tools::UpdateCheck", "No web browser could be opened. "
                                                                                  "The address was copied to the "
                                                                                  "clipboard:\n%1")
                             .arg(address),
                         Prompts::Icon::Warning);
        } else if (answer == Prompts::Answer::No) {
            prompts.setClipboardText(address);
        }
        break;
    }
    }
    // The installer is about to be fetched by the user: leave through the normal close, which asks
    // about unsaved changes and stays open when that question is cancelled.
    if (result.closeProgram && parent)
        parent->window()->close();
    return result;
}

QString updateMenuCaption(int major, int minor, int revision)
{
    return QCoreApplication::translate("shell::tools::UpdateCheck", "Check For Update (Version [%1.%2.%3] available "
                                                                    "now)")
        .arg(major).arg(minor).arg(revision);
}

void tellUpdateVersionAvailable(QWidget *parent, platform::Prompts &prompts, const QString &executableName,
                                qint64 newVersionNumber)
{
    // %1 is the executable name, used both before the version and in the closing sentence.
    prompts.tell(parent, QCoreApplication::translate("shell::tools::UpdateCheck", "New program version available"),
                 QCoreApplication::translate("shell::tools::UpdateCheck", "%1 version: %2\n\nA newer version of the "
                                                                          "'%1' is available now online")
                     .arg(executableName, QString::number(newVersionNumber)),
                 platform::Prompts::Icon::Information);
}

// The store is taken by value and moved in, so the checker has its own store object for the whole
// look.
UpdateChecker::UpdateChecker(settings::SettingsStore store, QObject *parent) : QObject(parent), m_store(std::move(store))
{
}

bool UpdateChecker::start(const QString &executableName, const ProgramVersion &running)
{
    // Only the exact text 1 turns the look on; anything else, empty included, deletes the checker
    // without emitting finished.
    if (m_store.read(settings::UpdateAutoCheck) != u"1") {
        deleteLater();
        return false;
    }
    const QString server = m_store.read(settings::UpdateServer);
    const auto addresses = updateAddresses(server);
    if (!isUpdateServerConfigured(server) || !addresses) {
        // Nothing is contacted; callers still hear why nothing came of the look.
        UpdateResult result;
        // A configured but refused server sets only the error fields; a server that is not
        // configured sets outcome NotConfigured and no error.
        if (isUpdateServerConfigured(server)) {
            result.errorNumber = UnacceptableServerAddress;
            result.errorDescription = QCoreApplication::translate("shell::tools::UpdateCheck", "The update server "
                                                                                               "\"%1\" is not an HTTPS address.")
                .arg(server);
        } else {
            result.outcome = UpdateResult::Outcome::NotConfigured;
        }
        // Queued, so finished comes from the event loop after start has returned false; receivers
        // connected just after start still get it before the checker deletes itself.
        QMetaObject::invokeMethod(this, [this, result] {
            Q_EMIT finished(result);
            deleteLater();
        }, Qt::QueuedConnection);
        return false;
    }
    // Parented to the checker, so the look is deleted along with it when deleteLater runs.
    auto *look = new UpdateLook(this);
    // executableName is captured by copy, because the lambda runs long after start has returned.
    connect(look, &UpdateLook::finished, this, [this, executableName](const UpdateResult &result) {
        // A failed background look stays quiet: the user did not ask for it.
        if (result.outcome == UpdateResult::Outcome::NewerAvailable) {
            // On a newer version, versionRead comes first, then updateAvailable, and both come
            // before finished.
            Q_EMIT versionRead(result.latest.major, result.latest.minor, result.latest.revision);
            Q_EMIT updateAvailable(executableName, result.latest.number());
        }
        Q_EMIT finished(result);
        deleteLater();
    });
    // From the event loop: the window being started shows before the network module is opened.
    QMetaObject::invokeMethod(
        look, [look, information = addresses->information, running] { look->start(information, running); },
        Qt::QueuedConnection);
    return true;
}

} // namespace shell::tools
