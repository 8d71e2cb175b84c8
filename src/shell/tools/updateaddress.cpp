// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "updateaddress.h"

#include <algorithm>

namespace shell::tools {
namespace {

bool isAddressByte(QStringView part)
{
    bool ok = false;
    // Each part must be one to three characters that read as a whole number no greater than 255,
    // so 300 or an empty part between two dots fails.
    return !part.isEmpty() && part.size() <= 3 && part.toUInt(&ok) <= 255 && ok;
}

// `host` as QUrl gives it: every way of writing an IP address (127.1, 0x7f.0.0.1, [0::1],
// [::ffff:7f00:1]) comes out written in full, so the loopback addresses have few forms.
bool isThisComputer(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0 || host == u"::1")
        return true;
    QStringView ipv4 = host;
    if (ipv4.startsWith(u"::ffff:", Qt::CaseInsensitive))
        ipv4 = ipv4.sliced(7);
    const auto parts = ipv4.split(u'.');
    return parts.size() == 4 && parts[0] == u"127" && std::all_of(parts.begin(), parts.end(), isAddressByte);
}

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
    if (!isAcceptableUpdateAddress(base))
        return std::nullopt;
    QString path = base.path();
    // Trailing slashes go so the file paths join with one slash: /base/ gives
    // /base/programs/tvo/tvo.pui, and an empty path gives /programs/tvo/tvo.pui.
    while (path.endsWith(u'/'))
        path.chop(1);
    UpdateAddresses addresses{base, base};
    addresses.information.setPath(path + u"/programs/tvo/tvo.pui");
    addresses.installer.setPath(path + u"/programs/tvo/tvo.exe");
    return addresses;
}

bool isAcceptableUpdateAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The scheme is lower-cased first, so HTTPS counts too.
    return scheme == u"https" || (scheme == u"http" && isThisComputer(url.host()));
}

} // namespace shell::tools
