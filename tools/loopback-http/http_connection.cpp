#include "tools/loopback-http/http_connection.h"

#include "tools/loopback-http/fake_http_server.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace ts {
namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Entity";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// What a piecewise body keeps in the socket's buffer at most.
constexpr qint64 kPiecesBuffered = 1024 * 1024;
constexpr qint64 kLargestPiece = 256 * 1024;

bool statusHasBody(int status)
{
    return status >= 200 && status != 204 && status != 304;
}

// HTTP/1.1 keeps a connection unless told otherwise; HTTP/1.0 only when asked.
bool requestClosesConnection(const RecordedRequest& request)
{
    if (request.version == "HTTP/1.0")
        return !headerHasToken(request.headers, "Connection", "keep-alive");
    return headerHasToken(request.headers, "Connection", "close");
}

QByteArray replyHead(const FakeReply& reply, bool closeAfter)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                      reply.reasonPhrase.value_or(reasonPhrase(reply.status)) + "\r\n";
    HttpHeaders headers = reply.headers;
    const bool framed = hasHeader(headers, "Content-Length") || hasHeader(headers, "Transfer-Encoding");
    if (!framed && reply.kind == FakeReply::Kind::Complete && statusHasBody(reply.status))
        headers.emplaceBack("Content-Length", QByteArray::number(reply.body.size()));
    if (!framed && reply.kind == FakeReply::Kind::Pieces)
        headers.emplaceBack("Content-Length", QByteArray::number(reply.pieces.length));
    if (!framed && reply.kind == FakeReply::Kind::Stream && reply.framing == StreamFraming::Chunked)
        headers.emplaceBack("Transfer-Encoding", "chunked");
    if (closeAfter && !hasHeader(headers, "Connection"))
        headers.emplaceBack("Connection", "close");
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    head += "\r\n";
    return head;
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, int number, FakeHttpServer& server)
    : QObject(&server), m_socket(socket), m_number(number), m_server(server)
{
    m_socket->setParent(this);
    // Without it a stream's second small chunk waits for the client's delayed
    // acknowledgement of the first.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { readRequests(); });
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] { writePieces(); });
    m_paceTimer.setSingleShot(true);
    connect(&m_paceTimer, &QTimer::timeout, this, [this] { writePieces(); });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        m_closing = true;
        deleteLater();
    });
    readRequests();
}

void HttpConnection::writeStreamData(QByteArrayView data)
{
    // An empty chunk would end a chunked body.
    if (!m_streaming || data.isEmpty() || m_closing)
        return;
    if (*m_streaming == StreamFraming::Chunked)
        m_socket->write(QByteArray::number(data.size(), 16) + "\r\n" + data.toByteArray() + "\r\n");
    else
        m_socket->write(data.data(), data.size());
    m_socket->flush();
}

void HttpConnection::endStream()
{
    if (!m_streaming || m_closing)
        return;
    if (*std::exchange(m_streaming, std::nullopt) == StreamFraming::Chunked)
        m_socket->write("0\r\n\r\n");
    if (m_closeAfterStream)
        closeAfterWriting();
    else
        writeDueReplies();
}

void HttpConnection::abort()
{
    m_closing = true;
    m_streaming.reset();
    m_pieces.reset();
    m_pending.clear();
    m_socket->abort();
}

bool HttpConnection::isConnected() const
{
    return !m_closing && m_socket->state() == QAbstractSocket::ConnectedState;
}

void HttpConnection::readRequests()
{
    const QByteArray bytes = m_socket->readAll();
    if (m_stopReading)
        return;
    m_parser.append(bytes);
    for (;;) {
        switch (m_parser.advance()) {
        case HttpRequestParser::Step::NeedMore:
            return;
        case HttpRequestParser::Step::ContinueWanted:
            // QNetworkAccessManager does not pipeline, so a request that waits
            // for "100 Continue" has nothing ahead of it. A client that does
            // pipeline gets none and sends its body when its own wait is over.
            if (m_pending.empty() && !m_streaming)
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            break;
        case HttpRequestParser::Step::Request:
            accept(m_parser.takeRequest());
            if (m_stopReading)
                return;
            break;
        case HttpRequestParser::Step::Malformed:
            m_stopReading = true;
            enqueue({}, FakeReply::text("malformed request", 400), true);
            return;
        }
    }
}

