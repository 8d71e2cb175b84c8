// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programversion.h"
#include "updateaddress.h"
#include "updateresult.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace shell::tools {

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

    static constexpr int DefaultDeadlineMs = UpdateDeadlineMs;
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
