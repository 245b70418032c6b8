/*
 * Writes one request by hand on a blocking socket, reads until the server closes, and splits the
 * answer at the first blank line.
 */
#include "tests/support/raw_request.h"

#include <QTcpSocket>
#include <QUrl>

namespace ts {

QByteArray RawAnswer::header(const QByteArray& name) const
{
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // Trimming also drops the carriage return that splitting at '\n' leaves; the first
        // matching header wins.
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

RawAnswer rawRequest(const QString& origin, const QByteArray& method, const QByteArray& target,
                     const QByteArray& extraHeaders, const QByteArray& body)
{
    const QUrl url(origin);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    if (!socket.waitForConnected(5000))
        return {};
    // "Connection: close" lets the end of the connection mark the end of the answer.
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: " + url.authority().toLatin1() +
                 "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders +
                 "\r\n" + body);
    QByteArray received;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(15'000))
        received += socket.readAll();
    // Picks up bytes that arrived together with the close, after which the loop no longer runs.
    received += socket.readAll();
    RawAnswer answer;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (!received.startsWith("HTTP/1.1 ") || end < 0)
        return answer;
    // "HTTP/1.1 " is 9 characters long, so "HTTP/1.1 404 Not Found" gives 404.
    answer.status = received.mid(9, 3).toInt();
    answer.head = received.left(end);
    answer.body = received.mid(end + 4);
    return answer;
}

} // namespace ts
