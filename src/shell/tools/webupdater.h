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

struct UpdateResult
{
    // NotConfigured: no update server is set, so nothing was asked.
    enum class Outcome { UpToDate, NewerAvailable, Failed, NotConfigured };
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
// that small text: the installer is never downloaded, let alone run.
class WebUpdater : public QObject
{
    Q_OBJECT

public:
    explicit WebUpdater(QObject *parent = nullptr);
    ~WebUpdater() override;

    // Starts reading; finished() follows once, also on failure.
    void lookForNewerVersion(const QUrl &information, const ProgramVersion &running);
    // The same, waiting in a local event loop so the caller gets the answer in one call.
    UpdateResult lookForNewerVersionAndWait(const QUrl &information, const ProgramVersion &running);

    static constexpr int TransferTimeoutMs = 15000;

Q_SIGNALS:
    void finished(const shell::tools::UpdateResult &result);

private:
    void onReplyFinished(QNetworkReply *reply, const ProgramVersion &running);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
};

} // namespace shell::tools