void HttpConnection::accept(RecordedRequest request)
{
    request.connection = m_number;
    const bool closeAfter = requestClosesConnection(request);
    if (closeAfter)
        m_stopReading = true;
    FakeReply reply = m_server.answer(request);
    enqueue(std::move(request), std::move(reply), closeAfter);
}

void HttpConnection::enqueue(RecordedRequest request, FakeReply reply, bool closeAfter)
{
    const quint64 sequence = m_nextSequence++;
    const bool answers = reply.kind != FakeReply::Kind::NoAnswer;
    const bool immediate = answers && reply.delay <= std::chrono::milliseconds::zero();
    if (answers && !immediate)
        QTimer::singleShot(reply.delay, this, [this, sequence] { markDue(sequence); });
    closeAfter = closeAfter || headerHasToken(reply.headers, "Connection", "close") ||
                 (reply.kind == FakeReply::Kind::Stream && reply.framing == StreamFraming::UntilClose);
    m_pending.push_back({sequence, std::move(request), std::move(reply), immediate, closeAfter});
    writeDueReplies();
}

void HttpConnection::markDue(quint64 sequence)
{
    for (Pending& pending : m_pending) {
        if (pending.sequence == sequence)
            pending.due = true;
    }
    writeDueReplies();
}

void HttpConnection::writeDueReplies()
{
    while (!m_closing && !m_streaming && !m_pieces && !m_pending.empty() && m_pending.front().due) {
        Pending pending = std::move(m_pending.front());
        m_pending.pop_front();
        respond(std::move(pending));
    }
}

void HttpConnection::respond(Pending pending)
{
    FakeReply& reply = pending.reply;
    switch (reply.kind) {
    case FakeReply::Kind::Drop:
        abort();
        return;
    case FakeReply::Kind::NoAnswer:
        return;
    case FakeReply::Kind::Complete:
        m_socket->write(replyHead(reply, pending.closeAfter));
        if (pending.request.method != "HEAD" && statusHasBody(reply.status))
            m_socket->write(reply.body);
        if (pending.closeAfter)
            closeAfterWriting();
        return;
    case FakeReply::Kind::Pieces:
        m_socket->write(replyHead(reply, pending.closeAfter));
        if (pending.request.method == "HEAD") {
            if (pending.closeAfter)
                closeAfterWriting();
            return;
        }
        m_pieces = OpenPieces{.pieces = std::move(reply.pieces),
                              .bytesPerSecond = reply.bytesPerSecond,
                              .cutAfter = reply.cutAfter,
                              .closeAfter = pending.closeAfter};
        m_pieces->started.start();
        writePieces();
        return;
    case FakeReply::Kind::Stream:
        m_socket->write(replyHead(reply, pending.closeAfter));
        m_socket->flush();
        m_streaming = reply.framing;
        m_closeAfterStream = pending.closeAfter;
        m_server.openStream(std::move(pending.request), std::move(reply.onStreamOpen), *this);
        return;
    }
}

void HttpConnection::writePieces()
{
    while (m_pieces && !m_closing && m_socket->bytesToWrite() < kPiecesBuffered) {
        OpenPieces& open = *m_pieces;
        qint64 room = std::min(kLargestPiece, open.pieces.length - open.sent);
        if (open.bytesPerSecond > 0) {
            const qint64 allowed = open.bytesPerSecond * open.started.elapsed() / 1000 - open.sent;
            if (allowed <= 0) {
                m_paceTimer.start(10);
                return;
            }
            room = std::min(room, allowed);
        }
        if (open.cutAfter >= 0)
            room = std::min(room, open.cutAfter - open.sent);
        if (room <= 0) {
            if (open.cutAfter >= 0 && open.sent >= open.cutAfter && open.sent < open.pieces.length) {
                // The bytes so far go out, then the connection closes short
                // of the length it announced.
                m_pieces.reset();
                closeAfterWriting();
                return;
            }
            const bool closeAfter = open.closeAfter;
            m_pieces.reset();
            if (closeAfter)
                closeAfterWriting();
            else
                writeDueReplies();
            return;
        }
        const QByteArray piece = open.pieces.read(open.sent, room);
        if (piece.isEmpty()) {
            // The source has less than it promised: the connection is cut.
            abort();
            return;
        }
        m_socket->write(piece);
        open.sent += piece.size();
    }
}

void HttpConnection::closeAfterWriting()
{
    m_closing = true;
    m_pending.clear();
    // Sends what is buffered first, then closes.
    m_socket->disconnectFromHost();
}

} // namespace ts
