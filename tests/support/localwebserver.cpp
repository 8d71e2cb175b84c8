// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localwebserver.h"

#include <QTcpSocket>

// The socket is the context object of its readyRead connection, so that handler is dropped when
// the socket is destroyed.
LocalWebServer::LocalWebServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // The loop drains every pending connection, because one newConnection signal can stand for
        // several.
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
    });
}

void LocalWebServer::serve(QTcpSocket *socket)
{
    // A request can arrive in pieces, so its bytes build up per socket until the blank line that
    // ends the headers has come.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n"))
        return;
    // The path is the second space-separated word of the request line, such as "/a" from "GET /a
    // HTTP/1.1". If that word is missing, value(1) gives an empty path.
    const QByteArray path = buffer.split(' ').value(1);
    requested << path;
    const auto page = pages.find(path);
    const Response response = page != pages.end() ? page->second : Response{404, "not here"};
    // Any status other than 200 or 302 gets the reason Not Found.
    const QByteArray reason = response.status == 200 ? " OK" : response.status == 302 ? " Found" : " Not Found";
    const QByteArray location = response.location.isEmpty() ? QByteArray() : "\r\nLocation: " + response.location;
    socket->write("HTTP/1.1 " + QByteArray::number(response.status) + reason + location
                  + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(response.body.size())
                  + "\r\nConnection: close\r\n\r\n" + response.body);
    socket->disconnectFromHost();
    // Each connection serves one request, so its buffer is dropped once the reply is written.
    m_buffers.remove(socket);
}
