#pragma once

#include <QByteArray>
#include <QSslServer>
#include <QTemporaryDir>
#include <QUrl>

namespace ts {

// An HTTPS server on 127.0.0.1 whose certificate is self-signed, made for it
// by the openssl tool: no client that verifies certificates against the
// system's authorities trusts it. It answers every request with one body and
// closes the connection.
class LoopbackTlsServer final {
public:
    // Throws std::runtime_error when the certificate cannot be made or no
    // port can be had.
    LoopbackTlsServer(QByteArray body, QByteArray contentType);
    Q_DISABLE_COPY_MOVE(LoopbackTlsServer)

    // `path` on this server, over https.
    [[nodiscard]] QUrl url(const QString& path) const;
    // The server's certificate (PEM), for a client told to trust it.
    [[nodiscard]] QString certificatePath() const;
    // Requests read over a finished handshake.
    [[nodiscard]] int requestCount() const { return m_requests; }
    // Connections that ended before a request was read: a failed handshake,
    // or a client that left after it (one that checks the certificate once
    // the handshake is done).
    [[nodiscard]] int abandonedConnections() const { return m_abandonedConnections; }

private:
    void serve(QSslSocket* socket);

    QTemporaryDir m_folder;
    QSslServer m_server;
    QByteArray m_reply;
    int m_requests = 0;
    int m_abandonedConnections = 0;
};

} // namespace ts
