#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/http_request_parser.h"
#include "tools/loopback-http/recorded_request.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <optional>

class QTcpSocket;

namespace ts {

class FakeHttpServer;

// One accepted connection of the fake server. Replies go out in the order the
// requests came, each once it is due, and a streamed reply holds back the ones
// behind it until the stream is closed: HTTP/1.1 has no other way to match
// replies to requests. Deletes itself when the connection closes.
class HttpConnection final : public QObject {
public:
    // Takes over `socket`; `number` is the 1-based order of acceptance.
    HttpConnection(QTcpSocket* socket, int number, FakeHttpServer& server);
    Q_DISABLE_COPY_MOVE(HttpConnection)

    // For the stream open on this connection.
    void writeStreamData(QByteArrayView data);
    void endStream();

    // Cuts the connection at once, unanswered replies and all.
    void abort();
    [[nodiscard]] bool isConnected() const;

private:
    struct Pending {
        quint64 sequence = 0;
        RecordedRequest request;
        FakeReply reply;
        bool due = false;
        bool closeAfter = false;
    };

    void readRequests();
    void accept(RecordedRequest request);
    void enqueue(RecordedRequest request, FakeReply reply, bool closeAfter);
    void markDue(quint64 sequence);
    void writeDueReplies();
    void respond(Pending pending);
    void closeAfterWriting();
    // Writes the open piecewise body while the socket's buffer has room and
    // its pace allows.
    void writePieces();

    // A piecewise body being written.
    struct OpenPieces {
        BodyPieces pieces;
        qint64 sent = 0;
        qint64 bytesPerSecond = 0;
        qint64 cutAfter = -1;
        bool closeAfter = false;
        QElapsedTimer started;
    };

    QTcpSocket* m_socket;
    int m_number;
    FakeHttpServer& m_server;
    HttpRequestParser m_parser;
    std::deque<Pending> m_pending;
    quint64 m_nextSequence = 0;
    // Set while a streamed reply's body is open.
    std::optional<StreamFraming> m_streaming;
    bool m_closeAfterStream = false;
    std::optional<OpenPieces> m_pieces;
    QTimer m_paceTimer;
    // Set once a request asked to close or could not be read: later bytes are
    // not requests to answer.
    bool m_stopReading = false;
    bool m_closing = false;
};

} // namespace ts
