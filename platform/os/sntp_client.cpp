#include "platform/os/sntp_client.h"

#include "platform/os/sntp_packet.h"
#include "toolkit/async/completer.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/time/clock.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QUdpSocket>

#include <memory>

namespace os {
namespace {

using Offset = std::optional<std::chrono::milliseconds>;

qint64 deviceMsecs()
{
    return tk::now().toMSecsSinceEpoch();
}

// The transmit timestamp of a request sent now: its lowest bits are random,
// so only a reply to this very request carries it back.
quint64 freshTransmitStamp(qint64 sentMs)
{
    return sntp::timestampOf(sentMs) ^ (QRandomGenerator::global()->generate() & 0x3FFFFU);
}

// The query ends inside one of its socket's signals, and the socket goes on
// with its own work after the signal: it is cut off at once and deleted later.
struct SntpSocketRelease {
    void operator()(QUdpSocket* socket) const
    {
        socket->disconnect();
        socket->deleteLater();
    }
};

// Every handler returns right after completing `done`: the completion
// resumes the query, which ends and takes the handlers' captures with it.
QCoro::Task<Offset> queryOnce(SntpServer server, std::chrono::milliseconds timeout)
{
    tk::Completer<Offset> done;
    qint64 sentMs = 0;
    quint64 stamp = 0;
    const std::unique_ptr<QUdpSocket, SntpSocketRelease> socket(new QUdpSocket);
    QUdpSocket* udp = socket.get();
    // A connected socket takes datagrams from the server's address only.
    QObject::connect(udp, &QUdpSocket::connected, udp, [&, udp] {
        tk::guarded([&] {
            sentMs = deviceMsecs();
            stamp = freshTransmitStamp(sentMs);
            if (udp->write(sntp::request(stamp)) != sntp::kPacketSize)
                done.complete(std::nullopt);
        });
    });
    QObject::connect(udp, &QUdpSocket::readyRead, udp, [&, udp] {
        tk::guarded([&] {
            while (udp->hasPendingDatagrams()) {
                const QByteArray packet = udp->receiveDatagram().data();
                const qint64 receivedMs = deviceMsecs();
                const std::optional<sntp::Reply> reply = sntp::readReply(packet, stamp);
                if (!reply) {
                    done.complete(std::nullopt);
                    return;
                }
                const qint64 offset = ((reply->receivedMs - sentMs) + (reply->transmittedMs - receivedMs)) / 2;
                done.complete(std::chrono::milliseconds(offset));
                return;
            }
        });
    });
    QObject::connect(udp, &QUdpSocket::errorOccurred, udp, [&] { done.complete(std::nullopt); });
    const auto timer = tk::singleShot(timeout, [&] { done.complete(std::nullopt); });
    udp->connectToHost(server.host, server.port);
    co_return co_await done.future();
}

} // namespace

std::optional<SntpServer> SntpServer::parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    SntpServer server{.host = trimmed};
    std::optional<QString> portText;
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        server.host = trimmed.mid(1, close - 1);
        const QString rest = trimmed.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(u':'))
            return std::nullopt;
        if (!rest.isEmpty())
            portText = rest.mid(1);
    } else if (trimmed.count(u':') == 1) {
        // More than one colon is a bare v6 address.
        server.host = trimmed.section(u':', 0, 0);
        portText = trimmed.section(u':', 1);
    }
    if (portText) {
        bool ok = false;
        server.port = portText->toUShort(&ok);
        if (!ok || server.port == 0)
            return std::nullopt;
    }
    if (server.host.isEmpty())
        return std::nullopt;
    return server;
}

QCoro::Task<std::optional<std::chrono::milliseconds>> SntpClient::networkOffset(SntpServer server,
                                                                                std::chrono::milliseconds timeout)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (const Offset offset = co_await queryOnce(server, timeout))
            co_return offset;
    }
    co_return std::nullopt;
}

} // namespace os
