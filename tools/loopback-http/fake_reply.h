#pragma once

#include "tools/loopback-http/http_headers.h"

#include <QByteArray>

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>
#include <optional>

namespace ts {

class ReplyStream;

// How a streamed body is delimited on the wire.
enum class StreamFraming {
    // Chunked transfer coding: closing the stream ends the body and the
    // connection stays open for further requests.
    Chunked,
    // No length at all: closing the stream closes the connection.
    UntilClose,
};

// A body of known length written in pieces as the client takes them in, so a
// large one never sits whole in memory: `read` gives up to `length` bytes
// from `offset`.
struct BodyPieces {
    qint64 length = 0;
    std::function<QByteArray(qint64 offset, qint64 length)> read;
};

// What the fake server does with a request: a canned answer, a stream the test
// writes to later, or a transport failure.
struct FakeReply {
    enum class Kind {
        Complete,
        Stream,
        // Closes the connection without a byte of answer.
        Drop,
        // Keeps the connection open and never answers, for client timeouts.
        NoAnswer,
        // A body of `pieces`, with its Content-Length.
        Pieces,
    };

    int status = 200;
    // Sent in this order. Content-Length, Transfer-Encoding and Connection are
    // added as the framing needs unless already present.
    HttpHeaders headers;
    QByteArray body;
    Kind kind = Kind::Complete;
    StreamFraming framing = StreamFraming::Chunked;
    // Called once the stream's head is sent.
    std::function<void(ReplyStream&)> onStreamOpen;
    // Real time, not the fake clock's: the server stands for the network, which
    // a test's clock does not stop. Later requests on the same connection wait
    // behind a delayed reply, as HTTP/1.1 orders replies.
    std::chrono::milliseconds delay{0};
    // Replaces the status line's standard reason phrase; empty sends none, as
    // HTTP/2 never does.
    std::optional<QByteArray> reasonPhrase;
    // For Kind::Pieces.
    BodyPieces pieces;
    // A body's pace, in bytes per second (real time); 0 for as fast as the
    // client reads.
    qint64 bytesPerSecond = 0;
    // Cuts the connection once this many bytes of the body are sent; -1
    // sends it whole.
    qint64 cutAfter = -1;

    [[nodiscard]] static FakeReply text(QByteArray body, int status = 200);
    [[nodiscard]] static FakeReply json(const nlohmann::ordered_json& value, int status = 200);
    // For JSON kept as text, such as a fixture file's contents.
    [[nodiscard]] static FakeReply jsonText(QByteArray json, int status = 200);
    [[nodiscard]] static FakeReply empty(int status);
    // A server-sent event stream (text/event-stream).
    [[nodiscard]] static FakeReply eventStream(StreamFraming framing = StreamFraming::Chunked,
                                               std::function<void(ReplyStream&)> onOpen = {});
    [[nodiscard]] static FakeReply drop();
    [[nodiscard]] static FakeReply noAnswer();
    [[nodiscard]] static FakeReply inPieces(int status, BodyPieces pieces);

    [[nodiscard]] FakeReply withHeader(QByteArray name, QByteArray value) const;
    [[nodiscard]] FakeReply delayedBy(std::chrono::milliseconds by) const;
    // The same body at `rate` bytes per second, or cut after `bytes`: a
    // complete reply's body is then written in pieces too.
    [[nodiscard]] FakeReply throttledTo(qint64 rate) const;
    [[nodiscard]] FakeReply cutAfterBytes(qint64 bytes) const;
};

} // namespace ts
