#include "bench/network/loopback_server.h"

#include <QTcpSocket>

#include <stdexcept>

LoopbackServer::LoopbackServer(QByteArray jsonBody)
    : m_reply("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
              QByteArray::number(jsonBody.size()) + "\r\n\r\n" + jsonBody)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &LoopbackServer::accept);
    if (!m_listener.listen(QHostAddress::LocalHost))
        throw std::runtime_error("no port for the loopback server");
}

void LoopbackServer::accept()
{
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackServer::answer(QTcpSocket* socket)
{
    // Requests carry no body (GETs only), so each ends at its blank line.
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
        buffer.remove(0, end + 4);
        socket->write(m_reply);
    }
}
