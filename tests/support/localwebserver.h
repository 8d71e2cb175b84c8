// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <map>

class QTcpSocket;

// A minimal HTTP server on 127.0.0.1 that answers from a table and records what was asked for.
class LocalWebServer : public QObject
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray location = {}; // sends the client on, with status 302
    };
    std::map<QByteArray, Response> pages;
    QList<QByteArray> requested;

    LocalWebServer();
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }
    QString address() const { return u"http://127.0.0.1:" + QString::number(m_server.serverPort()); }

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
