#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace os {

// An SNTP server: a host name or address, and its UDP port.
struct SntpServer {
    static constexpr quint16 kDefaultPort = 123;

    QString host;
    quint16 port = kDefaultPort;

    // "host", "host:port", "[v6 address]:port" or a bare v6 address; none
    // for a blank text or a port that does not read.
    [[nodiscard]] static std::optional<SntpServer> parse(const QString& text);
};

// Asks an SNTP server (RFC 4330) how far the device clock is off. Each
// query has a socket of its own; a query that has no valid answer within
// `timeout` is asked once more.
class SntpClient final {
public:
    static constexpr std::chrono::milliseconds kTimeout{3000};
    static constexpr int kAttempts = 2;

    // Network time minus device time (tk::now()), in milliseconds: positive
    // when the device clock is behind. None when every attempt timed out, was
    // refused or got a reply that does not read.
    [[nodiscard]] static QCoro::Task<std::optional<std::chrono::milliseconds>>
    networkOffset(SntpServer server, std::chrono::milliseconds timeout = kTimeout);
};

} // namespace os
