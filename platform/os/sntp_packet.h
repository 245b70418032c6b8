#pragma once

#include <QByteArray>

#include <optional>

// The 48-byte packet of the Simple Network Time Protocol (RFC 4330), as far
// as a client that asks for the time and a server that answers need it.
namespace os::sntp {

inline constexpr qsizetype kPacketSize = 48;

// NTP timestamps: seconds since 1900 in the high 32 bits, the fraction of a
// second in the low 32.
[[nodiscard]] quint64 timestampOf(qint64 msecsSinceEpoch);
[[nodiscard]] qint64 msecsOf(quint64 timestamp);

// A client request whose transmit timestamp is `transmit`; the server
// echoes it as the reply's originate timestamp.
[[nodiscard]] QByteArray request(quint64 transmit);

struct Reply {
    // When the server received the request and sent the reply, in
    // milliseconds since the epoch.
    qint64 receivedMs = 0;
    qint64 transmittedMs = 0;
};

// The times of a server's answer to the request sent with `transmit`; none
// for a packet that is short, not from a server (mode 4), from an
// unsynchronised server (leap indicator 3, stratum 0: a refusal, or above
// 15), without a transmit time, or answering another request.
[[nodiscard]] std::optional<Reply> readReply(const QByteArray& packet, quint64 transmit);

// A server's answer to `request` received at `receivedMs` and sent at
// `transmittedMs`, with `stratum`; none when `request` is not a client's.
[[nodiscard]] std::optional<QByteArray> reply(const QByteArray& request, qint64 receivedMs, qint64 transmittedMs,
                                              quint8 stratum = 2);

} // namespace os::sntp
