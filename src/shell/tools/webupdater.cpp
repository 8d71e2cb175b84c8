// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webupdater.h"

#include "updateinformation.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace shell::tools {
namespace {

// The update information is a few lines; anything much larger is not ours.
constexpr qint64 MaximumInformationSize = 64 * 1024;

} // namespace

// Creates the network manager and the deadline timer as children, so both go with the updater. The
// deadline is single-shot because one look gets one time limit.
WebUpdater::WebUpdater(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    // The stop reason is set before the abort. onReplyFinished then reports a time-out instead of
    // the abort's own error. m_reply is a QPointer, so it is null once the reply has been deleted.
    connect(m_deadline, &QTimer::timeout, this, [this] {
        m_stop = Stop::TimedOut;
        if (m_reply)
            m_reply->abort();
    });
}

WebUpdater::~WebUpdater()
{
    // A reply still running when the updater goes away is aborted, so no transfer outlives its
    // owner.
    if (m_reply)
        m_reply->abort();
}

void WebUpdater::lookForNewerVersion(const QUrl &information, const ProgramVersion &running)
{
    QNetworkRequest request(information);
    // Always goes to the server and never to a cache, so the version read is the one published
    // now.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString(u"Slabrook/" + running.text()));
    // Each address a server sends the check on to is judged as the configured one is.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // A sixth redirect ends the reply with an error, which reaches the plain reply-error branch of
    // onReplyFinished.
    request.setMaximumRedirectsAllowed(5);
    // Cleared before each request, so a reason left over from the last look cannot colour this
    // one.
    m_stop = Stop::None;
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    // The reply is the context, so this check ends with the reply. Past 64 KiB the abort leaves
    // m_stop at None, and the reply's own error is what gets reported.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaximumInformationSize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::redirected, reply, [this, reply](const QUrl &target) {
        // Under UserVerifiedRedirectPolicy the reply waits until redirectAllowed() is emitted.
        // Refused targets are kept so the error can name them.
        if (isAcceptableUpdateAddress(target)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        m_stop = Stop::RefusedRedirect;
        m_refusedRedirect = target;
        reply->abort();
    });
    // `running` is captured by value because the caller's object need not outlive the request.
    connect(reply, &QNetworkReply::finished, this, [this, reply, running] { onReplyFinished(reply, running); });
    // One deadline for the whole look: a transfer time-out restarts with every byte that comes.
    m_deadline->start(m_deadlineMs);
}

void WebUpdater::cancel()
{
    // With no reply in flight nothing happens and no finished() is emitted.
    if (!m_reply)
        return;
    m_stop = Stop::Cancelled;
    m_reply->abort();
}

void WebUpdater::onReplyFinished(QNetworkReply *reply, const ProgramVersion &running)
{
    // Stopped first, so the timer cannot mark a look that has already ended as TimedOut.
    m_deadline->stop();
    // Deleted later and not at once, because this runs inside the reply's own finished signal and
    // the reply is still read below.
    reply->deleteLater();
    UpdateResult result;
    const QString where = tr("Address: %1").arg(reply->url().toDisplayString());
    // A scheme the network layer cannot follow at all ends the reply before it is offered here.
    QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty())
        target = QUrl::fromEncoded(reply->rawHeader("Location"));
    // Relative targets are made absolute. With no target at all, the empty URL resolves to the
    // reply's own address, so ordinary errors skip the check below.
    target = reply->url().resolved(target);
    if (m_stop == Stop::None && reply->error() != QNetworkReply::NoError && target != reply->url()
        && !isAcceptableUpdateAddress(target)) {
        m_stop = Stop::RefusedRedirect;
        m_refusedRedirect = target;
    }
    // The stop reasons are checked before reply->error(). Each of them ends in abort(), whose
    // error would otherwise hide the real cause.
    if (m_stop == Stop::Cancelled) {
        result.outcome = UpdateResult::Outcome::Cancelled;
    } else if (m_stop == Stop::RefusedRedirect) {
        result.errorNumber = UnacceptableServerAddress;
        result.errorDescription = tr("The server sent the check on to %1, which is not an HTTPS address, so it was "
                                     "not followed.")
                                      .arg(m_refusedRedirect.toDisplayString())
                                  + u'\n' + where;
    } else if (m_stop == Stop::TimedOut) {
        result.errorNumber = QNetworkReply::TimeoutError;
        // For example, the default 20000 ms is shown as "20" seconds.
        result.errorDescription = tr("The server did not answer in full within %1 seconds.")
                                      .arg(QLocale().toString(m_deadlineMs / 1000.0, 'g', 3))
                                  + u'\n' + where;
    } else if (reply->error() != QNetworkReply::NoError) {
        result.errorNumber = reply->error();
        result.errorDescription = reply->errorString() + u'\n' + where;
    } else if (const auto latest = parseUpdateInformation(reply->read(MaximumInformationSize))) {
        result.latest = *latest;
        // Only a strictly higher number counts as newer. An equal or lower published number gives
        // UpToDate.
        result.outcome = latest->number() > running.number() ? UpdateResult::Outcome::NewerAvailable
                                                              : UpdateResult::Outcome::UpToDate;
    } else {
        result.errorNumber = UnreadableUpdateInformation;
        result.errorDescription = tr("The update information at %1 could not be read.")
            .arg(reply->url().toDisplayString());
    }
    Q_EMIT finished(result);
}

} // namespace shell::tools
