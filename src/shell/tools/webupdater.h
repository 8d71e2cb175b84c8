// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programversion.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace shell::tools {

// Where the update information and the installer lie on the maker's server.
struct UpdateAddresses
{
    QUrl information; // <server>/programs/tvo/tvo.pui
    QUrl installer;   // <server>/programs/tvo/tvo.exe
};

// The configured server as an HTTPS address ("fernhollow.example" means https://fernhollow.example).
// Plain HTTP is accepted only for this computer itself; anything else gives nullopt.
std::optional<UpdateAddresses> updateAddresses(const QString &server);

// Whether the update check may go to `url`: the rule above, for an address a server sends it on to.
bool isAcceptableUpdateAddress(const QUrl &url);

struct UpdateResult
{
    // NotConfigured: no update server is set, so nothing was asked. Cancelled: by the user.
    enum class Outcome { UpToDate, NewerAvailable, Failed, NotConfigured, Cancelled };
    Outcome outcome = Outcome::Failed;
    bool closeProgram = false; // the user took the offered update: the program should now close
    ProgramVersion latest;   // when not Failed
    int errorNumber = 0;     // when Failed
    QString errorDescription;
};

// Error numbers of our own, in the range of the network layer's content and protocol errors.
inline constexpr int UnreadableUpdateInformation = 299;
inline constexpr int UnacceptableServerAddress = 301;

// Reads the update information and compares it with the running version. It only ever reads
// that small text: the installer is never downloaded, let alone run. A server that sends the
// check on to an address the settings would refuse (plain HTTP to another computer, another
// scheme) is not followed. The whole look has one deadline, however slowly the bytes come.
class WebUpdater : public QObject
{
    Q_OBJECT

public:
    explicit WebUpdater(QObject *parent = nullptr);
    ~WebUpdater() override;

    static constexpr int DefaultDeadlineMs = 20000;
    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }

    // Starts reading; finished() follows once, also on failure, time-out and cancel. A failure's
    // description ends with the address it failed at.
    void lookForNewerVersion(const QUrl &information, const ProgramVersion &running);
    // Ends the look at once; finished() carries Outcome::Cancelled.
    void cancel();

Q_SIGNALS:
    void finished(const shell::tools::UpdateResult &result);

private:
    void onReplyFinished(QNetworkReply *reply, const ProgramVersion &running);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_deadline = nullptr;
    int m_deadlineMs = DefaultDeadlineMs;
    enum class Stop { None, Cancelled, TimedOut, RefusedRedirect };
    Stop m_stop = Stop::None;
    QUrl m_refusedRedirect;
};

} // namespace shell::tools
