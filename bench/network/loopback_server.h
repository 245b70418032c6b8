#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>

class QTcpSocket;

// The smallest HTTP/1.1 server that keeps connections alive: every request,
// whatever its target, gets the same JSON answer. Enough for timing
// sequential requests on 127.0.0.1 without the recording of the test fake.
class LoopbackServer final : public QObject {
public:
    explicit LoopbackServer(QByteArray jsonBody);
    Q_DISABLE_COPY_MOVE(LoopbackServer)

    [[nodiscard]] quint16 port() const { return m_listener.serverPort(); }

private:
    void accept();
    void answer(QTcpSocket* socket);

    QByteArray m_reply;
    QHash<QTcpSocket*, QByteArray> m_pending;
    // Last, so that it goes first: its sockets may still report a disconnect
    // into m_pending while they are destroyed.
    QTcpServer m_listener;
};
