/*
 * Translates between epoch milliseconds and 64-bit wire timestamps, and places those in fixed-size
 * packets for both ends of an exchange. The value a client gives request() is copied by reply()
 * into the originate field, and readReply() takes an answer only when the same 64 bits come back.
 * The byte helpers check no bounds: readReply() and reply() test the size first, and packets built
 * here are always full length.
 */
#include "platform/os/sntp_packet.h"

#include <QtEndian>

namespace os::sntp {
namespace {

// From 1900-01-01 to 1970-01-01.
constexpr qint64 kEraOffsetSeconds = 2208988800LL;
constexpr int kModeClient = 3;
constexpr int kModeServer = 4;
constexpr int kVersion = 4;
constexpr int kLeapAlarm = 3;
constexpr int kMaxStratum = 15;
// Byte offsets of the fields.
constexpr qsizetype kStratumAt = 1;
constexpr qsizetype kOriginateAt = 24;
constexpr qsizetype kReceiveAt = 32;
constexpr qsizetype kTransmitAt = 40;

quint64 timestampAt(const QByteArray& packet, qsizetype offset)
{
    return qFromBigEndian<quint64>(packet.constData() + offset);
}

void putTimestamp(QByteArray& packet, qsizetype offset, quint64 timestamp)
{
    qToBigEndian<quint64>(timestamp, packet.data() + offset);
}

int modeOf(const QByteArray& packet)
{
    return quint8(packet[0]) & 0x7;
}

} // namespace

quint64 timestampOf(qint64 msecsSinceEpoch)
{
    // Division truncates towards zero, so times before the epoch need one second less: -1 ms gives
    // second -1 and 999 ms, which keeps the fraction non-negative.
    const qint64 seconds = msecsSinceEpoch / 1000 - (msecsSinceEpoch % 1000 < 0 ? 1 : 0);
    const qint64 millis = msecsSinceEpoch - seconds * 1000;
    const quint64 fraction = (quint64(millis) << 32) / 1000;
    return (quint64(seconds + kEraOffsetSeconds) << 32) | fraction;
}

qint64 msecsOf(quint64 timestamp)
{
    const qint64 seconds = qint64(timestamp >> 32) - kEraOffsetSeconds;
    // Adding half a unit rounds to nearest and undoes the truncation in timestampOf(): 1 ms is
    // stored as 4294967, which would read back as 0 without it.
    const qint64 millis = qint64(((timestamp & 0xFFFFFFFFULL) * 1000 + 0x80000000ULL) >> 32);
    return seconds * 1000 + millis;
}

QByteArray request(quint64 transmit)
{
    QByteArray packet(kPacketSize, '\0');
    packet[0] = char((kVersion << 3) | kModeClient);
    putTimestamp(packet, kTransmitAt, transmit);
    return packet;
}

std::optional<Reply> readReply(const QByteArray& packet, quint64 transmit)
{
    // The size test must come first, since modeOf() reads byte 0. Longer packets pass and their
    // extra bytes are ignored.
    if (packet.size() < kPacketSize || modeOf(packet) != kModeServer)
        return std::nullopt;
    const int leap = quint8(packet[0]) >> 6;
    const int stratum = quint8(packet[kStratumAt]);
    if (leap == kLeapAlarm || stratum == 0 || stratum > kMaxStratum)
        return std::nullopt;
    const quint64 transmitted = timestampAt(packet, kTransmitAt);
    if (transmitted == 0 || timestampAt(packet, kOriginateAt) != transmit)
        return std::nullopt;
    return Reply{.receivedMs = msecsOf(timestampAt(packet, kReceiveAt)), .transmittedMs = msecsOf(transmitted)};
}

std::optional<QByteArray> reply(const QByteArray& request, qint64 receivedMs, qint64 transmittedMs, quint8 stratum)
{
    if (request.size() < kPacketSize || modeOf(request) != kModeClient)
        return std::nullopt;
    QByteArray packet(kPacketSize, '\0');
    // The answer repeats the version the client asked with, while its leap bits stay 0.
    const int version = (quint8(request[0]) >> 3) & 0x7;
    packet[0] = char((version << 3) | kModeServer);
    packet[kStratumAt] = char(stratum);
    putTimestamp(packet, kOriginateAt, timestampAt(request, kTransmitAt));
    putTimestamp(packet, kReceiveAt, timestampOf(receivedMs));
    putTimestamp(packet, kTransmitAt, timestampOf(transmittedMs));
    return packet;
}

} // namespace os::sntp
