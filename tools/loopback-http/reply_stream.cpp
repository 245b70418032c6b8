/*
 * Passes writes on to the HTTP connection while the stream is open; the first close() or drop()
 * then ends it for good.
 */
#include "tools/loopback-http/reply_stream.h"

#include "tools/loopback-http/http_connection.h"

namespace ts {

ReplyStream::ReplyStream(RecordedRequest request, HttpConnection& connection)
    : m_request(std::move(request)), m_connection(&connection)
{}

void ReplyStream::write(QByteArrayView data)
{
    if (isOpen())
        m_connection->writeStreamData(data);
}

void ReplyStream::sendEvent(QByteArrayView event, QByteArrayView data)
{
    QByteArray frame = "event: " + event.toByteArray() + '\n';
    // "a\nb" gives two data lines; empty data still gives one, with nothing after the space.
    for (const QByteArray& line : data.toByteArray().split('\n'))
        frame += "data: " + line + '\n';
    frame += '\n';
    write(frame);
}

void ReplyStream::close()
{
    if (!isOpen())
        return;
    m_ended = true;
    m_connection->endStream();
}

void ReplyStream::drop()
{
    if (!isOpen())
        return;
    m_ended = true;
    m_connection->abort();
}

bool ReplyStream::isOpen() const
{
    // The QPointer turns null once the connection object is destroyed, so test it before the call.
    return !m_ended && m_connection && m_connection->isConnected();
}

} // namespace ts
