#pragma once

#include "tools/loopback-http/recorded_request.h"

#include <QByteArray>
#include <QPointer>

namespace ts {

class HttpConnection;

// The open body of a streamed reply, written by the test whenever it likes.
// The server keeps every stream it opened, so the pointer a test holds stays
// valid for the server's lifetime; once the client has gone or the stream was
// closed or dropped, writing does nothing and isOpen() is false.
class ReplyStream final {
public:
    ReplyStream(RecordedRequest request, HttpConnection& connection);
    Q_DISABLE_COPY_MOVE(ReplyStream)

    // Sends `data` at once: one chunk, or raw bytes when framed until close.
    void write(QByteArrayView data);
    // Sends one server-sent event; each line of `data` becomes a "data:" line.
    void sendEvent(QByteArrayView event, QByteArrayView data);
    // Ends the body normally.
    void close();
    // Cuts the connection in the middle of the body.
    void drop();

    [[nodiscard]] bool isOpen() const;
    // The request this stream answers.
    [[nodiscard]] const RecordedRequest& request() const { return m_request; }

private:
    RecordedRequest m_request;
    QPointer<HttpConnection> m_connection;
    bool m_ended = false;
};

} // namespace ts
