// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webupdater.h"

#include "updateinformation.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace shell::tools {
namespace {

bool isThisComputer(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The update information is a few lines; anything much larger is not ours.
constexpr qint64 MaximumInformationSize = 64 * 1024;

} // namespace

std::optional<UpdateAddresses> updateAddresses(const QString &server)
{
    QString text = server.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (!text.contains(u"://"))
        text.prepend(u"https://");
    QUrl base(text, QUrl::StrictMode);
    if (!base.isValid() || base.host().isEmpty() || !base.userInfo().isEmpty() || base.hasQuery()
        || base.hasFragment())
        return std::nullopt;
    const QString scheme = base.scheme().toLower();
    if (scheme != u"https" && !(scheme == u"http" && isThisComputer(base.host())))
        return std::nullopt;
    QString path = base.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    UpdateAddresses addresses{base, base};
    addresses.information.setPath(path + u"/programs/tvo/tvo.pui");
    addresses.installer.setPath(path + u"/programs/tvo/tvo.exe");
    return addresses;
}

WebUpdater::WebUpdater(QObject *parent) : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

WebUpdater::~WebUpdater()
{
    if (m_reply)
        m_reply->abort();
}

void WebUpdater::lookForNewerVersion(const QUrl &information, const ProgramVersion &running)
{
    QNetworkRequest request(information);
    request.setTransferTimeout(TransferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString(u"Slabrook/" + running.text()));
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaximumInformationSize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, running] { onReplyFinished(reply, running); });
}

UpdateResult WebUpdater::lookForNewerVersionAndWait(const QUrl &information, const ProgramVersion &running)
{
    UpdateResult result;
    QEventLoop loop;
    const auto connection = connect(this, &WebUpdater::finished, &loop, [&](const UpdateResult &answer) {
        result = answer;
        loop.quit();
    });
    lookForNewerVersion(information, running);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(connection);
    return result;
}

void WebUpdater::onReplyFinished(QNetworkReply *reply, const ProgramVersion &running)
{
    reply->deleteLater();
    UpdateResult result;
    if (reply->error() != QNetworkReply::NoError) {
        result.errorNumber = reply->error();
        result.errorDescription = reply->errorString();
    } else if (const auto latest = parseUpdateInformation(reply->read(MaximumInformationSize))) {
        result.latest = *latest;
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
