#pragma once

#include <QByteArray>
#include <QString>

namespace ts {

// A server's answer as it came over the wire.
struct RawAnswer {
    // 0 when the connection closed without a status line.
    int status = 0;
    QByteArray head;
    QByteArray body;

    // The value of the header `name` (any case), empty when absent.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
};

// One HTTP/1.1 request to `origin` ("http://host:port") on a connection of
// its own, its target sent byte for byte.
[[nodiscard]] RawAnswer rawRequest(const QString& origin, const QByteArray& method, const QByteArray& target,
                                   const QByteArray& extraHeaders = {}, const QByteArray& body = {});

} // namespace ts
