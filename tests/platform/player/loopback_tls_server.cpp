/*
 * Runs a small HTTPS server for tests: the constructor has openssl write a certificate and key
 * into a temporary folder, loads both into the TLS configuration and starts listening. The reply
 * is put together once and sent unchanged to each client. A finished handshake leads to serve(),
 * which waits for the end of the request head, answers and closes. Signals drive all of this, so
 * the owning thread has to run an event loop.
 */
#include "tests/platform/player/loopback_tls_server.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <memory>
#include <stdexcept>

namespace ts {
namespace {

QByteArray tlsFileContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the server's certificate files cannot be read");
    return file.readAll();
}

// A day-long certificate for 127.0.0.1 and its key.
void makeSelfSignedCertificate(const QString& certificate, const QString& key)
{
    QProcess openssl;
    // Error output joins standard output, so readAll() below can put openssl's own message into
    // the exception.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    // `-nodes` leaves the key without a passphrase, as QSslKey is given none when it reads the
    // file. The address is also a subjectAltName because clients match an IP address there.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), certificate});
    if (!openssl.waitForStarted())
        throw std::runtime_error("the openssl tool could not be started");
    if (!openssl.waitForFinished(30'000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        throw std::runtime_error("openssl failed: " + openssl.readAll().toStdString());
}

} // namespace

LoopbackTlsServer::LoopbackTlsServer(QByteArray body, QByteArray contentType)
    : m_reply("HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
              "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body)
{
    if (!m_folder.isValid())
        throw std::runtime_error("no folder for the server's certificate");
    makeSelfSignedCertificate(certificatePath(), m_folder.filePath(QStringLiteral("key.pem")));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(tlsFileContents(certificatePath()), QSsl::Pem));
    configuration.setPrivateKey(
        QSslKey(tlsFileContents(m_folder.filePath(QStringLiteral("key.pem"))), QSsl::Ec, QSsl::Pem));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);

    // Counts failed handshakes alone: an error on an encrypted socket is left to the
    // `disconnected` handler in serve(), or one connection could count twice.
    QObject::connect(&m_server, &QSslServer::errorOccurred, &m_server, [this](QSslSocket* socket) {
        if (!socket->isEncrypted())
            ++m_abandonedConnections;
    });
    QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, &m_server, [this] {
        while (m_server.hasPendingConnections())
            serve(qobject_cast<QSslSocket*>(m_server.nextPendingConnection()));
    });
    // No port is given, so the system picks a free one, which url() reads back.
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the TLS server cannot listen");
}

QUrl LoopbackTlsServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

QString LoopbackTlsServer::certificatePath() const
{
    return m_folder.filePath(QStringLiteral("certificate.pem"));
}

void LoopbackTlsServer::serve(QSslSocket* socket)
{
    if (!socket)
        return;
    // Shared by both handlers, which run after serve() has returned.
    auto head = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    QObject::connect(socket, &QSslSocket::disconnected, socket, [this, socket, answered] {
        if (!*answered)
            ++m_abandonedConnections;
        socket->deleteLater();
    });
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, head, answered] {
        // The head can arrive in pieces: `GET / HTTP/1.1\r\n` alone is kept until the blank line
        // follows. Bytes that come after the answer are ignored.
        head->append(socket->readAll());
        if (*answered || !head->contains("\r\n\r\n"))
            return;
        *answered = true;
        ++m_requests;
        socket->write(m_reply);
        // Closes once the written reply has gone out; disconnectFromHost() waits for pending data.
        socket->disconnectFromHost();
    });
}

} // namespace ts
